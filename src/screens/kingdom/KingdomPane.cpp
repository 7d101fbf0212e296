/*
 * Lays out the lines of an information block and looks after its rename dialog. Each line added
 * raises the content height, and captions and edit buttons are placed at the height returned. The
 * dialog is held by weak references, which are dropped on cancel or when the block is cleaned up.
 */
#include "screens/kingdom/KingdomPane.h"

#include "core/Globals.h"
#include "core/Texts.h"
#include "scene/Alerts.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "widgets/UI_Common.h"
#include "widgets/dialogs/UI_ConfirmWithTitle.h"

namespace {

constexpr int kRenameGuideMode = 7;
constexpr float kEditButtonWidth = 164;

} // namespace

float KingdomPane::addLine(float height) {
    // From an empty pane, a line of 36 returns 18; a line of 60 after it makes the height 96 and
    // returns 66.
    setContentSize({kWidth, contentHeight() + height});
    return contentHeight() - height / 2;
}

Point KingdomPane::addCaption(std::string_view key, Point left) {
    const Size caption = UI_Common::addStatLabel(this, getStringForIPhoneWithColon(key), kAnchorLeft, left);
    return left + Point{caption.width + kMargin, 0};
}

void KingdomPane::addEditButton(MenuHandler handler, Point left, RenameGuide guide) {
    UI_Button* button = UI_Common::addNewButton(this, "tStringEdit", ButtonLook::Small, kEditButtonWidth,
                                                std::move(handler), kAnchorLeft, left, {.priority = buttonPriority_});
    if (g_GameScene && g_bGoingQuickQuestGuide &&
        getQuickQuestGuideMode(g_nQuickQuestGuideNumber) == kRenameGuideMode &&
        getQuickQuestGuideType(g_nQuickQuestGuideNumber) == static_cast<int>(guide))
        setFocusSpriteForQuickQuestGuideWithButton(button);
}

void KingdomPane::selectorCloseConfirm() {
    confirmation_ = nullptr;
    renameContent_ = nullptr;
    hideConfirmWithTitle();
}

void KingdomPane::onCleanUp() {
    // hideConfirmWithTitle is not told which dialog to hide, so it is called only while this
    // pane's own is still attached.
    if (confirmation_ && confirmation_->parent())
        selectorCloseConfirm();
    Node::onCleanUp();
}
