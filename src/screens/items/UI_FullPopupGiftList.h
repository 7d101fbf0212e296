// The presents at the alliance statue: a row of boxes, one a present, each under its giver's name. At home a closed
// box opens for its reward; while visiting, the boxes only show, and a present can be left for the host.
#pragma once

#include "engine/Sprite.h"
#include "widgets/popups/UI_FullPopup.h"
#include "wire/Row.h"
#include "wire/SFSArray.h"

#include <vector>

class OM_Present;
class UI_AnimationControlBase;

class UI_FullPopupGiftList : public UI_FullPopup {
public:
    static UI_FullPopupGiftList* allocUI_FullPopupGiftList(Node* target, MenuHandler back);

    // A present just opened plays its animation and then shows its rewards.
    void refresh(bool opened, std::int64_t openedKey, Rows rewards);
    Sprite* getTargetOpenBox() const { return targetOpenBox_.get(); }
    Node* page() const { return page_.get(); }

    void selectorOpen(Node* sender);
    void selectorGive();
    void selectorVisitGuild(Node* sender);
    void showOpenBoxRewardInfo();

private:
    void initUI_FullPopupGiftList();
    void setupPage(bool opened, std::int64_t openedKey, Rows rewards);
    // The present a box or name of this page stands for, looked up again by its giver.
    OM_Present* presentOf(const Node* sender) const;

    Rect list_{};
    Weak<Node> page_;
    Weak<Sprite> targetOpenBox_;
    SFSArray rewards_;
    bool hasRewards_ = false;
    std::vector<std::int64_t> givers_; // of this page's boxes, by tag
};

// The light and flash over an opened box.
struct UI_AnimationOpenGiftBox {
    static void doAnimation(UI_AnimationControlBase& layer);
};
