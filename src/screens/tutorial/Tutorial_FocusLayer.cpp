/*
 * Turns a focus request into an arrow on the screen and leaves the target's place, size and anchor
 * where later script commands can find them. The short showFocus and showAFocus forms clear or
 * store the tap callback, then meet in the long showFocus, which works out the point and passes it
 * to startFocusAnimation. That writes the script header's focus point and adds either a tap arrow
 * that runs once or a plain arrow that swings and blinks. The recommended quest's label lives in
 * the same layer, and while guidePane_ refers to it, it fades together with the plain arrow.
 */
#include "screens/tutorial/Tutorial_FocusLayer.h"

#include "core/Format.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "core/UiScale.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/quests/OM_Quest.h"
#include "model/quests/OM_ScriptInterpreter.h"
#include "scene/Script.h"
#include "screens/hud/HudDoor.h"
#include "screens/shared/citymap/OM_Building.h"
#include "screens/tutorial/TutorialDoor.h"
#include "widgets/UI_Common.h"
#include "widgets/actions/FadeActions.h"
#include "widgets/layers/ExNode_ForClip.h"

#include <array>
#include <utility>

namespace {

constexpr std::string_view kPlainArrow = "ui_tutorial_arrow_right.png";
constexpr std::string_view kTapArrow = "ui_tutorial_arrow_blue.png";

constexpr float kArrowFade = 0.5f;
constexpr float kTapPause = 0.1f;
constexpr float kTapStroke = 0.2f;
constexpr float kSwingPause = 0.1f;
constexpr float kSwingStroke = 1.0f;

// How far the arrow swings, in shares of its length.
constexpr float kTapSwing = 1.0f / 4;
// For an arrow 90 long, the plain swing is 30 and the tap swing 22.5.
constexpr float kPlainSwing = 1.0f / 3;

// A building on the map is framed a little above its foot; on a narrow window its frame is smaller.
constexpr float kBuildingRaise = 20;
// The comparison is strict, so a window exactly 840 wide still gets the narrow frame.
constexpr float kWideWindow = 840;
constexpr Size kBuildingFrameWide{84, 74};
constexpr Size kBuildingFrameNarrow{74, 64};

// The value of g_nQuestGuide for which the label is built without a help button.
constexpr int kNoQuestHelpGuide = 2;
constexpr float kGuideLabelSize = 20;
constexpr float kGuideMargin = 40;

// These replace the caller's angle: at 270 the arrow stands on the larger y side of a main-menu
// button, at 180 on the smaller x side of a sub-menu item.
constexpr int kMainMenuAngle = 270;
constexpr int kSubMenuAngle = 180;

// The numbers follow no rule that could be computed from the code (F49 is 11, F48 is 13) and have
// gaps at 6, 37 and 39, so each pair has to be listed.
struct FocusCode {
    std::string_view code;
    int number;
};

// The codes that the scripts write, and the element numbers that the scene's focus getters answer for.
constexpr std::array kFocusCodes{
    FocusCode{"F16", 1},  FocusCode{"F17", 2},  FocusCode{"F18", 3},  FocusCode{"F19", 4},  FocusCode{"F20", 5},
    FocusCode{"F32", 7},  FocusCode{"F44", 8},  FocusCode{"F45", 9},  FocusCode{"F47", 10}, FocusCode{"F49", 11},
    FocusCode{"F50", 12}, FocusCode{"F48", 13}, FocusCode{"F22", 14}, FocusCode{"F52", 15}, FocusCode{"F53", 16},
    FocusCode{"F54", 17}, FocusCode{"F27", 18}, FocusCode{"F29", 19}, FocusCode{"F56", 20}, FocusCode{"F55", 21},
    FocusCode{"F28", 22}, FocusCode{"F33", 23}, FocusCode{"F34", 24}, FocusCode{"F57", 25}, FocusCode{"F35", 26},
    FocusCode{"F36", 27}, FocusCode{"F37", 28}, FocusCode{"F38", 29}, FocusCode{"F39", 30}, FocusCode{"F40", 31},
    FocusCode{"F41", 32}, FocusCode{"F42", 33}, FocusCode{"F25", 34}, FocusCode{"F58", 35}, FocusCode{"F59", 36},
    FocusCode{"F26", 38}, FocusCode{"F23", 40}, FocusCode{"F60", 41}, FocusCode{"F61", 42}, FocusCode{"F62", 43},
    FocusCode{"F63", 44}, FocusCode{"F64", 45}, FocusCode{"F65", 46}, FocusCode{"F66", 47}, FocusCode{"F67", 48},
    FocusCode{"F68", 49}, FocusCode{"F69", 50}, FocusCode{"F70", 51}, FocusCode{"F71", 52}, FocusCode{"F74", 53},
    FocusCode{"F75", 54}, FocusCode{"F76", 55}, FocusCode{"F77", 56}, FocusCode{"F78", 57}, FocusCode{"F24", 58},
    FocusCode{"F79", 59}, FocusCode{"F80", 60}, FocusCode{"F81", 61}, FocusCode{"F82", 62},
};

// Where the arrow stands beside the point, and which way it swings away from it, for an arrow of that length.
std::pair<Point, Point> arrowPlace(Point point, int angle, float length, float swing) {
    // The arrow is placed by its centre, so half a length of offset makes its end touch the point.
    // With point (100, 50), angle 180, length 60 and swing 20, it stands at (70, 50) and swings by
    // (-20, 0). An angle other than 90, 180 or 270 puts it on the larger x side.
    switch (angle) {
    case 180: return {{point.x - length / 2, point.y}, {-swing, 0}};
    case 270: return {{point.x, point.y + length / 2}, {0, swing}};
    case 90: return {{point.x, point.y - length / 2}, {0, -swing}};
    default: return {{point.x + length / 2, point.y}, {swing, 0}};
    }
}

} // namespace

Tutorial_FocusLayer* Tutorial_FocusLayer::create() {
    return make<Tutorial_FocusLayer>();
}

int Tutorial_FocusLayer::getFocusNumber(std::string_view code) {
    for (const FocusCode& entry : kFocusCodes)
        if (entry.code == code)
            return entry.number;
    return -1;
}

// --- Focus requests ---

void Tutorial_FocusLayer::showFocus(int kind, bool tap, int angle, int target, const std::string& code) {
    // A callback left by an earlier request that never got its arrow must not fire for this one.
    // With none set, a tap arrow clears the layer when it is done.
    tapped_ = {};
    showFocus(kind, angle, target, &code, tap, true);
}

void Tutorial_FocusLayer::showAFocus(int kind, int target, NodeCallback tapped) {
    // Stored before the call, because startFocusAnimation takes it out again during that same
    // call.
    tapped_ = std::move(tapped);
    showFocus(kind, 0, target, nullptr, true, false);
}

void Tutorial_FocusLayer::showAFocus(int kind, const std::string& code, NodeCallback tapped) {
    tapped_ = std::move(tapped);
    showFocus(kind, 0, 0, &code, true, false);
}

void Tutorial_FocusLayer::showFocus(int kind, int angle, int target, const std::string* code, bool tap, bool advance) {
    // The neutral values come first, so that a kind that sets nothing does not inherit the
    // previous target's. A zero size and anchor type -1 are what Tutorial_Text::showMenu takes as
    // leave to use its own arguments.
    setTutorialFocusType(kind);
    setFocusMenuSize({});
    setFocusMenuAnchorType(-1);
    setFocusMenuBuildingType(-1);
    // The fallback point: an unknown kind, no current city or a building without a display still
    // gets an arrow, in the middle of the layer, and the script can go on.
    Point point = contentSize().at(kAnchorCentre);

    switch (kind) {
    case MainMenu:
    case SubMenu: {
        const bool main = kind == MainMenu;
        point = main ? getFocusMainMenuPosition(target) : getFocusSubMenuPosition(target);
        angle = main ? kMainMenuAngle : kSubMenuAngle;
        setFocusMenuAnchorType(getFocusMenuUIAnchorType(angle));
        setFocusMenuSize(main ? getFocusMainMenuSize(target) : getFocusSubMenuSize(target));
        break;
    }
    case Building: {
        const OM_City* city = g_Country ? currentCity() : nullptr;
        if (!city)
            break;
        // A missing building returns before any arrow is shown and before the script is advanced,
        // unlike a missing display below, which only falls back to the centre.
        const OM_BuildingOfCity* building = city->getBuilding(target);
        if (!building)
            return failForMissingBuilding();
        OM_Building* display = building->display.get();
        if (!display)
            break;
        point = display->getBuildingPositionWindowSpace(false);
        point.y += kBuildingRaise * uiScale();
        setFocusMenuBuildingType(static_cast<int>(display->getBuildingType()));
        // A building is no button: its picture would blink, and go from the map when the blink is cleared.
        g_uiFocusBtnForNewTutorial.reset();
        // At a UI scale of 2, a window 1024 wide gives a frame of 168 by 148.
        const Size frame = windowSize().width > kWideWindow ? kBuildingFrameWide : kBuildingFrameNarrow;
        setFocusMenuSize({frame.width * uiScale(), frame.height * uiScale()});
        break;
    }
    case Element: {
        // A null code is looked up as an empty one, which the table does not hold, so the number
        // becomes -1.
        const int number = getFocusNumber(code ? *code : std::string_view());
        // The rotation is needed first: the position depends on it, and it also replaces the
        // caller's angle and selects the anchor.
        const int rotation = getFocusMenuUIRotation(number);
        point = getFocusMenuUIPosition(number, rotation);
        const Size size = getFocusMenuUISize(number);
        // In a new tutorial a zero size takes the exception path, with no arrow and no advance
        // from here. Elsewhere the focus is shown even with a zero size.
        if (g_bNewTutorial && size.isZero())
            return exceptionTuto();
        setFocusMenuAnchorType(getFocusMenuUIAnchorType(rotation));
        setFocusMenuSize(size);
        angle = rotation;
        break;
    }
    default: break;
    }

    // Must come before the advance: the next command may be the one that reads the focus point and
    // size set here.
    startFocusAnimation(point, tap, angle);
    if (advance)
        doNextScript();
}

// The script wants a building that the city does not have: it can only end, and the quest is not guided here again.
void Tutorial_FocusLayer::failForMissingBuilding() {
    if (g_bNewTutorial) {
        sendTutoEnd();
        g_nCurrentTutorialID = -1;
    }
    doNotCheckQuestGuideOnThisCity();
    endScript();
}

// --- Arrows ---

Node* Tutorial_FocusLayer::addArrow(std::string_view picture, Point point, int angle, float swingShare, Point& swing) {
    Sprite* arrow = Sprite::fromFrame(picture);
    if (!arrow)
        return nullptr;
    // arrowPlace reckons with the arrow's centre, so another anchor would shift it off the point.
    arrow->setAnchor(kAnchorCentre);
    const float length = arrow->contentWidth();
    const auto [place, away] = arrowPlace(point, angle, length, length * swingShare);
    arrow->setPosition(place);
    arrow->setRotation(static_cast<float>(angle));
    addChild(arrow, 0);
    // Written only when the arrow exists, so callers check the returned node before they use the
    // swing.
    swing = away;
    return arrow;
}

void Tutorial_FocusLayer::startFocusAnimation(Point point, bool tap, int angle) {
    if (!g_ScriptHeader)
        return;
    Point swing;
    Node* arrow = addArrow(tap ? kTapArrow : kPlainArrow, point, angle, tap ? kTapSwing : kPlainSwing, swing);
    // Set even when the arrow's picture could not be had, since showMenu places its button by this
    // point.
    g_ScriptHeader->focusPoint = point;
    if (!arrow)
        return;
    if (!tap)
        return startSwingAndBlink(arrow, swing);

    // The arrow taps once; whoever asked for it hears of it through the callback it gave, whatever came since.
    NodeCallback tapped = std::exchange(tapped_, {});
    // The arrow moves against its swing, onto the point, and back again: with a length of 80 that
    // is 20 in and 20 out. The callback comes after 0.1 + 0.2 + 0.1 + 0.2 + 0.2 = 0.8 seconds.
    arrow->runAction(sequence(delay(kTapPause), moveBy(kTapStroke, {-swing.x, -swing.y}), delay(kTapPause),
                              moveBy(kTapStroke, swing), delay(kTapStroke), call(this, [this, tapped](Node* self) {
                                  if (tapped)
                                      tapped(self);
                                  else
                                      hideFocus();
                              })));
}

void Tutorial_FocusLayer::startSwingAndBlink(Node* arrow, Point swing) {
    showFocusAnimation(arrow);
    // Both strokes cancel out, so the arrow does not drift however often the 2.2 second cycle
    // repeats.
    arrow->runAction(repeatForever(sequence(delay(kSwingPause), moveBy(kSwingStroke, swing), delay(kSwingPause),
                                            moveBy(kSwingStroke, {-swing.x, -swing.y}))));
    // Runs beside the swing with its own period of 5.2 seconds: the fade out starts after 1 second
    // and the fade in after 3. The fades are separate actions, so the sequence does not wait for
    // them.
    arrow->runAction(repeatForever(sequence(delay(1), call(this, &Tutorial_FocusLayer::hideFocusAnimation), delay(2),
                                            call(this, &Tutorial_FocusLayer::showFocusAnimation), delay(2.2f))));
}

void Tutorial_FocusLayer::showFocusAnimation(Node* arrow) {
    if (arrow)
        arrow->runAction(fadeIn(kArrowFade));
    if (ExNode_ForClip* pane = guidePane_.get())
        pane->runAction(FadeIn2::actionWithDuration(kArrowFade));
}

void Tutorial_FocusLayer::hideFocusAnimation(Node* arrow) {
    if (arrow)
        arrow->runAction(fadeOut(kArrowFade));
    if (ExNode_ForClip* pane = guidePane_.get())
        pane->runAction(FadeOut2::actionWithDuration(kArrowFade));
}

void Tutorial_FocusLayer::hideFocus(Node*) {
    // The label is a child of this layer too, so it goes with the arrows.
    guidePane_.reset();
    removeAllChildren();
}

void Tutorial_FocusLayer::startFocusAnimationForQuickQuestGuide(Point point, int angle) {
    // Only lets go of the label, so that this arrow's blink leaves it alone; the label itself
    // stays among the children. The script's focus point is not touched here either.
    guidePane_.reset();
    Point swing;
    if (Node* arrow = addArrow(kPlainArrow, point, angle, kPlainSwing, swing))
        startSwingAndBlink(arrow, swing);
}

// --- The recommended quest's label ---

void Tutorial_FocusLayer::startQuestGuide() {
    const OM_Quest* quest = g_Country ? g_Country->guideQuest.get() : nullptr;
    if (!quest || quest->guideDone)
        return;

    ExNode_ForClip* pane = ExNode_ForClip::node();
    const std::string text = formatText(getStringForIPhone("tString_RecommendQuestGuide"), quest->getQuestName());
    const ExLabelTTF* label =
        UI_Common::addLabel(pane, text, kAnchorBottomLeft, {}, {.size = static_cast<int>(kGuideLabelSize * uiScale())});
    // The parts are laid out from the left: the label's width places the help button, and the
    // button's end gives the total for the box.
    const float margin = kGuideMargin * uiScale();
    const Size labelSize = label->contentSize();
    float total = labelSize.width + margin;
    if (g_nQuestGuide != kNoQuestHelpGuide) {
        UI_Button* help = UI_Common::addBuildingPopupHelpButton(pane, recommendQuestDetail(), kAnchorLeft,
                                                                {labelSize.width, labelSize.height / 2});
        help->setCheckEndQuestGuide(false);
        total = help->position().x + help->contentWidth() + margin;
    }
    // The total holds one margin, shared by both ends. For a label 200 wide without a button and a
    // margin of 40, the total is 240 and the centre 240 / 2 - 20 = 100, the label's middle, which
    // leaves 20 on each side.
    const Size box = UI_Common::addHorizonStretchingBox(pane, "ui_sign_back", total, kMirrored, kAnchorCentre,
                                                        {total / 2 - margin / 2, labelSize.height / 2});
    pane->setContentSize(box);

    Point anchor;
    const Point position = getRecommendQuestGuidePosition(&anchor);
    pane->setPosition(position, anchor);
    // One level above the arrows, which are added at 0.
    addChild(pane, 1);
    // A weak reference, as the layer's child list holds the pane; from here on a blinking arrow
    // fades it too.
    guidePane_ = pane;
}
