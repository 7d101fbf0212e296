// The right side of the hero popup: the selected hero's card beside the page of the current tab. Each page is made
// the first time it is shown and kept; on a time dungeon the first page is the dungeon's instead of the status.
#pragma once

#include "engine/Weak.h"
#include "widgets/layers/ExNode_ForClip.h"

class ExLabelTTF;
class OM_HeroOfCity;
struct Touch;
class UI_HeroCardInfo;
class UI_NewHeroEquip;
class UI_NewHeroStatus;
class UI_NewHeroTimeDungeon;
class UI_NewHeroTroop;

class UI_ManageHeroContents : public ExNode_ForClip {
public:
    static constexpr int kStatusPage = 0;
    static constexpr int kEquipmentPage = 1;
    static constexpr int kTroopsPage = 2;

    static UI_ManageHeroContents* allocUI_ManageHeroContents(float height, float width, int mode, OM_HeroOfCity* hero,
                                                             int page);

    void setHeroInfoWithTab(int page, OM_HeroOfCity* hero);
    void refresh(OM_HeroOfCity* hero);
    void refreshInfoTab(OM_HeroOfCity* hero);
    void refreshHeroBattleType(int battleType);
    void refreshHeroSkillDescOnBuffTimeOver();
    void refreshHeroNameOfHeroCard(std::int64_t heroId);
    void showHeroInfoTab(bool show);
    void checkChangeEquipCollection(OM_HeroOfCity* hero);
    void refreshCostJewelColor();
    bool checkDontHideHelp(const Touch& touch) const;
    void moveClippingRect(Point offset) override;

    int getCurrentDisplayPage() const { return page_; }
    int getUsedStatPoints() const;
    // The width that is left to the right of the card.
    float getInfoTabWidth() const;
    UI_NewHeroStatus* getStatusPage() const { return status_.get(); }
    UI_NewHeroTimeDungeon* getTimeDungeonPage() const;
    UI_NewHeroTroop* getTroopsPage() const { return troops_.get(); }
    UI_NewHeroEquip* getEquipmentPage() const { return equipment_.get(); }

private:
    void initUI_ManageHeroContents(float height, float width, int mode, OM_HeroOfCity* hero, int page);
    // Made on first need, so that contents opened without a hero can show one later.
    UI_HeroCardInfo* heroCard(OM_HeroOfCity* hero);
    void showHero(OM_HeroOfCity* hero);

    Weak<UI_HeroCardInfo> card_;
    Weak<UI_NewHeroTimeDungeon> timeDungeon_;
    Weak<UI_NewHeroStatus> status_;
    Weak<UI_NewHeroEquip> equipment_;
    Weak<UI_NewHeroTroop> troops_;
    Weak<ExLabelTTF> noHero_;
    Weak<OM_HeroOfCity> hero_;
    int page_ = 0;
    float infoTabX_ = 0;
    float infoTabY_ = 0;
    int mode_ = 0;
};
