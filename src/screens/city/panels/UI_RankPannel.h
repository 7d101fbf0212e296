// The row of shortcuts in the upper right corner. Those that do not apply hide, and the row closes up.
#pragma once

#include "engine/Node.h"
#include "widgets/actions/Ticker.h"

#include <array>

class UI_Button;
class UI_OMBadge;

class UI_RankPannel : public Node {
public:
    static UI_RankPannel* allocUI_RankPannel();

    void refreshGiftBoxBadge();
    void resetFacebookBtn();
    void resetSpecialOfferBtn();
    void resetEventButton();
    void refreshLanguage();

    Point getFocusTransferBtnMainMenuPosition() const;
    Size getFocusTransferBtnMainMenuSize() const;

private:
    using Selector = void (UI_RankPannel::*)();
    struct Shortcut {
        std::string_view captionedImage; // empty without a caption
        Weak<UI_Button> button;
    };

    void initUI_RankPannel();
    UI_Button* addCaptionedButton(std::string_view image, Selector selector);
    UI_Button* addPlainButton(std::string_view image, Selector selector, int tag);
    void resetMainMenuButtonPosition();

    void dropSpecialOffers();
    void refreshSpecialOfferBtnAni();
    void startClock();
    void setRotationSpecialOfferBtnAni();
    void showClockHand(int hand);

    void selectorRank();
    void selectorTransfer();
    void showAttendanceChart();
    void selectorShowEvent();
    void selectorShowSpecialOffer();
    void selectorGetGift();
    void selectorNewFacebook();

    std::vector<Shortcut> row_; // from right to left
    Weak<UI_Button> transfer_;
    Weak<UI_Button> event_;
    Weak<UI_Button> specialOffer_;
    Weak<UI_Button> giftBox_;
    Weak<UI_Button> social_;
    Weak<UI_OMBadge> giftBadge_;
    Weak<Node> visitMark_;

    // A clock runs on an offer that ends soon: a straight and a slanting hand, which take turns.
    std::array<Weak<Node>, 2> clockHands_;
    Ticker clock_;
    int nextHand_ = 0;
};
