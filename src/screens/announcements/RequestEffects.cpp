/*
 * Plays a looping picture on an animation layer until the request is answered or the step limit is
 * reached. The layer's stepIndex is the shared clock: each call to doAnimation draws one frame and
 * advances it by one. The last step takes the picture away and sets finished.
 */
#include "screens/announcements/RequestEffects.h"

#include "core/Format.h"
#include "core/Globals.h"
#include "core/TheAudioCode.h"
#include "engine/Engine.h"
#include "engine/render/PictureCaches.h"
#include "screens/shared/animation/UI_AnimationControlBase.h"
#include "widgets/layout/Layout.h"

namespace {

constexpr int kPictureTag = 10;

struct LoopingEffect {
    std::string_view fileFormat;
    int frameCount = 0;
    int firstCheckStep = 0; // the effect plays this long however quick the answer is
    int endStep = 0;
    Point offset; // from the centre
};

constexpr LoopingEffect kSmith{"Scene/intensify/ui_smith_Effect%02d.png", 5, 9, 15, {-39, 67}};
constexpr LoopingEffect kMagicSquare{"Scene/synthesis/effect_magicsquare_%d.png", 6, 11, 60, {}};

void showFrame(UI_AnimationControlBase& layer, const LoopingEffect& effect) {
    // Frame files count from 1: with 5 frames, steps 0 to 4 show files 1 to 5 and step 5 shows
    // file 1 again.
    const std::string file = formatText(effect.fileFormat, layer.stepIndex % effect.frameCount + 1);
    if (auto* picture = layer.childByTag<Sprite>(kPictureTag)) {
        // The outgoing texture must be dropped before showFile replaces it; otherwise the loop
        // would leave its frames in the cache.
        textureCache().remove(picture->texture());
        picture->showFile(file);
    } else if (Sprite* first = Sprite::fromFile(file)) {
        first->setScale(static_cast<float>(gfScaleForTmxMap));
        first->setTag(kPictureTag);
        placeInside(&layer, first, kAnchorCentre, effect.offset);
    }
}

void removePicture(UI_AnimationControlBase& layer) {
    if (auto* picture = layer.childByTag<Sprite>(kPictureTag)) {
        textureCache().remove(picture->texture());
        picture->removeFromParent();
    }
}

void playStep(UI_AnimationControlBase& layer, const LoopingEffect& effect) {
    if (layer.stepIndex == 0)
        layer.startWaitAction();
    // An early answer jumps to the end step. The smith effect can end from step 9 on, and without
    // an answer it ends at step 15 anyway.
    if (layer.stepIndex >= effect.firstCheckStep && layer.isRequestOver())
        layer.stepIndex = effect.endStep;

    if (layer.stepIndex == effect.endStep) {
        removePicture(layer);
        layer.finished = true;
    } else {
        showFrame(layer, effect);
    }
    ++layer.stepIndex;
}

} // namespace

void UI_AnimationIntensify::doAnimation(UI_AnimationControlBase& layer) {
    if (layer.stepIndex == 0)
        playEffect(SoundEffect::Intensify);
    playStep(layer, kSmith);
}

void UI_AnimationHeroSynthesis::doAnimation(UI_AnimationControlBase& layer) {
    playStep(layer, kMagicSquare);
}
