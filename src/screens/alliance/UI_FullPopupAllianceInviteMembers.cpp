/*
 * Lets the player search for kingdoms by name and invite those found into the alliance. Opening
 * the popup empties the current city's kingdom list and builds a search bar, two notes and a
 * scroll list. A search checks the typed name and sends a request, and refresh then rebuilds the
 * rows from that same kingdom list, which is the state shared between the search and the display.
 * Each row draws one kingdom and sends its own invitation.
 */
#include "screens/alliance/UI_FullPopupAllianceInviteMembers.h"

#include "core/Assert.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_CityHeader.h"
#include "model/country/OM_CountryHeader.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/Requests.h"
#include "screens/alliance/AllianceDoor.h"
#include "screens/alliance/UI_FullPopupCreateAlliance.h"
#include "screens/shared/rows/UI_KingdomCityUnit.h"
#include "screens/targets/TargetDoor.h"
#include "tables/Settings.h"
#include "widgets/UI_Common.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"
#include "widgets/tabs/UI_FullPopupTabBG.h"
#include "widgets/text/UI_TextField.h"
#include "widgets/text/UI_TextFieldBox.h"

#include <algorithm>
#include <cctype>

namespace {

using Popup = UI_FullPopupAllianceInviteMembers;
using Unit = UI_KingdomUnitForAlliance;

constexpr float kGap = 8;
constexpr float kIconWidth = 0.8f * 108;
// Two gaps and the icon column: 16 + 86.4 puts the text at 102.4.
constexpr float kTextX = 2 * kGap + kIconWidth;
constexpr float kCityMargin = 24;
constexpr float kCityTextWidth = Unit::kWidth - 108 - kCityMargin;
constexpr float kTrophyX = 296;
constexpr float kInviteMargin = 20;
constexpr float kFieldWidth = 320;
constexpr float kFieldX = 16;
constexpr Color3B kNoteGrey{201, 201, 201};
constexpr int kErrorNameTooShort = 16;
constexpr int kErrorOwnKingdom = 36;

// The letter is taken as unsigned char because std::toupper is undefined for negative values,
// which bytes beyond ASCII can have where char is signed.
std::string upperCased(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return text;
}

// Null stands alike for no country, no current city and no list, and setPage shows no rows in each
// case.
OM_CountryHeader* foundKingdoms() {
    const OM_City* city = g_Country ? currentCity() : nullptr;
    return city ? city->kingdoms.get() : nullptr;
}

} // namespace

// --- One kingdom found ---

Unit* UI_KingdomUnitForAlliance::allocUI_KingdomUnitForAlliance(Node* popup, bool first, OM_Country* kingdom,
                                                                int cityRowKind) {
    return makeInit(&Unit::initUI_KingdomUnitForAlliance, popup, first, kingdom, cityRowKind);
}

OM_Country* UI_KingdomUnitForAlliance::getKingdom() const {
    return kingdom_.get();
}

// The row is built upwards from y 0: divider, cities, alliance, points, then name. The kingdom
// must not be null, as it is read without a test.
void UI_KingdomUnitForAlliance::initUI_KingdomUnitForAlliance(Node* popup, bool first, OM_Country* kingdom,
                                                              int cityRowKind) {
    // Both members are set before anything is drawn because addCityInfo reads them rather than
    // taking them as arguments.
    kingdom_ = kingdom;
    popup_ = popup;

    float y = 0;
    // The divider lies at the row's lower edge and parts it from the row beneath, so the first and
    // lowest row has none.
    if (!first)
        y = heightOf(UI_Common::addFullPopupListDivider(this, kWidth));
    y += kGap;
    if (kingdom->citiesExpanded)
        y = addCityInfo(y, kCityMargin, kWidth, kCityTextWidth, cityRowKind);

    // The alliance line.
    const Size allianceLabel =
        UI_Common::addStatLabel(this, getStringForIPhoneWithColon("tAlliance"), kAnchorBottomLeft, {kTextX, y}, kWhite);
    // The label stands on y, while what follows it on the line is centred on the label's middle,
    // which keeps texts of different heights level.
    const float allianceMiddle = y + allianceLabel.height / 2;
    float x = kTextX + allianceLabel.width + kGap;
    float lineHeight = allianceLabel.height;
    if (!kingdom->hasAlliance()) {
        lineHeight =
            std::max(lineHeight, heightOf(UI_Common::addLabel(this, getStringForIPhone("tStringAlliance_None"),
                                                              kAnchorLeft, {x, allianceMiddle}, {.size = 22})));
    } else {
        // A grade of -1 draws no icon and the name starts right after the label. Otherwise the
        // name moves right by the icon's width and 4 more.
        if (kingdom->allianceGrade != -1)
            x += UI_Common::addAllianceGradeIcon(this, kingdom->allianceGrade, kAnchorLeft, {x, allianceMiddle}, 0.5f)
                     .width +
                 4;
        lineHeight = std::max(lineHeight, heightOf(UI_Common::addLabel(this, kingdom->allianceName, kAnchorLeft,
                                                                       {x, allianceMiddle}, {.size = 22})));
    }
    y += lineHeight;

    // The points line, with the war medals further on.
    const Size pointsLabel = UI_Common::addStatLabel(this, getStringForIPhoneWithColon("tCountryPoints"),
                                                     kAnchorBottomLeft, {kTextX, y}, kWhite);
    const float pointsMiddle = y + pointsLabel.height / 2;
    UI_Common::addNumberWithValue(this, kingdom->score, kAnchorLeft, {kTextX + pointsLabel.width + kGap, pointsMiddle});
    // The sprite can be null. The medals then start from the trophy's own column, at 102.4 + 296 +
    // 8 = 406.4, instead of after its right edge.
    Sprite* trophy = addSprite(this, "ui_ranking_trophy.png", kAnchorLeft, {kTextX + kTrophyX, pointsMiddle}, 1);
    if (trophy)
        trophy->setScale(0.6f);
    UI_Common::addNumberWithValue(this, kingdom->warMedals, kAnchorLeft,
                                  {(trophy ? rightOf(trophy) : kTextX + kTrophyX) + kGap, pointsMiddle});
    y += pointsLabel.height + 12;

    y += heightOf(UI_Common::addLabel(this, kingdom->name, kAnchorBottomLeft, {kTextX, y}, {.size = 26}));

    // By now y is the top of the name, so the button and the country icon hang down from there
    // beside the lines already placed.
    UI_Common::addNewButton(this, "tButtonTextSendInvite", ButtonLook::Small, 180, {this, &Unit::selectorInvite},
                            kAnchorTopRight, {kWidth - kInviteMargin, y});
    UI_Common::addCountryIcon(this, kingdom->countryType, kAnchorTopLeft, {0, y},
                              {.warMedals = kingdom->warMedals, .priority = TouchPriority::Default});
    setContentSize({kWidth, y + kGap});
}

// Returns the y above the last city line, or the y it was given when there are no cities, so the
// caller can go on stacking either way.
float UI_KingdomUnitForAlliance::addCityInfo(float y, float left, float width, float textWidth, int cityRowKind) {
    OM_Country* kingdom = kingdom_.get();
    if (!kingdom || !kingdom->cities)
        return y;
    // Walks from the last city to the first because lines stack upwards; the first city so ends on
    // top.
    for (OM_City* city = kingdom->cities->getValidLastNode(); city; city = kingdom->cities->getValidPrevNode(city)) {
        UI_KingdomCityUnit* line = UI_KingdomCityUnit::allocUI_KingdomCityUnit(popup_.get(), left, width, textWidth,
                                                                               kingdom, city, cityRowKind);
        place(this, line, kAnchorBottom, {width / 2, y});
        y += heightOf(line);
    }
    return y;
}

void UI_KingdomUnitForAlliance::selectorInvite() {
    requestInvite();
}

// Sends nothing without a country or once the row's kingdom is gone. The id and the name travel
// together in the request.
void UI_KingdomUnitForAlliance::requestInvite() {
    const OM_Country* kingdom = kingdom_.get();
    if (!g_Country || !kingdom)
        return;
    // Whether the kingdom may be invited is the realm's to say.
    sendForAlliance("guild.admin.invite", MsgFlags::Busy, {Long(kingdom->id), Utf(kingdom->name)});
}

// --- The popup ---

Popup* UI_FullPopupAllianceInviteMembers::allocUI_FullPopupAllianceInviteMembers(MenuHandler back) {
    return makeInit(&Popup::initUI_FullPopupAllianceInviteMembers, std::move(back));
}

bool UI_FullPopupAllianceInviteMembers::initUI_FullPopupAllianceInviteMembers(MenuHandler back) {
    initUI_FullPopup(getStringForIPhone("tTitleTextInviteMembers"), std::move(back));
    if (!expect(frameNode()))
        return false;
    // A kingdom found here is no revenge target, and no earlier search or battle list shows.
    setTSlotValue(TSlot::Revenge, 0);
    setTSlot64Value(TSlot64::RevengeMail, -1);
    // This has to come before initPage, whose setPage call draws whatever the city's kingdom list
    // holds at that moment.
    if (OM_City* city = g_Country ? currentCity() : nullptr)
        city->setKingdomArrayOfCity({}, {}, CountryForm::Listed, CityRowForm::Listed, true, false);
    initPage();
    // Comes after initPage because moveClippingRect works on nameField_, which is created there.
    moveClippingRect(frameNode()->position());
    return true;
}

void UI_FullPopupAllianceInviteMembers::initPage() {
    Node* background = makeNode();
    UI_Common::addFullPopupListBG(background, popupHeight());
    placeInside(frameNode(), background, kAnchorTop, {0, -static_cast<float>(titleBarHeight())});
    // The background must already be placed, as its origin is converted from world to popup
    // coordinates here. The scroll list is a child of the popup and needs these, while the bar and
    // the notes are children of the background and use its own.
    listRect_ = {toLocal(background->toWorld({})), background->contentSize()};

    const Size header =
        UI_FullPopupTabBG::addHeaderBar(background, listRect_.width - 8, kAnchorTopLeft, {4, listRect_.height - 4});
    // With a list 600 high and a bar of 60, the bar spans 536 to 596 and its middle is 566.
    const float headerMiddle = listRect_.height - 4 - header.height / 2;
    UI_TextFieldBox* box = UI_TextFieldBox::allocUI_TextFieldBox(kFieldWidth);
    place(background, box, kAnchorLeft, {kFieldX, headerMiddle}, 1);
    UI_TextField* field = UI_TextField::addOverBox(box, this);
    field->setTextFieldWithString("", UI_TextField::getTextFieldRect(box), setting(Setting::MaxKingdomNameLength) + 1,
                                  {this, &Popup::changedTextField}, {.fontSize = 20});
    // What to type is the editor's hint alone; the field itself shows only what was typed.
    field->setHint(getStringForIPhone("tWarningMsg_SearchKingdomBase"));
    field->setMode(InputMode::LongText);
    nameField_ = field;
    UI_Common::addNewButton(background, "tButtonTextSearch", ButtonLook::Small, 150,
                            {this, &Popup::selectorSearchByName}, kAnchorLeft, {rightOf(box) + kGap, headerMiddle});

    // The area under the bar: in the same example 600 - 60 - 4 leaves 536.
    listArea_ = {listRect_.width, listRect_.height - header.height - 4};
    // The notes centre on the list background, raised by half the header bar.
    const LabelOptions note{.size = 24, .colour = kNoteGrey, .width = listArea_.width, .align = Align::Centre};
    // In that example the notes centre at 268 + 64 = 332, which is 32 above the background's
    // middle of 300.
    const Point middle{listArea_.width / 2, listArea_.height / 2 + header.height + 4};
    guideLabel_ = UI_Common::addLabel(background, getStringForIPhone("tWarningMsg_SearchKingdomBase"), kAnchorCentre,
                                      middle, note);
    noResultLabel_ = UI_Common::addLabel(background, getStringForIPhone("tWarningMsg_NoSearchingResult"), kAnchorCentre,
                                         middle, note);
    noResultLabel_->setVisible(false);
    // Comes last because it needs the list area and sets the visibility of both notes.
    setPage(true);
}

// The area under the header bar, drawn in by 8 on every side, so width and height each lose 16.
Rect UI_FullPopupAllianceInviteMembers::listClip() const {
    return {listRect_.x + kGap, listRect_.y + kGap, listArea_.width - 2 * kGap, listArea_.height - 2 * kGap};
}

// The first call, or one that finds the list gone, creates the scroll list; later calls keep it
// and only replace its rows. The flag also tells a page not yet searched from a search with no
// result.
void UI_FullPopupAllianceInviteMembers::setPage(bool first) {
    const Rect clip = listClip();
    if (first || !scrollList_) {
        ExClippingScrollLayer* list = ExClippingScrollLayer::allocExClippingScrollLayer();
        place(this, list, kAnchorBottomLeft, {}, 1);
        list->setMenuScrollMode(true);
        list->setBoundaryRect(clip);
        list->followBoundary();
        scrollList_ = list;
    } else {
        scrollList_->removeAllChildren();
    }
    ExClippingScrollLayer* list = scrollList_.get();

    // The first kingdom found is the lowest row; a kingdom found alone shows its cities. No more rows than the
    // battle list has cells, however many the answer brought.
    const int cells = setting(Setting::TargetListSize);
    int rows = 0;
    float y = 0;
    if (OM_CountryHeader* kingdoms = foundKingdoms()) {
        // The flag is set on the kingdom itself, and before the rows are made, because a row reads
        // it while it is being built.
        if (kingdoms->count() == 1)
            kingdoms->getFirstNode()->citiesExpanded = true;
        for (OM_Country& kingdom : *kingdoms) {
            // A setting of 0 or less means no limit on the rows.
            if (cells > 0 && rows == cells)
                break;
            Unit* row =
                Unit::allocUI_KingdomUnitForAlliance(this, rows == 0, &kingdom, UI_KingdomCityUnit::kWaitingListMode);
            place(list, row, kAnchorBottom, {clip.width / 2, y});
            y += heightOf(row);
            ++rows;
        }
    }
    list->setContentSize({clip.width, y});
    list->setAnchor(kAnchorBottomLeft);
    // Puts the top of the rows at the top of the clip. With a clip at 8 that is 520 high and rows
    // of 700, the list goes to -172 and its top is at 528.
    list->setPosition({clip.x, clip.height - y + clip.y});
    list->fixPosition();
    list->setPrevPosition();
    list->clipToBoundary();

    callIf(guideLabel_, &Node::setVisible, first);
    // An empty list counts as no result only after the first page; when rows were found, both
    // notes are hidden.
    callIf(noResultLabel_, &Node::setVisible, !first && rows == 0);
}

void UI_FullPopupAllianceInviteMembers::refresh() {
    setPage(false);
}

// Differs from refresh in making the name field visible again before the rows are rebuilt.
void UI_FullPopupAllianceInviteMembers::refreshList() {
    callIf(nameField_, &Node::setVisible, true);
    callIf(guideLabel_, &Node::setVisible, false);
    refresh();
}

// The keypad is put away before the text is read. Without a field the result is an empty string,
// which the search then measures like any other name.
std::string UI_FullPopupAllianceInviteMembers::getData() {
    if (!nameField_)
        return {};
    nameField_->hideKeyPad();
    return nameField_->getInputString();
}

// When called without a field it falls back on the global text field target, and does nothing if
// that is empty too. The text is kept and also written back to the field.
void UI_FullPopupAllianceInviteMembers::changedTextField(UI_TextField* field) {
    if (!field)
        field = g_uiTextFieldTarget.get();
    if (!field)
        return;
    typedName_ = field->getInputString();
    field->setTextFieldText(typedName_);
}

// The checks run from local to remote: cleaned name, length, own kingdom, and only then the
// request. The name is read from the field afresh, so it replaces what changedTextField stored.
void UI_FullPopupAllianceInviteMembers::selectorSearchByName() {
    typedName_ = UI_CreateAllianceContents::cleaned(getData());
    const int shortest = setting(Setting::MinKingdomNameLength);
    // std::ssize is signed, so the comparison with the int setting stays signed. It counts bytes,
    // so a letter stored in two bytes counts as two.
    if (std::ssize(typedName_) < shortest)
        return showAlert(formatText(getErrorMsg(kErrorNameTooShort), shortest));
    if (!g_Country)
        return;
    // Both names are upper-cased for the comparison only, so Rome and ROME count as the same
    // kingdom, while the request carries the name as typed and cleaned.
    if (upperCased(g_Country->name) == upperCased(typedName_))
        return showAlert(getErrorMsg(kErrorOwnKingdom));
    // The answer comes back to this popup.
    requestKingdomForBattle(typedName_, MsgFlags::TargetList | MsgFlags::Busy);
}

// The offset is ignored here; the name field is just told to reset its position.
void UI_FullPopupAllianceInviteMembers::moveClippingRect(Point) {
    callIf(nameField_, &UI_TextField::resetTextFieldPosition);
}
