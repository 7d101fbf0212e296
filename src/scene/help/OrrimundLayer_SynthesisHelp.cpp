// The help over the skills that a hero synthesis will keep.
#include "core/Texts.h"
#include "scene/OrrimundLayer.h"
#include "screens/heroes/UI_FullPopupHeroSynthesis.h"
#include "widgets/help/UI_HelpSimpleDesc.h"
#include "widgets/menus/ButtonInfo.h"

// Shows a box built by the synthesis popup just above the tapped button. The popup travels in the
// button's info, and without it or its contents nothing is shown.
void OrrimundLayer::showHelpForHeroSkillOnSynthesis(Node* sender) {
    auto* popup = buttonInfoOf<UI_FullPopupHeroSynthesis>(sender);
    Node* contents = popup ? popup->makeHelpForHeroSkill() : nullptr;
    if (!contents || !sender->parent())
        return;
    // Finds the button's lower left corner whatever its anchor is. A 100 by 40 button anchored at
    // its middle at (200, 100) has its corner at (150, 80), so the box's bottom centre goes to
    // (200, 128), taken to world coordinates through the parent.
    const Point corner = sender->position() - sender->contentSize().at(sender->anchor());
    const Point top =
        sender->parent()->toWorld(corner + Point{sender->contentSize().width / 2, sender->contentSize().height + 8});
    showHelpForSimpleWithContentsNode(contents, HelpBoxKind::Medium, sender,
                                      getStringForIPhone_DBFirst("tFormatHeroSkill"), {0.5f, 0}, top);
}
