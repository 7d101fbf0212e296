// A quest's goal and rewards: its picture, name and description, the guide's hints, the progress, the rewards, and the
// buttons that claim them, lead to the goal and close the popup.
#pragma once

#include "engine/Callback.h"
#include "engine/Weak.h"
#include "widgets/layers/ExLayer_ForClip.h"

class ExClippingScrollLayer;
class OM_Quest;
class UI_Button;

class UI_QuestDetailPopup : public ExLayer_ForClip {
public:
    // The category is that of the quest popup's list that opened it, whose marks the reading refreshes; -1 for none.
    static UI_QuestDetailPopup* allocUI_QuestDetailPopup(OM_Quest* quest, int category);
    void initUI_QuestDetailPopup(OM_Quest* quest, int category);

    // The pop-in; the callback follows it when there is one.
    void showAni(NodeCallback callback = {});

    // One reward line at (x, y); gives the y for the next. Nothing for a count below 1 or a kind below 0.
    static double addRewardUnit(Node* parent, int type, int id, int count, double x, double y);
    // The guide's hints, items separated by ";": "I<n>" an icon, "T<text>" a text, "LF" a new line. What cannot be
    // shown is left out; null when nothing is left.
    static Node* makeGuideRow(const std::string& text);

    // For the tutorial's focus; the zero point and the zero size while the button is missing, the zero size too
    // while it is disabled.
    Point getFocusQuestCloseButtonPosition() const;
    Size getFocusQuestCloseButtonSize() const;
    Point getFocusQuestClaimButtonPosition() const;
    Size getFocusQuestClaimButtonSize() const;

    // What it was opened for, which outlives the record when an answer replaces the quest list.
    int getQuestID() const { return questId_; }
    bool isDailyQuest() const { return daily_; }
    int getCategory() const { return category_; }

    void moveClippingRect(Point offset) override;
    void selectorClose();
    void selectorClaim();

private:
    // With help on the line when the help flag is set; hidden rewards show as a grey "?".
    double addRewardUnit(Node* helpFlag, int type, int id, int count, int extra, double x, double y,
                         bool hidden = false);
    static double addRewardLine(Node* parent, bool withHelp, int type, int id, int count, double x, double y,
                                bool hidden);

    // Returns how far the quest's picture reaches down into the content box.
    float addTitleRow(const OM_Quest& quest, Node* frame, Node* contentBox);
    void addClaimButton(const OM_Quest& quest, Node* frame);
    Node* makeProgressBar(const OM_Quest& quest) const;
    Node* makeRewardBox(const OM_Quest& quest);
    void markRead(OM_Quest& quest, int category);

    Weak<ExClippingScrollLayer> scroll_;
    Weak<OM_Quest> quest_;
    Weak<UI_Button> claimButton_;
    Weak<UI_Button> closeButton_;
    Weak<Node> frame_;
    Weak<Node> rewardBox_;
    int questId_ = -1;
    bool daily_ = false;
    int category_ = -1;
};
