// The makers that all screens with equipment, items, traps or research share.
#pragma once

#include "model/heroes/HeroStats.h"
#include "widgets/icons/UI_EquipmentIcon.h"

#include <string>
#include <vector>

class OM_EquipmentBonusHeader;

// One line of a piece's stats: its name ("LV", "ATK", ...), its value and how it compares with another piece.
struct EquipStatLine {
    std::string_view name;
    int value = 0;
    int difference = 0;
    int column = 0; // of the intensification row that gave it
};

class UI_EquipmentCommon {
public:
    UI_EquipmentCommon() = delete;

    // ---- Bare pictures (added at z 1; null for an id of -1 or a missing frame) ----

    static Sprite* addItemIcon(Node* parent, IdOf<ItemId> item, Point anchor, Point position, float scale = 1,
                               int picture = kPictureFromTable);
    static Sprite* addEquipmentIcon(Node* parent, int equipmentType, Point anchor, Point position, float scale = 1,
                                    int picture = kPictureFromTable);
    static Sprite* addResearchIcon(Node* parent, int research, Point anchor, Point position, float scale = 1,
                                   bool lit = true, int picture = kPictureFromTable);
    static Sprite* addTrapIcon(Node* parent, int grade, Point anchor, Point position, float scale = 1);

    // ---- Boxes ----

    // Added at z 0 in the usual box, and at z 1 in one of the caller's.
    static UI_EquipmentIcon* addEquipmentIcon(Node* parent, OM_Equipment* equipment, Point anchor, Point position,
                                              const OM_HeroOfCity* levelHero = nullptr);
    static UI_EquipmentIcon* addEquipmentIcon(Node* parent, OM_Equipment* equipment, std::string_view boxFrame,
                                              Point anchor, Point position, const OM_HeroOfCity* levelHero = nullptr);
    static UI_EquipmentIcon* addEquipmentIcon(Node* parent, const EquipmentLook& look, Point anchor, Point position,
                                              std::string_view boxFrame = kItemBoxFrame);
    // Hidden and centred on the parent's origin, until the caller moves and shows it.
    static Sprite* addEquipmentSelectedEffect(Node* parent);

    static constexpr int kEmptyResourceBox = 255;
    // A resource with its quantity or, once sold, the sold mark.
    static Node* addResourceIcon(Node* parent, IdOf<Resource> resource, int quantity, Point anchor, Point position,
                                 bool sold = false, std::string_view boxFrame = kItemBoxFrame);

    // ---- Stats and bonus lines (defined with the equipment screens) ----

    // The level, when asked for, and at most two stats above 0; an unidentified piece shows no stats.
    static std::vector<EquipStatLine> setEquipStatInfo(const OM_Equipment* piece, bool withLevel);
    // Every stat, compared with another piece: null compares with nothing, the piece itself with a bare hero.
    static std::vector<EquipStatLine> setEquipStatInfo(const OM_Equipment* piece, bool withLevel,
                                                       const OM_Equipment* compared);
    // Every stat, compared with the rented set.
    static std::vector<EquipStatLine> setEquipStatInfoForRental(const OM_Equipment* piece, bool withLevel);
    // The stats that the step of intensification gives, with their columns.
    static std::vector<EquipStatLine> getIntensifyInfo(int category, int maxCount, int step, int level);

    // Each returns the height it used.
    static float addEquipStat(Node* parent, const OM_Equipment* piece, Point position);
    static float addEquipStat(Node* parent, int equipmentType, bool horizontal, const HeroStats& stats, Point position);
    // The short stats with their values in boxes; null when there is nothing to show.
    static Node* addNewEquipStat(Node* parent, const OM_Equipment* piece, Point anchor, Point position);
    // With a hero, compared with what he wears; without one, followed by the piece's price.
    static float addEquipStatDetail(Node* parent, const OM_Equipment* piece, float width, Point position,
                                    const OM_HeroOfCity* hero = nullptr, bool withTradeCost = false);
    // Stacks downwards from the position when the anchor's y is not 0, upwards otherwise.
    static float addEquipSkillDesc(Node* parent, const OM_EquipmentBonusHeader* bonuses, float width, Point position,
                                   Point anchor = {}, float fontSize = 18);

    // In the city being looked at.
    static OM_Equipment* getEquippedWithCategory(int category, const OM_HeroOfCity* hero);
    // In the player's own city.
    static int getEquippedCount();
    // What the blacksmith pays: by grade once the grade is known, a tenth of the price before.
    static int getSalePrice(const OM_Equipment& piece);
};
