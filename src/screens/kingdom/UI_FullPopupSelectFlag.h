// Choosing the flag of the kingdom, or the two parts of the alliance's flag: the flag as chosen so far at the top,
// with its remove, cancel and apply buttons, and under it the grid of every flag of the table.
#pragma once

#include "engine/Node.h"
#include "engine/Weak.h"
#include "widgets/dialogs/ConfirmContent.h"
#include "widgets/layers/ExNode_ForClip.h"
#include "widgets/popups/UI_FullPopup.h"

#include <array>
#include <optional>

class ExClippingScrollLayer;
class Sprite;
class UI_Button;
class UI_ConfirmWithTitle;
class UI_CurrentFlagInfo;
class UI_FlagList;

enum class FlagMode { Kingdom = 0, Alliance = 1 };

class UI_FullPopupSelectFlag final : public UI_FullPopup {
public:
    static UI_FullPopupSelectFlag* allocUI_FullPopupSelectFlag(MenuHandler back, int mode);

    int getMode() const override { return mode_; }
    // The pane chooses its part again, and the grid shows that part's flag.
    void refresh();
    void refreshListFocus(int flagId);
    void refreshCurrentFlagInfo(int flagId);
    void moveClippingRect(Point offset) override;

private:
    void initUI_FullPopupSelectFlag(MenuHandler back, int mode);
    void setupPage();

    int mode_ = 0;
    Weak<UI_FlagList> list_;
    Weak<Node> listBackground_;
    Size listSize_;
    Weak<UI_CurrentFlagInfo> current_;
};

// The grid of flags, ten to a row, in the order of the table.
class UI_FlagList final : public ExNode_ForClip {
public:
    static constexpr int kFlagIds = 500;

    static UI_FlagList* allocUI_FlagList(Size size, UI_FullPopupSelectFlag* popup);

    void setPage(bool create);
    // Scrolls the flag to the middle and marks it; a flag without a cell is only unmarked.
    void refreshListFocus(int flagId);
    void hideCursor();
    void selectorSelectFlag(Node* sender);
    void moveClippingRect(Point offset) override;
    int getScrollLayerTouchPriority() const;

private:
    void initUI_FlagList(Size size, UI_FullPopupSelectFlag* popup);
    void markFlag(int flagId);

    Weak<ExClippingScrollLayer> list_;
    Size size_;
    // The top of the row of each flag id, none while it has no cell.
    std::array<std::optional<float>, kFlagIds> rowTops_{};
    Rect visible_;
    Weak<Sprite> cursor_;
    Weak<UI_FullPopupSelectFlag> popup_;
};

// The flag as chosen so far, one box for each of its parts.
class UI_CurrentFlagInfo final : public Node {
public:
    static constexpr float kWidth = 886;
    static constexpr int kNone = -1;

    static UI_CurrentFlagInfo* allocUI_CurrentFlagInfo(UI_FullPopupSelectFlag* popup, int mode);

    int getSelectedSlotIndex() const { return selected_; }
    // The selected part takes the flag, or none below 0.
    void refresh(int flagId);
    void resetSelectedSlot();
    void resetFocusSprite();
    void refreshRemoveBtn();
    void refreshApplyBtn();

    void selectorChangeSlot(Node* sender);
    void selectorRemoveFlag(Node* sender);
    void selectorApplyFlag();
    void selectorCancelFlag();
    void sendChangeFlag();
    void selectorCloseConfirm();

private:
    void initUI_CurrentFlagInfo(UI_FullPopupSelectFlag* popup, int mode);
    int parts() const { return mode_ == static_cast<int>(FlagMode::Alliance) ? 2 : 1; }
    void showPicture(int part);

    int mode_ = 0;
    std::array<int, 2> chosen_{kNone, kNone};
    std::array<int, 2> applied_{kNone, kNone};
    std::array<Weak<Sprite>, 2> boxes_{};
    std::array<Weak<Sprite>, 2> pictures_{};
    Weak<Sprite> selectedBox_;
    Weak<UI_FullPopupSelectFlag> popup_;
    std::array<Weak<UI_Button>, 2> removeButtons_{};
    Weak<Node> confirmContent_;
    Weak<UI_Button> applyButton_;
    int selected_ = 0;
};

// The content of the confirmation: what the flag will be, and what it costs after the first.
class UI_ChangeFlag final : public Node, public ConfirmContent {
public:
    static UI_ChangeFlag* allocUI_ChangeFlag(int mode, const std::array<int, 2>& chosenParts);

    bool isFirstChange() const { return firstChange_; }
    int getCostJewel() const;
    std::optional<JewelCost> confirmJewelCost() const override;

    // A kingdom that never flew a flag, or an alliance neither of whose parts was ever chosen.
    static bool isFirstChangeFor(int mode);
    static int costFor(int mode);

private:
    void initUI_ChangeFlag(int mode, const std::array<int, 2>& chosenParts);

    bool firstChange_ = false;
    int mode_ = 0;
};
