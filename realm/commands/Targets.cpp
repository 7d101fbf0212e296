// The kingdoms that a city may attack or scout: the target lists by war medals and by a special resource, one
// kingdom by id and the attacker named in a report for a revenge.
#include "realm/Call.h"
#include "realm/rules/CompetitionRules.h"
#include "realm/rules/QuestRules.h"
#include "realm/rules/Rows.h"
#include "realm/rules/Settings.h"
#include "realm/rules/TypedText.h"
#include "realm/state/Post.h"
#include "realm/world/Alliances.h"
#include "realm/world/Rivals.h"
#include "realm/world/ZoneKingdoms.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace realm {

namespace {

constexpr int kNoFilter = -1; // any special resource
constexpr int kListSizeSetting = 209;
constexpr int kDefaultListSize = 10;
// The war-medal classes of the list, counted from the caller's own: the window asked first, and the widest it may grow
// to when too few kingdoms show in it.
constexpr int kWindowLowSetting = 214;
constexpr int kWindowHighSetting = 215;
constexpr int kWidestLowSetting = 221;
constexpr int kWidestHighSetting = 222;
constexpr int kEnoughSetting = 225;
// The game asks for the list with a message switch as its popup opens, and after a report it came from; its Refresh
// button asks with neither, and only that draws the next list.
constexpr int kSwitchFlag = 0x40;
constexpr int kAfterReportFlag = 0x200000;

// Another kingdom of the caller's zone, a rival's or a player's with a city, by its id; any other id is refused.
Kingdom& otherKingdom(const Call& call, Id id) {
    World& world = call.realm.world;
    const Kingdom* found = findKingdom(std::as_const(world), id);
    if (!found || found->zone != call.session.zone || found->id == call.kingdom().id || !isListed(world, *found))
        throw Refusal{kGeneralError};
    return *findKingdom(world, id);
}

// The body of every target list: the kingdoms, their cities, their stocks, their trophies and, for the list by war
// medals, the alliances at war with the caller's.
SFSDataWrapper listBody(const World& world, const std::vector<const Kingdom*>& kingdoms, SFSArray enemies = {}) {
    SFSArray countries;
    SFSArray cities;
    SFSArray resources;
    SFSArray items;
    for (const Kingdom* kingdom : kingdoms) {
        countries.add(listedCountryRow(world, *kingdom));
        for (const City& city : kingdom->cities) {
            cities.add(listedCityRow(*kingdom, city));
            for (const auto& [type, amount] : city.resources)
                resources.add(SFSArray{Long(kingdom->id), Byte(type), Int(amount)});
        }
        const auto trophies = kingdom->items.find(kTrophyItem);
        items.add(SFSArray{Long(kingdom->id), Int(trophies == kingdom->items.end() ? 0 : trophies->second)});
    }
    return bodyOf(std::move(countries), std::move(cities), std::move(resources), std::move(items), std::move(enemies));
}

int listSize(const Call& call) {
    const int size = call.tables.setting(kListSizeSetting);
    return size > 0 ? size : kDefaultListSize;
}

// The war-medal classes as the game shows them beside a kingdom: the bounds of each notation row, the row's number
// its class.
struct MedalClasses {
    struct Bounds {
        std::int64_t low = 0;
        std::int64_t high = 0;
    };
    std::vector<Bounds> rows;

    explicit MedalClasses(const Call& call) {
        for (const content::Record& row : call.tables["B_QtyNotationWM"].records())
            rows.push_back({row["low"], row["high"]});
    }

    // A count that no row holds is of the first class.
    int of(std::int64_t medals) const {
        for (std::size_t number = 0; number < rows.size(); ++number)
            if (medals >= rows[number].low && medals <= rows[number].high)
                return static_cast<int>(number);
        return 0;
    }

    // Whether every count from this one up to the most a kingdom holds is some row's.
    bool heldFrom(std::int64_t medals) const {
        constexpr std::int64_t kMostHeld = std::numeric_limits<int>::max();
        for (bool grew = true; medals <= kMostHeld && grew;) {
            grew = false;
            for (const Bounds& row : rows)
                if (row.low <= medals && row.high >= medals) {
                    medals = row.high + 1;
                    grew = true;
                }
        }
        return medals > kMostHeld;
    }

    // Only the kingdoms of the classes from low to high: the war medals that they may hold, and those counts alone.
    void keepTo(Nearest& nearest, int low, int high) const {
        constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
        constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
        nearest.lowest = kMost;
        nearest.highest = kLeast;
        for (int number = std::max(low, 0); number <= high && number < std::ssize(rows); ++number) {
            nearest.lowest = std::min(nearest.lowest, rows[static_cast<std::size_t>(number)].low);
            nearest.highest = std::max(nearest.highest, rows[static_cast<std::size_t>(number)].high);
        }
        // The first class also holds the counts that no row holds: below the rows, and above or between them.
        if (low <= 0 && high >= 0) {
            nearest.lowest = kLeast;
            if (!heldFrom(nearest.highest + 1))
                nearest.highest = kMost;
        }
        nearest.takes = [this, low, high](std::int64_t medals) {
            const int found = of(medals);
            return found >= low && found <= high;
        };
    }
};

// The other kingdoms of the classes around the caller's own, the nearest to its war medals first, at most so many:
// from its class on, as far up as the window reaches, and wider, as far as it may grow, when too few show in it.
std::vector<const Kingdom*> nearestAround(const Call& call, std::optional<int> specialty, std::size_t most) {
    const Kingdom& own = call.kingdom();
    const Tables& tables = call.tables;
    const MedalClasses classes(call);
    const int ownClass = classes.of(own.warMedals);
    const int widest = ownClass + tables.setting(kWidestLowSetting);
    const int highest = ownClass + tables.setting(kWidestHighSetting);
    const int low = std::max(widest, ownClass + tables.setting(kWindowLowSetting));
    const int high = std::min(highest, std::max(low, ownClass + std::max(tables.setting(kWindowLowSetting),
                                                                         tables.setting(kWindowHighSetting))));
    const auto enough = static_cast<std::size_t>(std::max(1, tables.setting(kEnoughSetting)));
    Nearest nearest{.zone = call.session.zone,
                    .except = own.id,
                    .medals = own.warMedals,
                    .specialty = specialty,
                    .most = std::max(most, enough)};
    classes.keepTo(nearest, low, high);
    std::vector<const Kingdom*> kingdoms = nearestKingdoms(call.realm.world, nearest);
    if (kingdoms.size() < enough) {
        nearest.most = most;
        classes.keepTo(nearest, widest, highest);
        kingdoms = nearestKingdoms(call.realm.world, nearest);
    }
    kingdoms.resize(std::min(kingdoms.size(), most));
    return kingdoms;
}

bool asksForTheNextList(const Call& call) {
    const int flags = !call.context.empty() ? call.context.getInt(0) : 0;
    return (flags & (kSwitchFlag | kAfterReportFlag)) == 0;
}

// Of the kingdoms nearest to the caller's war medals, the nearest first, those that the caller remembers as the list it
// was shown. The list stays until the player refreshes it; each new one moves on through twice as many as it shows.
std::vector<const Kingdom*> nearest(const Call& call, const std::vector<const Kingdom*>& kingdoms) {
    Kingdom& own = call.kingdom();
    if (asksForTheNextList(call))
        ++own.targetDraws;
    const std::size_t size = static_cast<std::size_t>(listSize(call));
    const std::size_t pool = std::min(kingdoms.size(), 2 * size);
    std::vector<const Kingdom*> shown;
    own.targetsShown.clear();
    for (std::size_t n = 0; n < std::min(size, pool); ++n) {
        shown.push_back(kingdoms[(static_cast<std::size_t>(own.targetDraws) * size + n) % pool]);
        own.targetsShown.push_back(shown.back()->id);
    }
    return shown;
}

// How many a list may draw from: twice as many as it shows.
std::size_t poolSize(const Call& call) {
    return 2 * static_cast<std::size_t>(listSize(call));
}

// While the tutorial's chapter that sends scouts is under way, every list is the realm's own for it, whatever the game
// asked: the kingdoms of the classes around the caller's own, the nearest in war medals first. Its first kingdom is
// the one the chapter's scouts go to, chosen at the chapter's first list and kept first until they have gone, so that
// no list of the caller's choosing sends them past another kingdom's protection.
std::optional<std::vector<const Kingdom*>> chapterList(const Call& call) {
    Kingdom& own = call.kingdom();
    if (!sendsChapterScouts(call.tables, own))
        return std::nullopt;
    const auto size = static_cast<std::size_t>(listSize(call));
    std::vector<const Kingdom*> kingdoms = nearestAround(call, std::nullopt, size);
    const Kingdom* chosen = findKingdom(std::as_const(call.realm.world), own.chapterScoutsTo);
    if (!chosen || chosen->zone != call.session.zone || chosen->id == own.id || !isListed(call.realm.world, *chosen))
        own.chapterScoutsTo = kingdoms.empty() ? 0 : kingdoms.front()->id;
    else {
        std::erase(kingdoms, chosen);
        kingdoms.insert(kingdoms.begin(), chosen);
    }
    kingdoms.resize(std::min(kingdoms.size(), size));
    own.targetsShown.clear();
    for (const Kingdom* kingdom : kingdoms)
        own.targetsShown.push_back(kingdom->id);
    return kingdoms;
}

SFSDataWrapper targetList(const Call& call) {
    call.city();
    regrowRivals(call.realm.world, call.tables, call.now);
    if (std::optional<std::vector<const Kingdom*>> chapters = chapterList(call))
        return listBody(call.realm.world, *chapters);
    const int filter = call.params.getInt(2);
    const std::optional<int> specialty = filter != kNoFilter ? std::optional(filter) : std::nullopt;
    return listBody(call.realm.world, nearest(call, nearestAround(call, specialty, poolSize(call))));
}

struct MedalRange {
    int lowest = 0;
    int highest = 0;
};

// The war medals of the classes that the game's search may reach from the caller's own class, however it widens.
MedalRange reachableMedals(const Call& call) {
    const std::vector<content::Record> classes = call.tables["B_QtyNotationWM"].records();
    if (classes.empty())
        return {0, 0};
    const int own = MedalClasses(call).of(call.kingdom().warMedals);
    const int last = static_cast<int>(classes.size()) - 1;
    const int floor = std::clamp(own + call.tables.setting(kWidestLowSetting), 0, last);
    const int ceiling = std::clamp(own + call.tables.setting(kWidestHighSetting), floor, last);
    return {classes[static_cast<std::size_t>(floor)]["low"], classes[static_cast<std::size_t>(ceiling)]["high"]};
}

// Only the alliances named: an empty slot would mark every kingdom without an alliance.
SFSArray enemiesOfCaller(const Call& call) {
    const Alliance* own = allianceOf(call.realm.world, call.kingdom().id);
    SFSArray enemies;
    if (!own)
        return enemies;
    for (const Id enemy : enemiesOf(call.realm.world, own->id))
        if (const Alliance* alliance = findAlliance(call.realm.world, enemy))
            enemies.add(allianceRow(call.realm.world, *alliance));
    return enemies;
}

// The list by war medals: the kingdoms whose medals lie in the range that the game asks for, which widens on its own
// while too few show; the range counts only as far as the caller's own medals let the search reach.
SFSDataWrapper targetListByMedals(const Call& call) {
    enum Param { Lowest = 2, Highest };
    call.city();
    regrowRivals(call.realm.world, call.tables, call.now);
    if (std::optional<std::vector<const Kingdom*>> chapters = chapterList(call))
        return listBody(call.realm.world, *chapters, enemiesOfCaller(call));
    const MedalRange reach = reachableMedals(call);
    const Kingdom& own = call.kingdom();
    const std::vector<const Kingdom*> kingdoms =
        nearestKingdoms(call.realm.world, {.zone = call.session.zone,
                                           .except = own.id,
                                           .medals = own.warMedals,
                                           .lowest = std::max(call.params.getInt(Lowest), reach.lowest),
                                           .highest = std::min(call.params.getInt(Highest), reach.highest),
                                           .most = poolSize(call)});
    return listBody(call.realm.world, nearest(call, kingdoms), enemiesOfCaller(call));
}

SFSDataWrapper oneKingdom(const Call& call) {
    call.city();
    regrowRivals(call.realm.world, call.tables, call.now);
    return listBody(call.realm.world, {&otherKingdom(call, call.params.getLong(2))});
}

// The kingdoms whose names hold the text, in any letter case; the caller's own is not among them.
SFSDataWrapper kingdomsByName(const Call& call) {
    enum Param { Name = 2 };
    call.city();
    const std::string name = trimmedBlanks(call.params.getUtfString(Name));
    require(std::ssize(name) >= call.tables.setting(setting::ShortestKingdomName) &&
            std::ssize(name) <= call.tables.setting(setting::LongestKingdomName) + 1);
    regrowRivals(call.realm.world, call.tables, call.now);
    return listBody(call.realm.world, kingdomsHolding(call.realm.world, call.session.zone, name, call.kingdom().id,
                                                      static_cast<std::size_t>(listSize(call))));
}

// A revenge needs the caller's own defense report of that kingdom's attack, whose revenge is still offered.
SFSDataWrapper revengeTarget(const Call& call) {
    enum Param { Attacker = 2, MailId, Folder };
    Kingdom& own = call.kingdom();
    call.city();
    const Id attacker = call.params.getLong(Attacker);
    const Mail* mail = own.mail.find(call.params.getLong(MailId));
    require(mail && mail->folder == call.params.getInt(Folder) && mail->senderId == attacker &&
            revengeOffered(*mail, call.tables.setting(setting::RevengeDays), call.now));
    regrowRivals(call.realm.world, call.tables, call.now);
    return listBody(call.realm.world, {&otherKingdom(call, attacker)});
}

constexpr Command kCommands[] = {
    {"battle.info.target", targetList},      {"battle.info.target1", targetListByMedals},
    {"battle.info.target2", kingdomsByName}, {"battle.info.target3", oneKingdom},
    {"battle.info.target4", revengeTarget},
};

} // namespace

Commands targetCommands() {
    return kCommands;
}

} // namespace realm
