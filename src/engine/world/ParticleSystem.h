// An emitter of particles, described by a property list (the keys are listed in docs/engine.md).
// Emitted particles stay where they are in the parent's space when the emitter moves.
#pragma once

#include "engine/Node.h"
#include "engine/render/Texture.h"

#include <cstdint>

class PropertyList;

class ParticleSystem : public Node {
public:
    // Null, and a log line, when the file or its picture is missing or malformed.
    static ParticleSystem* fromFile(std::string_view path);
    // Loads the description and starts emitting.
    bool initWithFile(std::string_view path);

    // Ends the emission; live particles go on to the end of their lives.
    void stopEmitting() { emitting_ = false; }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Leave the parent once the emission has ended and the last particle has died.
    void setRemoveWhenFinished(bool remove) { removeWhenFinished_ = remove; }
    Texture* texture() const { return texture_; }

    void onEnter() override;
    void draw(Renderer& renderer) override;

protected:
    // Shifts every live particle, in the parent's space.
    void moveParticles(Point offset);

private:
    // A value and how far it may stray either way.
    struct Range {
        float middle = 0;
        float spread = 0;
    };

    struct Description {
        int maxParticles = 0;
        float duration = 0;
        float rate = 0;
        int burst = 0;
        Range life, angle, speed, x, y, startSize, endSize, rotation, spin;
        Point gravity;
        float drag = 0;
        float fadeIn = 0;
        Color4B startColor, endColor;
        Blend blend;
    };

    struct Particle {
        // Where the emitter was at birth, in the parent's space, and the way gone since, in the emitter's.
        Point origin, offset, velocity;
        float age = 0, life = 0, startSize = 0, endSize = 0, rotation = 0, spin = 0;
    };

    static Description describe(const PropertyList& file);
    void advance(float seconds);
    void emitFor(float seconds);
    void emitOne();
    float pick(Range range);

    Description description_;
    Ref<Texture> texture_;
    std::vector<Particle> particles_;
    float elapsed_ = 0;
    // Time not yet given to the particles, at the director's effect pace.
    double held_ = 0;
    float owed_ = 0;
    // Its own stream, so that effects never disturb the game's random draws.
    std::uint32_t random_ = 1;
    bool emitting_ = false;
    bool removeWhenFinished_ = false;
};
