// Picks the two material heroes of a hero synthesis: two boxes at the top show the chosen heroes, the list below
// holds every hero of the city. The choice lives in the transient slots, so that the synthesis popup reads it.
#pragma once

#include "engine/Weak.h"
#include "widgets/popups/UI_FullPopup.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class AtlasLabel;
class ExClippingScrollLayer;
class ExLabelTTF;
class OM_HeroOfCity;
class Sprite;
class UI_Button;
class UI_HeroUnitForTransfer;

class UI_FullPopupHeroSynthesisSelectHero : public UI_FullPopup {
public:
    static constexpr int kSlots = 2;

    static UI_FullPopupHeroSynthesisSelectHero* allocUI_FullPopupHeroSynthesisSelectHero(Node* target,
                                                                                         MenuHandler back);

    void setPage(std::uint8_t page);
    void changeSlot(int slot);
    void selectorChangeSlot(Node* sender);
    void refreshSelectedHero();
    // The warning for taking this hero with the one in the other box, when the two have too few skills between them.
    std::optional<std::string> checkSkillCount(const OM_HeroOfCity* hero) const;
    void selectorApply(Node* sender);
    void selectorCancel(Node* sender);
    void moveClippingRect(Point offset) override;

private:
    struct SlotBox {
        Weak<Sprite> frame;
        Weak<Sprite> box;
        std::int64_t shownHeroId = -1;
        Weak<Sprite> face;
        std::string faceFile;
        Weak<ExLabelTTF> name;
        Weak<AtlasLabel> level;
        Weak<Node> levelLabel;
        Weak<Node> grade;
    };

    void initUI_FullPopupHeroSynthesisSelectHero(Node* target, MenuHandler back);
    void showSlotHero(SlotBox& slot, const OM_HeroOfCity* hero);

    Weak<ExClippingScrollLayer> scrollLayer_;
    Size listSize_{};
    Weak<Node> listNode_;
    std::array<SlotBox, kSlots> slots_{};
    Weak<Node> topNode_;
    Weak<UI_Button> applyButton_;
    std::vector<Weak<UI_HeroUnitForTransfer>> rows_;
};
