// Small services for single screens: particles, and the closing of popups that other features open.
#include "core/Globals.h"
#include "scene/CallIf.h"
#include "scene/OrrimundLayer.h"
#include "scene/Placement.h"
#include "screens/shared/animation/ParticleLayer.h"
#include "widgets/dialogs/UI_ConfirmWithTitle.h"
#include "widgets/layout/Layout.h"

namespace {

// Multiplied by gfScaleForClipping in the short overload of showParticle: a clipping scale of 2
// draws the particle at 3.
constexpr double kCentredParticleScale = 1.5;

} // namespace

// --- Particles ---

ParticleLayer* OrrimundLayer::showParticle(const std::string& file, Node* parent, int zOrder, int tag, double scale,
                                           Point anchor, Point position) {
    if (!parent)
        return nullptr;
    // The tag stands for the effect: a particle already shown under the same parent and tag is
    // stopped and taken off first, so showing it again replaces it instead of stacking a second
    // one.
    callIf(parent->childByTag(tag), &ParticleSystem::stopEmitting);
    parent->removeChildByTag(tag);

    auto* emitter = place(parent, ParticleLayer::particleWithFile(file), anchor, position, zOrder);
    // If no emitter comes back there is nothing to scale or tag, and the caller gets null, just as
    // for a missing parent.
    if (emitter) {
        emitter->setScale(static_cast<float>(scale));
        emitter->setTag(tag);
    }
    return emitter;
}

ParticleLayer* OrrimundLayer::showParticle(const std::string& file, int tag) {
    return showParticle(file, this, SceneZ::kParticle, tag, gfScaleForClipping * kCentredParticleScale, kAnchorCentre,
                        windowCentre());
}

// --- Popups that other features open ---

void OrrimundLayer::hideConfirmForEquipRental() {
    equipRental_.hide();
}
