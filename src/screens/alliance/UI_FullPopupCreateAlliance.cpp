/*
 * Builds the form for founding an alliance and sends the request once the entries pass the checks.
 * The popup makes the pane, hangs it below its title bar and passes position changes on to it. The
 * pane stacks its boxes and button on one form inside a clipping list, and keeps weak references
 * to that list and to both boxes. Whenever the list moves, the text fields have to be repositioned
 * afterwards. The create button reads the boxes back, tests gold, name and description in that
 * order, and stops at the first test that fails.
 */
#include "screens/alliance/UI_FullPopupCreateAlliance.h"

#include "core/Assert.h"
#include "core/Format.h"
#include "core/Strings.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/Requests.h"
#include "screens/alliance/AllianceDoor.h"
#include "tables/Settings.h"
#include "widgets/UI_Common.h"
#include "widgets/costs/UI_ProductionCostGold.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"
#include "widgets/text/UI_CommonTextFieldBox.h"
#include "widgets/text/UI_CommonTextViewBox.h"
#include "widgets/text/UI_TextField.h"

namespace {

using Contents = UI_CreateAllianceContents;

constexpr float kBoxWidth = 684;
constexpr float kGap = 8;
constexpr float kCreateWidth = 186;
// This code goes to showAlertWithErrorCode, while kNameTooShort picks a message that is then
// formatted with the shortest allowed length.
constexpr int kNotEnoughGold = 900000;
constexpr int kNameTooShort = 46;

} // namespace

// The last step cuts from the first to the last character that is no space. With "  Red Fox "
// these stand at 2 and 8, so substr(2, 7) gives "Red Fox" and the inner space stays. The
// description editor and the alliance search use this method too, so a change here alters what
// they send.
std::string UI_CreateAllianceContents::cleaned(std::string_view text) {
    const std::string result = stringByTrimmingCharactersInSet(text);
    // The realm trims the same spaces, so that a name counted long enough here is long enough there.
    const std::size_t first = result.find_first_not_of(' ');
    // Empty text, or text of spaces alone, has no first character to cut from. Without this return
    // substr would get npos as its start and throw.
    if (first == std::string::npos)
        return {};
    return result.substr(first, result.find_last_not_of(' ') - first + 1);
}

Contents* UI_CreateAllianceContents::allocUI_CreateAllianceContents(float height) {
    return makeInit(&UI_CreateAllianceContents::initUI_CreateAllianceContents, height);
}

void UI_CreateAllianceContents::initUI_CreateAllianceContents(float height) {
    const Size background = UI_Common::addFullPopupListBG(this, height);

    const std::string descriptionCaption = getStringForIPhone("tStringDescription_GuildCreate");
    auto* description = UI_CommonTextViewBox::allocUI_CommonTextViewBox(descriptionCaption, "", kBoxWidth,
                                                                        setting(Setting::MaxAllianceDescLength), true);
    description->textField()->setHint(descriptionCaption);
    const std::string nameCaption = getStringForIPhone("tStringName_GuildCreate");
    // The description is made before the name, though it stands lower, because the name box takes
    // its view as an argument.
    auto* name = UI_CommonTextFieldBox::allocUI_CommonTextFieldBoxOneLine(
        nameCaption, kBoxWidth, setting(Setting::MaxAllianceNameLength), description->getUIView());
    name->setMode(InputMode::LongText);
    name->setHint(nameCaption);

    // From the bottom: the create button with its cost, the description, the name.
    Node* form = makeNode();
    UI_Button* create =
        UI_Common::addNewButton(form, "tButtonTextCreateAlliance", ButtonLook::Small, kCreateWidth,
                                {this, &Contents::selectorCreateAlliance}, kAnchorBottom, {kBoxWidth / 2, 0});
    UI_ProductionCostGold* cost = UI_ProductionCostGold::allocUI_ProductionCostGold(
        setting(Setting::CreateAllianceGoldCost), "ui_Full_black_gold.png");
    place(form, cost, kAnchorRight, {leftOf(create) - kGap, heightOf(create) / 2}, 1);
    // From here y climbs through the form: each piece is placed at y, then y grows by its height
    // and, below the name, a gap. The final value is the form's height, which the view and the
    // keyboard lift below depend on.
    float y = heightOf(create) + kGap;
    place(form, description, kAnchorBottomLeft, {0, y});
    y += heightOf(description) + kGap;
    place(form, name, kAnchorBottomLeft, {0, y});
    y += heightOf(name);
    form->setContentSize({kBoxWidth, y});

    // A form lower than the background gets a view of just its own height, centred. With y at 400
    // and a background 600 high, the view is 400 high and starts at 100. A higher form is cut to
    // the background's height and scrolls.
    const float shown = std::min(y, background.height);
    const Rect view{(background.width - kBoxWidth) / 2, (background.height - shown) / 2, kBoxWidth, shown};
    ExClippingScrollLayer* list = ExClippingScrollLayer::addList(this, form, view);
    list->setZOrder(1);
    list->fixPosition();
    list_ = list;
    descriptionBox_ = description;
    nameBox_ = name;

    // A box whose keyboard opens lifts the form so that its top reaches the top of the list, by at most half the form.
    const Point rest = list->position();
    // With y at 400, a box whose top is at 150 would need 250 but is lifted by 200, half the form.
    // The name box ends at y itself, so its lift is 0 and the list stays at rest.
    const auto lifted = [&](Node* box) { return Point{rest.x, rest.y + std::min(y / 2, y - topOf(box))}; };
    const auto handler = [this](Point point) { setListPosition(point); };
    name->setListPosition(this, handler, lifted(name));
    description->setListPosition(this, handler, lifted(description));
    for (UI_TextField* field : {name->textField(), description->textField()})
        field->setViewControlTargetForTextField(list);
}

// The list goes first, since the fields are to be fitted to the place it has moved to.
void UI_CreateAllianceContents::setListPosition(Point point) {
    callIf(list_, &ExClippingScrollLayer::holdAt, point);
    resetTextFieldPosition();
}

void UI_CreateAllianceContents::resetTextFieldPosition() {
    callIf(descriptionBox_, &UI_CommonTextViewBox::resetTextViewPosition);
    callIf(nameBox_, &UI_CommonTextFieldBox::resetTextFieldPosition);
}

// The list's clipping and its view bounds are brought up to date before the fields are reset. The
// fields are reset even when the list is gone.
void UI_CreateAllianceContents::moveClippingRect(Point offset) {
    if (ExClippingScrollLayer* list = list_.get()) {
        list->moveClippingRect(offset);
        list->setBoundsUIView();
    }
    resetTextFieldPosition();
}

void UI_CreateAllianceContents::selectorCreateAlliance() {
    const OM_City* city = currentCity();
    if (!g_Country || !city)
        return;
    // Gold equal to the cost is enough; only less is refused.
    if (city->getResourceQty(Resource::Gold) < setting(Setting::CreateAllianceGoldCost)) {
        showAlertWithErrorCode(kNotEnoughGold);
        return;
    }
    // A description box that is gone counts as an empty description, whereas a missing name box
    // ends the attempt below.
    const std::optional<std::string> description =
        descriptionBox_ ? std::optional(descriptionBox_->getData()) : std::nullopt;
    // An id of -1 stops the request without an alert.
    if (!nameBox_ || g_Country->id == -1)
        return;
    const std::string name = cleaned(nameBox_->getData());

    const auto refuse = [](const std::string& text) { showAlert(text); };
    const int shortest = setting(Setting::MinAllianceNameLength);
    const int longest = setting(Setting::MaxAllianceNameLength);
    // The limits apply to the cleaned name, so spaces at its ends can't make up the shortest
    // length. A name exactly as long as either limit passes.
    if (std::ssize(name) < shortest)
        return refuse(formatText(getErrorMsg(kNameTooShort), shortest));
    if (std::ssize(name) > longest)
        return refuse(formatText(getStringForIPhone("tError_TooLongAllianceName"), longest));
    std::string text = description ? cleaned(*description) : std::string();
    const int longestText = setting(Setting::MaxAllianceDescLength);
    if (!text.empty() && std::ssize(text) > longestText)
        return refuse(formatText(getStringForIPhone("tError_TooLongAllianceDesc"), longestText));
    // An empty description is allowed and travels as a single space, so the request never carries
    // an empty text for it.
    if (text.empty())
        text = " ";
    sendForCountry("guild.create", MsgFlags::Busy, {Utf(name), Utf(text)});
}

// --- The popup ---

UI_FullPopupCreateAlliance* UI_FullPopupCreateAlliance::allocUI_FullPopupCreateAlliance(Node*, MenuHandler back) {
    // The node argument is not used; only the way back is handed on.
    return makeInit(&UI_FullPopupCreateAlliance::initUI_FullPopupCreateAlliance, std::move(back));
}

bool UI_FullPopupCreateAlliance::initUI_FullPopupCreateAlliance(MenuHandler back) {
    initUI_FullPopup(getStringForIPhone("tTitleTextCreateAlliance"), std::move(back));
    if (!expect(frameNode() != nullptr))
        return false;
    auto* contents = UI_CreateAllianceContents::allocUI_CreateAllianceContents(popupHeight());
    placeInside(frameNode(), contents, kAnchorTop, {0, -static_cast<float>(titleBarHeight())});
    // The reference must be set before the two calls below, because both reach the pane through
    // it.
    contents_ = contents;
    resetTextFieldPosition();
    moveClippingRect(frameNode()->position());
    return true;
}

void UI_FullPopupCreateAlliance::resetTextFieldPosition() {
    callIf(contents_, &UI_CreateAllianceContents::resetTextFieldPosition);
}

void UI_FullPopupCreateAlliance::moveClippingRect(Point offset) {
    callIf(contents_, &UI_CreateAllianceContents::moveClippingRect, offset);
}
