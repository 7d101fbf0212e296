// What moves on a working building: smoke, a saw, recruits at drill. A building has up to three such layers.
#pragma once

#include "engine/Sprite.h"
#include "tables/Catalogues.h"

#include <optional>
#include <vector>

struct AnimationDesign {
    enum class Kind { Frames, Glow, Smoke, VillageSmoke };

    Kind kind = Kind::Frames;
    int frameCount = 1;
    int ticksPerFrame = 1;
    // These name the frames.
    int imageSet = 0;
    int level = 1;
    // From the building's bottom corner, in the pixels of its picture.
    Point offset;
    Point anchor = kAnchorBottom;
};

// Empty for a building that stands still.
std::vector<AnimationDesign> animationDesigns(BuildingType imageType, int imageSet, int pictureLevel,
                                              float pictureHeight);

class AnimationLayer {
public:
    AnimationLayer(const AnimationDesign& design, BuildingType imageType, int index);

    // Shows the layer from a random frame, so that neighbours do not work in step. The first start makes its sprite.
    void start();
    void stop();
    void step();
    void place(Point corner, float scale, bool mirrored);

    // Null before the first start, and when the frames are missing.
    Sprite* sprite() const { return sprite_; }

private:
    const SpriteFrame* findFrame(int frame) const;
    void showFrame(int frame);

    AnimationDesign design_;
    BuildingType imageType_;
    int index_;
    Ref<Sprite> sprite_;
    std::optional<int> counter_; // none while stopped
};
