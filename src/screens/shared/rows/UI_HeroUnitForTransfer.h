// One hero of a city as a row of a list: face, name, grade and marks, skills, stats and where the hero works, with
// the one control of the list's purpose: moving the hero to another city, selling a premium hero back, or picking
// the hero as material of a synthesis. Also the checks that every transfer makes before it is sent.
#pragma once

#include "engine/Node.h"
#include "engine/Weak.h"
#include "screens/kingdom/SystemMenu.h"

#include <functional>
#include <optional>
#include <string>

class OM_City;
class OM_HeroOfCity;
class SFSArray;
class Sprite;

class UI_HeroUnitForTransfer final : public Node {
public:
    enum Mode { Transfer = 0, SellPremiumHero = 1, Synthesis = 2 };
    static constexpr float kWidth = 886;

    // The first row of a list lies lowest and has no divider.
    static UI_HeroUnitForTransfer* allocUI_HeroUnitForTransfer(std::uint8_t first, OM_HeroOfCity* hero, OM_City* city);
    static UI_HeroUnitForTransfer* allocUI_HeroUnitForSellPremiumHero(std::uint8_t first, OM_HeroOfCity* hero,
                                                                      OM_City* city);
    static UI_HeroUnitForTransfer* allocUI_HeroUnitForSynthesis(std::uint8_t first, OM_HeroOfCity* hero, OM_City* city);

    OM_HeroOfCity* getHero() const { return hero_.get(); }
    int getMode() const { return mode_; }
    // The chooser of synthesis materials that lists the row, and its refusal of a hero whose skills would not fit.
    void setFullPopupHeroSynthesisSelectHero(Node* chooser,
                                             std::function<std::optional<std::string>(const OM_HeroOfCity*)> check);
    // Shows the check mark while the hero is one of the two synthesis materials.
    void setCheckMarkVisible();
    // What "move.exec.hero" moves: the hero, by its id.
    TransferRows getAddParams() const;

    void selectorTransfer(Node* sender);
    void selectorShowConfirmSellPremiumHero(Node* sender);
    void selectorSellPremiumHero(Node* sender);
    void hideConfirmWithTitle(Node* sender);
    void selectorSelectHeroForSynthesis(Node* sender);

    static bool isSameFromTo();
    static bool isInvalidToCity();
    // False, with the reason shown, when a transfer of these rows may not be sent; no rows, or none, may not.
    static bool checkValidation(const SFSArray* rows);
    static bool checkValidation(const TransferRows& rows);

    void onCleanUp() override;

private:
    void initUI_HeroUnitForTransfer(std::uint8_t first, int mode, OM_HeroOfCity* hero, OM_City* city);
    std::string workplaceText(const OM_City* city) const;
    Node* makeInfoBlock(const OM_City* city, float width) const;
    void addControl();
    void dealloc();

    Weak<OM_HeroOfCity> hero_;
    Weak<Sprite> face_;
    int mode_ = Transfer;
    Weak<Sprite> checkMark_;
    Weak<Node> chooser_;
    std::function<std::optional<std::string>(const OM_HeroOfCity*)> skillCountCheck_;
    std::string faceFile_;
};
