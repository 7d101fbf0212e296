/*
 * Builds the quest popup: a bar of categories at the top of the frame and, under it, a panel with
 * the quests of one category. A tap in the bar comes back through refresh, which passes the
 * category to the list and then to the bar, so that both show the same one. Two results of a
 * claimed reward are kept as plain numbers until a getter asks for them: a quest that has a
 * special offer, and a land that can now be attacked.
 */
#include "screens/quests/UI_FullPopupNewQuest.h"

#include "core/Assert.h"
#include "core/Texts.h"
#include "model/OM_Country.h"
#include "scene/CallIf.h"
#include "scene/Script.h"
#include "screens/quests/QuestDoor.h"
#include "screens/quests/UI_NewQuestCategory.h"
#include "screens/quests/UI_NewQuestList.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/BuildingColumns.h"
#include "widgets/UI_Common.h"

namespace {

using Popup = UI_FullPopupNewQuest;

constexpr float kListGap = 4;
constexpr int kQuestsGuide = 11;  // the first look at the quests
constexpr int kFirstLandKey = 61; // the item that opens the second land, and one for each land after it
constexpr int kLastLandKey = 65;

} // namespace

Popup* UI_FullPopupNewQuest::allocUI_FullPopupNewQuest(Node* /*target*/, MenuHandler back) {
    return makeInit(&UI_FullPopupNewQuest::initUI_FullPopupNewQuest, nullptr, std::move(back));
}

void UI_FullPopupNewQuest::initUI_FullPopupNewQuest(Node* /*target*/, MenuHandler back) {
    initUI_FullPopup(getStringForIPhone("tTitleTextQuest"), std::move(back));
    if (!expect(frameNode() != nullptr))
        return;
    rewardedQuestForSpecialOffer_ = -1;
    canAttackNewLandType_ = -1;
    // Offsets from the frame's top run negative downwards: the bar hangs right under the title
    // bar, the list's panel one bar height and kListGap lower.
    const float top = -static_cast<float>(titleBarHeight());

    categories_ = UI_NewQuestCategory::allocUI_NewQuestCategory(this);
    const float barHeight = heightOf(categories_);
    Node* barBackground = makeNode();
    UI_Common::addFullPopupListBG(barBackground, barHeight);
    placeInside(frameNode(), barBackground, kAnchorTop, {0, top});
    placeInside(barBackground, categories_.get(), kAnchorCentre, {}, 1);

    Node* listBackground = makeNode();
    UI_Common::addFullPopupListBG(listBackground, popupHeight() - barHeight - kListGap);
    listBackground_ = placeInside(frameNode(), listBackground, kAnchorTop, {0, top - barHeight - kListGap});
    // The list becomes a child of the popup, not of its panel, so the panel's size and its corner
    // in the popup's coordinates are kept here. setupPage reads both, so it has to come after.
    listSize_ = listBackground->contentSize();
    listOrigin_ = toLocal(listBackground->toWorld({}));

    setupPage(categories_->getSelectedCategoryIndex());
    startFirstScreenGuide(kQuestsGuide);
}

void UI_FullPopupNewQuest::setupPage(int category) {
    list_ = place(this, UI_NewQuestList::allocUI_NewQuestList(listSize_, category, this), kAnchorBottomLeft,
                  listOrigin_, 1);
}

void UI_FullPopupNewQuest::refresh(int category) {
    // kSelectedCategory is resolved before it is passed on: the list would take -1 as out of range
    // and come up empty, and the bar would store it as its selection.
    if (category == kSelectedCategory)
        category = categories_ ? categories_->getSelectedCategoryIndex() : 0;
    callIf(list_, &UI_NewQuestList::refresh, category);
    callIf(categories_, &UI_NewQuestCategory::refresh, category);
}

void UI_FullPopupNewQuest::refreshNewQuestBadge(int category, int questId) {
    callIf(list_, &UI_NewQuestList::refreshNewQuestBadge, category, questId);
    callIf(categories_, &UI_NewQuestCategory::refreshNewQuestBadge, category);
}

void UI_FullPopupNewQuest::moveClippingRect(Point offset) {
    callIf(list_, &UI_NewQuestList::moveClippingRect, offset);
}

// --- What a claim leads to ---

void UI_FullPopupNewQuest::setRewardedQuestForSpecialOffer(int questId) {
    // An id without a special offer leaves the one remembered before in place.
    if (baseTable().getBaseSpecialOffer(questId))
        rewardedQuestForSpecialOffer_ = questId;
}

// The land that the key opens, when the kingdom has no city there yet and holds enough keys to attack it.
void UI_FullPopupNewQuest::checkCanAttackNewLandType(int itemId) {
    // Each check starts from nothing, so the answer is that of the last item asked about.
    canAttackNewLandType_ = -1;
    if (!g_Country || itemId < kFirstLandKey || itemId > kLastLandKey)
        return;
    // Key 61 gives land 1 and key 65 gives land 5. The land's own row must still name the same key
    // below, so the table has the last word over this sum.
    const int land = itemId - (kFirstLandKey - 1);
    const Row design = baseTable().getBaseCityTypeInfo(land);
    if (g_Country->getCityByCityType(land) || !design || design.getInt(CityTypeCol::UnlockItem) != itemId)
        return;
    if (g_Country->getItemCount(itemId) >= design.getInt(CityTypeCol::UnlockItemCount))
        canAttackNewLandType_ = land;
}
