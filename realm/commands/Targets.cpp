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

#include <algorithm>
#include <cctype>
#include <optional>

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

// Every other kingdom of the caller's zone, rivals and players alike.
std::vector<Kingdom*> othersInZone(const Call& call) {
    std::vector<Kingdom*> kingdoms;
    const Id own = call.kingdom().id;
    for (Account& account : call.realm.world.accounts)
        for (Kingdom& kingdom : account.kingdoms)
            if (kingdom.zone == call.session.zone && kingdom.id != own && !kingdom.cities.empty())
                kingdoms.push_back(&kingdom);
    for (Kingdom& rival : call.realm.world.rivals)
        if (rival.zone == call.session.zone)
            kingdoms.push_back(&rival);
    return kingdoms;
}

Kingdom& otherKingdom(const Call& call, Id id) {
    for (Kingdom* kingdom : othersInZone(call))
        if (kingdom->id == id)
            return *call.realm.world.reach(kingdom);
    throw Refusal{kGeneralError};
}

// The body of every target list: the kingdoms, their cities, their stocks, their trophies and, for the list by war
// medals, the alliances at war with the caller's.
SFSDataWrapper listBody(const World& world, const std::vector<Kingdom*>& kingdoms, SFSArray enemies = {}) {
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

// The class of a war-medal count, as the game shows it beside a kingdom: the number of its notation row.
int medalClass(const Call& call, int medals) {
    int number = 0;
    for (const content::Record& row : call.tables["B_QtyNotationWM"].records()) {
        if (medals >= row["low"] && medals <= row["high"])
            return number;
        ++number;
    }
    return 0;
}

// Only kingdoms of the classes around the caller's own: from its class on, as far up as the window reaches, and
// wider, as far as it may grow, when too few show in it.
void keepToWindow(const Call& call, std::vector<Kingdom*>& kingdoms) {
    const int own = medalClass(call, call.kingdom().warMedals);
    const Tables& tables = call.tables;
    const auto outside = [&](int low, int high) {
        return [&call, low, high](const Kingdom* kingdom) {
            const int found = medalClass(call, kingdom->warMedals);
            return found < low || found > high;
        };
    };
    const int widest = own + tables.setting(kWidestLowSetting);
    const int highest = own + tables.setting(kWidestHighSetting);
    const int low = std::max(widest, own + tables.setting(kWindowLowSetting));
    const int high = std::min(
        highest, std::max(low, own + std::max(tables.setting(kWindowLowSetting), tables.setting(kWindowHighSetting))));
    std::vector<Kingdom*> inWindow = kingdoms;
    std::erase_if(inWindow, outside(low, high));
    if (std::ssize(inWindow) >= std::max(1, tables.setting(kEnoughSetting))) {
        kingdoms = std::move(inWindow);
        return;
    }
    std::erase_if(kingdoms, outside(widest, highest));
}

bool asksForTheNextList(const Call& call) {
    const int flags = !call.context.empty() ? call.context.getInt(0) : 0;
    return (flags & (kSwitchFlag | kAfterReportFlag)) == 0;
}

// The nearest to the caller's war medals first, the lower id first among equals.
void sortByNearness(const Kingdom& own, std::vector<Kingdom*>& kingdoms) {
    std::ranges::stable_sort(kingdoms, [&](const Kingdom* a, const Kingdom* b) {
        const int da = std::abs(a->warMedals - own.warMedals);
        const int db = std::abs(b->warMedals - own.warMedals);
        return da != db ? da < db : a->id < b->id;
    });
}

// The kingdoms nearest to the caller's war medals, which the caller remembers as the list it was shown. The list stays
// until the player refreshes it; each new one moves on through twice as many as it shows.
std::vector<Kingdom*> nearest(const Call& call, std::vector<Kingdom*> kingdoms) {
    Kingdom& own = call.kingdom();
    if (asksForTheNextList(call))
        ++own.targetDraws;
    sortByNearness(own, kingdoms);
    const std::size_t size = static_cast<std::size_t>(listSize(call));
    const std::size_t pool = std::min(kingdoms.size(), 2 * size);
    std::vector<Kingdom*> shown;
    own.targetsShown.clear();
    for (std::size_t n = 0; n < std::min(size, pool); ++n) {
        shown.push_back(kingdoms[(static_cast<std::size_t>(own.targetDraws) * size + n) % pool]);
        own.targetsShown.push_back(shown.back()->id);
    }
    return shown;
}

// While the tutorial's chapter that sends scouts is under way, every list is the realm's own for it, whatever the game
// asked: the kingdoms of the classes around the caller's own, the nearest in war medals first. Its first kingdom is
// the one the chapter's scouts go to, chosen at the chapter's first list and kept first until they have gone, so that
// no list of the caller's choosing sends them past another kingdom's protection.
std::optional<std::vector<Kingdom*>> chapterList(const Call& call) {
    Kingdom& own = call.kingdom();
    if (!sendsChapterScouts(call.tables, own))
        return std::nullopt;
    const std::vector<Kingdom*> others = othersInZone(call);
    std::vector<Kingdom*> kingdoms = others;
    keepToWindow(call, kingdoms);
    sortByNearness(own, kingdoms);
    const auto chosen = std::ranges::find(others, own.chapterScoutsTo, &Kingdom::id);
    if (chosen == others.end())
        own.chapterScoutsTo = kingdoms.empty() ? 0 : kingdoms.front()->id;
    else {
        std::erase(kingdoms, *chosen);
        kingdoms.insert(kingdoms.begin(), *chosen);
    }
    if (std::ssize(kingdoms) > listSize(call))
        kingdoms.resize(static_cast<std::size_t>(listSize(call)));
    own.targetsShown.clear();
    for (const Kingdom* kingdom : kingdoms)
        own.targetsShown.push_back(kingdom->id);
    return kingdoms;
}

SFSDataWrapper targetList(const Call& call) {
    call.city();
    regrowRivals(call.realm.world, call.tables, call.now);
    if (std::optional<std::vector<Kingdom*>> chapters = chapterList(call))
        return listBody(call.realm.world, *chapters);
    const int filter = call.params.getInt(2);
    std::vector<Kingdom*> kingdoms = othersInZone(call);
    if (filter != kNoFilter)
        std::erase_if(kingdoms, [&](const Kingdom* kingdom) { return kingdom->specialty != filter; });
    keepToWindow(call, kingdoms);
    return listBody(call.realm.world, nearest(call, std::move(kingdoms)));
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
    const int own = medalClass(call, call.kingdom().warMedals);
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
    if (std::optional<std::vector<Kingdom*>> chapters = chapterList(call))
        return listBody(call.realm.world, *chapters, enemiesOfCaller(call));
    const MedalRange reach = reachableMedals(call);
    const int lowest = std::max(call.params.getInt(Lowest), reach.lowest);
    const int highest = std::min(call.params.getInt(Highest), reach.highest);
    std::vector<Kingdom*> kingdoms = othersInZone(call);
    std::erase_if(kingdoms,
                  [&](const Kingdom* kingdom) { return kingdom->warMedals < lowest || kingdom->warMedals > highest; });
    return listBody(call.realm.world, nearest(call, std::move(kingdoms)), enemiesOfCaller(call));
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
    const auto folded = [](std::string text) {
        std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
        return text;
    };
    regrowRivals(call.realm.world, call.tables, call.now);
    std::vector<Kingdom*> kingdoms = othersInZone(call);
    std::erase_if(kingdoms, [&](const Kingdom* kingdom) {
        return folded(kingdom->name).find(folded(name)) == std::string::npos;
    });
    std::ranges::stable_sort(kingdoms, {}, &Kingdom::id);
    if (std::ssize(kingdoms) > listSize(call))
        kingdoms.resize(static_cast<std::size_t>(listSize(call)));
    return listBody(call.realm.world, kingdoms);
}

// A revenge needs the caller's own defense report of that kingdom's attack, whose revenge is still offered.
SFSDataWrapper revengeTarget(const Call& call) {
    enum Param { Attacker = 2, MailId, Folder };
    Kingdom& own = call.kingdom();
    call.city();
    const Id attacker = call.params.getLong(Attacker);
    const Mail* mail = findBy(own.mail, &Mail::id, call.params.getLong(MailId));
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
