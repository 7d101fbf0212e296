// The list that drops out of a category button or of the HUD's city box. Its owner places and removes it.
// A row's tag is the tag base x 100 plus its index (in the city list: its city type).
#pragma once

#include "engine/Callback.h"
#include "widgets/actions/Ticker.h"
#include "widgets/layers/ExLayer_ForClip.h"
#include "widgets/menus/ButtonInfo.h"

#include <span>
#include <string>
#include <vector>

class ExClippingScrollLayer;
class ExMenu;
class OM_City;
class OM_Country;
class UI_RemainTime;

struct DropDownOptions {
    int tagBase = 0;
    ButtonInfo info{};     // carried by every row
    Length maxHeight = -1; // text lists only; 0 or less is no limit
};

struct DropDownCity {
    std::string name;
    int cityType = 0;
    Color3B colour = kWhite;
};

class UI_CustomDropDownView : public ExLayer_ForClip {
public:
    static constexpr int kTagsPerBase = 100;

    // The handler's sender is the row. The clipping follows the view wherever it is placed.
    static UI_CustomDropDownView* allocUI_CustomDropDownView(std::span<const std::string> texts,
                                                             const MenuHandler& onRow, float width,
                                                             const DropDownOptions& options = {});
    // Its touches are off until the owner enables them. Cities that the country does not hold get no row.
    static UI_CustomDropDownView* allocUI_CustomDropDownViewForCityList(std::span<const DropDownCity> cities,
                                                                        const OM_Country* country,
                                                                        const MenuHandler& onRow, float width,
                                                                        const DropDownOptions& options = {});

    // Counts down to each city's next monsters, and asks the server for them when a time runs out.
    void startRefreshTimeForRegen();
    void stopRefreshTimeForRegen() { regenTicker_.stop(); }

private:
    // A land that the player does not hold yet is watched too, without any widgets.
    struct RegenWatch {
        int cityType = 0;
        Weak<UI_RemainTime> time{};
        Weak<Node> badge{};
        Weak<Node> nameLabel{};
    };

    void initUI_CustomDropDownView(std::span<const std::string> texts, const MenuHandler& onRow, float width,
                                   const DropDownOptions& options);
    void initUI_CustomDropDownViewForCityList(std::span<const DropDownCity> cities, const OM_Country* country,
                                              const MenuHandler& onRow, float width, const DropDownOptions& options);
    void initList(int menuPriority);
    Node* addRowOnTop(std::string_view prefix, float width, const MenuHandler& onRow, int id,
                      const DropDownOptions& options);
    void finishList(float width, float visibleHeight);

    static RegenWatch addRegenBadge(Node* row, Node* nameLabel, int cityType, std::int64_t seconds);
    void refreshRemainTime();
    // Whether the time turned red.
    bool showRegenState(const RegenWatch& watch, const OM_City& city, std::int64_t remaining) const;
    static void selectorTimeOverForRegen(int cityType);

    Weak<ExClippingScrollLayer> scrollLayer_;
    Weak<ExMenu> menu_;
    float rowsHeight_ = 0;
    std::vector<RegenWatch> regenWatches_;
    int regenWarningSeconds_ = -1;
    Ticker regenTicker_;
};
