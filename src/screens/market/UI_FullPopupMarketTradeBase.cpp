/*
 * Builds the search conditions of a market popup, sends them to the server as a page request, and
 * rebuilds the scrolling list of offers when a page is shown. Three forms share this code:
 * resources, equipment with typed numbers, and the new equipment market with ranges picked from
 * lists. The popup sets itself up in a fixed order, because the header bar takes its height from
 * the list area and the list's boundary is cut from what is left. Picks and typed values land in
 * conditions_, ranges_ and the two fields, and requestPage reads them there at the moment of
 * sending. The answer comes back through showPage, which updates the page numbers and asks the
 * subclass for one row node per offer.
 */
#include "screens/market/UI_FullPopupMarketTradeBase.h"

#include "core/Format.h"
#include "core/Texts.h"
#include "model/OM_User.h"
#include "model/market/OM_ResourceMarketSetting.h"
#include "scene/CallIf.h"
#include "scene/Requests.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "screens/market/MarketRules.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"
#include "widgets/UI_Common.h"
#include "widgets/popups/UI_CustomDropDownView.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"
#include "widgets/tabs/UI_FullPopupTabBG.h"
#include "widgets/text/UI_TextField.h"
#include "widgets/text/UI_TextFieldBox.h"
#include "widgets/time/UI_RemainTime.h"

#include <algorithm>

namespace {

using Base = UI_FullPopupMarketTradeBase;

constexpr float kPageBarHeight = 60;
constexpr float kButtonGap = 10;
constexpr float kDropDownBottomMargin = 30;
constexpr float kConditionArrowWidth = 26;
constexpr float kNewBarHeight = 76;
constexpr float kBarInset = 4; // each bar of conditions stands this far in from either side of the list
constexpr int kCategories = 5;
constexpr int kGrades = 4;
// Upper bound of a typed equipment level. It also sets the first field's digits while no maximum
// is loaded, so 99 gives two digits.
constexpr int kTopLevel = 99;
constexpr int kStepDigits = 2;
// The new market keeps "all" as -1 in conditions_, but the request carries that condition as a
// byte, so requestPage swaps it for 255 just before sending.
constexpr int kAllForFilter = -1;
constexpr int kSentAsAll = 255;
// Stands in ranges_ for both level bounds when the chosen category has no levels. isSearchEnabled
// looks for exactly this value.
constexpr int kNoLevels = 9999;
constexpr int kResourceFirstScreenGuide = 20;
constexpr int kEquipmentFirstScreenGuide = 19;
constexpr Color3B kNoteGrey{201, 201, 201};

// A column number is at once the index into conditions_, columnTexts_ and columnButtons_ and the
// tag of the column's button, so changing the order changes all of these together.
enum Column { FirstColumn = 0, NumberColumn = 1, GradeColumn = 2, StepColumn = 3 };
// Each highest entry must directly follow its lowest one: the range code reaches it as the low
// index plus one.
enum RangeIndex { LowestLevel = 0, HighestLevel = 1, LowestStep = 2, HighestStep = 3 };

// Counts the characters of the printed number. Negative values count as 0 and so give 1.
int digitsOf(int value) {
    return static_cast<int>(std::to_string(std::max(value, 0)).size());
}

} // namespace

// Falls back to the smaller size while no user is loaded.
float UI_FullPopupMarketTradeBase::captionSize() {
    return g_User && g_User->isShortLanguageType() ? 16 : 14;
}

bool UI_FullPopupMarketTradeBase::initUI_FullPopupMarketTradeBase(int kind) {
    kind_ = kind;
    currentPage_ = 1;
    // Zero means the first entry of a column. Forms whose first entry stands for something else
    // overwrite it below, before the first search can read it.
    conditions_ = {};
    const bool newMarket = kind == EquipmentKind && isNewMarketForm();
    std::string title;
    if (kind == ResourceKind) {
        title = getStringForIPhone("tTitleTextMarketTradeEquipment");
    } else if (newMarket) {
        conditions_[FirstColumn] = kAllForFilter;
        conditions_[GradeColumn] = kAllForFilter;
        title = getStringForIPhone_DBFirst("tST_20151019_001");
    } else {
        // The first search asks for the grade that the grade button shows.
        conditions_[GradeColumn] = isOn(Setting::MarketGradeFilter) ? 2 : 0;
        title = getStringForIPhone_DBFirst("tTitleTextMarketTradeEquipment");
    }
    initUI_FullPopup(title);
    if (!frameNode())
        return false;

    // The ranges must be filled before the header is built, because the header prints them on its
    // buttons. Starting from -1 makes the reset below choose the widest range, and the step list's
    // top of -1 forces that list to be built.
    if (newMarket) {
        ranges_ = {-1, -1, -1, -1};
        stepListTop_ = -1;
        resetConditionWithEquipmentCategory(kAllForFilter, true);
    }
    // Both header builders read these texts, so they have to exist first.
    makeColumnTexts();

    Node* background = makeNode();
    UI_Common::addFullPopupListBG(background, popupHeight());
    placeInside(frameNode(), background, kAnchorTop, {0, -static_cast<float>(titleBarHeight())});
    listBackgroundSize_ = background->contentSize();
    listHeight_ = listBackgroundSize_.height;
    // The offer list is a child of the popup while the background hangs under the frame, so the
    // area is converted to the popup's coordinates once and kept.
    listRect_ = {toLocal(background->toWorld({})), listBackgroundSize_};
    listBottom_ = listRect_.y;

    // The first call only creates the hidden page bar. It must be placed on the background before
    // the header is built, since the header builders find the background as the page bar's parent
    // and do nothing without it.
    setPageButton(0, 0);
    place(background, pageBar_.get(), kAnchorBottom, {listBackgroundSize_.width / 2, 0});
    const LabelOptions noteStyle{.colour = kNoteGrey, .width = listBackgroundSize_.width, .align = Align::Centre};
    const Point middle{listBackgroundSize_.width / 2, listBackgroundSize_.height / 2 + 14};
    hintLabel_ = UI_Common::addLabel(background, getStringForIPhone("tWarningMsg_NoSearchingCondition"), kAnchorCentre,
                                     middle, noteStyle);
    emptyLabel_ = UI_Common::addLabel(background, getStringForIPhone("tWarningMsg_NoSearchingResult"), kAnchorCentre,
                                      middle, noteStyle);
    emptyLabel_->setVisible(false);

    if (newMarket)
        setPageHeaderForNewMarket({0, listBackgroundSize_.height});
    else
        setPageHeader({0, listBackgroundSize_.height});
    refreshNewMarketStatusNode(kind == EquipmentKind ? setting(Setting::NewMarket) : 0);
    // Comes after the header, which has by now taken its height off listHeight_. The empty list
    // made here is reused for later pages.
    setPage(true, 0);
    framePosition_ = frameNode()->position();
    startFirstScreenGuide(kind == ResourceKind ? kResourceFirstScreenGuide : kEquipmentFirstScreenGuide);
    return true;
}

// Fills the texts of the four columns. For setPageHeader their number also decides the control:
// two or more make a drop-down button, a single text makes a number field with that text as its
// placeholder, and none leaves the column out.
void UI_FullPopupMarketTradeBase::makeColumnTexts() {
    const OM_BaseTable& tables = baseTable();
    columnTexts_.assign(4, {});
    if (kind_ == ResourceKind) {
        resourceTypes_ = marketResourceTypes();
        for (const int type : resourceTypes_)
            columnTexts_[FirstColumn].push_back(tables.getResourceTypeText(type));
        columnTexts_[NumberColumn] = {getStringForIPhone("tStringQuantity_Market")};
        return;
    }
    if (isNewMarketForm()) {
        // "All" takes entry 0, so every category or grade sits one entry later than its number:
        // grade 2 is entry 3. The header adds this one and selectorConditionForNewMarket takes it
        // off again.
        columnTexts_[FirstColumn] = {getStringForIPhone("tStringAllForFilter")};
        columnTexts_[GradeColumn] = {getStringForIPhone("tStringAllForFilter")};
        for (int category = 0; category < kCategories; ++category)
            columnTexts_[FirstColumn].push_back(tables.getEquipmentCategoryText(category));
        for (int grade = 0; grade < kGrades; ++grade)
            columnTexts_[GradeColumn].push_back(tables.getEquipmentGradeText(grade));
        columnTexts_[NumberColumn] = {""};
        columnTexts_[StepColumn] = {""};
        return;
    }
    for (int category = 0; category < kCategories; ++category)
        columnTexts_[FirstColumn].push_back(tables.getEquipmentCategoryText(category));
    columnTexts_[NumberColumn] = {getStringForIPhone("tStringMaxLevel_Market")};
    // With the filter on, the list starts at grade 2, so entry 0 means grade 2. selectorCondition
    // adds the same 2 when an entry is picked, and both places must agree.
    for (int grade = isOn(Setting::MarketGradeFilter) ? 2 : 0; grade < kGrades; ++grade)
        columnTexts_[GradeColumn].push_back(tables.getEquipmentGradeText(grade));
    columnTexts_[StepColumn] = {getStringForIPhone("tStringIntensified_Market")};
}

// --- The condition bars ---

void UI_FullPopupMarketTradeBase::setPageHeader(Point topLeft) {
    Node* background = pageBar_ ? pageBar_->parent() : nullptr;
    if (!background)
        return;
    const Size bar = UI_FullPopupTabBG::addHeaderBar(background, listBackgroundSize_.width - 2 * kBarInset,
                                                     kAnchorTopLeft, topLeft + Point{kBarInset, 0});
    const float barEnd = topLeft.x + listBackgroundSize_.width - kBarInset;
    const float middle = topLeft.y - bar.height / 2;
    searchButton_ = UI_Common::addButton(background, "ui_Full_Btn_find", {this, &Base::selectorSearch}, kAnchorRight,
                                         {barEnd - 20, middle}, {.priority = kConditionPriority});
    // The fields share what the buttons leave of the bar, up to a button's width each.
    float x = topLeft.x + 20;
    const float buttonWidth = 200;
    int fields = 0;
    int buttons = 0;
    for (const std::vector<std::string>& texts : columnTexts_)
        (texts.size() >= 2 ? buttons : fields) += texts.empty() ? 0 : 1;
    // Buttons are given a flat 200 plus a gap each, and the fields split the rest. With two
    // buttons and two fields, 420 goes to the buttons; if 300 remains, each field gets 300 / 2 -
    // 10 = 140.
    const float room = (searchButton_ ? leftOf(searchButton_) : topLeft.x + listBackgroundSize_.width) - kButtonGap -
                       x - buttons * (buttonWidth + kButtonGap);
    const float fieldWidth = fields > 0 ? std::min(buttonWidth, room / fields - kButtonGap) : buttonWidth;
    for (int column = 0; column < std::ssize(columnTexts_); ++column) {
        const std::vector<std::string>& texts = columnTexts_[column];
        if (texts.empty())
            continue;
        if (texts.size() >= 2) {
            UI_Button* button =
                UI_Common::addButton(background, "ui_Full_inven_category_part", {this, &Base::selectorCategory},
                                     kAnchorLeft, {x, middle}, {.tag = column, .priority = kConditionPriority});
            button->setButtonText(texts.front(), 18, Size{widthOf(button) - kConditionArrowWidth, heightOf(button)});
            columnButtons_[column] = button;
            // The next control starts at the button's real edge, which may differ from the 200
            // assumed when the room was shared out.
            x = rightOf(button) + kButtonGap;
            continue;
        }
        const Size box{fieldWidth, 44};
        addNumberField(background, column, {x, middle}, box);
        x += box.width + kButtonGap;
    }
    // The offer list starts below the bar, so setPage must find the height already reduced.
    listHeight_ -= bar.height;
}

// Tells its two uses apart by whether the first field exists yet: the first call makes the
// quantity or level field, the next one the step field. The order of the columns therefore decides
// which field is which.
void UI_FullPopupMarketTradeBase::addNumberField(Node* bar, int column, Point position, Size box) {
    UI_TextFieldBox* input = UI_TextFieldBox::allocUI_TextFieldBox(box.width, "ui_market_inputBox");
    place(bar, input, kAnchorLeft, position, 1);
    const bool first = !firstField_;
    UI_TextField* field =
        UI_TextField::addOverBox(input, this, first || !firstField_ ? nullptr : firstField_->getUIView());
    const int digits = first ? digitsOf(firstMaximum_ > 0 ? firstMaximum_ : kTopLevel) : kStepDigits;
    field->setTextFieldWithNumber(0, UI_TextField::getTextFieldRect(input), digits, {this, &Base::changedTextField},
                                  {.showDefaultLabel = true});
    field->setInvokeOnHide(true);
    field->setPlaceHolder(columnTexts_[column].front());
    field->setTextFieldText("");
    field->setDefaultString(columnTexts_[column].front());
    field->showDefaultString(true);
    if (first) {
        // Stored before the bounds are loaded, because loadQuantityBounds also passes the new
        // limit to the field through this member.
        firstField_ = field;
        if (kind_ == ResourceKind) {
            loadQuantityBounds();
        } else {
            firstMinimum_ = 1;
            firstMaximum_ = kTopLevel;
        }
    } else {
        secondField_ = field;
        secondMinimum_ = 0;
        // The limit depends on the category, so selectorCondition computes it again when another
        // category is picked.
        secondMaximum_ = baseTable().getMaxIntensificationStep(std::max(conditions_[FirstColumn], 0));
    }
}

// Lays the controls out from left to right with a running x: category, level range, grade, step
// range. The choices carry their column as tag, while a range uses its column for the lowest
// button and column plus 10 for the highest: 1 and 11 for levels, 3 and 13 for steps.
void UI_FullPopupMarketTradeBase::setPageHeaderForNewMarket(Point topLeft) {
    Node* background = pageBar_ ? pageBar_->parent() : nullptr;
    if (!background)
        return;
    const Size bar = UI_Common::addHorizonStretchingBox(background, "ui_1Dpop_Topbar_2_market",
                                                        listBackgroundSize_.width - 2 * kBarInset, {}, kAnchorTopLeft,
                                                        topLeft + Point{kBarInset, 0});
    const float barEnd = topLeft.x + listBackgroundSize_.width - kBarInset;
    // If the bar's image reports no height, a fixed one stands in here and again where listHeight_
    // is reduced, so that the buttons and the list agree on where the bar ends.
    const float buttonBottom = topLeft.y - (bar.height > 0 ? bar.height : kNewBarHeight) + 6;
    const LabelOptions caption{.size = captionSize()};
    float x = topLeft.x + kBarInset + 8;

    const auto addChoice = [&](int column, std::string_view captionKey, const std::string& text) {
        UI_Button* button =
            UI_Common::addButton(background, "ui_Full_inven_category_part", {this, &Base::selectorCategoryForNewMarket},
                                 kAnchorBottomLeft, {x, buttonBottom}, {.tag = column, .priority = kConditionPriority});
        button->setButtonText(text, 18, Size{widthOf(button) - kConditionArrowWidth, heightOf(button)});
        columnButtons_[column] = button;
        UI_Common::addLabel(background, getStringForIPhone_DBFirst(captionKey), kAnchorBottom,
                            {(leftOf(button) + rightOf(button)) / 2, topOf(button) + 2}, caption);
        x = rightOf(button) + 12;
    };
    const auto addRange = [&](int lowTag, std::string_view captionKey, int lowIndex) {
        for (int side = 0; side < 2; ++side) {
            UI_Button* button = UI_Common::addButton(
                background, "ui_Full_inven_category_S_part", {this, &Base::selectorCategoryForNewMarket},
                kAnchorBottomLeft, {x, buttonBottom}, {.tag = lowTag + side * 10, .priority = kConditionPriority});
            rangeLabels_[lowIndex + side] =
                UI_Common::addLabel(button, formatText("%d", ranges_[lowIndex + side]), kAnchorCentre,
                                    {widthOf(button) / 2, heightOf(button) / 2}, {.size = 18});
            x = rightOf(button);
            if (side == 0) {
                Sprite* arrow = addScaledSprite(background, "ui_full_duplex_arrow.png", 0.8f, kAnchorLeft,
                                                {x + 4, buttonBottom + heightOf(button) / 2});
                UI_Common::addLabel(background, getStringForIPhone_DBFirst(captionKey), kAnchorBottom,
                                    {arrow ? (leftOf(arrow) + rightOf(arrow)) / 2 : x, topOf(button) + 2}, caption);
                x = (arrow ? rightOf(arrow) : x) + 4;
            }
        }
        x += 12;
    };
    // The stored condition starts at -1 for "all", so adding one gives its entry: -1 shows entry
    // 0.
    addChoice(FirstColumn, "tST_20151019_013", columnTexts_[FirstColumn][conditions_[FirstColumn] + 1]);
    addRange(1, "tST_20150706_006", LowestLevel);
    addChoice(GradeColumn, "tST_20150706_005", columnTexts_[GradeColumn][conditions_[GradeColumn] + 1]);
    addRange(3, "tST_20150706_007", LowestStep);
    searchButton_ = UI_Common::addButton(background, "ui_Full_Btn_find", {this, &Base::selectorSearch}, kAnchorRight,
                                         {barEnd - 6, topLeft.y - bar.height / 2}, {.priority = kConditionPriority});
    // Runs after the search button is made, because it also sets whether that button can be
    // pressed.
    showRangeLabels();
    listHeight_ -= bar.height > 0 ? bar.height : kNewBarHeight;
}

// Concerns only the new equipment form; the other two can search at any time. showRangeLabels uses
// it for the button, and requestPage asks again, so page turns are held to the same rule.
bool UI_FullPopupMarketTradeBase::isSearchEnabled() const {
    // A category without levels has nothing to search for: its bounds cannot travel as a byte.
    return !(kind_ == EquipmentKind && isNewMarketForm() &&
             (ranges_[LowestLevel] == kNoLevels || ranges_[HighestLevel] == kNoLevels));
}

// --- Drop-downs ---

void UI_FullPopupMarketTradeBase::openDropDown(Node* button, const std::vector<std::string>& texts, int tag) {
    // Has to come before the offers' touch is switched off below, since closing a list switches it
    // on again.
    closeDropDown();
    if (!button || texts.empty())
        return;
    const Point bottomLeft = toLocal(button->toWorld({}));
    const float frameBottom = toLocal(frameNode()->toWorld({})).y;
    // The list hangs down from the button's lower edge, so its height is limited to the space
    // above the frame's bottom, less a margin.
    const float room = bottomLeft.y - frameBottom - kDropDownBottomMargin;
    const bool newBar = kind_ == EquipmentKind && isNewMarketForm();
    auto* list = UI_CustomDropDownView::allocUI_CustomDropDownView(
        texts, {this, newBar ? &Base::selectorConditionForNewMarket : &Base::selectorCondition}, widthOf(button),
        {.tagBase = tag, .maxHeight = room});
    list->setTouchEnabled(true);
    dropDown_ = place(this, list, kAnchorTopLeft, bottomLeft, 3);
    list->moveClippingRect(framePosition_);
    // The offers under the list would take its taps.
    callIf(offerList_, &Layer::setTouchEnabled, false);
}

// Can be called with no list open. Giving the offers their touch back belongs here, as the
// counterpart to openDropDown.
void UI_FullPopupMarketTradeBase::closeDropDown() {
    if (dropDown_)
        dropDown_->removeFromParent();
    dropDown_ = nullptr;
    callIf(offerList_, &Layer::setTouchEnabled, true);
}

void UI_FullPopupMarketTradeBase::selectorCategory(Node* sender) {
    const int column = tagOf(sender);
    if (column < 0 || column >= std::ssize(columnTexts_))
        return;
    openDropDown(sender, columnTexts_[column], column);
}

void UI_FullPopupMarketTradeBase::selectorCategoryForNewMarket(Node* sender) {
    const int tag = tagOf(sender);
    // The last digit names the column, so 1 and 11 open the same level list. The whole tag is
    // handed on, because the callback needs the tens digit to know which end of the range was
    // picked.
    switch (tag % 10) {
    case FirstColumn:
    case GradeColumn: return openDropDown(sender, columnTexts_[tag], tag);
    case NumberColumn: return openDropDown(sender, levelTexts_, tag);
    case StepColumn: return openDropDown(sender, stepTexts_, tag);
    default: return;
    }
}

void UI_FullPopupMarketTradeBase::selectorCondition(Node* sender) {
    closeDropDown();
    const int tag = tagOf(sender);
    const int column = tag / UI_CustomDropDownView::kTagsPerBase;
    const int entry = tag % UI_CustomDropDownView::kTagsPerBase;
    if (column < 0 || column >= std::ssize(columnTexts_) || entry >= std::ssize(columnTexts_[column]))
        return;
    if (UI_Button* button = columnButtons_[column].get())
        button->setButtonText(columnTexts_[column][entry], 18,
                              Size{widthOf(button) - kConditionArrowWidth, heightOf(button)});
    conditions_[column] = entry;
    // Entry 0 is grade 2 while the filter is on, so the stored value is the grade itself and
    // requestPage can send it unchanged.
    if (column == GradeColumn && isOn(Setting::MarketGradeFilter))
        conditions_[column] += 2;
    if (column != FirstColumn)
        return;
    if (kind_ == ResourceKind) {
        loadQuantityBounds();
        return;
    }
    // A level typed for the former category is fitted to the new one. An empty field is left
    // alone, so that it goes on showing its placeholder.
    if (firstField_ && !firstField_->getInputString().empty())
        firstField_->setTextFieldText(
            formatText("%d", baseTable().getSearchEquipmentLevel(entry, firstField_->getInputValue())));
    // The limit is replaced first and a typed step is then lowered to it: a step of 12 becomes 10
    // if the new category ends at 10.
    secondMaximum_ = baseTable().getMaxIntensificationStep(entry);
    if (secondField_ && !secondField_->getInputString().empty() && secondField_->getInputValue() > secondMaximum_)
        secondField_->setTextFieldText(formatText("%d", secondMaximum_));
}

void UI_FullPopupMarketTradeBase::selectorConditionForNewMarket(Node* sender) {
    closeDropDown();
    const int tag = tagOf(sender);
    const int index = tag / UI_CustomDropDownView::kTagsPerBase;
    const int entry = tag % UI_CustomDropDownView::kTagsPerBase;
    if (index == FirstColumn || index == GradeColumn) {
        if (entry >= std::ssize(columnTexts_[index]))
            return;
        if (UI_Button* button = columnButtons_[index].get())
            button->setButtonText(columnTexts_[index][entry], 18,
                                  Size{widthOf(button) - kConditionArrowWidth, heightOf(button)});
        // Entry 0 is "all" and becomes -1; entry 3 becomes 2.
        conditions_[index] = entry - 1;
        if (index == FirstColumn)
            resetConditionWithEquipmentCategory(conditions_[index], false);
        return;
    }
    // For the highest level the index is 11: the tens digit marks the upper end and the last digit
    // the level column.
    const bool highest = index / 10 == 1;
    const bool levels = index % 10 == NumberColumn;
    const std::vector<std::string>& texts = levels ? levelTexts_ : stepTexts_;
    if (entry >= std::ssize(texts))
        return;
    const int value = std::atoi(texts[entry].c_str());
    const int low = levels ? LowestLevel : LowestStep;
    // An end can't be moved past the other one. With a range of 30 to 50, picking 20 as the
    // highest gives 30, and picking 60 as the lowest gives 50.
    if (highest)
        ranges_[low + 1] = std::max(value, ranges_[low]);
    else
        ranges_[low] = std::min(value, ranges_[low + 1]);
    showRangeLabels();
}

// Fits both ranges to a category and rebuilds the lists they are picked from. Values that are
// still valid for the new category are kept, so a change of category disturbs the player's choice
// as little as possible.
void UI_FullPopupMarketTradeBase::resetConditionWithEquipmentCategory(int category, bool first) {
    const OM_BaseTable& tables = baseTable();
    const int top = tables.getMaxIntensificationStep(category < 0 ? 255 : category);
    int& lowStep = ranges_[LowestStep];
    int& highStep = ranges_[HighestStep];
    // Handles both the unset -1 and a lower limit. With a top of 10, -1 and -1 become 0 and 10; if
    // the top then falls to 5, a range of 7 to 10 becomes 5 to 5.
    if (lowStep < 0)
        lowStep = 0;
    if (highStep < 0 || highStep > top)
        highStep = top;
    if (lowStep > top)
        lowStep = top;
    if (highStep < lowStep)
        highStep = lowStep;
    // The step texts depend on nothing but the top, so they are rebuilt only when it changes.
    if (top != stepListTop_) {
        stepTexts_.clear();
        for (int step = 0; step <= top; ++step)
            stepTexts_.push_back(formatText("%d", step));
        stepListTop_ = top;
    }

    levelTexts_.clear();
    std::vector<int> levels;
    for (const Row row : tables.getBaseEquipmentLevelAry(category)) {
        levels.push_back(row.getUnsignedByte(1));
        levelTexts_.push_back(formatText("%d", levels.back()));
    }
    int& low = ranges_[LowestLevel];
    int& high = ranges_[HighestLevel];
    // A level that the category lacks falls back to the first row for the low end and to the last
    // row for the high end. With levels 1, 10 and 20, a range of 15 to 20 becomes 1 to 20. Since
    // 9999 is not found among such levels either, a range left by an empty category recovers here.
    if (std::ranges::find(levels, low) == levels.end())
        low = levels.empty() ? kNoLevels : levels.front();
    if (std::ranges::find(levels, high) == levels.end())
        high = levels.empty() ? kNoLevels : levels.back();
    if (high < low)
        high = low;
    // On the first call the labels don't exist yet; the header shows the values itself when it is
    // built.
    if (!first)
        showRangeLabels();
}

// Brings the labels and the search button in line with ranges_, so it has to follow every change
// to a range.
void UI_FullPopupMarketTradeBase::showRangeLabels() {
    for (int index = 0; index < 4; ++index)
        if (ExLabelTTF* label = rangeLabels_[index].get())
            label->setText(formatText("%d", ranges_[index]));
    if (searchButton_)
        searchButton_->setEnabled(isSearchEnabled());
}

void UI_FullPopupMarketTradeBase::onTouchEnded(const Touch& touch) {
    // Hidden rather than removed: the touch may be the one that picks an entry.
    callIf(dropDown_, &Node::setVisible, false);
    UI_FullPopup::onTouchEnded(touch);
}

// --- The number fields ---

void UI_FullPopupMarketTradeBase::loadQuantityBounds() {
    const int entry = conditions_[FirstColumn];
    const int type = entry >= 0 && entry < std::ssize(resourceTypes_) ? resourceTypes_[entry] : -1;
    const OM_ResourceMarketSetting* row = g_pResourceMarketSettingHeader && type != -1
                                              ? g_pResourceMarketSettingHeader->getResourceMarketSetting(type)
                                              : nullptr;
    firstMinimum_ = row ? row->searchQuantityMin() : setting(Setting::MarketQuantityMin);
    firstMaximum_ = row ? row->searchQuantityMax() : setting(Setting::MarketQuantityMax);
    if (firstField_)
        firstField_->setTextFieldMaxInputLength(firstMaximum_);
}

// Corrects a typed number once the keyboard is gone. A sender that isn't a text field is replaced
// by the current target field, and anything but this popup's two fields is ignored.
void UI_FullPopupMarketTradeBase::changedTextField(Node* sender) {
    auto* field = dynamic_cast<UI_TextField*>(sender);
    if (!field)
        field = g_uiTextFieldTarget.get();
    if (!field || (field != firstField_.get() && field != secondField_.get()))
        return;
    if (field->getInputString().empty())
        return;
    int value = field->getInputValue();
    // Correcting during typing would get in the way: with a minimum of 100, the first digit of 150
    // would at once turn into 100.
    if (!field->isKeyboardHidden())
        return;
    if (field == firstField_.get()) {
        // std::clamp needs its upper bound to be no less than its lower one, so the maximum is
        // raised to the minimum if it lies below. An equipment level is left to the table, which
        // finds the one to search for in the category.
        value = kind_ == ResourceKind
                    ? std::clamp(value, firstMinimum_, std::max(firstMaximum_, firstMinimum_))
                    : baseTable().getSearchEquipmentLevel(std::max(conditions_[FirstColumn], 0), value);
        lastFirstValue_ = value;
    } else {
        value = std::clamp(value, 0, std::max(secondMaximum_, 0));
        lastSecondValue_ = value;
    }
    field->setTextFieldText(formatText("%d", value));
}

// Closes the keypad before reading. An emptied field yields the last value used, which is 1 until
// one is entered.
int UI_FullPopupMarketTradeBase::getValueArg1() {
    if (!firstField_)
        return 1;
    firstField_->hideKeyPad();
    if (!firstField_->getInputString().empty())
        lastFirstValue_ = firstField_->getInputValue();
    return lastFirstValue_;
}

// Works like getValueArg1 for the step, except that the last value starts at 0.
int UI_FullPopupMarketTradeBase::getValueArg2() {
    if (!secondField_)
        return 1;
    secondField_->hideKeyPad();
    if (!secondField_->getInputString().empty())
        lastSecondValue_ = secondField_->getInputValue();
    return lastSecondValue_;
}

// --- Requests and pages ---

void UI_FullPopupMarketTradeBase::requestPage(int page) {
    if (kind_ == ResourceKind) {
        const int entry = conditions_[FirstColumn];
        if (entry < 0 || entry >= std::ssize(resourceTypes_))
            return;
        const int quantity = std::max(getValueArg1(), firstMinimum_);
        // The number really searched for goes back into the field, which also fills a field that
        // was left empty.
        if (firstField_)
            firstField_->setTextFieldText(formatText("%d", quantity));
        lastFirstValue_ = quantity;
        sendForCity(
            "market.info.res", MsgFlags::Busy,
            {Byte(resourceTypes_[entry]), Int(quantity), Int(setting(Setting::ResourceMarketPageSize)), Int(page)});
        return;
    }
    if (isNewMarketForm()) {
        if (!isSearchEnabled())
            return;
        const auto asByte = [](int value) { return value == kAllForFilter ? kSentAsAll : value; };
        // The request has one integer for three bounds: highest level, lowest step and highest
        // step, with two decimal digits for each step. A highest level of 45 with steps 3 to 10 is
        // sent as 450310, so steps must stay below 100.
        sendForCity("market.info.equip", MsgFlags::Busy,
                    {Byte(asByte(conditions_[FirstColumn])), Byte(ranges_[LowestLevel]),
                     Byte(asByte(conditions_[GradeColumn])),
                     Int(ranges_[HighestLevel] * 10'000 + ranges_[LowestStep] * 100 + ranges_[HighestStep]),
                     Int(setting(Setting::EquipmentMarketPageSize)), Int(page)});
        return;
    }
    const int category = std::max(conditions_[FirstColumn], 0);
    // The typed level is fitted to the category again here, because the category may have changed
    // while the field was empty.
    const int level = baseTable().getSearchEquipmentLevel(category, getValueArg1());
    const int step = std::clamp(getValueArg2(), 0, std::max(secondMaximum_, 0));
    if (firstField_)
        firstField_->setTextFieldText(formatText("%d", level));
    if (secondField_)
        secondField_->setTextFieldText(formatText("%d", step));
    lastFirstValue_ = level;
    lastSecondValue_ = step;
    sendForCity("market.info.equip", MsgFlags::Busy,
                {Byte(category), Byte(level), Byte(conditions_[GradeColumn]), Int(step),
                 Int(setting(Setting::EquipmentMarketPageSize)), Int(page)});
}

void UI_FullPopupMarketTradeBase::selectorSearch() {
    closeDropDown();
    // A new search starts at page 1, as the new result may have fewer pages than the one on show.
    requestPage(1);
}

// Tag 1 turns forward and tag 0 back. Before the first result lastPage_ is 0 and currentPage_ is
// 1, so neither sends anything.
void UI_FullPopupMarketTradeBase::selectorPage(Node* sender) {
    closeDropDown();
    const int tag = tagOf(sender);
    if (tag == 1 && currentPage_ < lastPage_)
        requestPage(currentPage_ + 1);
    else if (tag == 0 && currentPage_ > 1)
        requestPage(currentPage_ - 1);
}

// Creates the bar on its first call and leaves it hidden; later calls write the numbers and show
// it. A current page of 0 keeps the stored page and blanks the label.
void UI_FullPopupMarketTradeBase::setPageButton(int current, int last) {
    currentPage_ = current > 0 ? current : currentPage_;
    lastPage_ = last;
    if (!pageBar_) {
        Node* bar = makeNode({listBackgroundSize_.width, kPageBarHeight});
        UI_Common::addBlackBoxWithWidth(bar, bar->contentSize(), 100, kAnchorBottomLeft, {});
        const Point centre{listBackgroundSize_.width / 2, kPageBarHeight / 2};
        Sprite* plate = addSprite(bar, "ui_Full_inven_page.png", kAnchorCentre, centre, 1);
        pageLabel_ = UI_Common::addLabel(bar, "", kAnchorCentre, centre);
        UI_Button* previous =
            UI_Common::addButton(bar, "ui_Full_inven_page_btn", {this, &Base::selectorPage}, kAnchorRight,
                                 {leftOf(plate) - kButtonGap, centre.y}, {.tag = 0, .priority = kConditionPriority});
        previous->setFlipX(true);
        UI_Common::addButton(bar, "ui_Full_inven_page_btn", {this, &Base::selectorPage}, kAnchorLeft,
                             {rightOf(plate) + kButtonGap, centre.y}, {.tag = 1, .priority = kConditionPriority});
        pageBar_ = bar;
        bar->setVisible(false);
        return;
    }
    if (pageLabel_)
        pageLabel_->setText(current == 0 ? std::string() : formatText("%d / %d", current, last));
    pageBar_->setVisible(true);
}

// Fills the list from the bottom up. Without offers the loop doesn't run and the list stays empty.
void UI_FullPopupMarketTradeBase::setPage(bool create, int rows) {
    // The rows' band is centred in the frame, so that the offers stand in its middle.
    const float band = listRect_.x + (listBackgroundSize_.width - 2 * kRowCentre) / 2;
    // The area starts 10 above the page bar and ends 6 below the header. A listHeight_ of 500
    // leaves 500 - 16 - 60 = 424, reaching from 70 to 494 above the list's bottom.
    const Rect clip{band, listRect_.y + 10 + kPageBarHeight, listBackgroundSize_.width,
                    listHeight_ - 16 - kPageBarHeight};
    if (create || !offerList_) {
        offerList_ = place(this, ExClippingScrollLayer::allocExClippingScrollLayer(), kAnchorBottomLeft, {}, 1);
        offerList_->setMenuScrollMode(true);
        // The boundary is set only when the list is created; later pages keep it and just exchange
        // the rows.
        offerList_->setBoundaryRect(clip);
        offerList_->followBoundary();
        offerList_->moveClippingRect(framePosition_);
    } else {
        offerList_->removeAllChildren();
    }
    float y = 0;
    // The y axis points up, so the last offer is placed first, at 0, and told that it is the
    // bottom row. Three rows of 100 stand at 0, 100 and 200 with offer 0 on top, and y ends as the
    // full height of 300.
    for (int index = rows - 1; index >= 0; --index) {
        Node* row = makeRow(index, index == rows - 1);
        place(offerList_.get(), row, kAnchorBottom, {kRowCentre, y});
        y += heightOf(row);
    }
    offerList_->setContentSize({clip.width, y});
    // Lines the top of the rows up with the top of the visible area. With 424 visible from 70 and
    // 300 of rows, the list goes to 194 and ends at 494; longer lists start below the area and are
    // scrolled up.
    offerList_->setPosition({clip.x, clip.height - y + clip.y});
    offerList_->fixPosition();
    offerList_->clipToBoundary();
}

// Puts a search result on screen. The page bar is hidden first and comes back through
// setPageButton only if there are offers, so an empty result shows its note without page numbers
// and leaves the stored page numbers as they were.
void UI_FullPopupMarketTradeBase::showPage(bool hasOffers, int current, int last) {
    if (hintLabel_)
        hintLabel_->setVisible(false);
    if (pageBar_)
        pageBar_->setVisible(false);
    if (emptyLabel_)
        emptyLabel_->setVisible(!hasOffers);
    if (hasOffers)
        setPageButton(current, last);
    setPage(false, hasOffers ? offerCount() : 0);
}

void UI_FullPopupMarketTradeBase::moveClippingRect(Point offset) {
    // Kept because a drop-down opened later has to start with the same offset.
    framePosition_ = offset;
    callIf(offerList_, &ExClippingScrollLayer::moveClippingRect, offset);
    callIf(firstField_, &UI_TextField::resetTextFieldPosition);
    callIf(secondField_, &UI_TextField::resetTextFieldPosition);
}

void UI_FullPopupMarketTradeBase::onCleanUp() {
    // The ticker stops before anything is taken down, so that no tick works on a popup that is
    // closing.
    statusTicker_.stop();
    closeDropDown();
    UI_FullPopup::onCleanUp();
}

ExClippingScrollLayer* UI_FullPopupMarketTradeBase::offerList() const {
    return offerList_.get();
}
