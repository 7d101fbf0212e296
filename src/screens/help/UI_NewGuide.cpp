/*
 * Builds a dimmed full-window layer that shows either one guide chapter with scrolling text or the
 * list of all chapters. Both forms start from the same frame, add their own content to the box it
 * returns, and finish with the character and the close button. Chapter titles and list rows come
 * from one routine, which makes a plain sprite or a button according to its state. A row carries
 * its guide's number as its tag, and a tap passes that number to the scene-level function that
 * opens the chapter. The list depends on the global open flags, which are read once while the rows
 * are built.
 */
#include "screens/help/UI_NewGuide.h"

#include "core/Format.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "screens/competition/CompetitionDoor.h"
#include "screens/help/NewGuides.h"
#include "widgets/UI_Common.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"

namespace {

constexpr Color4B kDim{0, 0, 0, 200};
constexpr Color3B kTitleColour{255, 255, 0};
constexpr Color3B kLockedColour{136, 130, 119};
constexpr std::string_view kTable = "NewGuide";

// The box sits a little right of the middle, to leave room for the character at its lower left.
constexpr float kBoxShift = 40;
constexpr float kBoxRoom = 120;
constexpr float kTitleTop = 30;
constexpr float kTitleRoom = 90;
constexpr float kListButtonRight = 40;
constexpr float kListButtonWidth = 50;
constexpr float kTextLeft = 70;
constexpr float kTextRoom = 140;
constexpr float kTextBottom = 50;
constexpr float kTextBelowTitle = 40;
constexpr int kTextSize = 22;
constexpr int kRowTextSize = 24;
constexpr float kRowTextLeft = 30;
constexpr float kListBottom = 20;
constexpr float kListRoom = 80;
constexpr float kRowGap = 40;
constexpr float kListTop = 30;
constexpr Point kCharacter{40, 40};
constexpr Point kCharacterOnTablet{70, 70};
constexpr float kCloseOut = 30;

// The number is written into the key before the lookup: "kNewGuideTitle_%d" with guide 3 asks the
// table for "kNewGuideTitle_3".
std::string guideText(std::string_view format, int guide) {
    return getStringForIPhone_Table_DBFirst(formatText(format, guide), kTable);
}

// Relies on the guide numbers running without gaps from HallOfHeroes to Last. DragonLandAttack is
// accepted too, although the list leaves it out.
bool isGuide(int guide) {
    return guide >= NewGuideId::HallOfHeroes && guide <= NewGuideId::Last;
}

} // namespace

UI_NewGuide* UI_NewGuide::allocUI_NewGuide(int guide) {
    return makeInit(&UI_NewGuide::initUI_NewGuide, guide);
}

UI_NewGuide* UI_NewGuide::allocUI_NewGuideList() {
    return makeInit(&UI_NewGuide::initUI_NewGuideList);
}

// Must run before anything else is added, since it sets up the layer itself. The box is already
// attached to the layer when it is returned.
Node* UI_NewGuide::initFrame() {
    if (!initWithColor(kDim, TouchPriority::Guide))
        return nullptr;
    const Size window = windowSize();
    setContentSize(window);
    setTouchEnabled(true);
    Node* box = UI_Common::makeVerticalBox("box_gameguide", window.height - kBoxRoom, kMirrored);
    if (!box)
        return nullptr;
    return place(this, box, kAnchorCentre, {window.width / 2 + kBoxShift, window.height / 2});
}

// Called after the scroll area has been added, so the character and the button come later among
// the box's children. The close button's position lies 30 outside the box's upper right corner.
void UI_NewGuide::addCharacterAndClose(Node* box) {
    addSprite(box, "char_infoexplain.png", kAnchorBottomRight, gbIPad ? kCharacterOnTablet : kCharacter);
    UI_Common::addButton(box, "ui_varyPop_closeBtn", withScene(&hideNewGuideFromButton), kAnchorTopRight,
                         {widthOf(box) + kCloseOut, heightOf(box) + kCloseOut});
}

bool UI_NewGuide::initUI_NewGuide(int guide) {
    // A guide that does not exist would show nothing but its text keys.
    if (!isGuide(guide))
        return false;
    Node* box = initFrame();
    if (!box)
        return false;
    guide_ = guide;
    const float width = widthOf(box);
    const float height = heightOf(box);

    Node* title = addNewGuideTitle(guide, Title, width - kTitleRoom, box, kAnchorTopLeft, {0, height - kTitleTop});
    // If the title sprite could not be made, the list button and the text fall back on the height
    // where the title would have started.
    const float titleMiddle = title ? (topOf(title) + bottomOf(title)) / 2 : height - kTitleTop;
    // DragonLandAttack has no row in the list, so its page offers no way to the list either.
    if (guide != NewGuideId::DragonLandAttack)
        addCompetitionImageButton("btn_event_nowevent.png", 0, box, kAnchorRight,
                                  {width - kListButtonRight, titleMiddle}, kListButtonWidth,
                                  withGameScene(&showNewGuideList));

    // The text sits in a node as wide as the box, which lets the scroll area span the whole width
    // while the label keeps its left margin.
    Node* text = makeNode();
    ExLabelTTF* label = UI_Common::addLabel(text, guideText("kNewGuideDesc_%d", guide), kAnchorBottomLeft,
                                            {kTextLeft, 0}, {.size = kTextSize, .width = width - kTextRoom});
    text->setContentSize({width, label ? heightOf(label) : 0});
    // The text area lies between its fixed bottom and the title. With the title's lower edge at
    // 500 the top is 460 and the height 410; a box too low for that gets a height of zero, not a
    // negative one.
    const float top = (title ? bottomOf(title) : height - kTitleTop) - kTextBelowTitle;
    scroll_ = ExClippingScrollLayer::addList(box, text, {0, kTextBottom, width, std::max(top - kTextBottom, 0.0f)},
                                             TouchPriority::GuideList);
    addCharacterAndClose(box);
    return true;
}

bool UI_NewGuide::initUI_NewGuideList() {
    Node* box = initFrame();
    if (!box)
        return false;
    const float width = widthOf(box);
    const float height = heightOf(box);

    // Built from the bottom up: the locked guides first, so that from the top the open ones come first, each kind in
    // the order of the chapters.
    Node* rows = makeNode();
    float y = kListBottom;
    for (const bool open : {false, true}) {
        for (int guide = NewGuideId::Last; guide >= NewGuideId::HallOfHeroes; --guide) {
            // The flag can match only one of the two passes, so each guide is listed once. The
            // flags are indexed by guide number, so the array must reach up to Last.
            if (guide == NewGuideId::DragonLandAttack || g_bNewGuideOpen[guide] != open)
                continue;
            Node* row = addNewGuideTitle(guide, open ? Open : Locked, width - kListRoom, rows, kAnchorBottomLeft,
                                         {kTextLeft, y});
            // The next row starts above this one's full height, so rows of any height can be
            // stacked without overlapping.
            y += kRowGap + (row ? heightOf(row) : 0);
        }
    }
    rows->setContentSize({width, y});
    scroll_ = ExClippingScrollLayer::addList(
        box, rows, {0, kTextBottom, width, std::max(height - kListTop - kTextBottom, 0.0f)}, TouchPriority::GuideList);
    addCharacterAndClose(box);
    return true;
}

// The label is a child of the row and moves with it while scrolling. Null means that neither label
// nor row exists, so callers have to test the result before measuring it.
Node* UI_NewGuide::addNewGuideTitle(int guide, int state, float width, Node* parent, Point anchor, Point position) {
    Node* row = nullptr;
    Color3B colour = kTitleColour;
    if (state == Title) {
        row = addSprite(parent, "line_gameguidelist.png", anchor, position);
    } else {
        UI_Button* button = UI_Common::addButton(
            parent, "line_gameguidelist", {this, &UI_NewGuide::showNewGuideFromList}, anchor, position, {.tag = guide});
        // A locked chapter keeps its row and its name, but the button is disabled and the name
        // turns grey.
        if (button && state == Locked) {
            button->setEnabled(false);
            colour = kLockedColour;
        }
        row = button;
    }
    if (!row)
        return nullptr;
    UI_Common::addLabel(row, guideText("kNewGuideTitle_%d", guide), kAnchorLeft, {kRowTextLeft, heightOf(row) / 2},
                        {.size = kRowTextSize, .colour = colour, .width = width});
    return row;
}

// The member hides the free function of the same name, so the call below needs its leading :: to
// reach it. Without a scene the tap does nothing.
void UI_NewGuide::showNewGuideFromList(Node* sender) {
    const int guide = tagOf(sender);
    if (g_GameScene)
        ::showNewGuideFromList(guide);
}
