/*
 * Shows the kingdom and alliance rankings on two tabs, each with its own clipping list, above one
 * shared bottom bar. A tab or page button sends a request and leaves the view as it is; refresh
 * then switches to the tab, draws its rows from the country model and rebuilds the bar. The
 * current tab and the page of each tab are kept in the popup. The last tab shown and a wish to
 * jump to the player's own row are kept in slots outside it. The lists and the bar must be built
 * before the first refresh.
 */
#include "screens/alliance/UI_FullPopupRank.h"

#include "core/Assert.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "core/TheAudioCode.h"
#include "model/OM_Country.h"
#include "model/alliance/OM_Alliance.h"
#include "model/country/OM_CountryHeader.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/Navigation.h"
#include "scene/Requests.h"
#include "screens/alliance/AllianceDoor.h"
#include "screens/alliance/UI_RankUnit.h"
#include "screens/targets/TargetDoor.h"
#include "tables/Settings.h"
#include "widgets/UI_Common.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"
#include "widgets/tabs/UI_FullPopupTabBG.h"

namespace {

using Popup = UI_FullPopupRank;

// Bounds each tab number before it is used as an index into the pages and lists.
constexpr int kTabs = 2;
constexpr float kBarHeight = 60;
constexpr float kListInset = 8;
constexpr float kBarTextX = 20;
constexpr float kTrophyFromMiddle = 70;
constexpr float kGap = 8;
constexpr float kNumberScale = 0.9f;
constexpr Opacity kShade = 100;
constexpr Color3B kNoteGrey{201, 201, 201};
constexpr float kPageTextWidth = 150; // when the page plate's picture is missing

// The page plate's width: the page text is centred on that much room, without the plate.
float pageTextWidth() {
    Ref<Sprite> plate = Sprite::fromFrame("ui_Full_inven_page.png", IfMissing::StayQuiet);
    return plate ? plate->contentSize().width : kPageTextWidth;
}

// Returns null if the number could not be made, so the scale is set only on a label that exists.
AtlasLabel* addFigure(Node* parent, std::int64_t value, Point anchor, Point position) {
    AtlasLabel* number = UI_Common::addNumberWithValue(parent, value, anchor, position);
    if (number)
        number->setScale(kNumberScale);
    return number;
}

} // namespace

UI_FullPopupRank* UI_FullPopupRank::allocUI_FullPopupRank(int mode, MenuHandler back) {
    return makeInit(&UI_FullPopupRank::initUI_FullPopupRank, mode, std::move(back));
}

bool UI_FullPopupRank::initUI_FullPopupRank(int mode, MenuHandler back) {
    initUI_FullPopup(getStringForIPhone("tTitleTextRanking"), std::move(back));
    if (!expect(frameNode()))
        return false;

    // Whatever this popup opens is no revenge.
    setTSlotValue(TSlot::Revenge, 0);
    setTSlot64Value(TSlot64::RevengeMail, -1);
    mode_ = mode;
    setTSlotValue(TSlot::RankingOpenMode, mode);
    // Both tabs start on page 1. The stored tab is read further down and selected by refresh, not
    // here.
    tabPages_ = {1, 1};
    currentTab_ = KingdomTab;

    initContents();
    initPage();

    const int tab = getTSlotValue(TSlot::RankingTab);
    // A stored tab out of range leaves the popup open with both lists hidden, and nothing is
    // requested.
    if (!expect(tab >= 0 && tab < kTabs))
        return true;
    // A ranking already in the model is drawn at once; otherwise it is requested and the lists
    // stay hidden until refresh runs.
    const bool stored = tab == AllianceTab ? g_Country && g_Country->getRanking_AlliancePoint()
                                           : g_Country && g_Country->getRanking_CountryHeader();
    if (stored)
        refresh(tab, tabPages_[tab]);
    else
        requestPage(tab, tabPages_[tab]);
    return true;
}

// --- Construction ---

void UI_FullPopupRank::initContents() {
    Node* background = makeNode();
    UI_Common::addFullPopupListBG(background, popupHeight());
    placeInside(frameNode(), background, kAnchorTop, {0, -static_cast<float>(titleBarHeight())});
    // The lists and the bar are children of the popup, not of the background, so its corner is
    // converted through world coordinates into the popup's own.
    listRect_ = {toLocal(background->toWorld({})), background->contentSize()};
    listArea_ = background->contentSize();

    noRankerLabel_ = UI_Common::addLabel(
        background, getStringForIPhone("tWarningMsg_NoRanker"), kAnchorCentre, background->contentSize().centre(),
        {.size = 24, .colour = kNoteGrey, .width = listArea_.width - 40, .align = Align::Centre});
    noRankerLabel_->setVisible(false);

    const std::vector<std::string> titles{getStringForIPhone("tTabTitle_TotalPoints"),
                                          getStringForIPhone("tTabTitle_AlliancePoints")};
    UI_FullPopupTabBG* strip = UI_FullPopupTabBG::allocUI_FullPopupTabBG(titles, static_cast<int>(listArea_.width), 22,
                                                                         {this, &Popup::selectorTab});
    placeInside(background, strip, kAnchorTop, {}, 1);
    tabStrip_ = strip;
    // The width stays whole, but the height loses the tab strip and the bottom bar: 700 with a
    // strip of 60 leaves 700 - (60 + 60) = 580.
    listArea_.height -= heightOf(strip) + kBarHeight;
}

void UI_FullPopupRank::initPage() {
    // Each tab gets its own list, hidden at first; refresh shows the one that is wanted.
    for (Weak<ExClippingScrollLayer>& list : tabLists_) {
        ExClippingScrollLayer* made = ExClippingScrollLayer::allocExClippingScrollLayer();
        place(this, made, kAnchorBottomLeft, {}, 1);
        made->setMenuScrollMode(true);
        made->setBoundaryRect(listClip());
        made->followBoundary();
        made->setVisible(false);
        list = made;
    }
    // The empty bar is made once here. Its contents are replaced each time a ranking is drawn.
    initBottomPage();
}

void UI_FullPopupRank::initBottomPage() {
    Node* bar = makeNode({listRect_.width, kBarHeight});
    UI_Common::addBlackBoxWithWidth(bar, bar->contentSize(), kShade, kAnchorBottomLeft, {});
    bottomBar_ = place(this, bar, kAnchorBottom, {listRect_.x + listRect_.width / 2, listRect_.y}, 1);
}

Rect UI_FullPopupRank::listClip() const {
    // With a list rectangle of 800 by 700 at the origin and a list area 580 high, the clip is {8,
    // 68, 784, 564}. Its top at 632 leaves the inset of 8 below a tab strip of 60.
    return {listRect_.x + kListInset, listRect_.y + kBarHeight + kListInset, listRect_.width - 2 * kListInset,
            listArea_.height - 2 * kListInset};
}

// --- Showing a tab ---

void UI_FullPopupRank::refresh(int tab, int page) {
    if (!expect(tab >= 0 && tab < kTabs))
        return;
    // The old list is hidden before the new one is shown. In the other order, refreshing the tab
    // already open would leave its list hidden.
    callIf(tabLists_[currentTab_], &Node::setVisible, false);
    callIf(tabLists_[tab], &Node::setVisible, true);
    // Tab and page are stored before drawing, because the drawing methods pick their list by the
    // current tab and the bar prints the stored page.
    currentTab_ = tab;
    tabPages_[tab] = page;
    callIf(tabStrip_, &UI_FullPopupTabBG::setSelectedEffect, tab);
    if (tab == AllianceTab)
        refreshAllianceRanking();
    else
        refreshKingdomRanking();
    // A popup that Back reopens shows this tab again.
    setTSlotValue(TSlot::RankingTab, tab);
    // The jump holds for one drawing only. It is cleared after the rows are drawn, since drawing
    // them reads it.
    setTSlotValue(TSlot::RankingJumpToOwnPage, 0);
}

// A negative middle means that no row is to be centred, and the content's top then meets the
// clip's top. Take a clip from 68 to 632 and content 1000 high: it is placed at 564 - 1000 + 68 =
// -368, so its top is at 632. With a middle of 800 it is placed at 282 - 800 + 68 = -450, which
// puts that row at 350, the clip's centre.
void UI_FullPopupRank::placeContent(ExClippingScrollLayer* list, float height, float middle) {
    const Rect clip = listClip();
    list->setContentSize({clip.width, height});
    list->setAnchor(kAnchorBottomLeft);
    if (middle < 0)
        list->setPosition({clip.x, clip.height - height + clip.y});
    else
        list->setPosition({clip.x, clip.height / 2 - middle + clip.y});
    list->fixPosition();
    // The position is recorded after the correction above, so the list remembers the corrected
    // place.
    list->setPrevPosition();
    list->clipToBoundary();
}

void UI_FullPopupRank::refreshKingdomRanking() {
    ExClippingScrollLayer* list = tabLists_[currentTab_].get();
    if (!list)
        return;
    list->removeAllChildren();
    OM_CountryHeader* kingdoms = g_Country ? g_Country->getRanking_CountryHeader() : nullptr;
    if (!kingdoms || kingdoms->empty()) {
        // Filling the bar also makes it visible, so setNoRanker has to follow to hide it again.
        showKingdomRankBottomInfo();
        setNoRanker(true);
        return;
    }

    const float rowWidth = listClip().width;
    const bool jump = getTSlotValue(TSlot::RankingJumpToOwnPage) != 0;
    // The entries are gathered as pointers so that they can be walked backwards. Rows are stacked
    // from the bottom, and the first place has to be laid last to stand on top.
    std::vector<OM_Country*> entries;
    for (OM_Country& entry : *kingdoms)
        entries.push_back(&entry);
    float y = 0;
    float middle = -1;
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        // The id -1 stands for no kingdom, so two of them must not count as a match.
        const bool own = (*entry)->id != -1 && (*entry)->id == g_Country->id;
        UI_RankUnit* row =
            UI_RankUnit::allocUI_RankUnitForKingdom(*entry, rowWidth, this, {this, &Popup::selectorKingdomDetail}, own);
        place(list, row, kAnchorBottomLeft, {0, y});
        // The centre of the player's own row, kept only when a jump was asked for: a row 60 high
        // at y = 120 gives 150.
        if (jump && own)
            middle = y + heightOf(row) / 2;
        y += heightOf(row);
    }
    placeContent(list, y, middle);
    showKingdomRankBottomInfo();
    setNoRanker(false);
}

void UI_FullPopupRank::refreshAllianceRanking() {
    // The bar is filled even when no list follows. On an empty ranking setNoRanker then hides it,
    // so this call must stay ahead of that one.
    showAllianceBottomInfo();
    ExClippingScrollLayer* list = tabLists_[currentTab_].get();
    if (!list)
        return;
    list->removeAllChildren();
    OM_AllianceHeader* alliances = g_Country ? g_Country->getRanking_AlliancePoint() : nullptr;
    if (!alliances || alliances->empty()) {
        setNoRanker(true);
        return;
    }

    const float rowWidth = listClip().width;
    const bool jump = getTSlotValue(TSlot::RankingJumpToOwnPage) != 0;
    // One page, however many rows the answer brought.
    const int pageSize = setting(Setting::RankingPageSize);
    std::vector<OM_Alliance*> entries;
    // The entries are taken from the front, so 25 rows at a page size of 20 lose the last five. A
    // page size below 1 sets no limit.
    for (OM_Alliance& entry : *alliances)
        if (pageSize < 1 || std::ssize(entries) < pageSize)
            entries.push_back(&entry);
    float y = 0;
    float middle = -1;
    float topRow = 0;
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        // A player without an alliance has -1 here and gets no highlighted row.
        const bool own = g_Country->allianceId != -1 && g_Country->allianceId == (*entry)->id;
        UI_RankUnit* row = UI_RankUnit::allocUI_RankUnitForAlliance(*entry, rowWidth, this,
                                                                    {this, &Popup::selectorAllianceDetail}, own);
        place(list, row, kAnchorBottomLeft, {0, y});
        if (jump && own)
            middle = y + heightOf(row) / 2;
        // After the loop this holds the height of the uppermost row, which sizes the strip for the
        // time text.
        topRow = heightOf(row);
        y += topRow;
    }
    // When the ranking is drawn up next, above the first place.
    UI_Common::addLabel(list,
                        formatText("%s %s", getStringForIPhone("tString_AllianceGradeUpdate_Endto"),
                                   OM_Country::getNextRankTimeRemain()),
                        kAnchorCentre, {rowWidth / 2, y + topRow / 4}, {.size = 18});
    // The content grows by half a row for the time text, which is centred in that half. With rows
    // up to 600 and a top row of 60, the text stands at 615 and the content ends at 630.
    placeContent(list, y + topRow / 2, middle);
    setNoRanker(false);
}

// The note and the bar exclude each other, so a ranking without entries shows neither page buttons
// nor the player's own figures.
void UI_FullPopupRank::setNoRanker(bool none) {
    callIf(noRankerLabel_, &Node::setVisible, none);
    callIf(bottomBar_, &Node::setVisible, !none);
}

// --- The bar under the list ---

float UI_FullPopupRank::addBottomShade() {
    // The bar is used without a test here, so callers must have checked that it still exists.
    Node* bar = bottomBar_.get();
    // Everything from the previous drawing goes, the shade included; otherwise each refresh would
    // pile new labels and buttons on the old ones.
    bar->removeAllChildren();
    UI_Common::addBlackBoxWithWidth(bar, {listRect_.width - 4, kBarHeight - 2}, kShade, kAnchorBottomLeft, {2, 2});
    // The bar's vertical middle, 30, on which callers line up their pieces.
    return kBarHeight / 2;
}

void UI_FullPopupRank::showKingdomRankBottomInfo() {
    if (!bottomBar_ || !g_Country)
        return;
    Node* bar = bottomBar_.get();
    const float middle = addBottomShade();
    // A rank of 0 or below means there is no place to print, so the text is left out while the
    // trophy and medals still appear.
    if (g_Country->rank > 0)
        UI_Common::addLabel(bar, formatText("%s: %d", getStringForIPhone("tStringMyRanking"), g_Country->rank),
                            kAnchorLeft, {kBarTextX, middle}, {.size = 18});
    Sprite* trophy =
        addSprite(bar, "ui_ranking_trophy.png", kAnchorLeft, {listRect_.width / 2 - kTrophyFromMiddle, middle}, 1);
    addFigure(bar, g_Country->warMedals, kAnchorLeft, {rightOf(trophy) + kGap, middle});
    bar->setVisible(true);
}

void UI_FullPopupRank::showAllianceBottomInfo() {
    if (!bottomBar_ || !g_Country)
        return;
    Node* bar = bottomBar_.get();
    const float middle = addBottomShade();
    const OM_Country& country = *g_Country;
    // Without an alliance rank, the jump button, trophy and points are left out, but the page
    // controls below are still added.
    if (country.allianceRank > 0) {
        const ExLabelTTF* text = UI_Common::addLabel(bar, getStringForIPhone("tStringMyAlliance"), kAnchorLeft,
                                                     {kBarTextX, middle}, {.size = 18});
        float x = rightOf(text) + kGap;
        // The grade icon is optional, and x moves on by its width and a gap only when it is drawn,
        // so the jump button closes up to the text without it.
        if (country.hasAlliance() && country.allianceGrade != -1)
            x += UI_Common::addAllianceGradeIcon(bar, country.allianceGrade, kAnchorLeft, {x, middle}, 0.5f).width +
                 kGap;
        UI_Button* jump =
            UI_Common::addButton(bar, ButtonImage::Small, {this, &Popup::selectorGotoMyRank}, kAnchorLeft, {x, middle});
        if (jump)
            jump->setButtonText(formatText("%d", country.allianceRank), 20, jump->contentSize());
        Sprite* trophy =
            addSprite(bar, "ui_ranking_trophy.png", kAnchorLeft, {listRect_.width / 2 - kTrophyFromMiddle, middle}, 1);
        addFigure(bar, country.alliancePoints, kAnchorLeft, {rightOf(trophy) + kGap, middle});
    }

    // The page controls, from the right.
    float x = listRect_.width - kBarTextX;
    // The controls are laid from right to left, each starting from the left edge of the one
    // before. They share one handler, which goes by the tag.
    const UI_Button* next = UI_Common::addButton(bar, "ui_Full_inven_page_btn", {this, &Popup::selectorPage},
                                                 kAnchorRight, {x, middle}, {.tag = PageButton::Next});
    x = leftOf(next) - kGap;
    const float textWidth = pageTextWidth();
    // The right-hand number is the last page, worked out from the ranking's total and not from the
    // player's own rank.
    UI_Common::addLabel(bar, formatText("%d/%d", tabPages_[currentTab_], getPage(currentTab_, false)), kAnchorCentre,
                        {x - textWidth / 2, middle}, {.size = 18});
    x -= textWidth + kGap;
    UI_Button* previous = UI_Common::addButton(bar, "ui_Full_inven_page_btn", {this, &Popup::selectorPage},
                                               kAnchorRight, {x, middle}, {.tag = PageButton::Previous});
    if (previous)
        previous->setFlipX(true);
    UI_Button* first = UI_Common::addButton(bar, "ui_Full_inven_page_btn_2", {this, &Popup::selectorPage}, kAnchorRight,
                                            {leftOf(previous), middle}, {.tag = PageButton::First});
    if (first)
        first->setFlipX(true);
    bar->setVisible(true);
}

// --- Requests and buttons ---

void UI_FullPopupRank::requestPage(int tab, int page) {
    // Page 0 is what getPage gives when there is no page to name, so it is dropped here and not
    // sent.
    if (page <= 0 || !g_Country)
        return;
    if (tab == AllianceTab)
        sendForCountry("rank.guild", MsgFlags::Busy, {Int(setting(Setting::RankingPageSize)), Int(page)});
    else
        sendForCountry("rank.country2", MsgFlags::Busy);
}

int UI_FullPopupRank::getPage(int tab, bool own) const {
    const int pageSize = setting(Setting::RankingPageSize);
    if (tab != AllianceTab || !g_Country || pageSize <= 0)
        return 0;
    const OM_AllianceHeader* alliances = g_Country->getRanking_AlliancePoint();
    // One calculation serves two questions: with own set, the page that holds the player's
    // alliance, otherwise the number of the last page.
    const int count = own ? g_Country->allianceRank : (alliances ? alliances->totalCount : 0);
    // Rounds up. At 20 a page, rank 40 is on page 2, while rank 41 gives 2 + 1 = 3.
    return count / pageSize + (count % pageSize > 0 ? 1 : 0);
}

void UI_FullPopupRank::selectorTab(Node* sender) {
    const int tab = tagOf(sender);
    // The sound plays only for a real change of tab. switchTab makes the same test itself, so
    // pressing the open tab sends nothing.
    if (tab != currentTab_)
        callIf(g_audio.get(), &TheAudioCode::startEffect_TabButton);
    switchTab(tab);
}

void UI_FullPopupRank::switchTab(int tab) {
    if (!expect(tab >= 0 && tab < kTabs) || tab == currentTab_)
        return;
    // The tab changes when the answer comes.
    requestPage(tab, tabPages_[tab]);
}

void UI_FullPopupRank::selectorPage(Node* sender) {
    if (!sender)
        return;
    // The buttons work from the page last shown by refresh, so pressing Next twice before an
    // answer asks for the same page twice.
    const int page = tabPages_[currentTab_];
    switch (tagOf(sender)) {
    case PageButton::Next:
        // The last page is the limit: on 3 of 3 nothing is sent. On the kingdom tab the page count
        // is 0, so this never holds there.
        if (page < getPage(currentTab_, false))
            requestPage(currentTab_, page + 1);
        break;
    case PageButton::First:
        if (page != 1)
            requestPage(currentTab_, 1);
        break;
    case PageButton::Previous:
        if (page >= 2)
            requestPage(currentTab_, page - 1);
        break;
    default: break;
    }
}

void UI_FullPopupRank::selectorGotoMyRank() {
    const int page = getPage(currentTab_, true);
    // The flag must be set before the page is drawn. refresh uses it at once if the page is
    // already open; otherwise it waits in the slot for the drawing that follows the answer.
    setTSlotValue(TSlot::RankingJumpToOwnPage, 1);
    if (page == tabPages_[currentTab_])
        refresh(currentTab_, page);
    else
        requestPage(currentTab_, page);
}

void UI_FullPopupRank::selectorKingdomDetail(Node* sender) {
    const auto* row = buttonInfoOf<UI_RankUnit>(sender);
    // A target of -1 names no kingdom, so the press is ignored.
    if (!row || row->getTargetID() == -1)
        return;
    // The player's own kingdom is no one to look up: its details are those of its own information.
    if (g_Country && row->getTargetID() == g_Country->id)
        return selectorMenu_MyCity_KingdomInformation();
    requestKingdomForBattleWithID(row->getTargetID(), MsgFlags::KingdomInformation | MsgFlags::Busy);
}

void UI_FullPopupRank::selectorAllianceDetail(Node* sender) {
    const auto* row = buttonInfoOf<UI_RankUnit>(sender);
    if (!row || row->getTargetID() == -1)
        return;
    constexpr int kFromAllianceRanking = 3;
    constexpr int kFromKingdomRanking = 4;
    // The mode handed on depends on how this popup was opened, not on the tab in view:
    // FromOwnAlliance gives 3 and any other mode gives 4.
    requestAllianceInformation(mode_ == FromOwnAlliance ? kFromAllianceRanking : kFromKingdomRanking,
                               row->getTargetID());
}
