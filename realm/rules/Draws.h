// The draws that a player must not foresee (a battle's seed, a merge, a stay, the raids while away, a piece's chances,
// the rivals' answers and who of them applies, the heroes offered for hire, a bonus arrow's prize): a keyed hash of
// what each is about, so that what an answer shows of one draw tells nothing of the key or of any other draw, and no
// request can be timed to one.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>

namespace realm {

// What a draw is of: draws of two kinds about the same ids are unrelated.
enum class DrawKind : std::uint8_t {
    Battle = 1,
    Merge,
    Stay,
    Raids,
    Piece,
    InvitationAnswer,  // a rival's to every players' alliance
    ApplicationAnswer, // a rivals' alliance's to an applicant
    Applicants,        // how eagerly a rival who stands alone applies to a new alliance
    Stir,              // an hour of the rivals' comings and goings at a player's alliance
    RivalsInvitation,  // the rivals' alliance that invites a ruler who stands alone
    Offers,            // a city's heroes for hire, free each hour or paid for
    PremiumOffers,     // a kingdom's heroes for jewels
    Arrow,             // the prize that a bonus arrow of the attendance chart strikes
};

// Libsodium's keyed hash of the message into all of `out`, which must be of a length that libsodium documents; throws
// where the length is not, or libsodium refuses, rather than leave `out` as it was for every draw to read alike.
void keyedHash(std::span<std::uint8_t> out, std::span<const std::uint8_t> message, std::span<const std::uint8_t> key);

class DrawKey {
public:
    static constexpr std::size_t kLength = 32;

    // From the system's random source: a realm of many players, whose key no one may learn.
    static DrawKey random();
    // The same key for the same setting: a realm that a game carries for its one player, whose every play of a script
    // must come out the same.
    static DrawKey fromSetting(std::uint64_t setting);

    // Evenly spread over the 64 bits, and of no use to anyone without the key for foretelling another. What the draw
    // is about is taken as it is: ids, times and counts, each as its 64 bits.
    template <std::integral... About>
    std::uint64_t draw(DrawKind kind, About... about) const {
        return drawAbout(kind, {static_cast<std::uint64_t>(about)...});
    }

    bool operator==(const DrawKey&) const = default;

private:
    DrawKey() = default;

    std::uint64_t drawAbout(DrawKind kind, std::initializer_list<std::uint64_t> about) const;

    std::array<std::uint8_t, kLength> bytes_{};
};

} // namespace realm
