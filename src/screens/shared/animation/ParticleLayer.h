// An emitter that drags its live particles along when it moves, and leaves when it has finished.
#pragma once

#include "engine/world/ParticleSystem.h"

class ParticleLayer : public ParticleSystem {
public:
    // Null, and the assert box, when the file cannot be loaded.
    static ParticleLayer* particleWithFile(std::string_view file);
    // Loads the file and has the emitter leave its parent once it has finished.
    bool initWithFile(std::string_view file);

    void setPosition(Point position) override;
};
