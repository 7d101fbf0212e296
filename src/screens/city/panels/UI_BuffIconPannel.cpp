/*
 * Keeps two buff icons in a row, the grade mark over them and, when a quest is recommended, a
 * guide bar stacked on top. Each icon is a pair of buttons in one place, and refresh() shows one
 * of the two according to running_, which checkBuffOnWithGroup also reads. The guide is rebuilt
 * only when its quest or that quest's done state changes. Showing or hiding it changes the panel's
 * height, always counted from baseHeight_, which is set once from the icons.
 */
#include "screens/city/panels/UI_BuffIconPannel.h"

#include "core/FontMetrics.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/Strings.h"
#include "core/Texts.h"
#include "engine/Engine.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/quests/OM_Quest.h"
#include "scene/CallIf.h"
#include "scene/HelpTips.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "screens/city/CityDoor.h"
#include "screens/tutorial/TutorialDoor.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/CommonColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/menus/ExMenuItem.h"
#include "widgets/menus/ExMenuItemSprite.h"

namespace {

constexpr int kGeneralBuffTab = 0;
constexpr int kAttackBuffTab = 3;
constexpr int kItemMarkTag = 1000;

constexpr float kGuideHeight = 38;
constexpr float kGuideMinWidth = 256;
constexpr int kGuideFontSize = 16;
// Room the buttons after the quest's name take: the details alone once it is done, or with the way there.
constexpr float kDoneQuestButtonsRoom = 44 + 24 + 12;
constexpr float kOpenQuestButtonsRoom = 44 + 52 + 48;

std::string gradeFrame(int grade) {
    return formatText("user_grade_%d.png", grade);
}

// The mark is created the first time it is wanted and afterwards only shown or hidden. Its tag is
// how a later call finds it, so no other child of the button may use that tag.
void showItemMark(Node* button, bool show) {
    Node* mark = button->childByTag(kItemMarkTag);
    if (show && !mark) {
        mark = placeInside(button, Sprite::fromFrame("ui_notice_basic_buffList_light.png"), kAnchorCentre, {}, 1);
        if (mark)
            mark->setTag(kItemMarkTag);
    }
    if (mark)
        mark->setVisible(show);
}

const OM_Quest* guideQuest() {
    return g_Country ? g_Country->guideQuest.get() : nullptr;
}

// Drops one character at a time from the end until the text, ellipsis included, fits. "Castle" is
// tried whole, then as "Castl…", then "Cast…". The loop stops at one character, so a very narrow
// width can still be exceeded; an empty text comes back unchanged.
std::string cutToWidth(const std::string& text, int fontSize, float width) {
    std::string line = text;
    for (int count = characterCount(text) - 1; count > 0 && getStringWidthForLabel(line, fontSize) > width; --count)
        line = std::string(firstCharacters(text, count)) + "…";
    return line;
}

// The quest's name, and the buttons to read about it and to go where it is done.
Node* makeGuide(const OM_Quest& quest) {
    constexpr float y = kGuideHeight / 2;
    Node* guide = makeNode();
    const Node* mark = addSprite(guide, "ui_quest_barBG_new_Qmark.png", kAnchorLeft, {0, y}, 1);

    const float taken = widthOf(mark) + (quest.completed ? kDoneQuestButtonsRoom : kOpenQuestButtonsRoom);
    // The bar may reach a little past the middle of the screen. With a window 960 wide and a mark
    // of 40, an open quest takes 40 + 144 = 184, which leaves 480 + 38 - 184 = 334 for the name.
    const float widest = windowSize().width / 2 + kGuideHeight - taken;
    const Node* name = UI_Common::addLabel(guide, cutToWidth(quest.getQuestName(), kGuideFontSize, widest), kAnchorLeft,
                                           {rightOf(mark) + 8, y}, {.size = kGuideFontSize});
    // A short name still reserves a minimum width: with 184 taken that is 256 - 184 = 72, so a
    // name 50 wide does not pull the buttons further left.
    const float nameEnd = leftOf(name) + std::max(widthOf(name), kGuideMinWidth - taken);

    // last is the rightmost button so far; the background's width is measured from it.
    UI_Button* last = UI_Common::addButton(guide, "ui_Btn_quest_detail", withGameScene(&gotoQuickQuestDetail),
                                           kAnchorLeft, {nameEnd + 12, y + 4});
    // The way there is offered only while something is left to do. Otherwise the details button
    // stays the last one and is animated to draw the eye.
    if (OM_Quest::isValidGuideNumber(quest.guideNumber) && !quest.completed && !quest.guideDone)
        last = UI_Common::addButtonForMainMenu(guide, "ui_goTo", withGameScene(&gotoQuickQuestGuide), kAnchorLeft,
                                               {rightOf(last), y}, {.tag = quest.guideNumber, .textOffset = -4});
    else
        startFocusMenuAnimation(last->getMenuItemSprite()->getSelectedImage());

    // Made last because its width depends on the buttons, and placed at -1 so that it lies behind
    // them. The guide takes its size, which showQuickQuestGuide adds to the panel's height.
    Node* background = UI_Common::makeHorizonBox("ui_quest_barBG_new", rightOf(last) + 8, kMirrored);
    guide->setContentSize(background->contentSize());
    place(guide, background, kAnchorLeft, {0, y}, -1);
    return guide;
}

} // namespace

UI_BuffIconPannel* UI_BuffIconPannel::allocUI_BuffIconPannel() {
    return makeInit(&UI_BuffIconPannel::initUI_BuffIconPannel);
}

void UI_BuffIconPannel::initUI_BuffIconPannel() {
    icons_[General] = addBuffIcon("ui_basic_buff", kGeneralBuffTab, 0);
    // The first icon sets the measures: at 100 by 90 the second starts at x 100, the panel becomes
    // 200 by 90 and baseHeight_ is 90.
    const Size icon = icons_[General].off->contentSize();
    icons_[Attack] = addBuffIcon("ui_basic_atkbuff", kAttackBuffTab, icon.width);
    setContentSize({2 * icon.width, icon.height});
    baseHeight_ = icon.height;
    setUserGradeSprite();
}

// ---- Buffs

UI_BuffIconPannel::BuffIcon UI_BuffIconPannel::addBuffIcon(const std::string& image, int listTab, float x) {
    // Both pictures get the same place, handler and tag, so a tap opens the same list whichever of
    // them is visible.
    const auto add = [&](const std::string& picture) {
        return UI_Common::addButton(this, picture, {this, &UI_BuffIconPannel::selectorShowBuffList}, kAnchorBottomLeft,
                                    {x, 0}, {.tag = listTab});
    };
    BuffIcon icon{add(image), add(image + "_on")};
    icon.on->setVisible(false);
    return icon;
}

void UI_BuffIconPannel::refresh() {
    if (g_Country && g_GameScene) {
        // Reset before the check, so that a buff which has ended does not stay lit. Without a
        // country or scene the old states and icons remain.
        running_ = {};
        g_bCheckBuffFinish = CheckBuffStatus(running_);
        // The city's protection lights the general icon too, even when no general buff runs.
        if (const OM_City* city = currentCity(); city && !city->isProtectionEnd())
            running_[General] = true;
        for (int group = 0; group < GroupCount; ++group) {
            icons_[group].on->setVisible(running_[group]);
            icons_[group].off->setVisible(!running_[group]);
        }
    }
    setUserGradeSprite();
}

void UI_BuffIconPannel::refreshBuffItemMark() {
    const auto owned = CheckEnoughBuffItem();
    for (int group = 0; group < GroupCount; ++group) {
        // Both buttons of a pair are marked, since refresh() may swap them at any time without
        // touching the marks.
        showItemMark(icons_[group].off, owned[group]);
        showItemMark(icons_[group].on, owned[group]);
    }
}

bool UI_BuffIconPannel::checkBuffOnWithGroup(int group) const {
    return group == Attack && running_[Attack];
}

void UI_BuffIconPannel::selectorShowBuffList(Node* sender) {
    showFullPopupBuffList(tagOf(sender));
}

// ---- The player's grade

Node* UI_BuffIconPannel::addUserGradeMark(Node* parent, int grade, Point anchor, Point position, float scale) {
    if (grade < 1)
        return nullptr;
    // A grade above the highest is drawn as the highest; one below 1 has no mark and gives null.
    Node* mark =
        addScaledSprite(parent, gradeFrame(std::min(grade, OM_User::kMaxUserGrade)), scale, anchor, position, 2);
    callIf(mark, &Node::setTag, 0);
    return mark;
}

Node* UI_BuffIconPannel::addUserGradeMark(Node* parent, Point anchor, Point position, float scale) {
    return g_User ? addUserGradeMark(parent, g_User->getUserGrade(), anchor, position, scale) : nullptr;
}

void UI_BuffIconPannel::setUserGradeSprite() {
    if (!g_User)
        return;
    const int grade = g_User->getUserGrade();
    // The sprite and its tap area are made together once the grade is first above 0. If the grade
    // later falls to 0 both are kept, but hidden and disabled.
    if (grade > 0 && !gradeSprite_) {
        gradeSprite_ = addSprite(this, gradeFrame(grade), kAnchorTopLeft, {4, 0});
        if (gradeSprite_)
            gradeItem_ = UI_Common::addTapArea(gradeSprite_, {this, &UI_BuffIconPannel::selectorShowUserGradeDesc});
    }
    if (!gradeSprite_)
        return;
    if (grade > 0)
        gradeSprite_->showFrame(gradeFrame(grade));
    gradeSprite_->setVisible(grade > 0);
    gradeItem_->setEnabled(grade > 0);
}

void UI_BuffIconPannel::selectorShowUserGradeDesc(Node* sender) {
    if (!g_User || !g_GameScene)
        return;
    const std::string benefits = baseTable().getUserGradeText(g_User->getUserGrade(), TextCol::Detail);
    // Tested before hideSubWindow(), so a grade without a text leaves an open window alone.
    if (trimmed(benefits).empty())
        return;
    hideSubWindow();
    showHelpWithTooltipText(formatText("%s\n\n%s", getStringForIPhone_DBFirst("tST_20141030_012"), benefits), sender);
}

// ---- The quest guide

void UI_BuffIconPannel::showQuickQuestGuide() {
    const OM_Quest* quest = guideQuest();
    if (!quest || !quest->isOpened()) {
        hideQuickQuestGuide();
        return;
    }
    // A quest first shown as open is rebuilt once it is completed or its guide is done, because
    // the buttons differ. An unchanged quest reuses the existing node.
    if (!guide_ || quest->id != guideQuestId_ || (quest->completed || quest->guideDone) != guideQuestDone_)
        resetQuickQuestGuide();
    guide_->setVisible(true);
    setContentSize({contentWidth(), baseHeight_ + heightOf(guide_)});
}

void UI_BuffIconPannel::hideQuickQuestGuide() {
    callIf(guide_, &Node::setVisible, false);
    setContentSize({contentWidth(), baseHeight_});
}

void UI_BuffIconPannel::resetQuickQuestGuide() {
    // The pointer is cleared as well, so that with no quest the next showQuickQuestGuide sees that
    // there is no guide and builds one.
    removeChild(guide_);
    guide_ = nullptr;
    const OM_Quest* quest = guideQuest();
    if (!quest)
        return;
    guideQuestId_ = quest->id;
    guideQuestDone_ = quest->completed || quest->guideDone;
    guide_ = place(this, makeGuide(*quest), kAnchorBottomLeft, {0, baseHeight_});
}

void UI_BuffIconPannel::refreshLanguage() {
    // Forgetting the quest's number makes the comparison in showQuickQuestGuide fail, so the bar
    // is rebuilt with new texts. This relies on no quest having the id -1.
    guideQuestId_ = -1;
    showQuickQuestGuide();
}
