/*
 * Draws a title, a line about one building and a column of path styles, each on a node of its own
 * so that it can be replaced or hidden alone. The chosen style is not kept here but in the global
 * g_nPathBuildingType: a tap writes it, and the marker's place is worked out from it. setTitleText
 * switches between the modes and shows the path column only while paths are edited. Prices are
 * read once, when the buttons are built; only their colour follows the city's gold.
 */
#include "screens/city/menus/UI_Redesign.h"

#include "core/Format.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "engine/Engine.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "screens/buildings/BuildingsDoor.h"
#include "screens/shared/citymap/OM_Building.h"
#include "tables/FieldTexts.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/BuildingColumns.h"
#include "widgets/UI_Common.h"

#include <algorithm>

namespace {

constexpr std::array kPathTypes{BuildingType::Path1, BuildingType::Path2, BuildingType::Path3};
constexpr float kTitleBoxWidth = 504;
// The title sits this far below the top of its box.
constexpr float kTitleDrop = 26;

// A line of text on a sign at the foot of the window.
void addSign(Node* parent, std::string_view text) {
    Node* label = makeLabel(text);
    // The sign is 40 wider than its text, which is centred, so a label of 100 gets a sign of 140
    // with 20 free on either side.
    Node* sign = UI_Common::makeHorizonBox("ui_sign_back", widthOf(label) + 40, kMirrored);
    placeInside(sign, label, kAnchorCentre, {}, 1);
    placeInside(parent, sign, kAnchorBottom, {0, 8});
}

} // namespace

UI_Redesign* UI_Redesign::allocUI_Redesign(MenuHandler done) {
    return makeInit(&UI_Redesign::initUI_Redesign, std::move(done));
}

void UI_Redesign::initUI_Redesign(MenuHandler done) {
    setContentSize(windowSize());
    titleBox_ =
        placeInside(this, UI_Common::makeHorizonBox("ui_mode_title", kTitleBoxWidth, kMirrored), kAnchorTop, {0, 2});
    const Node* home = UI_Common::addButton(this, "ui_btn_main_home", std::move(done), kAnchorBottomRight,
                                            {contentWidth(), 0}, {.tag = kNoTag});
    description_ = place(this, makeNode(contentSize()), kAnchorBottomLeft, {}, 1);

    pathNode_ = place(this, makeNode(contentSize()), kAnchorBottomLeft, {}, 1);
    pathNode_->setVisible(false);
    // The styles stack upwards from 12 above the home button, each starting where the one before
    // ends.
    float y = topOf(home) + 12;
    for (int index = 0; index < std::ssize(styles_); ++index) {
        addPathStyle(index, y);
        y = topOf(styles_[index].button);
    }
    // The marker has the same anchor as the style buttons, so copying a button's position lines
    // the two up. It must come after the buttons, because markSelectedStyle reads their positions.
    selectedMarker_ = addSprite(pathNode_, "ui_btn_pathtype_on.png", kAnchorBottomRight, {}, 2);
    markSelectedStyle();
    addSign(pathNode_, getStringForIPhone("tStringEditPathsModeGuide"));
    refreshEditPathCostLabelColor();
}

void UI_Redesign::addPathStyle(int index, float y) {
    constexpr float kCostLine = 19;
    PathStyle& style = styles_[index];
    Node* button = UI_Common::addButton(pathNode_, "ui_btn_pathtype_back", {this, &UI_Redesign::selectorPathType},
                                        kAnchorBottomRight, {contentWidth(), y}, {.tag = index});
    style.button = button;
    // Frame names count from 1, so index 0 takes ui_btn_pathtype_1.png.
    placeInside(button, Sprite::fromFrame(formatText("ui_btn_pathtype_%d.png", index + 1)), kAnchorCentre, {0, 13});
    UI_Common::addResourceIcon(button, Resource::Gold, kAnchorCentre, {20, kCostLine}, 0.4f);
    // Without the table the style keeps cost 0 and no label, and refreshEditPathCostLabelColor
    // passes over it.
    if (!g_BaseTable)
        return;
    style.cost = baseTable().getConstructionRecord(getPathType(index)).getInt(BuildingLevelCol::Gold);
    style.costLabel = UI_Common::addNumberWithValue(button, style.cost, kAnchorRight, {widthOf(button) - 8, kCostLine});
}

int UI_Redesign::getPathType(int index) {
    // An index outside 0 to 2 gives 0 instead of reading past the array.
    return index >= 0 && index < std::ssize(kPathTypes) ? static_cast<int>(kPathTypes[index]) : 0;
}

int UI_Redesign::getSelectedIndex() {
    const auto found = std::ranges::find(kPathTypes, static_cast<BuildingType>(g_nPathBuildingType));
    // A global that holds none of the three path types counts as the first style; the global
    // itself is left as it is.
    return found == kPathTypes.end() ? 0 : static_cast<int>(found - kPathTypes.begin());
}

void UI_Redesign::selectorPathType(Node* sender) {
    g_nPathBuildingType = getPathType(tagOf(sender));
    markSelectedStyle();
}

void UI_Redesign::markSelectedStyle() {
    if (selectedMarker_)
        selectedMarker_->setPosition(styles_[getSelectedIndex()].button->position());
}

void UI_Redesign::setTitleText(GameStatus mode, int constructionPage) {
    const bool editingPaths = mode == GameStatus::EditingPaths;
    pathNode_->setVisible(editingPaths);
    std::string text;
    if (editingPaths) {
        text = getStringForIPhone("tTitleTextEditPath");
        // The type is a global that can change while the column is hidden, so the marker is placed
        // afresh on each entry to the mode.
        markSelectedStyle();
    } else if (mode == GameStatus::MovingBuildings) {
        text = getStringForIPhone("tTitleTextRedesing");
    } else {
        text = constructionTitleText(constructionPage);
    }
    removeChild(title_);
    // The box is anchored at its top, so its position is its upper edge and the drop is measured
    // from there.
    title_ = UI_Common::addTitleLabel(this, text, kAnchorCentre, titleBox_->position() - Point{0, kTitleDrop});
}

void UI_Redesign::setBuildingDescUI(OM_Building* building) {
    // Cleared before the check, so a null building, or one without a record, leaves no old text
    // behind.
    description_->removeAllChildren();
    if (const OM_BuildingOfCity* record = building ? building->getBuildingOfCity() : nullptr)
        addSign(description_, formatText("Lv.%d %s", record->level, getBuildingTypeText(record->type)));
}

void UI_Redesign::refreshEditPathCostLabelColor() {
    const OM_City* city = currentCity();
    if (!city)
        return;
    const int gold = city->getResourceQty(Resource::Gold);
    // Red means too dear: a cost of 500 is red with 499 gold and white with 500. A cost of 0 is
    // always white.
    for (const PathStyle& style : styles_)
        if (style.costLabel)
            style.costLabel->setColor(style.cost != 0 && style.cost > gold ? kRed : kWhite);
}
