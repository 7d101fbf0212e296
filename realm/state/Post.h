// How mail reaches a kingdom: letters between rulers, the reports of battles and scoutings for each side, and the
// realm's own messages. Whatever fights or scouts hands its report here once, and both sides find it in their box.
#pragma once

#include "realm/state/Sealed.h"
#include "realm/state/World.h"

#include <string>
#include <string_view>

namespace realm {

// A battle or a scouting as its mails tell it.
struct BattleMail {
    enum class Kind { City, Dungeon, Scout, NewLand, SixthLand };

    Kind kind = Kind::City;
    bool attackerWon = false;
    std::string time; // the battle's, "yyyyMMddHHmmss", as the report's brief has it
    SFSArray report;  // element 0 is the brief, whose first columns name both sides
    SFSArray brief;   // what a city battle's mail adds to the brief
    SFSArray log;
    int layout = 0; // of a scout report: mail::kScoutsOnly for one without the scouting hero
};

// A battle's mails as both sides share them: what they carry sealed once, and the title that names the sides.
struct SealedBattle {
    BattleMail::Kind kind = BattleMail::Kind::City;
    bool attackerWon = false;
    std::string time;
    std::string title;
    Sealed<SFSArray> report;
    Sealed<SFSArray> brief;
    Sealed<SFSArray> log;
    int layout = 0;
};
SealedBattle sealedBattle(BattleMail battle);

// Each side that is a kingdom gets a mail of its own; monsters, of a dungeon, a land or the Shrouded Isle, have no
// box to fill. The mails of one battle share a key, which this gives.
Id deliverBattle(World& world, Kingdom* attacker, Kingdom* defender, BattleMail battle);
// The same for mails sealed already, which may be delivered again as they stand: each time with a key and ids of its
// own.
Id deliverSealedBattle(World& world, Kingdom* attacker, Kingdom* defender, const SealedBattle& battle);
Mail& deliverLetter(World& world, Kingdom& recipient, const Kingdom& sender, std::string title, std::string text,
                    Time now);
// The market's word to a seller whose lot was bought: what it was (an equipment or a resource type), how much of it
// and for what price, among the letters.
Mail& deliverSaleNotice(World& world, Kingdom& seller, int type, int what, int quantity, int price, Time now);
// A message of the realm's, shown in the reports.
Mail& deliverFromTheRealm(World& world, Kingdom& recipient, std::string_view text, Time now);

int unreadMail(const Kingdom& kingdom, int folder);
int mailCount(const Kingdom& kingdom, int folder);

// A mail's time, "yyyyMMddHHmmss" in UTC, within the years 1 to 9999.
std::string mailTime(Time time);
// The time of a mail's text, or 0 when it is none.
Time timeOfMail(std::string_view text);
// A defense report offers its revenge for so many days from the battle; none or fewer days is for ever.
bool revengeOffered(const Mail& mail, int days, Time now);

// One of the "|"-separated fields of a mail's title: a "|" inside would shift every field after it.
std::string mailField(std::string_view text);

} // namespace realm
