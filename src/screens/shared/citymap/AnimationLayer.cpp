/*
 * Decides which animated layers a building picture gets and runs each of them as one sprite. A
 * design from animationDesigns fixes kind, frame count, speed, picture names and offset; start
 * then picks a counter and makes the sprite, step turns the counter into an opacity or a frame,
 * and place puts the sprite on the building. The counter is shared by these steps and is empty
 * while the layer is stopped. Without a sprite, step and place do nothing, so start has to find a
 * frame first.
 */
#include "screens/shared/citymap/AnimationLayer.h"

#include "core/Format.h"
#include "core/Random.h"
#include "engine/render/PictureCaches.h"

namespace {

using Kind = AnimationDesign::Kind;

constexpr int kCommonSet = static_cast<int>(CountryType::CommonPictures);
constexpr int kFirstIronWorksWithChimney = 3;
// One opacity per step, from full down to nothing and back up; the last value, 175, leads into the
// first, 255, so the cycle closes without a jump.
constexpr std::array<Opacity, 8> kGlowCycle{255, 175, 125, 50, 0, 50, 125, 175};

// The wind blows the same way whichever way a house faces, and the plume's foot is not in the middle of its frames.
constexpr float kWindShift = -4;

// Set and level keep their defaults because findFrame ignores both for the two smoke kinds.
AnimationDesign smoke(Kind kind, Point chimney) {
    return {.kind = kind, .frameCount = 7, .offset = chimney};
}

std::vector<AnimationDesign> village(int set, int level, Point firstChimney, Point secondChimney) {
    return {{.imageSet = set, .level = level},
            smoke(Kind::VillageSmoke, firstChimney),
            smoke(Kind::VillageSmoke, secondChimney)};
}

} // namespace

std::vector<AnimationDesign> animationDesigns(BuildingType imageType, int set, int level, float pictureHeight) {
    switch (imageType) {
    case BuildingType::IronWorks:
        // Levels 1 and 2 get the still layer and the glow; smoke is added from level 3 on.
        if (level < kFirstIronWorksWithChimney)
            return {{.imageSet = set}, {.kind = Kind::Glow, .imageSet = set}};
        return {{.imageSet = set}, {.kind = Kind::Glow, .imageSet = set}, smoke(Kind::Smoke, {28, 168})};
    case BuildingType::LumberMill: return {{.imageSet = set}, {.frameCount = 4, .imageSet = set}};
    case BuildingType::StoneCutter: return {{.frameCount = 5, .imageSet = set, .offset = {0, 48}}};
    case BuildingType::Village1: return village(set, level, {-34, 121}, {40, 122});
    case BuildingType::Village2: return village(set, level, {-40, 126}, {22, 152});
    case BuildingType::Village3: return village(set, level, {-42, 138}, {34, 150});
    case BuildingType::Barrack:
        return {{.imageSet = set, .level = level},
                {.frameCount = 2, .imageSet = set, .level = level},
                {.frameCount = 3, .imageSet = kCommonSet}};
    case BuildingType::Hospital: return {{.imageSet = set, .level = level}, {.frameCount = 5}};
    case BuildingType::Academy:
        // With a centre anchor the offset has to reach the middle of the picture: a height of 200
        // puts the layer's centre 100 above the bottom corner.
        return {{.imageSet = set, .level = level, .offset = {0, pictureHeight / 2}, .anchor = kAnchorCentre},
                {.frameCount = 5, .imageSet = set},
                {.frameCount = 5, .imageSet = set, .level = level}};
    case BuildingType::MonsterTower:
        return {{.imageSet = kCommonSet, .offset = {-28, 104}, .anchor = kAnchorBottomLeft},
                {.frameCount = 3, .imageSet = kCommonSet, .offset = {0, 70}}};
    case BuildingType::Farm:
        return {
            {.frameCount = 7, .ticksPerFrame = 10, .imageSet = set, .offset = {-70, 40}, .anchor = kAnchorBottomLeft}};
    case BuildingType::TimeDungeon:
        return {{.frameCount = 8, .imageSet = set, .offset = {-78, 98}, .anchor = kAnchorBottomLeft}};
    case BuildingType::ResearchCenter: return {{.frameCount = 4, .imageSet = set, .offset = {0, 65}}};
    default: return {};
    }
}

AnimationLayer::AnimationLayer(const AnimationDesign& design, BuildingType imageType, int index)
    : design_(design), imageType_(imageType), index_(index) {}

void AnimationLayer::start() {
    // A running layer keeps its counter, so a second start does not make it jump. The range covers
    // a whole turn: 7 frames of 10 ticks give 0 to 69, and 37 begins on frame 3. A glow has one
    // frame of one tick and so begins at 0. Both factors must be at least 1, or the remainder
    // divides by zero.
    if (!counter_)
        counter_ = static_cast<int>(nextRandom() % (design_.ticksPerFrame * design_.frameCount));
    if (!sprite_) {
        const SpriteFrame* frame = findFrame(*counter_ / design_.ticksPerFrame);
        // The counter stays set but the sprite stays null, so the next start looks for the frame
        // again.
        if (!frame)
            return;
        sprite_ = Sprite::fromFrame(*frame);
    }
    sprite_->setVisible(true);
}

void AnimationLayer::stop() {
    // Clearing the counter makes the next start draw a new random one; the sprite is only hidden,
    // to be used again.
    counter_.reset();
    if (sprite_)
        sprite_->setVisible(false);
}

void AnimationLayer::step() {
    if (!sprite_ || !counter_)
        return;
    int& counter = *counter_;
    if (design_.kind == Kind::Glow) {
        // Here the counter indexes the opacity table rather than frames, so it wraps at 8 although
        // the design has a single frame.
        sprite_->setOpacity(kGlowCycle[counter]);
        counter = (counter + 1) % static_cast<int>(kGlowCycle.size());
    } else if (design_.ticksPerFrame > 1) {
        // A slow layer never comes round to its first frame: the last one stays for a second turn.
        if (++counter == design_.ticksPerFrame * design_.frameCount)
            counter = 0;
        else if (counter % design_.ticksPerFrame == 0)
            showFrame(counter / design_.ticksPerFrame);
    } else if (design_.frameCount > 1) {
        // At one tick per frame the counter is the frame number itself: with 7 frames, 6 is
        // followed by 0.
        counter = (counter + 1) % design_.frameCount;
        showFrame(counter);
    }
}

void AnimationLayer::place(Point corner, float scale, bool mirrored) {
    if (!sprite_)
        return;
    const bool inWind = design_.kind == Kind::VillageSmoke;
    const bool flipped = mirrored && !inWind;
    // A mirrored house moves its chimney to the other side, but the wind shift keeps its sign: an
    // offset of -34 becomes -38 normally and 30 when mirrored.
    const Point offset{(mirrored ? -design_.offset.x : design_.offset.x) + (inWind ? kWindShift : 0), design_.offset.y};
    sprite_->setFlippedX(flipped);
    // The anchor is mirrored along with the picture. A layer hung by its left edge at -70 then
    // hangs by its right edge at 70, and so covers the mirror image of its old place.
    sprite_->setAnchor({flipped ? 1 - design_.anchor.x : design_.anchor.x, design_.anchor.y});
    sprite_->setScale(scale);
    // Offsets are in picture pixels, so they shrink or grow with the building's scale.
    sprite_->setPosition(corner + offset * scale);
}

const SpriteFrame* AnimationLayer::findFrame(int frame) const {
    // All smoke uses one series of frames, whatever the building, set or level.
    if (design_.kind == Kind::Smoke || design_.kind == Kind::VillageSmoke)
        return frameCache().find(formatText("0_4_1_animationLayer_1_%d.png", frame));
    const auto findInSet = [&](int set) {
        return frameCache().find(
            formatText("%d_%d_%d_animationLayer_%d_%d.png", set, imageType_, design_.level, index_, frame));
    };
    // A set that lacks this frame falls back to set 0; the result is null only if both lack it.
    const SpriteFrame* own = findInSet(design_.imageSet);
    return own ? own : findInSet(0);
}

void AnimationLayer::showFrame(int frame) {
    // A missing frame leaves the previous one on show. The sprite must exist here, which step
    // checks before calling.
    if (const SpriteFrame* found = findFrame(frame))
        sprite_->showFrame(*found);
}
