// Items, buffs, special offers and rewards.
#include "core/Random.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/quests/OM_Quest.h"
#include "tables/BaseTable.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/ItemColumns.h"

namespace {

// Rolls run from 1 to this number, both included, so a reward's share of the rolls is counted in
// ten-thousandths.
constexpr int kHighestRoll = 10000;

const OM_Quest* questOf(Row offer) {
    return g_Country ? g_Country->getSpecialOfferQuest(offer.getInt(SpecialOfferCol::Quest)) : nullptr;
}

// An offer runs from its quest's time for the number of minutes in the row. Without a country or a
// quest there is no start, so it is not running.
bool isRunning(Row offer) {
    const OM_Quest* quest = questOf(offer);
    return quest &&
           OM_User::getSpecialOfferRemainTimeWithDuration(offer.getInt(SpecialOfferCol::Minutes), quest->time) > 0;
}

// An item without a price can still be used if the player owns some, so owned items stay in the
// list although the shop does not sell them.
bool isObtainable(Row item) {
    return item.getInt(ItemCol::Price) > 0 || (g_Country && g_Country->getItemCount(item.getInt(ItemCol::Id)) > 0);
}

} // namespace

Row OM_BaseTable::getBaseItemInfo(Item item) const {
    return at(Table::BaseItem).find(item);
}

RowList OM_BaseTable::getBaseItemAryWithGroup(IdOf<ItemGroup> group) const {
    return at(Table::BaseItem).where(ItemCol::Group, group).sortedBy(ItemCol::Order);
}

RowList OM_BaseTable::getBaseItemAryWithShopType(int shopType) const {
    return at(Table::BaseItem).where(ItemCol::ShopType, shopType).sortedBy(ItemCol::Order);
}

RowList OM_BaseTable::getBaseItemAryWithBuffType(Buff type) const {
    const auto startsBuff = [&](Row row) {
        // Items of other groups can have a buff type too, so the group has to be tested as well.
        return row.get<ItemGroup>(ItemCol::Group) == ItemGroup::Buff && row.getInt(ItemCol::BuffType) == type;
    };
    return at(Table::BaseItem).collect(startsBuff).sortedBy(ItemCol::Order);
}

// Lists the items that give a resource in the range from first to last, both included, for a user
// of the given grade. Items that can neither be bought nor are owned are left out.
RowList OM_BaseTable::getBaseItemAryWithGroupForUseItem(IdOf<ItemGroup> group, IdOf<Resource> first,
                                                        IdOf<Resource> last, int userGrade) const {
    const auto isOffered = [&](Row item) {
        // These tests need only the item's own row and come first, which saves the reward lookup
        // for most rejected items.
        if (item.getInt(ItemCol::Group) != group || item.getInt(ItemCol::BuffType) <= 0 ||
            item.getInt(ItemCol::MinUserGrade) > userGrade || !isObtainable(item))
            return false;
        const Row reward = getBaseItemToOne(item.getInt(ItemCol::Id));
        const int resource = reward.getInt(ItemToOneCol::RewardId);
        // The reward row itself is tested before its kind, so that an item without a reward is not
        // judged by what an empty row reads as.
        return reward && reward.get<RewardKind>(ItemToOneCol::RewardKind) == RewardKind::Resource &&
               first <= resource && resource <= last;
    };
    return at(Table::BaseItem).collect(isOffered).sortedBy(ItemCol::Order).orNone();
}

Row OM_BaseTable::getItemSlotInfo(Item item) const {
    return at(Table::BaseItemSlot).find(item);
}

Row OM_BaseTable::getBaseItemToOne(Item item) const {
    return at(Table::BaseItemToOne).find(item);
}

RowList OM_BaseTable::getBaseItemToMany(Item item) const {
    return at(Table::BaseItemToMany).group({item});
}

Row OM_BaseTable::getBaseTrapItemInfo(Item item) const {
    return at(Table::BaseTrapItem).find(item);
}

Row OM_BaseTable::getBaseBuffType(Buff type) const {
    return at(Table::BaseBuffType).find(type);
}

int OM_BaseTable::getBuffValue(Buff type) const {
    return getBaseBuffType(type).getInt(BuffCol::Value);
}

RowList OM_BaseTable::getBaseBuffTypeAry() const {
    return at(Table::BaseBuffType).all().sortedBy(BuffCol::Order);
}

bool OM_BaseTable::isSpecialOfferSystemEnable() const {
    return hasRows(Table::BaseSpecialOffer);
}

Row OM_BaseTable::getBaseSpecialOffer(int questId) const {
    return at(Table::BaseSpecialOffer).find(questId);
}

// Picks the offer that started last and only then asks whether it still runs. If it has ended, the
// result is -1, even while an offer that started earlier is still open.
int OM_BaseTable::getRecentSpecialOfferTarget() const {
    Row latest;
    std::uint64_t latestStart = 0;
    for (Row offer : at(Table::BaseSpecialOffer).scan()) {
        const OM_Quest* quest = questOf(offer);
        // The search starts from 0 and compares strictly, so a quest whose time is 0 does not
        // count as started, and of two equal times the earlier row is kept.
        if (quest && static_cast<std::uint64_t>(quest->time) > latestStart) {
            latest = offer;
            latestStart = static_cast<std::uint64_t>(quest->time);
        }
    }
    return latest && isRunning(latest) ? latest.getInt(SpecialOfferCol::Quest) : -1;
}

// Offers come in the order of the table, not by start time, so a small limit keeps the first
// running rows.
std::vector<OM_BaseTable::OfferTarget> OM_BaseTable::getValidSpecialOfferTarget(int most) const {
    std::vector<OfferTarget> running;
    for (Row offer : at(Table::BaseSpecialOffer).scan())
        if (std::ssize(running) < most && isRunning(offer))
            running.push_back({offer.getInt(SpecialOfferCol::Quest), offer.getInt(SpecialOfferCol::Minutes)});
    return running;
}

Row OM_BaseTable::getAttendanceRewardInfo(int group, int day) const {
    return at(Table::BaseRewardSelection).find(group, day);
}

RowList OM_BaseTable::getAttendanceAllRewardInfo(int group) const {
    return at(Table::BaseRewardSelection).where(RewardSelectionCol::Group, group).sortedBy(RewardSelectionCol::Day);
}

Row OM_BaseTable::getRandomChoiceAttendanceRewardInfo(int group) const {
    // The remainder lies between 0 and 9999, and adding 1 moves it to the range of the stored
    // bands. The number is drawn before the table is checked, so a draw is used up even without a
    // table.
    return getAttendanceRewardInfoForRoll(group, nextRandom() % kHighestRoll + 1);
}

// Takes the roll as a parameter, so a roll that is already known gives the same reward again. If a
// group has bands from 1 to 7000 and from 7001 to 10000, a roll of 7500 picks the second. A roll
// outside all bands of the group gives no reward.
Row OM_BaseTable::getAttendanceRewardInfoForRoll(int group, int roll) const {
    if (!holds(Table::BaseRewardSelection))
        return {};
    return at(Table::BaseRewardSelection).first([&](Row row) {
        return row.getInt(RewardSelectionCol::Group) == group && inBand(row, RewardSelectionCol::RollLow, roll);
    });
}

int OM_BaseTable::getBaseUserGradePremiumPoint(int userGrade) const {
    return at(Table::BaseUserGradePoint).find(userGrade).getInt(UserGradePointCol::PremiumPoints);
}
