#include "screens/shared/animation/ParticleLayer.h"

#include "core/Assert.h"

ParticleLayer* ParticleLayer::particleWithFile(std::string_view file) {
    auto* emitter = make<ParticleLayer>();
    if (!expect(emitter->initWithFile(file)))
        return nullptr;
    emitter->setRemoveWhenFinished(true);
    return emitter;
}

void ParticleLayer::setPosition(Point position) {
    moveParticles(position - this->position());
    ParticleSystem::setPosition(position);
}
