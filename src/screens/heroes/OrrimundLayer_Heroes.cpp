// The base layer's part of the heroes' road: the help over a hero's skills, those of a card and those that a hero
// synthesis will keep, and over his stats; the synthesis's request, whose cover over the hall waits on the request's
// switch; and the confirmation that rents the equipment set to a hero.
#include "core/Globals.h"
#include "core/Texts.h"
#include "model/OM_Country.h"
#include "scene/Navigation.h"
#include "scene/OrrimundLayer.h"
#include "scene/Placement.h"
#include "scene/SceneLayout.h"
#include "screens/heroes/HeroDoor.h"
#include "screens/heroes/UI_ConfirmEquipExperience.h"
#include "screens/heroes/UI_FullPopupHeroSynthesis.h"
#include "screens/heroes/UI_NewHeroStatus.h"
#include "screens/shared/rows/UI_HeroCardInfo.h"
#include "widgets/help/UI_HelpSimpleDesc.h"
#include "widgets/menus/ButtonInfo.h"
#include "widgets/popups/UI_FullPopup.h"

namespace {

// Taken off the height of the popup's content corner, so the stat bubble starts 20 below it: a
// corner at (30, 600) puts the bubble at (30, 580).
constexpr float kStatFactorDrop = 20;

// Above the middle of the tapped area, in world coordinates.
Point aboveMiddleOf(const Node* sender) {
    // Works for any anchor: a node at (10, 90), 60 by 30 and anchored at its top left, has its
    // lower left corner at (10, 60), and the point returned is (40, 98) in the parent.
    const Point corner = sender->position() - sender->contentSize().at(sender->anchor());
    return sender->parent()->toWorld(corner + Point{sender->contentSize().width / 2, sender->contentSize().height + 8});
}

} // namespace

void OrrimundLayer::showHelpForHeroSkill(Node* sender) {
    auto* card = buttonInfoOf<UI_HeroCardInfo>(sender);
    Node* contents = card ? card->makeHelpForHeroSkill() : nullptr;
    // A sender that leads to no card, a card that makes no contents and a sender outside any
    // parent all end here, before aboveMiddleOf needs the parent.
    if (!contents || !sender->parent())
        return;
    showHelpForSimpleWithContentsNode(contents, HelpBoxKind::Medium, sender,
                                      getStringForIPhone_DBFirst("tFormatHeroSkill"), {0.5f, 0}, aboveMiddleOf(sender));
}

void OrrimundLayer::showHelpForHeroSkillOnSynthesis(Node* sender) {
    auto* popup = buttonInfoOf<UI_FullPopupHeroSynthesis>(sender);
    Node* contents = popup ? popup->makeHelpForHeroSkill() : nullptr;
    if (!contents || !sender->parent())
        return;
    const Point corner = sender->position() - sender->contentSize().at(sender->anchor());
    const Point top =
        sender->parent()->toWorld(corner + Point{sender->contentSize().width / 2, sender->contentSize().height + 8});
    showHelpForSimpleWithContentsNode(contents, HelpBoxKind::Medium, sender,
                                      getStringForIPhone_DBFirst("tFormatHeroSkill"), {0.5f, 0}, top);
}

// --- A hero's stats ---

void OrrimundLayer::showHelpForHeroStat(Node*) {
    // The text is placed by the open popup's content corner, so without a full popup there is
    // nowhere to put it and nothing is shown.
    if (const UI_FullPopup* popup = getUIFullPopup())
        showHelpForSimpleDesc(getStringForIPhone("tHelpString_ForHeroStat"),
                              getStringForIPhone_DBFirst("tST_20141030_008"), kAnchorTopLeft,
                              popup->getContentLeftTopPosition());
}

// The status tab keeps its points by stat; the bubble takes them as ATK, DEF, SPD, MAG, POL.
void OrrimundLayer::showHelpForHeroStatFactor(Node* sender) {
    const auto* status = buttonInfoOf<UI_NewHeroStatus>(sender);
    if (!status || !status->getHero())
        return;
    // Hence the jump in the indices: points kept as 1, 2, 3, 4, 5 under 0 to 4 go out as 1, 2, 5,
    // 3, 4. Both sides are plain ints, so a wrong order would compile and show points under the
    // wrong stat.
    refreshHelpForHeroStatFactor(status->getHero(),
                                 {status->getAddedStat(0), status->getAddedStat(1), status->getAddedStat(4),
                                  status->getAddedStat(2), status->getAddedStat(3)});
}

// Packs the five numbers in the order of the parameters, which is the order that the bubble
// expects.
void OrrimundLayer::refreshHelpForHeroStatFactor(OM_HeroOfCity* hero, int atk, int def, int spd, int mag, int pol) {
    refreshHelpForHeroStatFactor(hero, {atk, def, spd, mag, pol});
}

void OrrimundLayer::refreshHelpForHeroStatFactor(OM_HeroOfCity* hero, const std::array<int, 5>& addedStats) {
    if (!hero)
        return;
    // tooltip_ alone may be some other help, so the flag must also say that this bubble is the one
    // up. It is then updated in place, and no popup is needed for that.
    if (tooltip_ && g_bShowedHelpSimpleForHeroStatFactor) {
        tooltip_->refreshHelpForHeroStatFactor(hero, addedStats);
        return;
    }
    const UI_FullPopup* popup = getUIFullPopup();
    if (!popup)
        return;
    auto* bubble = UI_HelpSimpleDesc::allocUI_HelpSimpleForHeroStatFactor(
        getStringForIPhone_DBFirst("tST_20141118_001"), kAnchorTopLeft,
        popup->getContentLeftTopPosition() - Point{0, kStatFactorDrop}, hero, addedStats);
    if (!bubble)
        return;
    presentTooltip(bubble);
    // Raised only after a bubble has been made and presented; a call that gave up earlier leaves
    // the flag alone, and the next one tries to build again.
    g_bShowedHelpSimpleForHeroStatFactor = true;
}

// --- The synthesis ---

void OrrimundLayer::requestHeroSynthesis(int64_t keptHeroId, int64_t materialHeroId, int64_t skill1HeroId,
                                         uint8_t skill1Index, int64_t skill2HeroId, uint8_t skill2Index,
                                         int64_t skill3HeroId, uint8_t skill3Index, int imageId, int itemId,
                                         int itemCount, int jewels) {
    if (!currentCity())
        return;
    // Taken once and given to both the cover and the request. Two separate numbers would leave the
    // cover waiting on a switch that the request does not carry.
    const int switchId = g_Country->getEmptyMsgSwitch();
    hideUseItem();
    // The cover goes up before the request is sent, so it is already there when the answer comes.
    showAnimationHeroSynthesis(switchId);
    sendHeroSynthesis(switchId, keptHeroId, materialHeroId, skill1HeroId, skill1Index, skill2HeroId, skill2Index,
                      skill3HeroId, skill3Index, imageId, itemId, itemCount, jewels);
}

void OrrimundLayer::showConfirmForEquipRental(OM_HeroOfCity* hero) {
    // Guides are ended first, so that none is still running when the confirmation comes up at
    // popup depth.
    endGuides();
    equipRental_.show(this, atOrigin(UI_ConfirmEquipExperience::allocUI_ConfirmEquipExperience(hero)), SceneZ::kPopup);
}
