// The makers that all screens with equipment, items, traps or research share.
#pragma once

#include "widgets/icons/UI_EquipmentIcon.h"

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
};
