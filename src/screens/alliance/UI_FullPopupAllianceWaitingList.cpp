/*
 * Shows the alliance's applicants as rows that can be invited, rejected or unfolded, and keeps the
 * list's place while they change. The popup builds a row from each applicant of g_Country, and the
 * row keeps weak links to both applicant and popup. Whether a row is unfolded is stored in the
 * applicant, not in the row, so it outlasts the rebuild that each fold or unfold causes. A row
 * asks the popup for that rebuild with its applicant's id, and the list then slides to the new
 * row. Unfolding a kingdom that is not loaded yet sends a request instead.
 */
#include "screens/alliance/UI_FullPopupAllianceWaitingList.h"

#include "core/Assert.h"
#include "core/Format.h"
#include "core/GameTime.h"
#include "core/Globals.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "engine/Actions.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/alliance/OM_AllianceMember.h"
#include "model/city/OM_CityHeader.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/Requests.h"
#include "screens/alliance/AllianceDoor.h"
#include "screens/shared/rows/UI_KingdomCityUnit.h"
#include "screens/targets/TargetDoor.h"
#include "tables/Settings.h"
#include "widgets/UI_Common.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"
#include "widgets/tabs/UI_FullPopupTabBG.h"

namespace {

using Popup = UI_FullPopupAllianceWaitingList;
using Unit = UI_UnitForAllianceWaitingList;

// A row's columns.
constexpr float kGap = 8;
constexpr float kIconX = 8;
constexpr float kTextX = kIconX + 0.8f * 108 + 2 * kGap; // 110.4
// 410.4, where the trophy starts; the number and the flag follow from its right edge.
constexpr float kPointsX = kTextX + 300;
constexpr float kFlagFromNumber = 100;
constexpr float kFoldFromRight = 24;
constexpr float kFoldBelowTop = 54;
constexpr float kInviteWidth = 270;
constexpr float kRejectWidth = 220;
constexpr float kCityMargin = 24;
constexpr float kCityIndent = 108 + kCityMargin;

constexpr float kSlideSeconds = 0.3f;
constexpr Color3B kNoteGrey{201, 201, 201};

// Without a user the smaller size is taken, as for the languages that are not short.
float lastLoginFontSize() {
    return g_User && g_User->isShortLanguageType() ? 16 : 14;
}

std::string countText(int count) {
    return formatText(getStringForIPhone("tStringApplicantCount"), count, setting(Setting::AllianceWaitingListSize));
}

// A missing country or applicant list counts as zero, which makes setApplicantListVisible show the
// empty note.
int applicantCount() {
    const OM_ApplicantHeader* applicants = g_Country ? g_Country->getApplicantList() : nullptr;
    return applicants ? applicants->count() : 0;
}

} // namespace

// --- One applicant ---

Unit* UI_UnitForAllianceWaitingList::allocUI_UnitForAllianceWaitingList(Node* list, bool first, OM_Applicant* applicant,
                                                                        float width) {
    return makeInit(&Unit::initUI_UnitForAllianceWaitingList, list, first, applicant, width);
}

// Lays the row out from the bottom up, y being the lower edge of the next piece, because the
// height is known only at the end. The applicant must not be null. Both weak links are set first,
// since addCityInfo reads them.
void UI_UnitForAllianceWaitingList::initUI_UnitForAllianceWaitingList(Node* list, bool first, OM_Applicant* applicant,
                                                                      float width) {
    init();
    applicant_ = applicant;
    list_ = list;

    float y = kGap;
    // The first row built is the bottom one, so it has no divider under it.
    if (!first) {
        Node* divider = UI_Common::addFullPopupListDivider(this, width);
        y = heightOf(divider) + kGap;
    }

    // Unfolded: the cities, and over them the kingdom's points.
    if (applicant->expanded) {
        // Cities use the full row width, but their dividers are 132 shorter: in a row 900 wide
        // they get 768.
        y = addCityInfo(y, kCityMargin, width, width - kCityIndent);
        // An applicant can be unfolded before its kingdom has arrived; the row then has neither
        // cities nor points.
        if (const OM_Country* country = applicant->getCountry()) {
            const Size label = UI_Common::addStatLabel(this, getStringForIPhoneWithColon("tCountryPoints"),
                                                       kAnchorBottomLeft, {kTextX, y}, kWhite);
            UI_Common::addNumberWithValue(this, country->score, kAnchorLeft,
                                          {kTextX + label.width + kGap, y + label.height / 2});
            y += label.height + kGap;
        }
    }

    UI_Button* invite = UI_Common::addNewButton(this, "tButtonTextSendInvite", ButtonLook::Small, kInviteWidth,
                                                {this, &Unit::selectorInvite}, kAnchorBottomLeft, {kTextX, y});
    // Follows the invite button: if that takes its 270, this one starts at 388.4.
    UI_Common::addNewButton(this, "tButtonTextReject", ButtonLook::SmallRed, kRejectWidth,
                            {this, &Unit::selectorReject}, kAnchorBottomLeft, {rightOf(invite) + kGap, y});
    y = topOf(invite) + kGap;

    // The top line: name, points and flag, and when the applicant last came by.
    const ExLabelTTF* name =
        UI_Common::addLabel(this, applicant->countryName, kAnchorBottomLeft, {kTextX, y}, {.size = 22});
    const float top = topOf(name);
    const float middle = y + heightOf(name) / 2;
    Sprite* trophy = addSprite(this, "ui_ranking_trophy.png", kAnchorLeft, {kPointsX, middle}, 1);
    if (trophy)
        trophy->setScale(0.6f);
    // Without the trophy picture the number moves left to 418.4, and the flag moves with it.
    const float numberX = (trophy ? rightOf(trophy) : kPointsX) + kGap;
    UI_Common::addNumberWithValue(this, applicant->points, kAnchorLeft, {numberX, middle});
    // A negative index means no flag. Index 7 asks for flag_007.png, and a missing picture is
    // passed over quietly.
    if (const int flag = applicant->getFlagIndex(); flag >= 0) {
        Sprite* picture = Sprite::fromFrame(formatText("flag_%03d.png", flag), IfMissing::StayQuiet);
        if (picture)
            picture->setScale(0.8f);
        place(this, picture, kAnchorLeft, {numberX + kFlagFromNumber, middle}, 1);
    }
    const std::string lately = formatText(getStringForIPhone("tStringLately"),
                                          getRemainDateString(convert2TimeSec(applicant->getLastLoginTime()), true));
    UI_Common::addLabel(this, lately, kAnchorRight, {width - kGap, middle}, {.size = lastLoginFontSize()});

    UI_Common::addCountryIcon(this, applicant->countryType, kAnchorTopLeft, {kIconX, top},
                              {.warMedals = applicant->points, .priority = TouchPriority::Default});
    UI_Common::addFoldExpandButton(this, applicant->expanded, {this, &Unit::selectorFold},
                                   {this, &Unit::selectorExpand}, {width - kFoldFromRight, top - kFoldBelowTop});
    // The top of the name plus a gap is the row's height, on which setPage stacks the next row.
    setContentSize({width, top + kGap});
}

OM_Applicant* UI_UnitForAllianceWaitingList::getApplicant() const {
    return applicant_.get();
}

// Goes from the last valid city to the first, so the first ends on top. Without the applicant, its
// kingdom or the cities it returns y unchanged, and the pieces above close up.
float UI_UnitForAllianceWaitingList::addCityInfo(float y, float margin, float width, float dividerWidth) {
    OM_Applicant* applicant = applicant_.get();
    OM_Country* country = applicant ? applicant->getCountry() : nullptr;
    if (!country || !country->cities)
        return y;
    for (OM_City* city = country->cities->getValidLastNode(); city; city = country->cities->getValidPrevNode(city)) {
        UI_KingdomCityUnit* line = UI_KingdomCityUnit::allocUI_KingdomCityUnit(
            list_.get(), margin, width, dividerWidth, country, city, UI_KingdomCityUnit::kWaitingListMode);
        place(this, line, kAnchorBottom, {width / 2, y});
        y += heightOf(line);
    }
    return y;
}

void UI_UnitForAllianceWaitingList::selectorInvite() {
    requestInvite();
}

void UI_UnitForAllianceWaitingList::selectorReject() {
    requestReject();
}

// The applicant is held weakly and may be gone by the time of the tap, in which case nothing is
// sent. The row itself stays until the list is rebuilt.
void UI_UnitForAllianceWaitingList::requestInvite() {
    const OM_Applicant* applicant = applicant_.get();
    if (!g_Country || !applicant)
        return;
    // The answer brings the applicants that are left.
    sendForAlliance("guild.admin.invite", MsgFlags::Variant | MsgFlags::Busy,
                    {Long(applicant->countryId), Utf(applicant->countryName)});
}

void UI_UnitForAllianceWaitingList::requestReject() {
    const OM_Applicant* applicant = applicant_.get();
    if (!g_Country || !applicant)
        return;
    sendForAlliance("guild.admin.reject", MsgFlags::Busy, {Long(applicant->countryId)});
}

// The popup's refresh takes all rows out of the list, this one included, so callers do nothing
// with the row afterwards.
void UI_UnitForAllianceWaitingList::refreshList() {
    if (auto* list = dynamic_cast<Popup*>(list_.get()); list && applicant_)
        list->refresh(applicant_->countryId);
}

// The folded applicant is also the one the list slides to, so the row stays in sight when the rows
// around it move.
void UI_UnitForAllianceWaitingList::selectorFold() {
    if (!applicant_)
        return;
    applicant_->expanded = false;
    refreshList();
}

void UI_UnitForAllianceWaitingList::selectorExpand() {
    OM_Applicant* applicant = applicant_.get();
    if (!applicant)
        return;
    // Set before the kingdom is asked for, so that a rebuild after the answer finds the applicant
    // unfolded. Other applicants keep their own flags, so several rows can be open at once.
    applicant->expanded = true;
    // A kingdom already loaded needs no request, and the row unfolds at once.
    if (applicant->getCountry())
        return refreshList();
    // The answer unfolds the row with the kingdom's cities.
    requestKingdomForBattleWithID(applicant->countryId, MsgFlags::Variant | MsgFlags::Busy);
}

// --- The list ---

Popup* UI_FullPopupAllianceWaitingList::allocUI_FullPopupAllianceWaitingList(MenuHandler back) {
    return makeInit(&Popup::initUI_FullPopupAllianceWaitingList, std::move(back));
}

bool UI_FullPopupAllianceWaitingList::initUI_FullPopupAllianceWaitingList(MenuHandler back) {
    initUI_FullPopup(getStringForIPhone("tTitleTextWaitngList"), std::move(back));
    if (!expect(frameNode()))
        return false;
    // A caller that wants ToAlliance has to call setBackMode after the popup is made, since this
    // sets the field.
    backMode_ = ToCity;
    // A kingdom looked up from here is no revenge target.
    setTSlotValue(TSlot::Revenge, 0);
    setTSlot64Value(TSlot64::RevengeMail, -1);
    initPage();
    return true;
}

void UI_FullPopupAllianceWaitingList::initPage() {
    if (!g_Country)
        return;
    Node* background = makeNode();
    UI_Common::addFullPopupListBG(background, popupHeight());
    placeInside(frameNode(), background, kAnchorTop, {0, -static_cast<float>(titleBarHeight())});
    // Read after placeInside, because the world position depends on the parent. The list is placed
    // in the popup itself and needs the popup's coordinates.
    paneRect_ = {toLocal(background->toWorld({})), background->contentSize()};

    const Size header =
        UI_FullPopupTabBG::addHeaderBar(background, paneRect_.width - 8, kAnchorTopLeft, {4, paneRect_.height - 4});
    // The zero is a starting text; setApplicantListVisible writes the real count at the end of
    // this method.
    countLabel_ = UI_Common::addLabel(background, countText(0), kAnchorCentre,
                                      {paneRect_.width / 2, paneRect_.height - 4 - header.height / 2}, {.size = 26});
    // Centred in the space under the header, where the hidden list would be.
    emptyLabel_ = UI_Common::addLabel(
        background, getStringForIPhone("tWarningMsg_NoApplicant"), kAnchorCentre,
        {paneRect_.width / 2, (paneRect_.height - header.height) / 2},
        {.size = 24, .colour = kNoteGrey, .width = widthOf(frameNode()) - 40, .align = Align::Centre});
    listSize_ = {paneRect_.width, paneRect_.height - header.height};

    // listSize_ has to be set by now, since setPage takes the list's boundary from it.
    setPage(true, -1);
    setApplicantListVisible();
}

// Leaves a gap of 8 at the bottom and at the top. A pane 700 high with a header of 60 gives a list
// 624 high that starts 8 above the pane's lower edge.
Rect UI_FullPopupAllianceWaitingList::listArea() const {
    return {paneRect_.x, paneRect_.y + kGap, listSize_.width, listSize_.height - 2 * kGap};
}

// Rebuilds all rows and places the list on the row of focusId, or at its top for -1 or an id that
// no row has. An existing scroll layer is emptied and used again, so the pointers to it stay good.
void UI_FullPopupAllianceWaitingList::setPage(bool create, std::int64_t focusId) {
    const Rect area = listArea();
    if (create || !scrollList_) {
        ExClippingScrollLayer* list = ExClippingScrollLayer::allocExClippingScrollLayer();
        place(this, list, kAnchorBottomLeft, {}, 1);
        list->setMenuScrollMode(true);
        list->setBoundaryRect(area);
        list->followBoundary();
        scrollList_ = list;
    } else {
        scrollList_->removeAllChildren();
    }
    ExClippingScrollLayer* list = scrollList_.get();
    if (!g_Country)
        return;

    // The first applicant is the bottom row; the list opens on the last.
    float height = 0;
    // -1 means that no row has the focus; a real middle is zero or more, as heights start at zero.
    float middle = -1;
    if (OM_ApplicantHeader* applicants = g_Country->getApplicantList()) {
        bool first = true;
        for (OM_Applicant& applicant : *applicants) {
            // Entries with the id -1 get no row, and first stays true until a real row is built.
            if (applicant.countryId == -1)
                continue;
            Unit* row = Unit::allocUI_UnitForAllianceWaitingList(this, first, &applicant, area.width);
            first = false;
            place(list, row, kAnchorBottomLeft, {0, height});
            if (applicant.countryId == focusId && focusId != -1)
                middle = height + heightOf(row) / 2;
            height += heightOf(row);
        }
    }
    list->setContentSize({area.width, height});
    list->setAnchor(kAnchorBottomLeft);
    // For an area from 50 to 650, a row middle at 500 gives -150, which shows the row at 350, the
    // centre. Without a focus, content 900 high gives -250, which puts its top at 650.
    list->setPosition({area.x, middle >= 0 ? area.height / 2 - middle + area.y : area.height - height + area.y});
    list->fixPosition();
    list->setPrevPosition();
    list->clipToBoundary();
}

// The note and the list take turns: one is hidden whenever the other shows. Call it after setPage,
// so that a newly made list gets its visibility too.
void UI_FullPopupAllianceWaitingList::setApplicantListVisible() {
    if (!g_Country)
        return;
    const int count = applicantCount();
    callIf(countLabel_, &ExLabelTTF::setText, countText(count));
    callIf(emptyLabel_, &Node::setVisible, count == 0);
    callIf(scrollList_, &Node::setVisible, count != 0);
}

// Applicants marked as expanded are still unfolded after this; only the list's place is reset.
void UI_FullPopupAllianceWaitingList::refreshContent() {
    setPage(false, -1);
    setApplicantListVisible();
}

void UI_FullPopupAllianceWaitingList::refresh(std::int64_t focusId) {
    ExClippingScrollLayer* list = scrollList_.get();
    if (!list)
        return;
    // Read before setPage, which moves the list to its new place.
    const float shownY = list->position().y;
    setPage(false, focusId);
    setApplicantListVisible();
    if (focusId == -1)
        return;

    // The list stays where the player left it, then slides to the row.
    const Point target = list->position();
    list->setPosition({target.x, shownY});
    list->fixPosition();
    // Ends an earlier slide, so that two of them do not pull the list to different places.
    list->stopAllActions();
    list->runAction(sequence(moveTo(kSlideSeconds, target), call(list, &ExClippingScrollLayer::fixPosition)));
}
