// The heroes on offer: for gold in a city's hall of heroes, or for jewels to the whole kingdom.
#pragma once

#include "model/city/RowForms.h"
#include "model/heroes/OM_CommonHeroInfo.h"

// Wraps a hero card together with the terms of its offer. The getters only pass on what the card
// holds.
class OM_RecruitHeroOfCity final : public OM_LinkedNode {
public:
    // Stats is 7 and covers five columns, 7 to 11, which is why Cost is set to 12 by hand.
    enum class Col { Index, Sex, ImageId, Name, Level, Grade, Command, Stats, Cost = 12, Hired };
    enum class CityCol { StatPoints = 14, OfferTime };
    // Column 14 means stat points in a city row but the required city type in a premium row, where
    // the stat points come at 17. Reading a row with the wrong form therefore mixes up the values
    // without any error.
    enum class PremiumCol { RequiredCityType = 14, RequiredHallLevel, RequiredUserGrade, StatPoints, OfferTime };

    // The card points back at its offer, which holds only as long as the offer stays at the same
    // address.
    OM_RecruitHeroOfCity() { info.recruit = this; }

    void setData(Row row, Rows skillRows, IdOf<RecruitRowForm> form);
    int key() const { return index; }
    void setHired();

    int getSex() const { return info.sex; }
    int getImageID() const { return info.imageId; }
    int getLevel() const { return info.level; }
    int getGrade() const { return info.grade; }
    std::string getName() const { return info.getName(); }
    int getCMD() const { return info.command; }
    int getATK() const { return info.stats.atk; }
    int getDEF() const { return info.stats.def; }
    int getMAG() const { return info.stats.mag; }
    int getPOL() const { return info.stats.pol; }
    int getSPD() const { return info.stats.spd; }
    int getSkillCount() const { return info.getSkillCount(); }
    OM_HeroSkill* getSkill(int skillIndex) const { return info.getSkill(skillIndex); }

    int index = 255; // by which the server knows the offer
    OM_CommonHeroInfo info;
    int cost = 0;
    bool hired = false;
    std::int64_t offerTime = 0;

    // Premium offers only.
    CityType requiredCityType = CityType::None;
    int requiredHallLevel = 0;
    int requiredUserGrade = 0;
    // Set anew with each row; false makes the list drop the offer right after loading.
    bool available = false;

private:
    void readCityOffer(Row row);
    void readPremiumOffer(Row row);
    bool meetsRequirements() const;
};

class OM_RecruitHeroOfCityHeader final : public OM_LinkedList<OM_RecruitHeroOfCity> {
public:
    // Offers that the selected city cannot take are left out.
    void setData(Rows heroRows, Rows skillRows, IdOf<RecruitRowForm> form);
    void setHired(int index);

    OM_RecruitHeroOfCity* getHero(int index) const { return find(index); }
    // The server's index and the place on display differ once offers are left out: if index 1 is
    // dropped from 0, 1 and 2, the hero with index 2 stands second. Use the index for setHired()
    // and the position only for showing.
    int getRecruitHeroDisplayIndex(int index) const { return indexOf(find(index)); }
    OM_RecruitHeroOfCity* getHeroWithDisplayIndex(int position) const { return at(position); }
};
