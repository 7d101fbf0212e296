/*
 * Shows one page of alliances from the shared country model, with buttons to turn pages, refresh
 * and search by name. The buttons only send requests; the rows change when refreshList is called,
 * which reads the list again from the model. The first setPage call builds the page bar and the
 * clipping list, and later calls refill that same list. The popup around the pane holds it weakly
 * and forwards refreshes and position changes to it.
 */
#include "screens/alliance/UI_FullPopupJoinAlliance.h"

#include "core/Assert.h"
#include "core/Format.h"
#include "core/Texts.h"
#include "model/OM_Country.h"
#include "model/alliance/OM_Alliance.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/Requests.h"
#include "screens/alliance/AllianceDoor.h"
#include "screens/alliance/UI_FullPopupAllianceInformation.h"
#include "screens/alliance/UI_FullPopupCreateAlliance.h"
#include "screens/alliance/UI_RankUnit.h"
#include "tables/Settings.h"
#include "widgets/UI_Common.h"
#include "widgets/menus/ButtonInfo.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"
#include "widgets/tabs/UI_FullPopupTabBG.h"
#include "widgets/text/UI_TextField.h"
#include "widgets/text/UI_TextFieldBox.h"

namespace {

using Contents = UI_JoinAllianceContents;

constexpr float kFieldWidth = 320;
constexpr float kEdge = 16;
constexpr float kPageGap = 10;
// Picks the message for a search name that is too short; its text is formatted with the shortest
// allowed length.
constexpr int kNoMatchLength = 46;
constexpr int kListPriority = -129;
constexpr Color3B kNoteGrey{201, 201, 201};
// Both page buttons share one handler, which tells them apart by these tags.
enum PageTag { Previous = 0, Next = 1 };

} // namespace

// --- The pane ---

Contents* UI_JoinAllianceContents::allocUI_JoinAllianceContents(float height) {
    return makeInit(&UI_JoinAllianceContents::initUI_JoinAllianceContents, height);
}

void UI_JoinAllianceContents::initUI_JoinAllianceContents(float height) {
    const Size background = UI_Common::addFullPopupListBG(this, height);

    // The bar keeps 4 free at the left, right and top, hence the 8 taken from its width.
    const Size bar =
        UI_FullPopupTabBG::addHeaderBar(this, background.width - 8, kAnchorTopLeft, {4, background.height - 4});
    headerHeight_ = bar.height;
    const float middle = background.height - 4 - bar.height / 2;
    UI_TextFieldBox* box =
        place(this, UI_TextFieldBox::allocUI_TextFieldBox(kFieldWidth), kAnchorLeft, {kEdge, middle}, 1);
    UI_TextField* field = UI_TextField::addOverBox(box);
    // The field takes no more than the longest alliance name, so the search itself tests only the
    // shortest length.
    field->setTextFieldWithString("", UI_TextField::getTextFieldRect(box), setting(Setting::MaxAllianceNameLength),
                                  {this, &Contents::changedTextField});
    // The words for what to type are the editor's hint alone, which it shows as it opens; the field itself shows only
    // what was typed.
    field->setHint(getStringForIPhone("tStringAllianceNameFieldDesc"));
    nameField_ = field;
    UI_Common::addNewButton(this, "tButtonTextSearch", ButtonLook::Small, 144, {this, &Contents::selectorSearchByName},
                            kAnchorLeft, {rightOf(box) + 8, middle});
    UI_Common::addNewButton(this, "tButtonTextRefresh", ButtonLook::Small, 144, {this, &Contents::selectorRefreshList},
                            kAnchorRight, {background.width - kEdge, middle});

    // What remains below the header bar: with a background 700 high and a bar of 60, the list area
    // is 636 high.
    listArea_ = {background.width, background.height - headerHeight_ - 4};
    noAllianceLabel_ =
        UI_Common::addLabel(this, getStringForIPhone("tWarningMsg_NoAlliance"), kAnchorCentre,
                            {listArea_.width / 2, listArea_.height / 2 + headerHeight_ + 4},
                            {.size = 24, .colour = kNoteGrey, .width = listArea_.width - 40, .align = Align::Centre});
    // Hidden until setPage has looked at the list and decides between this note and the rows.
    noAllianceLabel_->setVisible(false);
    // This has to come last, since setPage reads the list area and switches the note made above.
    setPage(true);
}

// Null while there is no country or it holds no list, so callers must test the result.
const OM_AllianceHeader* UI_JoinAllianceContents::joinList() const {
    return g_Country ? g_Country->alliances.get() : nullptr;
}

int UI_JoinAllianceContents::pageCount() const {
    const OM_AllianceHeader* alliances = joinList();
    const int size = setting(Setting::AllianceListPageSize);
    if (!alliances || size <= 0)
        return 0;
    // A part page counts as a whole one: 45 alliances at 20 a page give 2 + 1 = 3 pages, and 40
    // give 2. The test above keeps a page size of 0 out of the division.
    return alliances->totalCount / size + (alliances->totalCount % size > 0 ? 1 : 0);
}

Node* UI_JoinAllianceContents::setPageButton() {
    const OM_AllianceHeader* alliances = joinList();
    Node* bar = makeNode();
    UI_Button* previous = UI_Common::addButton(bar, "ui_Full_inven_page_btn", {this, &Contents::selectorOtherPage},
                                               kAnchorLeft, {}, {.tag = Previous});
    // One picture serves both directions, mirrored for the way back.
    previous->setFlipX(true);
    float x = widthOf(previous) + kPageGap;
    Sprite* plate = Sprite::fromFrame("ui_Full_inven_page.png");
    // A missing plate picture still leaves room for the page text, 120 by 40. The same size also
    // sets the bar's height.
    const Size space = plate ? plate->contentSize() : Size{120, 40};
    // Until a list has arrived the text reads "0/0", since the page count is 0 without one too.
    pageLabel_ = UI_Common::addLabel(bar, formatText("%d/%d", alliances ? alliances->pageNumber : 0, pageCount()),
                                     kAnchorCentre, {x + space.width / 2, 0});
    x += space.width + kPageGap;
    UI_Button* next = UI_Common::addButton(bar, "ui_Full_inven_page_btn", {this, &Contents::selectorOtherPage},
                                           kAnchorLeft, {x, 0}, {.tag = Next});
    x += widthOf(next);
    // The pieces stand on the bar's middle line.
    for (Node* piece : bar->children())
        piece->setPosition({piece->position().x, space.height / 2});
    // By now x has passed over both buttons, the plate's room and the gaps, so it is the bar's
    // full width.
    bar->setContentSize({x, space.height});
    return bar;
}

// With first set, the page bar and the list are created; otherwise they are kept and only the rows
// are replaced. Calling it twice with true would add a second bar and a second list to the pane.
void UI_JoinAllianceContents::setPage(bool first) {
    if (first) {
        Node* pageBar = setPageButton();
        Node* holder = makeNode({listArea_.width, heightOf(pageBar) + 16});
        UI_Common::addFillRect(holder, {listArea_.width - 4, heightOf(holder) - 4}, kBlack, 100,
                               {listArea_.width / 2, heightOf(holder) / 2});
        place(holder, pageBar, kAnchorBottom, {listArea_.width / 2, 8}, 1);
        pageBar_ = place(this, holder, kAnchorBottom, {listArea_.width / 2, 4});
    }
    // The list's clip starts above the page bar, so the bar's height must be known before the clip
    // is worked out.
    const float barHeight = pageBar_ ? heightOf(pageBar_.get()) : 0;
    const float width = listArea_.width - 16;
    const Rect clip{8, barHeight + 8 + 4 + 8, width, listArea_.height - (barHeight + 8 + 4)};
    if (first) {
        auto* list = ExClippingScrollLayer::allocExClippingScrollLayer(kListPriority);
        list->setBoundaryRect(clip, {0, 20, 80, 16});
        list->setMenuScrollMode(true);
        list->followBoundary();
        list_ = place(this, list, kAnchorBottomLeft, {}, 1);
    } else if (list_) {
        // Only the rows go. The list keeps the boundary and menu scrolling that it was given when
        // it was made.
        list_->removeAllChildren();
    }
    ExClippingScrollLayer* list = list_.get();
    if (!list)
        return;

    float y = 0;
    // The rows are stacked upwards from y = 0, so the last alliance is placed first and the first
    // ends on top. With three rows 50 high, index 2 stands at 0, index 1 at 50 and index 0 at 100.
    if (const OM_AllianceHeader* alliances = joinList())
        for (int index = alliances->count() - 1; index >= 0; --index) {
            const OM_Alliance* alliance = alliances->at(index);
            UI_RankUnit* row = UI_RankUnit::allocUI_RankUnitForAlliance(
                alliance, width, this, {this, &Contents::selectorAllianceDetail}, false);
            place(list, row, kAnchorBottomLeft, {0, y});
            y += heightOf(row);
        }
    list->setContentSize({width, y});
    list->setAnchor(kAnchorBottomLeft);
    list->setPosition({clip.x, clip.height - y - clip.y});
    list->fixPosition();

    // The note is the opposite of the list and page bar: either it shows, or those two do.
    const bool empty = !joinList() || joinList()->count() == 0;
    callIf(noAllianceLabel_, &Node::setVisible, empty);
    list->setVisible(!empty);
    callIf(pageBar_, &Node::setVisible, !empty);
}

// Brings the pane in line with the list now in the model. It sends no request itself.
void UI_JoinAllianceContents::refreshList() {
    callIf(nameField_, &Node::setVisible, true);
    const OM_AllianceHeader* alliances = joinList();
    // With nothing to show, the old rows are hidden and not removed; the next refill clears them.
    if (!alliances || alliances->count() == 0) {
        callIf(noAllianceLabel_, &Node::setVisible, true);
        callIf(list_, &Node::setVisible, false);
        callIf(pageBar_, &Node::setVisible, false);
        return;
    }
    // The clipping region is read before the rows are rebuilt and given back afterwards, so the
    // list leaves the refresh with the region it had.
    const Rect region = list_ ? list_->getClippingRegion() : Rect{};
    setPage(false);
    callIf(list_, &ExClippingScrollLayer::setClippingRegion, region);
    // Refilling doesn't rebuild the page bar, so its text has to be renewed here.
    callIf(pageLabel_, &ExLabelTTF::setText, formatText("%d/%d", alliances->pageNumber, pageCount()));
}

// Pages count from 1. The request carries the page size first, then the page.
void UI_JoinAllianceContents::requestPage(int page) {
    sendForCountry("guild.info.list", MsgFlags::Busy, {Int(setting(Setting::AllianceListPageSize)), Int(page)});
}

void UI_JoinAllianceContents::selectorOtherPage(Node* sender) {
    const OM_AllianceHeader* alliances = joinList();
    if (!alliances)
        return;
    // The step starts from the page number in the list itself, not from a counter of the pane, so
    // repeated presses before an answer ask for the same page again. On page 3 of 3 Next does
    // nothing, and on page 1 Previous does nothing.
    const int page = alliances->pageNumber;
    if (tagOf(sender) == Next && page < pageCount())
        requestPage(page + 1);
    else if (tagOf(sender) == Previous && page > 1)
        requestPage(page - 1);
}

void UI_JoinAllianceContents::selectorRefreshList() {
    // Both the visible text and the remembered copy are cleared, so that an old search name is not
    // left behind in either, and the list starts again from page 1.
    if (UI_TextField* field = nameField_.get()) {
        field->hideKeyPad();
        field->setTextFieldText("");
    }
    typedName_.clear();
    requestPage(1);
}

// The keypad is closed before the text is read. If the field is gone, the text last remembered is
// returned instead.
std::string UI_JoinAllianceContents::getData() {
    if (UI_TextField* field = nameField_.get()) {
        field->hideKeyPad();
        typedName_ = field->getInputString();
    }
    return typedName_;
}

void UI_JoinAllianceContents::selectorSearchByName() {
    const std::string name = UI_CreateAllianceContents::cleaned(getData());
    const int shortest = setting(Setting::MinAllianceNameLength);
    // The length is taken after cleaning, so spaces around a short name don't help it through. A
    // name that is too short brings an alert and no request.
    if (std::ssize(name) < shortest) {
        showAlert(formatText(getErrorMsg(kNoMatchLength), shortest));
        return;
    }
    if (g_Country)
        sendForCountry("guild.info.list2", MsgFlags::Busy, {Utf(name), Int(0)});
}

void UI_JoinAllianceContents::changedTextField(Node* sender) {
    auto* field = dynamic_cast<UI_TextField*>(sender);
    // A sender that is not a text field falls back to the pane's own field.
    if (!field)
        field = nameField_.get();
    if (!field)
        return;
    typedName_ = field->getInputString();
    // The text is written back so that the field shows what was typed and not its hint.
    field->setTextFieldText(typedName_);
}

void UI_JoinAllianceContents::selectorAllianceDetail(Node* sender) {
    callIf(nameField_, &UI_TextField::hideKeyPad);
    const UI_RankUnit* row = buttonInfoOf<UI_RankUnit>(sender);
    // A button without a row, or a row whose target is -1, has no alliance to ask about.
    if (!row || row->getTargetID() == -1)
        return;
    requestAllianceInformation(UI_FullPopupAllianceInformation::kJoinListMode, row->getTargetID());
}

// The name field stands outside the list, so it has to be repositioned separately.
void UI_JoinAllianceContents::moveClippingRect(Point offset) {
    callIf(list_, &ExClippingScrollLayer::moveClippingRect, offset);
    callIf(nameField_, &UI_TextField::resetTextFieldPosition);
}

// --- The popup ---

UI_FullPopupJoinAlliance* UI_FullPopupJoinAlliance::allocUI_FullPopupJoinAlliance(Node*, MenuHandler back) {
    return makeInit(&UI_FullPopupJoinAlliance::initUI_FullPopupJoinAlliance, std::move(back));
}

bool UI_FullPopupJoinAlliance::initUI_FullPopupJoinAlliance(MenuHandler back) {
    initUI_FullPopup(getStringForIPhone("tTitleTextJoinAlliance"), std::move(back));
    if (!expect(frameNode() != nullptr))
        return false;
    const float height = popupHeight();
    auto* contents = UI_JoinAllianceContents::allocUI_JoinAllianceContents(height);
    placeInside(frameNode(), contents, kAnchorTop, {0, -static_cast<float>(titleBarHeight())});
    // moveClippingRect finds the pane through this reference, so it is set before that call.
    contents_ = contents;
    moveClippingRect(frameNode()->position());
    return true;
}

// Passes the refresh on, so code that holds the popup needs no access to the pane.
void UI_FullPopupJoinAlliance::refreshList() {
    callIf(contents_, &UI_JoinAllianceContents::refreshList);
}

void UI_FullPopupJoinAlliance::moveClippingRect(Point offset) {
    callIf(contents_, &UI_JoinAllianceContents::moveClippingRect, offset);
}
