// The help over a hero's skills: those of a card, and those that a hero synthesis will keep.
#include "core/Texts.h"
#include "scene/OrrimundLayer.h"
#include "screens/heroes/UI_FullPopupHeroSynthesis.h"
#include "screens/heroes/UI_HeroCardInfo.h"
#include "widgets/help/UI_HelpSimpleDesc.h"
#include "widgets/menus/ButtonInfo.h"

namespace {

// Above the middle of the tapped area, in world coordinates.
Point aboveMiddleOf(const Node* sender) {
    // position() is where the anchor sits, so taking off the size weighted by the anchor gives the
    // lower left corner in the parent's space. A node at (100, 50), 40 by 20 and anchored at its
    // centre, has its corner at (80, 40).
    const Point corner = sender->position() - sender->contentSize().at(sender->anchor());
    // For that node the sum is (100, 68) in the parent, 8 over its top edge, before the change to
    // world coordinates.
    return sender->parent()->toWorld(corner + Point{sender->contentSize().width / 2, sender->contentSize().height + 8});
}

} // namespace

void OrrimundLayer::showHelpForHeroSkill(Node* sender) {
    auto* card = buttonInfoOf<UI_HeroCardInfo>(sender);
    Node* contents = card ? card->makeHelpForHeroSkill() : nullptr;
    // The parent is tested here because aboveMiddleOf goes through it without asking.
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
    // The same sum as in aboveMiddleOf, and it too relies on the parent tested above.
    const Point corner = sender->position() - sender->contentSize().at(sender->anchor());
    const Point top =
        sender->parent()->toWorld(corner + Point{sender->contentSize().width / 2, sender->contentSize().height + 8});
    showHelpForSimpleWithContentsNode(contents, HelpBoxKind::Medium, sender,
                                      getStringForIPhone_DBFirst("tFormatHeroSkill"), {0.5f, 0}, top);
}
