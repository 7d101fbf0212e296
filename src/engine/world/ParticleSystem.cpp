/*
 * Emits, ages and draws short-lived textured particles as a property list describes them. Loading
 * fills the description and puts the burst into owed_, the running count of particles still to be
 * born. Entering the scene seeds the random stream and schedules a step that gathers frame time
 * until the effect pace is reached, then advances: live particles move and die first, and new ones
 * take the room left. Drawing changes nothing and works out size, colour and place from a
 * particle's age. The position should be set before entering, since the seed comes from it.
 */
#include "engine/world/ParticleSystem.h"

#include "engine/Director.h"
#include "engine/render/PictureCaches.h"
#include "engine/render/Renderer.h"
#include "engine/system/Log.h"
#include "engine/system/PropertyList.h"
#include "engine/system/Resources.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace {

constexpr int kParticleLimit = 10000;
constexpr float kShortestLife = 0.01f;
// Steps of a frame's length add up to the effect pace less a rounding.
constexpr double kTimeTolerance = 1e-5;

// "#RRGGBB" or "#RRGGBBAA".
Color4B readColor(std::string text, Color4B fallback) {
    // Six digits mean an opaque colour, so both forms go through the same eight-digit parse.
    if (text.size() == 7)
        text += "FF";
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // The parse must stop exactly at the end: one bad digit, as in "#12345G", rejects the whole
    // text.
    if (text.size() != 9 || text.front() != '#' || std::from_chars(text.data() + 1, end, value, 16).ptr != end)
        return fallback;
    // The cast keeps the low eight bits after the shift: for "#FF800040" a shift of 16 leaves
    // 0x80, the green.
    const auto byte = [value](int shift) { return static_cast<std::uint8_t>(value >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

Color4B mix(Color4B from, Color4B to, float t, float alpha) {
    const auto channel = [t](float start, float end) { return static_cast<std::uint8_t>(std::lerp(start, end, t)); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b),
            static_cast<std::uint8_t>(static_cast<float>(channel(from.a, to.a)) * alpha)};
}

} // namespace

ParticleSystem* ParticleSystem::fromFile(std::string_view path) {
    auto* system = make<ParticleSystem>();
    return system->initWithFile(path) ? system : nullptr;
}

ParticleSystem::Description ParticleSystem::describe(const PropertyList& file) {
    const auto range = [&file](const std::string& key, float fallback = 0) {
        return Range{file[key].toFloat(fallback), file[key + "Spread"].toFloat()};
    };
    Description d;
    d.maxParticles = std::clamp(file["maxParticles"].toInt(100), 0, kParticleLimit);
    d.duration = file["duration"].toFloat(-1);
    d.life = range("life", 1);
    // By default births keep pace with deaths at the limit: 100 particles living 2 seconds give 50
    // a second.
    d.rate = file["rate"].toFloat(static_cast<float>(d.maxParticles) / std::max(d.life.middle, kShortestLife));
    d.burst = std::clamp(file["burst"].toInt(), 0, d.maxParticles);
    d.angle = range("angle", 90);
    d.speed = range("speed");
    d.x = range("x");
    d.y = range("y");
    d.startSize = range("startSize", 16);
    // The default takes only the middle of the start size, so a spread there does not carry over
    // to the end size.
    d.endSize = range("endSize", d.startSize.middle);
    d.rotation = range("rotation");
    d.spin = range("spin");
    d.gravity = {file["gravityX"].toFloat(), file["gravityY"].toFloat()};
    d.drag = std::max(file["drag"].toFloat(), 0.f);
    d.fadeIn = file["fadeIn"].toFloat();
    d.startColor = readColor(file["startColor"].text(), withAlpha(kWhite));
    // Without an end colour a particle keeps its start colour and fades to nothing.
    d.endColor = readColor(file["endColor"].text(), withAlpha(d.startColor.rgb(), 0));
    d.blend = file["additive"].toBool() ? kBlendAdditive : kBlendNormal;
    return d;
}

bool ParticleSystem::initWithFile(std::string_view path) {
    const auto file = PropertyList::fromFile(path);
    if (!file)
        return false;
    const std::string& picture = (*file)["texture"].text();
    if (picture.empty()) {
        logBadFile(path, "the particle file names no texture");
        return false;
    }
    texture_ = textureCache().load(resourceBeside(path, picture));
    if (!texture_)
        return false;

    description_ = describe(*file);
    particles_.clear();
    elapsed_ = 0;
    // The burst is owed rather than emitted here, so it appears with the first advance, at the
    // position the emitter has by then.
    owed_ = static_cast<float>(description_.burst);
    emitting_ = true;
    return true;
}

void ParticleSystem::onEnter() {
    // Seeded by place: emitters differ from each other, yet a screen always looks the same.
    const std::hash<float> hash;
    // The lowest bit is forced on because the shifts and xors in pick() would turn a zero state
    // into zero for ever.
    random_ = static_cast<std::uint32_t>(hash(position().x) * 31 + hash(position().y)) | 1;
    schedule("particles", kEveryFrame, [this](float seconds) {
        held_ += seconds;
        // At an interval of 1/30 s and frames of 1/60 s, every second frame advances. The
        // tolerance keeps a sum that rounds just below the interval from waiting one frame more.
        if (const double interval = director().effectInterval(); interval > 0 && held_ < interval - kTimeTolerance)
            return;
        // Hands over all the time held, not just one interval, so a long frame loses nothing.
        advance(static_cast<float>(std::exchange(held_, 0)));
    });
    Node::onEnter();
}

void ParticleSystem::moveParticles(Point offset) {
    for (Particle& particle : particles_)
        particle.origin += offset;
}

// An xorshift step, whose state never becomes zero. Scaling by 2^-31 and taking 1 away maps it to
// -1..1, so a middle of 90 with a spread of 10 gives 80 to 100.
float ParticleSystem::pick(Range range) {
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    const float unit = std::ldexp(static_cast<float>(random_), -31) - 1;
    return range.middle + range.spread * unit;
}

void ParticleSystem::emitOne() {
    const Description& d = description_;
    const float angle = toRadians(pick(d.angle));
    particles_.push_back({.origin = position(),
                          .offset = {pick(d.x), pick(d.y)},
                          .velocity = Point(std::cos(angle), std::sin(angle)) * pick(d.speed),
                          .life = std::max(pick(d.life), kShortestLife),
                          .startSize = pick(d.startSize),
                          .endSize = pick(d.endSize),
                          .rotation = pick(d.rotation),
                          .spin = pick(d.spin)});
}

void ParticleSystem::emitFor(float seconds) {
    // A negative duration never ends. With a duration of 0 the first call cuts the time to
    // nothing, and just the burst comes out.
    if (description_.duration >= 0 && elapsed_ + seconds >= description_.duration) {
        seconds = description_.duration - elapsed_;
        emitting_ = false;
    }
    elapsed_ += seconds;
    const auto room = static_cast<float>(description_.maxParticles - particleCount());
    // The fraction left over waits for the next call: at 100 a second, 0.025 s owes 2.5, emits two
    // and keeps 0.5. Capping at the room stops a full system from saving up births for later.
    for (owed_ = std::min(owed_ + description_.rate * seconds, room); owed_ >= 1; --owed_)
        emitOne();
}

void ParticleSystem::advance(float seconds) {
    // Exponential slowing gives the same total over one long step as over several short ones.
    const float slowing = std::exp(-description_.drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + description_.gravity * seconds) * slowing;
        particle.offset += particle.velocity * seconds;
    }
    // The dead go before the emission so that their places count as room, and so that draw() never
    // sees an age past the life.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    if (emitting_)
        emitFor(seconds);
    // Checked after the emission, so particles born in its last step still live out their time.
    if (removeWhenFinished_ && !emitting_ && particles_.empty())
        removeFromParent();
}

void ParticleSystem::draw(Renderer& renderer) {
    const Description& d = description_;
    // Origins are in the parent's space while drawing happens in the emitter's. Undoing the
    // emitter's present transform keeps a particle's birthplace still when the emitter moves.
    const Transform fromParent = toParentTransform().inverse();
    for (const Particle& particle : particles_) {
        const float t = particle.age / particle.life;
        const float size = std::lerp(particle.startSize, particle.endSize, t);
        // The fade-in is a share of the life: with 0.2, t = 0.1 gives half the alpha. At 0 the
        // test fails for every age, so nothing is divided by zero.
        const float alpha = t < d.fadeIn ? t / d.fadeIn : 1;
        const TransformScope place(renderer,
                                   Transform::translation(fromParent.apply(particle.origin) + particle.offset) *
                                       Transform::rotation(particle.rotation + particle.spin * particle.age));
        renderer.drawTexture(texture_, texture_->bounds(), {-size / 2, -size / 2, size, size},
                             {mix(d.startColor, d.endColor, t, alpha), d.blend});
    }
}
