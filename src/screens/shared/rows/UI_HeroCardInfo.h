// The portrait card of one hero, as every hero screen shows it: the portrait in its frame, the name, and over the
// lower part a box with the grade, level, stats, command and skills. Some forms add the battle-type selector, the
// rename button, stat points, the premium cost and the equipment collection.
#pragma once

#include "engine/Weak.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "widgets/icons/SkillDisplay.h"
#include "widgets/layers/ExNode_ForClip.h"

#include <array>

class AtlasLabel;
class ExLabelTTF;
class OM_BattleHero;
class OM_Country;
class Sprite;
class UI_Button;
class UI_ChangeName;
class UI_ConfirmWithTitle;

enum class HeroCardMode { Recruit = 0, Manage = 1, Battle = 2, BattleMonster = 3, Naming = 4, Announcement = 5 };

class UI_HeroCardInfo : public ExNode_ForClip {
public:
    static constexpr int kStatCount = 5;
    static constexpr int kSkillSlots = 3;
    static constexpr int kBattleTypes = 3;
    using StatRows = std::array<std::array<int, kStatCount>, 2>; // before and after, in HeroStatType order

    static UI_HeroCardInfo* allocUI_HeroCardInfo(HeroCardMode mode, OM_CommonHeroInfo* hero, int equipCollection,
                                                 MenuHandler handler = {}, int tag = -1, bool baseValues = false,
                                                 double offset = 0);

    // The battle forms, as the replay's hero panels show them (UI_HeroCardInfo_Battle.cpp). The stat source says
    // whether the stats are the battle record's or the hero's own as they are now.
    static UI_HeroCardInfo* allocUI_LastHeroCardInfo(HeroCardMode mode, OM_CommonHeroInfo* hero, int equipCollection,
                                                     bool statSource);
    static UI_HeroCardInfo* allocUI_LastHeroCardInfoForBattleAnimationWithBattleHero(const OM_BattleHero* hero,
                                                                                     int equipCollection,
                                                                                     bool attackerSide, bool enemy);
    static UI_HeroCardInfo* allocUI_LastHeroCardInfoForBattleAnimationWithMonsterType(int monsterType);
    void initUI_LastHeroCardInfo(HeroCardMode mode, OM_CommonHeroInfo* hero, int equipCollection, bool statSource);
    // Where the portrait and its frame are drawn, in the card's own space: a recruit offer's is smaller than the card.
    Rect portraitBounds() const;
    void initV();
    void setHeroCardFrame(OM_CommonHeroInfo* info, int equipCollection, bool attackerSide);
    void setHeroStatUI(const OM_CommonHeroInfo* info, Node* picture, bool attackerSide);
    // The skills over their values; returns the row's height.
    float addHeroSkillIcon(const OM_CommonHeroInfo& hero, int count, float width, Node* parent, Point anchor,
                           Point position);
    void refreshEquipCollectionForLast(int collection, Node* picture, bool attackerSide);
    void refreshForLast(OM_CommonHeroInfo* info, bool attackerSide, int collection);
    void setHeroCardSelectForLast(bool on);
    void showHeroSkillSelectForLast(int skillType, std::string_view style);
    void hideHeroSkillSelectForLast();
    void showAnimationBuffEffectForLast();
    void doAnimationBuffEffectForLast();
    void stopAnimationBuffEffectForLast();
    Point getSkillIconWorldPosition(int slot) const;
    bool isEnemyCard() const { return enemy_; }
    int getMonsterType() const { return monsterType_; }

    // Builds an empty card; rebuilds it from nothing.
    void setPage(OM_CommonHeroInfo* hero, int equipCollection, double offset);
    void refresh(OM_CommonHeroInfo* hero, int equipCollection);
    void refreshEquipCollection(int equipCollection);

    // The skills with their descriptions, for the help tooltip; null without any.
    Node* makeHelpForHeroSkill() const;
    void refreshHeroSkillDescOnBuffTimeOver();
    // After an equipment change: the stats that rose or fell, and the skills whose values changed.
    void setStatColor(const StatRows& compare, const std::array<int, kSkillSlots>& previousSkillValues);

    // The battle replay's changes to a card it shows.
    void resetHeroStatValueForTrapExplosion(int percent, int stat);
    void resetMAGBuff(int percent);
    void resetMagickAttackDecrease(int percent);
    void resetHeroMagicSkillValue(int colour);
    void setReplaySkillBaseValues(const std::array<int, kSkillSlots>& values, int magFactor);

    bool isIncludeMAGBuff(HeroCardMode mode) const;
    // The label of a skill slot's value, null for a slot that is not there; and the value it shows, 0 without one.
    Node* getHeroSkillValue(int slot) const;
    int heroSkillValueOf(int slot) const;
    int getSkillTypeForAnimating(int slot) const;
    OM_CommonHeroInfo* getHeroInfo() const { return heroInfo_.get(); }
    HeroCardMode getMode() const { return mode_; }

    // The card keeps no clipping of its own.
    void setClippingRegion(Rect) {}
    void moveClippingRect(Point) override {}
    Rect getClippingRegion() const { return {}; }

    // Renaming the card's hero.
    void selectorChangeHeroName();
    void sendChangeHeroName();
    void selectorCloseConfirm();
    void refreshHeroNameOfHeroCard(std::int64_t heroId);

    // The battle-type selector.
    void initBattleTypeUI(Point position, int currentType, const OM_Country& country);
    void refreshHeroBattleType(int type);
    void startBattleTypeUIExpandAni();
    void startBattleTypeUIFoldAni(Node* sender);
    void finishBattleTypeUIExpandAni();
    void finishBattleTypeUIFoldAni();
    // Whether the kingdom may choose other types than the normal one at all.
    static bool hasBattleTypeResearch(const OM_Country& country);
    static bool isBattleTypeAvailable(const OM_Country& country, int type);

    void onCleanUp() override;

private:
    void initUI_HeroCardInfo(HeroCardMode mode, OM_CommonHeroInfo* hero, int equipCollection, MenuHandler handler,
                             int tag, bool baseValues, double offset);
    void dealloc();
    void clearWidgets();

    bool addPortrait();
    void addFrame();
    void addRecruitMarks();
    void addName(const std::string& name);
    void addInfoBox();
    void addPremiumCost();
    float portraitScale() const;
    Node* cardFace() const;

    void setSelectorButtonsEnabled(bool selectors, bool choices);
    void revertBattleType();
    std::string battleTypeMessage(int type) const;
    void recomputeMagicSkills(std::optional<Color3B> colour);

    HeroCardMode mode_ = HeroCardMode::Recruit;
    MenuHandler handler_;
    int tag_ = -1;
    bool baseValues_ = false;
    double offset_ = 0;
    bool replay_ = false;
    int monsterType_ = -1;
    int side_ = -1;
    Weak<OM_CommonHeroInfo> heroInfo_;
    Weak<OM_HeroOfCity> cityHero_;

    Weak<Sprite> portrait_;
    Weak<Node> content_;
    float boxBottom_ = 0;
    float boxWidth_ = 0;

    std::array<Weak<AtlasLabel>, kStatCount> statLabels_{};
    std::array<int, kStatCount> statValues_{};
    // The battle forms
    bool enemy_ = false;
    bool statSource_ = true;
    std::int64_t battleHeroId_ = -1;
    Weak<Sprite> selectLight_;
    Weak<Sprite> badgeSelect_;
    std::array<Weak<Sprite>, 3> glowFrames_{};
    int glowFrame_ = 0;

    Weak<ExLabelTTF> nameLabel_;
    float nameWidth_ = 0;
    SkillRow skills_;

    // The selector: one button a type while folded, one a type while unfolded, and their focus frames.
    bool selectorBusy_ = false;
    int battleType_ = 0;
    int chosenType_ = 0;
    std::array<Weak<UI_Button>, kBattleTypes> selectorButtons_{};
    std::array<Weak<UI_Button>, kBattleTypes> choiceButtons_{};
    std::array<Weak<Sprite>, kBattleTypes> selectorFocus_{};
    std::array<Weak<Sprite>, kBattleTypes> choiceFocus_{};
    std::array<bool, kBattleTypes> typeAvailable_{true, false, false};

    // What the replay recomputes its magic from.
    std::array<int, kSkillSlots> replaySkillBase_{};
    int magFactorAtStart_ = 0;
    int magFactorNow_ = 0;
    int magicAttackDecrease_ = 0;
    int magBuff_ = 0;

    Weak<UI_ChangeName> renameContent_;
    Weak<UI_ConfirmWithTitle> renameConfirmation_;
};
