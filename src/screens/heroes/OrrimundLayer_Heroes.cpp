// The base layer's part of the heroes' road: the help over a hero's skills, those of a card and those that a hero
// synthesis will keep; and the synthesis's request, whose cover over the hall waits on the request's switch.
#include "core/Texts.h"
#include "model/OM_Country.h"
#include "scene/OrrimundLayer.h"
#include "screens/heroes/HeroDoor.h"
#include "screens/heroes/UI_FullPopupHeroSynthesis.h"
#include "screens/heroes/UI_HeroCardInfo.h"
#include "widgets/help/UI_HelpSimpleDesc.h"
#include "widgets/menus/ButtonInfo.h"

namespace {

// Above the middle of the tapped area, in world coordinates.
Point aboveMiddleOf(const Node* sender) {
    const Point corner = sender->position() - sender->contentSize().at(sender->anchor());
    return sender->parent()->toWorld(corner + Point{sender->contentSize().width / 2, sender->contentSize().height + 8});
}

} // namespace

void OrrimundLayer::showHelpForHeroSkill(Node* sender) {
    auto* card = buttonInfoOf<UI_HeroCardInfo>(sender);
    Node* contents = card ? card->makeHelpForHeroSkill() : nullptr;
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

// --- The synthesis ---

void OrrimundLayer::requestHeroSynthesis(int64_t keptHeroId, int64_t materialHeroId, int64_t skill1HeroId,
                                         uint8_t skill1Index, int64_t skill2HeroId, uint8_t skill2Index,
                                         int64_t skill3HeroId, uint8_t skill3Index, int imageId, int itemId,
                                         int itemCount, int jewels) {
    if (!currentCity())
        return;
    const int switchId = g_Country->getEmptyMsgSwitch();
    hideUseItem();
    showAnimationHeroSynthesis(switchId);
    sendHeroSynthesis(switchId, keptHeroId, materialHeroId, skill1HeroId, skill1Index, skill2HeroId, skill2Index,
                      skill3HeroId, skill3Index, imageId, itemId, itemCount, jewels);
}
