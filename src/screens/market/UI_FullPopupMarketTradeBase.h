// What the two trade popups of the market share: a bar of search conditions over a list of other kingdoms' offers,
// paged by the server, and in the new market the opening hours or the day's free trades in the title bar.
#pragma once

#include "engine/Sprite.h"
#include "widgets/actions/Ticker.h"
#include "widgets/popups/UI_FullPopup.h"

#include <array>
#include <string>
#include <vector>

class AtlasLabel;
class ExClippingScrollLayer;
class ExLabelTTF;
class UI_CustomDropDownView;
class UI_RemainTime;
class UI_TextField;

class UI_FullPopupMarketTradeBase : public UI_FullPopup {
public:
    enum Kind { EquipmentKind = 0, ResourceKind = 1 };
    static constexpr float kRowCentre = 443; // rows are 886 wide

    void requestPage(int page);
    void resetRemainTradeCount();
    void refreshNewMarketStatusNode(int mode);

    int kind() const { return kind_; }
    int currentPage() const { return currentPage_; }
    int lastPage() const { return lastPage_; }
    int condition(int column) const { return conditions_[column]; }
    // The new market's ranges: lowest and highest level, lowest and highest step.
    int range(int index) const { return ranges_[index]; }
    bool isSearchEnabled() const;

    // Menu and field callbacks.
    void selectorCategory(Node* sender);
    void selectorCategoryForNewMarket(Node* sender);
    void selectorCondition(Node* sender);
    void selectorConditionForNewMarket(Node* sender);
    void selectorSearch();
    void selectorPage(Node* sender);
    void changedTextField(Node* sender);

    void moveClippingRect(Point offset) override;
    void onTouchEnded(const Touch& touch) override;
    void onCleanUp() override;

protected:
    bool initUI_FullPopupMarketTradeBase(int kind);
    // Builds the list of the shown page; the subclasses make its rows.
    void setPage(bool create, int rows);
    virtual Node* makeRow(int index, bool bottom) = 0;
    virtual int offerCount() const = 0;
    // The rows of the list, for the equipment popup's buy buttons.
    ExClippingScrollLayer* offerList() const;
    void showPage(bool hasOffers, int current, int last);
    void loadQuantityBounds();
    // The equipment popup's rows follow the market's hours.
    virtual void refreshBuyButtons(int) {}

private:
    // The touch priority of the popup's own controls, over its list's.
    static constexpr int kConditionPriority = -128;
    static float captionSize();

    void makeColumnTexts();
    void setPageHeader(Point topLeft);
    void setPageHeaderForNewMarket(Point topLeft);
    void setPageButton(int current, int last);
    void addNumberField(Node* bar, int column, Point position, Size box);
    void openDropDown(Node* button, const std::vector<std::string>& texts, int tag);
    void closeDropDown();
    void resetConditionWithEquipmentCategory(int category, bool first);
    void showRangeLabels();
    int getValueArg1();
    int getValueArg2();
    void registActionForMarketOpenTime();
    void registActionForMarketCloseTime();
    // Ticks the countdown to the market's opening or to its closing, and asks the market again when it runs out.
    void countDown(bool toOpening);

    int kind_ = ResourceKind;
    float listBottom_ = 0;
    float listHeight_ = 0;
    Rect listRect_; // in the popup
    Size listBackgroundSize_;
    std::array<int, 4> conditions_{};
    int currentPage_ = 1;
    int lastPage_ = 0;
    std::vector<std::vector<std::string>> columnTexts_;
    std::vector<int> resourceTypes_; // of the first column of the resource popup
    Point framePosition_;

    Weak<ExLabelTTF> hintLabel_;
    Weak<ExLabelTTF> emptyLabel_;
    Weak<ExClippingScrollLayer> offerList_;
    Weak<UI_CustomDropDownView> dropDown_;
    Weak<Node> pageBar_;
    Weak<ExLabelTTF> pageLabel_;
    Weak<UI_TextField> firstField_;
    Weak<UI_TextField> secondField_;
    int firstMaximum_ = 0;
    int firstMinimum_ = 0;
    int secondMaximum_ = 0;
    int secondMinimum_ = 0;
    int lastFirstValue_ = 1;
    int lastSecondValue_ = 0;
    std::array<Weak<UI_Button>, 4> columnButtons_{};
    Weak<UI_Button> searchButton_;

    Weak<UI_RemainTime> timeToOpening_;
    Weak<Sprite> freeTradeBadge_;
    Weak<AtlasLabel> freeTradeNumber_;
    std::array<int, 4> ranges_{-1, -1, -1, -1};
    std::array<Weak<ExLabelTTF>, 4> rangeLabels_{};
    int stepListTop_ = -1;
    std::vector<std::string> levelTexts_;
    std::vector<std::string> stepTexts_;
    Weak<Node> statusNode_;
    Ticker statusTicker_;
    std::int64_t lastCountdown_ = 0;
};
