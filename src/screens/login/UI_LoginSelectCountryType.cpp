/*
 * Offers the country types as a strip of pictures, with a description and a button to confirm
 * below it. The panel opens with a random type already selected; a tap on a picture moves the
 * selection and rebuilds the description. The selected type is kept apart from the widgets, so
 * refresh can throw away the whole page and restore the choice. Confirming stores the type in the
 * country and sends it to the server.
 */
#include "screens/login/UI_LoginSelectCountryType.h"

#include "core/Random.h"
#include "core/Texts.h"
#include "model/OM_Country.h"
#include "scene/CallIf.h"
#include "scene/Requests.h"
#include "screens/login/LoginDoor.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/CommonColumns.h"
#include "widgets/UI_Common.h"

namespace {

constexpr Opacity kDim = 125;
constexpr float kMargin = 8;
// The strip of pictures hangs below the title ribbon, whose text sits in its upper part.
constexpr float kStripDrop = 42;
constexpr float kRibbonWidth = 602;
constexpr float kRibbonRise = 6;
constexpr float kRibbonTextDrop = 26;
constexpr int kFteCountryChosen = 9003;
constexpr Color3B kUnavailableColour{255, 127, 0};

struct Picture {
    std::string_view image;
    // Serves twice: as the anchor of the picture and, through its x of 0, 1 or 0.5, as the place
    // across the window.
    Point anchor;
};

// In the order of the types.
constexpr std::array<Picture, UI_LoginSelectCountryType::kOfferedTypes> kPictures{{
    {"ui_countryImg_champions", kAnchorBottomLeft},
    {"ui_countryImg_alchemists", kAnchorBottomRight},
    {"ui_countryImg_barbarians", kAnchorBottom},
}};

} // namespace

UI_LoginSelectCountryType* UI_LoginSelectCountryType::allocUI_LoginSelectCountryType() {
    return makeInit(&UI_LoginSelectCountryType::initUI_LoginSelectCountryType);
}

void UI_LoginSelectCountryType::initUI_LoginSelectCountryType() {
    initUI_LoginBase(kDim, TouchPriority::Dialog);
    UI_Common::loadCountryTypeUI();
    refresh();
    // The selection has to be set before resetDescLabel, which uses it as an index. During the
    // refresh above it is still -1, so the page is built without a description.
    resetDescLabelForInitRotate(nextRandom() % kOfferedTypes);
    resetDescLabel();
}

std::string UI_LoginSelectCountryType::getCountryTypeDesc(int type) {
    if (!isAvailable(type))
        return getStringForIPhone("tString_OpenNextSeason");
    return formatText("%s:\n%s", baseTable().getCountryTypeText(type, TextCol::Name),
                      baseTable().getCountryTypeText(type, TextCol::Description));
}

Color3B UI_LoginSelectCountryType::getCountryTypeDescColor(int type) {
    return isAvailable(type) ? kWhite : kUnavailableColour;
}

// --- The page ---

void UI_LoginSelectCountryType::refresh() {
    // The buttons and the description go too and are made anew below; only selectedType_ outlives
    // this.
    removeAllChildren();
    const Node* strip = addStrip();
    // The backdrop is too busy to read on.
    UI_Common::addBlackBoxWithWidth(this, {contentWidth(), bottomOf(strip)}, kDim, kAnchorBottomLeft, {});
    // The button is centred in the space under the strip: with the strip's bottom at 200 it sits
    // at 100. It takes the panel's own touch priority.
    chooseButton_ =
        UI_Common::addButton(this, ButtonImage::Small, {this, &UI_LoginSelectCountryType::selectorGoAhead},
                             kAnchorRight, {contentWidth() - kMargin, bottomOf(strip) / 2},
                             {.textKey = "tStringLogin_ButtonTextChoose", .tag = kNoTag, .priority = touchPriority()});
    // Stays disabled until resetDescLabel finds an available type.
    chooseButton_->setEnabled(false);
    addTitle();
    if (selectedType_ >= 0)
        resetDescLabel();
}

Node* UI_LoginSelectCountryType::addStrip() {
    const float width = contentWidth();
    Node* strip = makeNode();
    const auto addBar = [&](float y) {
        return place(strip, UI_Common::makeHorizonBox("ui_decor_bar.png", width), kAnchorBottomLeft, {0, y});
    };

    // The pictures stand on the top edge of the lower bar.
    const float floor = topOf(addBar(0));
    // The outer pictures stand against the edges of the window, the third in its middle.
    for (int type = 0; type < kOfferedTypes; ++type) {
        const Picture& picture = kPictures.at(type);
        pictures_.at(type) = UI_Common::addButton(
            strip, picture.image, {this, &UI_LoginSelectCountryType::selectorCountryType}, picture.anchor,
            {width * picture.anchor.x, floor}, {.tag = type, .priority = touchPriority()});
    }
    // The upper bar rests on the first picture, and its top gives the strip's height. With a floor
    // at 10 and a picture 200 high, the bar starts at 210.
    strip->setContentSize({width, topOf(addBar(topOf(pictures_.front())))});

    place(this, strip, kAnchorTop, {width / 2, contentHeight() - kStripDrop}, 1);
    UI_Common::addFillRect(this, strip->contentSize(), kBlack, kDim, strip->boundingBox().centre());
    return strip;
}

void UI_LoginSelectCountryType::addTitle() {
    const Point top{contentWidth() / 2, contentHeight() + kRibbonRise};
    Node* ribbon = place(this, UI_Common::makeHorizonBox("ui_mode_title", kRibbonWidth), kAnchorTop, top, 1);
    UI_Common::addTitleLabel(ribbon, getStringForIPhone("tStringLogin_ChooseYourCountryType"), kAnchorCentre,
                             {ribbon->contentWidth() / 2, ribbon->contentHeight() - kRibbonTextDrop});
}

// --- The selection ---

void UI_LoginSelectCountryType::resetDescLabelForInitRotate(int type) {
    // Marks the new picture but leaves the old one marked; the caller has to clear that, as
    // selectorCountryType does.
    selectedType_ = type;
    callIf(pictures_.at(type), &UI_Button::setSelected);
}

void UI_LoginSelectCountryType::resetDescLabel() {
    // Each selection gets a fresh label, so the old one goes first or the texts would overlap.
    if (description_)
        description_->removeFromParent();
    chooseButton_->setEnabled(isAvailable(selectedType_));
    description_ = UI_Common::addLabel(
        this, getCountryTypeDesc(selectedType_), kAnchorLeft, {kMargin, chooseButton_->position().y},
        {.colour = getCountryTypeDescColor(selectedType_), .width = leftOf(chooseButton_) - 2 * kMargin});
    callIf(pictures_.at(selectedType_), &UI_Button::setSelected);
}

void UI_LoginSelectCountryType::selectorCountryType(Node* sender) {
    const int type = tagOf(sender);
    if (!isAvailable(type))
        return;
    stopAllActions();
    const int previous = selectedType_;
    resetDescLabelForInitRotate(type);
    // Tapping the chosen picture again stops here, after it has been marked anew. Going on would
    // unmark that same picture as the previous one.
    if (type == previous)
        return;
    callIf(pictures_.at(previous), &UI_Button::setUnslected);
    resetDescLabel();
}

void UI_LoginSelectCountryType::selectorGoAhead() {
    // Logged before the checks, so it is sent even when no choice goes out.
    sendNewLog_FTE(kFteCountryChosen);
    if (selectedType_ < 0 || !g_Country)
        return;
    // The local country takes the type at once, without waiting for the server's answer.
    g_Country->countryType = selectedType_;
    send("country.type.c", MsgFlags::Busy, {Byte(selectedType_)});
}
