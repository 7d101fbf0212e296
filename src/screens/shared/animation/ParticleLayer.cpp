/*
 * Loads an emitter and shifts its live particles by the offset of each move.
 */
#include "screens/shared/animation/ParticleLayer.h"

#include "core/Assert.h"

ParticleLayer* ParticleLayer::particleWithFile(std::string_view file) {
    auto* emitter = make<ParticleLayer>();
    return emitter->initWithFile(file) ? emitter : nullptr;
}

bool ParticleLayer::initWithFile(std::string_view file) {
    if (!expect(ParticleSystem::initWithFile(file)))
        return false;
    setRemoveWhenFinished(true);
    return true;
}

void ParticleLayer::setPosition(Point position) {
    // The offset needs the old position, so this comes before the new one is stored.
    moveParticles(position - this->position());
    ParticleSystem::setPosition(position);
}
