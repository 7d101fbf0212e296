// The rankings: a tab of kingdoms and a tab of alliances, each a list of rows with the first place on top, over a bar
// with the player's own standing. The alliance tab is paged by the server and can jump to the page of the player's
// alliance. The popup shows what the ranking answers stored; its buttons only ask for them.
#pragma once

#include "widgets/popups/UI_FullPopup.h"

#include <array>

class ExClippingScrollLayer;
class ExLabelTTF;
class UI_FullPopupTabBG;

class UI_FullPopupRank : public UI_FullPopup {
public:
    enum Tab { KingdomTab = 0, AllianceTab = 1 };
    // Opened from the rank panel, or from the player's own alliance.
    enum Mode { FromRankPanel = 0, FromOwnAlliance = 1 };
    enum PageButton { Previous = 0, Next = 1, First = 2 };

    static UI_FullPopupRank* allocUI_FullPopupRank(int mode, MenuHandler back);

    int getMode() const override { return mode_; }
    int currentTab() const { return currentTab_; }
    int tabPage(int tab) const { return tabPages_[tab]; }

    void refresh(int tab, int page);
    void requestPage(int tab, int page);
    // For the alliance tab, the number of pages (own false) or the page of the player's alliance (own true).
    int getPage(int tab, bool own) const;

    void switchTab(int tab);
    void selectorTab(Node* sender);
    void selectorPage(Node* sender);
    void selectorGotoMyRank();
    void selectorKingdomDetail(Node* sender);
    void selectorAllianceDetail(Node* sender);

private:
    bool initUI_FullPopupRank(int mode, MenuHandler back);
    void initContents();
    void initPage();
    void initBottomPage();
    void refreshKingdomRanking();
    void refreshAllianceRanking();
    void showKingdomRankBottomInfo();
    void showAllianceBottomInfo();
    void setNoRanker(bool none);
    // The window the rows scroll in, in the popup.
    Rect listClip() const;
    // Lays the rows' content in the window: its top at the window's, or the remembered middle at its middle.
    void placeContent(ExClippingScrollLayer* list, float height, float middle);
    float addBottomShade();

    int mode_ = FromRankPanel;
    int currentTab_ = KingdomTab;
    std::array<int, 2> tabPages_{1, 1};
    Rect listRect_; // the list background, in the popup
    Size listArea_; // what is left of it for the rows
    std::array<Weak<ExClippingScrollLayer>, 2> tabLists_{};
    Weak<UI_FullPopupTabBG> tabStrip_;
    Weak<Node> bottomBar_;
    Weak<ExLabelTTF> noRankerLabel_;
};
