// One amount of a city with its icon, over a gauge that fills towards the city's capacity for it.
#pragma once

#include "engine/Node.h"
#include "tables/Catalogues.h"

#include <optional>

class AtlasLabel;
class OM_City;

class UI_NewResourceUnitWithCapa : public Node {
public:
    static constexpr float kHeight = 44;
    static constexpr float kIconWidth = 28; // what a unit is wider than its bar
    static constexpr float kLabelScale = 0.95f;

    // A given city is read as its overview has it; without one the unit follows the selected city.
    // The limit caps the number shown. "WithLimit" writes the capacity after the amount.
    static UI_NewResourceUnitWithCapa* allocUI_NewResourceUnitWithCapa(IdOf<Resource> type, OM_City* city, int limit,
                                                                       float barWidth);
    static UI_NewResourceUnitWithCapa* allocUI_NewResourceUnitWithCapaWithLimit(IdOf<Resource> type, OM_City* city,
                                                                                int limit, float barWidth,
                                                                                float labelScale = kLabelScale);
    // The tag of the handler's sender is the resource.
    static UI_NewResourceUnitWithCapa*
    allocUI_NewResourceUnitWithCapaWithSelector(MenuHandler onTap, IdOf<Resource> type, int limit, float barWidth);
    static UI_NewResourceUnitWithCapa* allocUI_NewResourceUnitWithCapaWithLimitWithSelector(MenuHandler onTap,
                                                                                            IdOf<Resource> type,
                                                                                            int limit, float barWidth);

    void refresh();
    void changeCurrentTo(int amount);
    // Shows with the next amount. Below 0 there is no capacity.
    void resetLimit(int capacity) { capacity_ = capacity; }
    void setColor(Color3B colour) override;
    int getCurrentOwned() const { return owned_; }
    Point getIconPosition() const;

private:
    struct Design {
        Resource type = Resource::None;
        int limit = 0;
        float barWidth = 0;
        bool showsCapacity = false;
        OM_City* city = nullptr;
        float labelScale = kLabelScale;
        std::optional<MenuHandler> onTap{};
    };

    static UI_NewResourceUnitWithCapa* create(const Design& design);
    void initUI_NewResourceUnitWithCapa(const Design& design);

    Resource type_ = Resource::None;
    int limit_ = 0;
    float barWidth_ = 0;
    bool showsCapacity_ = false;
    bool hasOwnCity_ = false;
    Weak<OM_City> city_;

    int owned_ = 0;
    int capacity_ = 0;
    Weak<AtlasLabel> label_;
    Weak<Node> gauge_;
    Weak<Node> icon_;
};
