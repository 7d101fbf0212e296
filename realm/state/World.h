// Everything the realm remembers. Each record lists its fields once, in fields(), and is saved by that list.
#pragma once

#include "realm/state/Alliances.h"
#include "realm/state/Attendance.h"
#include "realm/state/Chat.h"
#include "realm/state/Competitions.h"
#include "realm/state/CountedLots.h"
#include "realm/state/CountedOrder.h"
#include "realm/state/Defense.h"
#include "realm/state/Equipment.h"
#include "realm/state/Gifts.h"
#include "realm/state/Heroes.h"
#include "realm/state/Items.h"
#include "realm/state/Lands.h"
#include "realm/state/ListPlaces.h"
#include "realm/state/Mail.h"
#include "realm/state/Market.h"
#include "realm/state/NameParts.h"
#include "realm/state/Quests.h"
#include "realm/state/Research.h"
#include "realm/state/Rivals.h"
#include "realm/state/SixthLand.h"
#include "realm/state/Social.h"
#include "realm/state/Soldiers.h"

#include <algorithm>
#include <array>
#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace realm {

using Id = std::int64_t;
using Time = std::int64_t;          // seconds since 1970, UTC
using Amounts = std::map<int, int>; // by resource type, item id and the like

constexpr Time kMinute = 60;
constexpr Time kHour = 60 * kMinute;
constexpr Time kDay = 24 * kHour;

constexpr int kNotChosen = 255;
constexpr int kAreaOrigin = 16; // the buildable area starts at this tile on both axes
// A new city has room for so many pieces of equipment; an item raises it. Its heroes are the castle's to limit.
constexpr int kEquipmentCapacity = 20;

struct Building {
    int id = 0;
    int type = 0;
    int level = 0; // 0 until its construction is complete
    int x = 0;
    int y = 0;
    int size = 1;
    bool flipped = false;
    bool busy = false;
    Time jobStart = 0;
    Time jobEnd = 0;
    Time producingSince = 0;
    Id helper = -1; // the ally who helped since the last collection
    std::string helperName;

    void fields(auto& field) {
        field("id", id);
        field("type", type);
        field("level", level);
        field("x", x);
        field("y", y);
        field("size", size);
        field("flipped", flipped);
        field("busy", busy);
        field("jobStart", jobStart);
        field("jobEnd", jobEnd);
        field("producingSince", producingSince);
        field("helper", helper);
        field("helperName", helperName);
    }
    bool operator==(const Building&) const = default;
};

// One of a hero's troop lines: lines 0-3 fight, line 4 holds magic units or siege weapons.
struct TroopLine {
    int line = 0;
    int soldierType = kNotChosen;
    int count = 0;

    void fields(auto& field) {
        field("line", line);
        field("soldierType", soldierType);
        field("count", count);
    }
    bool operator==(const TroopLine&) const = default;
};

struct Hero {
    Id id = 0;
    std::string name;
    int portrait = 0;
    int level = 1;
    int experience = 0;
    int grade = 0;
    std::vector<int> stats; // command, attack, defense, magic, politics, speed
    std::vector<TroopLine> troops;
    std::vector<HeroSkill> skills;
    int statPoints = 0;
    int battleType = 0;
    int premiumPoints = 0;
    int managedBuilding = -1;
    int merges = 0;                        // merges behind the hero, which make the next one dearer
    int failures = 0;                      // failed merges, which make the next one likelier
    std::vector<TroopLine> dungeonWounded; // of the dungeon run under way, by line; a heal brings them back
    HeroBattle battle;
    DrawnStay stay;

    void fields(auto& field) {
        field("id", id);
        field("name", name);
        field("portrait", portrait);
        field("level", level);
        field("experience", experience);
        field("grade", grade);
        field("stats", stats);
        field("troops", troops);
        field("skills", skills);
        field("statPoints", statPoints);
        field("battleType", battleType);
        field("premiumPoints", premiumPoints);
        field("managedBuilding", managedBuilding);
        field("merges", merges);
        field("failures", failures);
        field("dungeonWounded", dungeonWounded);
        field("battle", battle);
        field("stay", stay);
    }
    bool operator==(const Hero&) const = default;
};

struct City {
    Id id = 0;
    std::string name;
    int type = 0;
    int expansion = 1;
    int nextBuildingId = 1;
    Amounts resources;
    Amounts soldiers;
    Amounts wounded;
    Amounts unlockedManagerSlots; // by building type
    int extraHeroSlots = 0;       // bought with the item, on top of what the castle allows
    int equipmentCapacity = kEquipmentCapacity;
    std::vector<Building> buildings;
    std::vector<Hero> heroes;
    std::vector<Training> trainings;
    std::vector<FactorySlot> factorySlots;
    std::vector<Piece> equipment;
    Scouts scouts;
    MagicFlyers magicFlyers;
    std::vector<int> installedTraps; // trap item ids, in slot order
    std::vector<Buff> buffs;
    Time protectedUntil = 0;
    std::vector<Recruit> recruits;
    Time recruitsSince = 0;
    int recruitResets = 0; // new offers bought within the period
    // Whence its hours of offers are counted: when it became its ruler's to play. 0, the hours of the realm's clock,
    // for the rivals' cities and those of older saves.
    Time recruitHoursFrom = 0;
    LandMonsters land; // of a new land; the home city's stays cleared
    SaleSlots sales;
    bool renamed = false;              // the ruler chose its name; until then it bears the one it was founded with
    std::vector<int> exploredDungeons; // the types of the dungeons that its heroes have entered

    void fields(auto& field) {
        field("id", id);
        field("name", name);
        field("type", type);
        field("expansion", expansion);
        field("nextBuildingId", nextBuildingId);
        field("resources", resources);
        field("soldiers", soldiers);
        field("wounded", wounded);
        field("unlockedManagerSlots", unlockedManagerSlots);
        field("extraHeroSlots", extraHeroSlots);
        field("equipmentCapacity", equipmentCapacity);
        field("buildings", buildings);
        field("heroes", heroes);
        field("trainings", trainings);
        field("factorySlots", factorySlots);
        field("equipment", equipment);
        field("scouts", scouts);
        field("magicFlyers", magicFlyers);
        field("installedTraps", installedTraps);
        field("buffs", buffs);
        field("protectedUntil", protectedUntil);
        field("recruits", recruits);
        field("recruitsSince", recruitsSince);
        field("recruitResets", recruitResets);
        field("recruitHoursFrom", recruitHoursFrom);
        field("land", land);
        field("sales", sales);
        field("renamed", renamed);
        field("exploredDungeons", exploredDungeons);
    }
    bool operator==(const City&) const = default;
};

// The scouting chapter's scouts have gone to the kingdom it chose, and no other chapter's scouts pass a protection.
constexpr Id kChapterScoutsWent = -1;

struct Kingdom {
    Id id = 0;
    int zone = 0;
    std::string name;
    bool renamed = false; // the ruler chose its name; until then it bears the one it was founded with
    int type = kNotChosen;
    int specialty = kNotChosen;
    int jewels = 0;
    Time lastPlayed = 0;
    Time founded = 0;
    // When it last left an alliance: it waits a while before it joins another. Kept in its own row, so that it goes
    // and comes back with the kingdom alone.
    Time leftAlliance = 0;
    // The rivals' answers drawn for it: a rival's own answer to every players' alliance that invites it, and a
    // player's from each rivals' alliance it applied to. Each answers the same way every time.
    std::vector<KeptAnswer> rivalsAnswers;
    // Its part in the competitions, each in its own entry; one of a competition that is past goes once it enters the
    // next.
    std::vector<CompetitionEntry> competitions;
    Amounts items;
    Amounts itemSlots; // by stone; a stone without an entry has the slots its table row starts with
    std::vector<City> cities;
    std::vector<Research> research;
    TrapBoxes traps;
    MailBox mail;
    std::string noticeDelivered; // the realm's notice that is already in the mail
    int warMedals = 0;
    int flag = kNoFlagChosen;
    int targetDraws = 0;                    // how many target lists it has been shown
    std::vector<std::int64_t> targetsShown; // the kingdoms of the last of them
    // The kingdom that the tutorial's scouting chapter sends its scouts to, protected or not: the first of the list
    // that the realm drew for the chapter; 0 before it drew one.
    std::int64_t chapterScoutsTo = 0;
    int premiumPoints = 0;
    std::vector<Recruit> premiumRecruits;
    Time premiumRecruitsSince = 0;
    Time tradeDay = 0; // the day whose market trades are counted
    int tradesToday = 0;
    Time letterDay = 0; // the day whose letters sent are counted
    int lettersToday = 0;
    Rental rental;
    Attendance attendance;
    std::vector<Present> presents;
    bool presentsSeeded = false;
    Time presentDay = 0;  // the day whose presents to give are counted
    int presentsLeft = 0; // that it may still give on that day
    Time helpDay = 0;     // the day whose helps in allies' cities are counted
    int helpsLeft = 0;    // in allies' cities, that it may still give on that day
    std::vector<AllyGiftGiven> allyGifts;
    std::vector<SixthLandDungeon> sixthLand; // of the land groups it has opened
    Quests quests;
    // Until the client reports the end of the first tutorial, which it plays on its own; an older save is past it.
    bool inFirstTutorial = false;
    std::vector<TutorialChapter> tutorials; // the chapters of the later tutorials that it has begun
    Social social;
    RivalNote rival; // of a rival kingdom alone

    void fields(auto& field) {
        field("id", id);
        field("zone", zone);
        field("name", name);
        field("renamed", renamed);
        field("type", type);
        field("specialty", specialty);
        field("jewels", jewels);
        field("lastPlayed", lastPlayed);
        field("founded", founded);
        field("leftAlliance", leftAlliance);
        field("rivalsAnswers", rivalsAnswers);
        field("competitions", competitions);
        field("items", items);
        field("itemSlots", itemSlots);
        field("cities", cities);
        field("research", research);
        field("traps", traps);
        field("mail", mail);
        field("noticeDelivered", noticeDelivered);
        field("warMedals", warMedals);
        field("flag", flag);
        field("targetDraws", targetDraws);
        field("targetsShown", targetsShown);
        field("chapterScoutsTo", chapterScoutsTo);
        field("premiumPoints", premiumPoints);
        field("premiumRecruits", premiumRecruits);
        field("rental", rental);
        field("premiumRecruitsSince", premiumRecruitsSince);
        field("tradeDay", tradeDay);
        field("tradesToday", tradesToday);
        field("letterDay", letterDay);
        field("lettersToday", lettersToday);
        field("attendance", attendance);
        field("presents", presents);
        field("presentsSeeded", presentsSeeded);
        field("presentDay", presentDay);
        field("presentsLeft", presentsLeft);
        field("helpDay", helpDay);
        field("helpsLeft", helpsLeft);
        field("allyGifts", allyGifts);
        field("sixthLand", sixthLand);
        field("quests", quests);
        field("inFirstTutorial", inFirstTutorial);
        field("tutorials", tutorials);
        field("social", social);
        field("rival", rival);
    }
    bool operator==(const Kingdom&) const = default;
};

struct Account {
    std::string name;
    std::string deviceDigest; // the device id is what signs a player in, so only its digest is kept
    std::vector<int> options;
    std::vector<Kingdom> kingdoms;
    std::vector<Gift> gifts;
    bool giftsSeeded = false;

    void fields(auto& field) {
        field("name", name);
        field("deviceDigest", deviceDigest);
        field("options", options);
        field("kingdoms", kingdoms);
        field("gifts", gifts);
        field("giftsSeeded", giftsSeeded);
    }
    bool operator==(const Account&) const = default;
};

// The game takes the ids up to this one for kingdoms that it runs itself, whose defenders fight with borrowed
// equipment and whose defeats bring no war medals; the realm's kingdoms are players', and every id it gives lies above.
constexpr Id kLastComputerRunId = 10'000;
// The ids from kFirstSeededId up to kSeededIdsEnd are those of what the realm grows from its seed: the rivals with
// their cities and heroes, the sellers' lots and the rivals' alliances. A busy world gives millions of ids (each battle
// takes three), and World::newId goes on past these, so that no new record bears a seeded one's id.
constexpr Id kFirstSeededId = 2'000'000;
constexpr Id kSeededIdsEnd = 6'000'000;

// The kingdoms of others that the command under way reached, rivals among them, which the store then looks at beside
// the caller's own: whatever changes another player's or a rival's records finds them through findKingdom() or
// findRival() or passes them to reach(). What a command reached is no part of the world.
struct Reached {
    std::vector<Id> kingdoms;
    // The rivals that the world's own time moved (their regrowth), which the store looks at likewise. What it did of
    // them is the world's, whatever becomes of the command: where nothing else reached them, a command refused for
    // now keeps it.
    std::vector<Id> regrown;
    // Alliances likewise, found through findAlliance() or allianceOf(); or all of them, for a command that walks them.
    std::vector<Id> alliances;
    bool allAlliances = false;
    // The alliances' chat rooms that went with their alliance.
    std::vector<Id> allianceRooms;

    bool operator==(const Reached&) const { return true; }
};

// Which rivals stood at their full stocks and troops when the rivals last regrew, by their place among the world's
// rivals, so that a regrowth passes them without a look at their cities. A rival stays so until something changes it,
// and whatever does reaches it first (World::reach), gives it back (a refusal) or changes the world from outside; each
// of those forgets it here. A list of rivals that grew or shrank since is forgotten whole. No part of the world.
struct RivalsAtFull {
    std::vector<bool> full;

    bool at(std::size_t place) const { return place < full.size() && full[place]; }
    void note(std::size_t place) {
        if (place < full.size())
            full[place] = true;
    }
    void forget(std::size_t place) {
        if (place < full.size())
            full[place] = false;
    }
    void forgetAll() { full.clear(); }
    // Ready for a list of so many rivals: kept where it is for as many, forgotten otherwise.
    void fit(std::size_t rivals) {
        if (full.size() != rivals)
            full.assign(rivals, false);
    }

    bool operator==(const RivalsAtFull&) const { return true; }
};

// Where each kingdom lies, so that one is found by its id without a walk through every account. Once built it holds
// every kingdom of the accounts it covers and every rival: a kingdom founded since is noted as it is, accounts added
// since are taken in at the next look-up and those that a refusal gave back are forgotten, so that an id it does not
// hold is no kingdom's. It is built again whenever a kingdom is not where it was, or the world may have been changed
// from outside; no part of the world either.
struct KingdomIndex {
    struct Place {
        int account = -1; // -1 for a rival
        int kingdom = 0;
    };
    std::unordered_map<Id, Place> places;
    bool whole = false;       // it holds every kingdom of the first so many accounts, and the rivals
    std::size_t accounts = 0; // how many accounts it covers
    std::size_t rivals = 0;   // and rivals
    std::uint64_t builds = 0; // how many times it was built anew, since the realm started

    bool operator==(const KingdomIndex&) const { return true; }
};

// Which alliance each kingdom is a member of, on which waiting lists it stands, which alliances invite it, which bears
// a name, and where each alliance lies in the list, so that none of them is found by a walk through every alliance. It
// is brought up to date from the alliances that each commit wrote, founded or ended, or a refusal gave back, each
// alone; those that the command under way reached may have changed since, and are looked at as they are. No part of
// the world.
struct AllianceIndex {
    // One kind of call that alliances keep a list of: the kingdoms that applied, or those invited.
    struct Calls {
        // By kingdom: the alliances whose lists hold it. A set, since a rival may stand on every list of its zone, and
        // each list that lets it go takes one alliance out.
        std::unordered_map<Id, std::unordered_set<Id>> holding;
        std::unordered_map<Id, std::vector<Id>> listed; // by alliance: its list as indexed, where it is not empty
    };

    std::unordered_map<Id, Id> allianceOf;             // by kingdom
    std::unordered_map<Id, std::vector<Id>> membersOf; // by alliance: its members as indexed
    Calls applications;                                // the waiting lists
    Calls invitations;
    // By name in small letters, as two names that differ only in their case are one: the alliances that bear it, and
    // by alliance, the name it was indexed under.
    std::unordered_map<std::string, std::vector<Id>> named;
    std::unordered_map<Id, std::string> names;
    // By the runs of letters in their names, zone by zone, for a search by part of a name; made at the first search,
    // and then kept with the rest.
    NameParts<Id> nameParts;
    bool namePartsMade = false;
    ListPlaces<Id> places;          // by alliance
    ListPlaces<Id> roomPlaces;      // of the alliances' chat rooms, by alliance
    std::unordered_set<Id> changed; // written since
    bool changedAll = true;         // or any: it is built anew
    std::size_t alliances = 0;      // how many it holds
    std::uint64_t builds = 0;       // how many times it was built anew, since the realm started
    std::uint64_t indexedAlone = 0; // alliances indexed again alone, since the realm started

    // The alliances that a commit wrote or a refusal gave back; none: any.
    void noteChanged(std::optional<std::span<const Id>> written) {
        constexpr std::size_t kMostNoted = 1024; // past it, an index anew costs less
        if (changedAll)
            return;
        if (!written || changed.size() + written->size() > kMostNoted) {
            changedAll = true;
            changed.clear();
        } else
            changed.insert(written->begin(), written->end());
    }

    bool operator==(const AllianceIndex&) const { return true; }
};

// Where each account lies, by its name and by its device's digest. No part of the world.
struct AccountIndex {
    std::unordered_map<std::string, std::size_t> byName;
    std::unordered_map<std::string, std::size_t> byDevice;
    std::size_t indexed = 0;  // how many accounts it covers
    std::uint64_t builds = 0; // how many times it was built anew, since the realm started

    bool operator==(const AccountIndex&) const { return true; }
};

// The kingdoms by zone and name in capitals, each under every name it bore since the index was built; and, by zone and
// first name, the number from which a numbered name may be free. No part of the world.
struct KingdomNames {
    bool built = false;
    bool touched = false; // the command under way founded or renamed a kingdom
    std::unordered_map<std::string, std::vector<Id>> ids;
    std::map<std::pair<int, std::string>, int> firstNumbers;

    bool operator==(const KingdomNames&) const { return true; }
};

// What the rankings are made from is the whole zone, so each is made once and kept until the world changes: the
// realm counts every commit that changed a record, and a ranking made at another count is brought up to date. A
// kingdom ranking is ranked again only where kingdoms changed: the store tells which ones each commit wrote. No part
// of the world.
struct Rankings {
    static constexpr std::uint64_t kNever = ~std::uint64_t{0};

    // The most war medals first, then the highest score, then the lowest id.
    struct KingdomStanding {
        std::int64_t medals = 0;
        std::int64_t score = 0;
        Id id = 0;

        bool operator<(const KingdomStanding& other) const {
            return std::tuple(-medals, -score, id) < std::tuple(-other.medals, -other.score, other.id);
        }
    };

    // A zone's kingdoms by war medals alone, the fewest first and the lower id first among equals, as the target
    // lists look for the nearest to a kingdom's own.
    using ByMedals = std::set<std::pair<std::int64_t, Id>>;

    // Where a player's lot lies, in the order the market lists the lots in: the accounts in their order, each one's
    // kingdoms, their cities, the resources before the pieces, and each list in its order.
    struct LotPlace {
        int account = 0;
        int kingdom = 0;
        std::size_t city = 0;
        int kind = 0; // 0 resources, 1 pieces
        std::size_t at = 0;

        auto operator<=>(const LotPlace&) const = default;
    };
    // What a piece on offer is, as a page of pieces picks among them.
    struct PieceOnOffer {
        int type = 0;
        int grade = 0;
        int step = 0;
        bool pricedInItems = false; // as the market of today prices, rather than in gold

        auto operator<=>(const PieceOnOffer&) const = default;
    };
    struct SellersLots {
        std::vector<LotPlace> places; // of those not sold
        std::vector<Id> lots;         // sold or not
    };

    struct KingdomRanking {
        std::uint64_t rankedAt = kNever;
        CountedOrder<KingdomStanding> order;                // the zone's kingdoms, the first first
        std::unordered_map<Id, KingdomStanding> standings;  // where each one stands in it
        ByMedals byMedals;                                  // the same kingdoms
        std::map<int, ByMedals> bySpecialty;                // and by the special resource each one yields
        std::unordered_map<Id, int> specialties;            // of each one, as placed
        std::map<LotPlace, Id> lots;                        // the lots its players put up and have not sold: the seller
        std::map<int, std::map<LotPlace, Id>> lotsOffering; // the same by what they offer: a resource, or -1 pieces
        std::map<int, CountedLots<LotPlace, Id>> resourceLots; // those of resources again, by what they offer
        CountedLots<LotPlace, Id, PieceOnOffer> pieceLots;     // and of pieces, with what each is
        std::unordered_map<Id, Id> sellers;                    // by lot, sold or not: its seller
        std::unordered_map<Id, SellersLots> lotsOf;            // by seller: what it put up
        std::unordered_set<Id> changed;                        // kingdoms written since it was ranked
        bool changedAll = true;                                // or any: it is ranked anew
        // The same kingdoms by the runs of letters in their names, for a search by part of a name; made at the first
        // search, and then kept with the rest.
        NameParts<Id> nameParts;
        bool namePartsMade = false;
    };

    // The kingdoms that a commit wrote or a refusal gave back, whose standings may have changed; none: any.
    void noteChangedKingdoms(std::optional<std::span<const Id>> kingdoms) {
        constexpr std::size_t kMostNoted = 4096; // past it, a ranking anew costs less
        if (!alliancesChangedAll) {
            if (!kingdoms || membersChanged.size() + kingdoms->size() > kMostNoted) {
                alliancesChangedAll = true;
                alliancesChanged.clear();
                membersChanged.clear();
            } else
                membersChanged.insert(kingdoms->begin(), kingdoms->end());
        }
        // Each ranking by the pair's second rather than a structured binding, over which clang-tidy 16's check of
        // optional values crashes.
        for (auto& zoneRanking : kingdomRankings) {
            KingdomRanking& ranking = zoneRanking.second;
            if (ranking.changedAll)
                continue;
            if (!kingdoms || ranking.changed.size() + kingdoms->size() > kMostNoted) {
                ranking.changedAll = true;
                ranking.changed.clear();
            } else
                ranking.changed.insert(kingdoms->begin(), kingdoms->end());
        }
    }

    // What an alliance's place in its zone goes by: the most points first, the older first among equals.
    struct AllianceStanding {
        std::int64_t points = 0;
        std::int64_t founded = 0;
        Id id = 0;

        bool operator<(const AllianceStanding& other) const {
            return std::tuple(-points, founded, id) < std::tuple(-other.points, other.founded, other.id);
        }
    };
    struct RankedAlliance {
        AllianceStanding standing;
        int zone = 0;
    };

    std::uint64_t changes = 0;
    std::map<int, KingdomRanking> kingdomRankings; // by zone
    // What the alliance ranking was made from: each member's alliance, each alliance's members, and what was written
    // since, whose points may have changed; all: it is ranked anew.
    std::unordered_map<Id, Id> allianceOfMember;
    std::unordered_map<Id, std::vector<Id>> membersRanked;
    std::unordered_set<Id> alliancesChanged;
    std::unordered_set<Id> membersChanged;
    bool alliancesChangedAll = true;

    // The alliances that a commit wrote or a refusal gave back; none: any.
    void noteChangedAlliances(std::optional<std::span<const Id>> alliances) {
        constexpr std::size_t kMostNoted = 1024;
        if (alliancesChangedAll)
            return;
        if (!alliances || alliancesChanged.size() + alliances->size() > kMostNoted) {
            alliancesChangedAll = true;
            alliancesChanged.clear();
            membersChanged.clear();
        } else
            alliancesChanged.insert(alliances->begin(), alliances->end());
    }

    // The alliance ranking is kept in order: an update moves only the alliances whose points were summed again, and
    // a place is found in the order by the standing.
    std::uint64_t alliancesRankedAt = kNever;
    std::unordered_map<Id, RankedAlliance> allianceStandings;    // where each alliance stood, and in which zone
    std::map<int, std::vector<AllianceStanding>> allianceOrders; // by zone: its alliances, the first first
    std::uint64_t alliancesPlaced = 0; // how many times an alliance was put in its place, since the realm started
    std::uint64_t alliancesSummed = 0; // how many times an alliance's points were summed, since the realm started

    bool operator==(const Rankings&) const { return true; }
};

// When each ruler's game last sent a command, as the alliances' lists tell it. It is kept while the realm runs: after a
// restart a ruler was last seen when last back, until the next command. No part of the world.
struct Sightings {
    std::unordered_map<Id, Time> lastCommands; // by kingdom

    bool operator==(const Sightings&) const { return true; }
};

// What the realm's own tables say that every alliance read asks, read from them once rather than by name each time.
// No part of the world.
struct TableReadings {
    std::optional<int> keptInvitations;
    // What each rivals' class regrows to, and how fast.
    struct RivalGrowth {
        int rivalClass = 0;
        int percent = 0;
        int fullStock = 0;
        int fullLine = 0;
    };
    std::vector<RivalGrowth> rivalGrowths;

    bool operator==(const TableReadings&) const { return true; }
};

struct World {
    Id lastId = kLastComputerRunId;
    std::vector<Account> accounts;
    std::vector<Kingdom> rivals;
    RivalBook rivalBook;
    AllianceBook allianceBook;
    MarketBook market;
    CompetitionBook competitions;
    // How many mails each folder keeps, the oldest going first; 0 keeps all. The game's settings give it, so it is
    // not saved.
    std::array<int, mail::kFolders> mailBoxSizes{};
    ChatBook chat;
    Reached reached;
    // The indexes and the kept rankings are brought up to date by the reads that find them stale, as well as by a
    // commit, so a read of a const world may change them.
    mutable KingdomIndex kingdomIndex;
    RivalsAtFull rivalsAtFull;
    mutable AllianceIndex allianceIndex;
    AccountIndex accountIndex;
    KingdomNames kingdomNames;
    mutable Rankings rankings;
    mutable CompetitionWinners competitionWinners;
    Sightings sightings;
    mutable TableReadings readings;

    // A kingdom of another that a command may change; none stays none.
    template <class Found>
    Found* reach(Found* kingdom) {
        if (kingdom) {
            reached.kingdoms.push_back(kingdom->id);
            if (const std::optional<std::size_t> place = placeOfRival(kingdom))
                rivalsAtFull.forget(*place);
        }
        return kingdom;
    }

    // The kingdom's place among the rivals, where it is one.
    std::optional<std::size_t> placeOfRival(const Kingdom* kingdom) const {
        if (rivals.empty() || kingdom < rivals.data() || kingdom >= rivals.data() + rivals.size())
            return std::nullopt;
        return static_cast<std::size_t>(kingdom - rivals.data());
    }

    Alliance* reachAlliance(Alliance* alliance) {
        if (alliance)
            reached.alliances.push_back(alliance->id);
        return alliance;
    }

    // A world saved when ids started lower goes on above them, and every world past the seeded ones.
    Id newId() {
        lastId = std::max(lastId, kLastComputerRunId) + 1;
        if (lastId >= kFirstSeededId && lastId < kSeededIdsEnd)
            lastId = kSeededIdsEnd;
        return lastId;
    }

    void fields(auto& field) {
        field("lastId", lastId);
        field("accounts", accounts);
        field("rivals", rivals);
        field("rivalBook", rivalBook);
        field("allianceBook", allianceBook);
        field("market", market);
        field("competitions", competitions);
        field("chat", chat);
    }
    bool operator==(const World&) const = default;
};

// The first record whose member has the value: findBy(city.buildings, &Building::id, 7).
template <class Records, class Record, class Key, class Value>
auto* findBy(Records& records, Key Record::*member, const Value& value) {
    for (auto& record : records)
        if (record.*member == value)
            return &record;
    return static_cast<decltype(&*std::ranges::begin(records))>(nullptr);
}

} // namespace realm
