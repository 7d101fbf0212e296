#include "screens/targets/BattleIntros.h"

#include "core/Format.h"
#include "core/Globals.h"
#include "core/TheAudioCode.h"
#include "engine/render/PictureCaches.h"
#include "screens/announcements/UI_AnimationControlBase.h"
#include "widgets/layout/Layout.h"

#include <algorithm>

namespace {

constexpr int kPictureTag = 10;
constexpr int kLoopFrames = 5;
constexpr int kWaitFromTick = 32; // the answer is taken from the tenth tick on
constexpr Opacity kPvpOpacity = 175;
constexpr float kNarrowWidth = 512;

float coverScale(const Node& layer, const Node& picture) {
    const Size window = layer.contentSize();
    const Size own = picture.contentSize();
    return std::max(window.width / std::max(1.0f, own.width), window.height / std::max(1.0f, own.height));
}

} // namespace

void UI_AnimationPVPIntro::doAnimation(UI_AnimationControlBase& layer) {
    if (layer.stepIndex == kFirstTick)
        layer.startWaitAction();
    const int tick = ++layer.stepIndex;
    layer.setOpacity(kPvpOpacity);
    int frame = tick - 1;
    if (frame > kFirstTick - 1) {
        frame = kFirstTick + (tick - kFirstTick - 1) % kLoopFrames;
        if (tick > kWaitFromTick)
            layer.finished = true;
    }

    const std::string path = formatText("Scene/pvpIntro/%s", formatText("PVP_Enter%02d.png", frame));
    if (Node* old = layer.childByTag(kPictureTag))
        old->removeFromParent();
    Sprite* picture = Sprite::fromFile(path);
    if (!picture)
        return;
    const Size window = layer.contentSize();
    const auto base = static_cast<float>(gfMultiply * gfScaleForTmxMap);
    const bool wide = window.width > kNarrowWidth;
    picture->setScale(wide ? base * window.width / kNarrowWidth : base);
    picture->setTag(kPictureTag);
    place(&layer, picture, kAnchorCentre,
          {window.width / 2, window.height / 2 - static_cast<float>((wide ? 30 : 20) * gfMultiply)});
}

void UI_AnimationDungeonIntro::doAnimation(UI_AnimationControlBase& layer) {
    const int tick = ++layer.stepIndex;
    if (layer.finished)
        return;
    const Size window = layer.contentSize();
    auto* picture = dynamic_cast<Sprite*>(layer.childByTag(kPictureTag));
    switch (tick) {
    case 1:
        if (g_audio)
            g_audio->startEffect(SoundEffect::DungeonIntro);
        layer.setOpacity(125);
        picture = addScaledSprite(&layer, "ui_monsterbattle_Effect02.png", 2.0f, kAnchorCentre,
                                  {window.width / 2 - 42, window.height / 2 + 62});
        if (picture)
            picture->setTag(kPictureTag);
        break;
    case 2:
        layer.setOpacity(150);
        if (picture)
            picture->setScale(2.1f);
        break;
    case 3:
        layer.setOpacity(175);
        if (picture)
            picture->setScale(2.4f);
        break;
    case 4:
        layer.setOpacity(175);
        if (picture) {
            picture->showFrame("ui_monsterbattle_Effect03.png");
            picture->setPosition(window.centre());
            picture->setScale(coverScale(layer, *picture));
        }
        break;
    case 5:
        if (picture)
            picture->setScale(coverScale(layer, *picture) + 0.1f);
        break;
    case 6:
        if (picture)
            picture->setScale(coverScale(layer, *picture) + 0.4f);
        break;
    default:
        // The dungeon page opens as soon as the picture has grown: the intro waits on no request.
        layer.finished = true;
        layer.stopAllActions();
        layer.selectorStopAllAction();
        break;
    }
}
