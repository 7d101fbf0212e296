// The first page of the hero popup opened on a time dungeon: why the hero cannot train there, or the three stays with
// what they would bring and cost, or the running stay with its countdown and the price of finishing it at once, or the
// finished stay with the experience it gave. It sends the start, the cancel and the instant finish itself; the exit
// asks the scene to collect the stay.
#pragma once

#include "engine/Node.h"
#include "engine/Weak.h"

#include <array>
#include <cstdint>

class OM_HeroOfCity;
class OM_HeroTrainingOfCity;
class UI_ProductionCostResource;
class UI_RemainTime;

class UI_NewHeroTimeDungeon : public Node {
public:
    static constexpr int kOptions = 3;
    static constexpr int kCountdownTag = 1000;

    static UI_NewHeroTimeDungeon* allocUI_NewHeroTimeDungeon(OM_HeroOfCity* hero, float width, float height);

    void refresh(OM_HeroOfCity* hero);

    void selectorChangeTimeDungeonOption(Node* sender);
    void selectorEnterTheTimeDungeon();
    void selectorExitTheTimeDungeon();
    void selectorShowConfirmCancelFormTimeDungeon();
    void selectorShowConfirmInstantFinishFormTimeDungeon();
    // The No of both questions.
    void hideConfirmForTimeDungeon();
    void selectorCancelForTimeDungeon();
    void selectorInstantFinish();

    // The extra jewels that an instant finish of the stay costs on top of its time; 0 without a row.
    static int getMaxExpCost(const OM_HeroTrainingOfCity* training);
    // The jewels for the time left, less the dungeon's discount, plus the extra when it is to be stored.
    int getJewelToFinishInstantly(bool compute, const OM_HeroTrainingOfCity* training, bool store);
    // The jewels for so many seconds of a stay, less the dungeon's discount; 0 when whole days have no price.
    static int jewelsForTimeLeft(std::int64_t seconds);

    void registActionForTimeDungeon();
    // Draws the time left; false once there is nothing more to count.
    bool refreshRemainTime();
    void selectorRefreshInstantFinishCost();
    void refreshCostJewelColor();

    OM_HeroOfCity* getHero() const { return hero_.get(); }
    int getSelectedOption() const { return selected_; }
    int getInstantFinishPrice() const { return instantPrice_; }
    int getOptionHours(int option) const { return option >= 0 && option < kOptions ? hours_[option] : 0; }
    int getOptionGold(int option) const { return option >= 0 && option < kOptions ? gold_[option] : 0; }

private:
    void initUI_NewHeroTimeDungeon(OM_HeroOfCity* hero, float width, float height);
    void setTimeDungeonPage();
    float addButtons(int level);
    Node* addInfoBox(int level, int topLevel);
    float addGauge(Node* parent, float y, int level, double totalExp, int highLevel);
    float addOptionTabs(Node* parent, float y);
    Node* addLevelRange();
    Node* addMessage(std::string_view text);

    bool finished_ = false;
    Weak<OM_HeroOfCity> hero_;
    int selected_ = 0;
    int instantPrice_ = 0;
    Weak<UI_RemainTime> remainTime_;
    Weak<UI_ProductionCostResource> jewelCost_;
    Weak<OM_HeroTrainingOfCity> training_;
    std::array<int, kOptions> gold_{};
    std::array<int, kOptions> hours_{};
    std::array<double, kOptions> maxExp_{};
    std::array<double, kOptions> minExp_{};
    float height_ = 0;
    float width_ = 0;
};
