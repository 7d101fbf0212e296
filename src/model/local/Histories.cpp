/*
 * Keeps small lists in g_MyGame and copies them to and from local records as plain numbers.
 * FixedHistory handles lists whose entries are reused in place, QuestHistory handles lists of
 * quest ids that grow up to a capacity. The constants tie each list to its record and refer to
 * g_MyGame, so a change through them changes the game's own data. A save writes the whole list, so
 * load a list before adding to it.
 */
#include "model/local/Histories.h"

#include "core/GameTime.h"
#include "core/LocalRecord.h"
#include "core/MyGame.h"
#include "model/OM_Country.h"
#include "model/quests/OM_Quest.h"
#include "tables/Settings.h"

#include <algorithm>

namespace {

using Attack = MyGame::Attack;
using Recruit = MyGame::Recruit;
using Share = MyGame::Share;

// A list of fixed size. It is stored whole, free entries included, as the given fields of each entry in turn.
template <class Entry, auto... Fields>
struct FixedHistory {
    LocalRecord record;
    std::span<Entry> entries;

    // The numbers lie entry after entry in the order of Fields: two recruits give id, value, time,
    // id, value, time. Another order or an added field would misread records already stored.
    bool save() const {
        std::vector<std::int64_t> numbers;
        for (const Entry& entry : entries)
            (numbers.push_back(entry.*Fields), ...);
        return record.writeNumbers(numbers);
    }

    bool load() const {
        const auto numbers = record.readNumbers();
        auto next = numbers.begin();
        const auto take = [&]<class Field>(Field& field) {
            if (next != numbers.end())
                field = static_cast<Field>(*next++);
        };
        for (Entry& entry : entries) {
            // Resets first, so that a short or absent record leaves no old data, and a field
            // outside Fields, such as value in kPremiumRecruits, goes back to its default.
            entry = {};
            (take(entry.*Fields), ...);
        }
        return !numbers.empty();
    }

    template <class Predicate>
    Entry* findIf(Predicate matches) const {
        const auto found = std::ranges::find_if(entries, matches);
        return found != entries.end() ? &*found : nullptr;
    }
    // Compiled only where it is called, so an entry type without an id can still use this template
    // through findIf().
    Entry* find(int id) const {
        return findIf([id](const Entry& entry) { return entry.id == id; });
    }
    // The list must not be empty, or there is no entry to refer to. Of equal times the first wins.
    Entry& oldest() const { return *std::ranges::min_element(entries, {}, &Entry::time); }
};

constexpr FixedHistory<Attack, &Attack::kingdom, &Attack::time, &Attack::alliance> kAttacks{
    {"PAHistory_New", RecordScope::ZoneInFenmoor}, g_MyGame.pvpAttacks};
constexpr FixedHistory<Recruit, &Recruit::id, &Recruit::value, &Recruit::time> kNormalRecruits{
    {"NormalRecruitHero", RecordScope::Zone}, g_MyGame.normalRecruits};
constexpr FixedHistory<Recruit, &Recruit::id, &Recruit::time> kPremiumRecruits{
    {"PremiumRecruitHero", RecordScope::Zone}, g_MyGame.premiumRecruits};
constexpr FixedHistory<Share, &Share::id, &Share::value> kShareHeroes{{"FBShareHero", RecordScope::Zone},
                                                                      g_MyGame.shareHeroImages};
constexpr FixedHistory<Share, &Share::id> kSharesViewed{{"FBShareHistory", RecordScope::Zone}, g_MyGame.sharesViewed};
constexpr FixedHistory<Share, &Share::id, &Share::value> kShareMoments{{"FBShareMomentHistory", RecordScope::Zone},
                                                                       g_MyGame.shareMoments};

// A list of quest ids. Only those that still matter are stored and loaded.
struct QuestHistory {
    LocalRecord record;
    std::vector<std::int16_t>& ids;
    std::size_t capacity = 0;
    bool openedOnly = false;

    // Without g_Country no quest matters: a save then writes an empty list and a load leaves ids
    // empty, so both need the country first.
    bool matters(int id) const {
        const OM_Quest* quest = g_Country ? g_Country->getMissionQuest(id) : nullptr;
        return quest && (quest->isOpened() || !openedOnly) && !quest->getQuestName().empty();
    }

    bool contains(int id) const { return std::ranges::count(ids, id) > 0; }

    // A full list refuses the id, and the callers then skip their save. Duplicates are not looked
    // for, so a repeated id takes up another place.
    bool add(int id) const {
        if (ids.size() >= capacity)
            return false;
        ids.push_back(static_cast<std::int16_t>(id));
        return true;
    }

    bool save() const {
        std::vector<std::int64_t> kept;
        std::ranges::copy_if(ids, std::back_inserter(kept), [this](int id) { return matters(id); });
        return record.writeNumbers(kept);
    }

    bool load() const {
        ids.clear();
        const auto stored = record.readNumbers();
        // Looks at no more than the first capacity numbers and skips those that no longer matter.
        // The result tells that something was stored, not that an id was kept.
        for (std::size_t i = 0; i < std::min(stored.size(), capacity); ++i)
            if (const auto id = static_cast<int>(stored[i]); matters(id))
                add(id);
        return !stored.empty();
    }
};

constexpr QuestHistory kOpenedQuests{{"NewQuest", RecordScope::ZoneInFenmoor}, g_MyGame.openedDetailQuests, 500, true};
constexpr QuestHistory kTriggerQuests{{"FBTriggerQuest", RecordScope::Zone}, g_MyGame.checkedTriggerQuests, 50, false};

// How long an attack on the kingdom blocks the next.
int attackBlockSeconds(std::int64_t kingdom) {
    // A value below 1 switches the separate time off, and AI kingdoms then use AttackerMemory like
    // the others.
    const int forAIKingdoms = setting(Setting::AttackerMemory2);
    return forAIKingdoms >= 1 && OM_Country::isAIKingdom(kingdom) ? forAIKingdoms : setting(Setting::AttackerMemory);
}

template <class History>
void addRecruit(const History& history, const Recruit& recruit) {
    // A free entry is taken first, even if the same offer is already listed. In a full list the
    // entry of the same id and value is replaced, or failing that the oldest.
    Recruit* entry = history.find(kFreeEntry);
    if (!entry)
        entry = history.findIf([&](const Recruit& old) { return old.id == recruit.id && old.value == recruit.value; });
    (entry ? *entry : history.oldest()) = recruit;
    history.save();
}

template <class History>
int indexOfRecruit(const History& history, const Recruit& recruit) {
    // Compares the time too, so the same offer at another time is not found. Premium offers match
    // as well, because their value is left at its default on both sides.
    const Recruit* entry = history.findIf([&](const Recruit& old) { return old == recruit; });
    return entry ? static_cast<int>(entry - history.entries.data()) : -1;
}

template <class History>
void putShare(const History& history, const Share& share) {
    // An entry with this id is updated in place. With neither such an entry nor a free one the
    // share is not kept; an unchanged share causes no write.
    Share* entry = history.find(share.id);
    if (!entry)
        entry = history.find(kFreeEntry);
    if (entry && *entry != share) {
        *entry = share;
        history.save();
    }
}

// A moment that shows a hero is stale without a picture in kShareHeroes, so that list must be
// loaded before this is asked, or such moments are dropped.
bool isStaleMoment(const Share& moment) {
    if (g_Country && g_Country->isAlreadyRewardedFBShareID(moment.id))
        return true;
    const auto mission = static_cast<MissionType>(moment.value);
    const bool showsHero = mission == MissionType::HeroSynthesisInCity || mission == MissionType::HeroHired;
    return showsHero && getFacebookShareHeroImageID(moment.id) == -1;
}

constexpr Share kDroppedMoment{.value = -1};

} // namespace

bool isPvpAttackedCountry(std::int64_t kingdom) {
    Attack* attack = kAttacks.findIf([kingdom](const Attack& entry) { return entry.kingdom == kingdom; });
    if (!attack)
        return false;
    // With an attack at 1000 and a block of 600 seconds, 1599 is still blocked and 1600 is not.
    if (serverNow() < attack->time + attackBlockSeconds(kingdom))
        return true;
    // Frees the entry in memory without a save. If a load brings it back, the time test frees it
    // again.
    attack->kingdom = kFreeEntry;
    return false;
}

void addPvpAttackedCountryInfo(std::int64_t kingdom, std::int64_t alliance) {
    const std::int64_t now = serverNow();
    const int limit = attackBlockSeconds(kingdom);
    // Takes the first entry that is free or older than the limit; if there is none, the oldest
    // attack gives way.
    Attack* entry =
        kAttacks.findIf([&](const Attack& old) { return old.kingdom == kFreeEntry || old.time + limit <= now; });
    (entry ? *entry : kAttacks.oldest()) = {kingdom, now, alliance};
    kAttacks.save();
}

void resetPvpAttackHistory() {
    for (Attack& attack : kAttacks.entries)
        attack = {.alliance = attack.alliance};
    kAttacks.save();
}

void resetPvpAttackHistoryExceptEnemyAlliance(Rows enemyAlliances) {
    enum class Col { Alliance };
    for (Attack& attack : kAttacks.entries)
        if (attack.kingdom != kFreeEntry && !enemyAlliances.find(Col::Alliance, attack.alliance))
            attack = {};
    kAttacks.save();
}

void addNormalRecruitHeroHistory(int id, int value, std::int64_t time) {
    addRecruit(kNormalRecruits, {id, value, time});
}

int getNormalRecruitHeroHistoryIndex(int id, int value, std::int64_t time) {
    return indexOfRecruit(kNormalRecruits, {id, value, time});
}

void addPremiumRecruitHeroHistory(int id, std::int64_t time) {
    addRecruit(kPremiumRecruits, {.id = id, .time = time});
}

int getPremiumRecruitHeroHistoryIndex(int id, std::int64_t time) {
    return indexOfRecruit(kPremiumRecruits, {.id = id, .time = time});
}

int getFacebookShareHeroImageID(int shareId) {
    // A free entry has kFreeEntry as its id, so searching for that would give the value of an
    // unused entry.
    const Share* share = shareId != kFreeEntry ? kShareHeroes.find(shareId) : nullptr;
    return share ? share->value : -1;
}

void addFacebookShareHeroImageID(int shareId, int imageId) {
    putShare(kShareHeroes, {shareId, imageId});
}

bool isExistFacebookShareViewHistory(int shareId) {
    return kSharesViewed.find(shareId) != nullptr;
}

void addFacebookShareViewHistory(int shareId) {
    putShare(kSharesViewed, {shareId});
}

int getFacebookShareMomentHistory() {
    int pending = -1;
    bool dropped = false;
    // Stops at the first moment that is not stale, dropping those before it. With 5 stale, 9
    // waiting and 12 stale, 5 is dropped, 9 is given and 12 stays for a later call. The given
    // moment remains listed.
    for (Share& moment : kShareMoments.entries) {
        if (moment.id == kFreeEntry)
            continue;
        if (!isStaleMoment(moment)) {
            pending = moment.id;
            break;
        }
        moment = kDroppedMoment;
        dropped = true;
    }
    if (dropped)
        kShareMoments.save();
    return pending;
}

void addFacebookShareMomentHistory(int shareId, int missionType) {
    putShare(kShareMoments, {shareId, missionType});
}

void deleteFacebookShareMomentHistory(int shareId) {
    if (Share* moment = kShareMoments.find(shareId)) {
        *moment = kDroppedMoment;
        kShareMoments.save();
    }
}

bool isExistReadDetailSave(int questId) {
    return kOpenedQuests.contains(questId);
}

// With save false the id is held in memory only, until a later save writes the list.
void addOpenedReadDetailQuest(int questId, bool save) {
    if (kOpenedQuests.add(questId) && save)
        kOpenedQuests.save();
}

bool isAlreadyCheckedFBTriggerQuest(int questId) {
    return kTriggerQuests.contains(questId);
}

void addCheckedFBTriggerQuest(int questId) {
    if (kTriggerQuests.add(questId))
        kTriggerQuests.save();
}

bool loadPvpAttackHistoryFile() {
    return kAttacks.load();
}

bool savePvpAttackHistoryFile() {
    return kAttacks.save();
}

bool loadNormalRecruitHeroHistory() {
    return kNormalRecruits.load();
}

bool saveNormalRecruitHeroHistory() {
    return kNormalRecruits.save();
}

bool loadPremiumRecruitHeroHistory() {
    return kPremiumRecruits.load();
}

bool savePremiumRecruitHeroHistory() {
    return kPremiumRecruits.save();
}

bool loadFacebookShareHeroImageID() {
    return kShareHeroes.load();
}

bool saveFacebookShareHeroImageID() {
    return kShareHeroes.save();
}

bool loadFacebookShareViewHistory() {
    return kSharesViewed.load();
}

bool saveFacebookShareViewHistory() {
    return kSharesViewed.save();
}

bool loadFacebookShareMomentHistory() {
    return kShareMoments.load();
}

bool saveFacebookShareMomentHistory() {
    return kShareMoments.save();
}

bool loadOpenedReadDetailQuest() {
    return kOpenedQuests.load();
}

bool saveOpenedReadDetailQuest() {
    return kOpenedQuests.save();
}

bool loadCheckedFBTriggerQuest() {
    return kTriggerQuests.load();
}

bool saveCheckedFBTriggerQuest() {
    return kTriggerQuests.save();
}
