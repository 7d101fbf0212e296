/*
 * Builds the two faces of a hero card reveal, centred in one layer, and the turn that hides the
 * swap between them.
 */
#include "screens/announcements/HeroCardReveal.h"

#include "core/Globals.h"
#include "engine/Engine.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "screens/shared/rows/UI_HeroCardInfo.h"
#include "widgets/layout/Layout.h"

namespace {

constexpr float kQuarterTurnSeconds = 0.15f;

} // namespace

Sprite* addCardBack(Node* layer) {
    Sprite* back = placeInside(layer, Sprite::fromFile("Heroes/hero_card_back.png"), kAnchorCentre);
    if (back)
        back->setScale(static_cast<float>(gfScaleForTmxMap));
    return back;
}

UI_HeroCardInfo* addLargeHeroCard(Node* layer, OM_HeroOfCity& hero, int equipCollection) {
    auto* card = UI_HeroCardInfo::allocUI_HeroCardInfo(HeroCardMode::Announcement, &hero.info, equipCollection);
    return placeInside(layer, card, kAnchorCentre, {}, 1);
}

// Turns from 0 to 90 degrees, calls atEdge while the card is edge-on, then resumes at 270 and ends
// at 360, 0.3 seconds in all.
Action* halfTurn(NodeCallback atEdge) {
    return sequence(orbit(kQuarterTurnSeconds, 0, 90), call(std::move(atEdge)), orbit(kQuarterTurnSeconds, 270, 90));
}
