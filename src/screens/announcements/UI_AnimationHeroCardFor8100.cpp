/*
 * Plays one stage of a hero card reveal per layer: the card back fades in, it turns over to the
 * city's first hero, or the hero's card fades out. allocUI_Animation starts the stage, and each
 * stage ends in selectorStopAllAction, including those that lack a card to show. Nothing is
 * carried from one layer to the next, so every stage builds its pictures anew.
 */
#include "screens/announcements/UI_AnimationHeroCardFor8100.h"

#include "engine/Engine.h"
#include "engine/render/PictureCaches.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "screens/announcements/HeroCardReveal.h"
#include "screens/shared/rows/UI_HeroCardInfo.h"
#include "widgets/actions/FadeActions.h"

namespace {

constexpr float kAppearDelay = 0.2f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kNoHeroDelay = 0.1f;

} // namespace

UI_AnimationHeroCardFor8100* UI_AnimationHeroCardFor8100::allocUI_Animation(Color4B colour, HeroCardStage stage,
                                                                            NodeCallback done) {
    auto* layer = make<UI_AnimationHeroCardFor8100>();
    layer->initUI_Animation({.colour = colour, .closed = std::move(done)}, TouchPriority::Overlay);
    switch (stage) {
    case HeroCardStage::Appear: layer->appear(); break;
    case HeroCardStage::TurnOver: layer->turnOver(); break;
    case HeroCardStage::Fade: layer->fade(); break;
    }
    return layer;
}

void UI_AnimationHeroCardFor8100::onExit() {
    // The Fade stage has no card back, hence the check; in the others its texture leaves the cache
    // together with the layer.
    if (cardBack_)
        textureCache().remove(cardBack_->texture());
    UI_AnimationControlBase::onExit();
}

void UI_AnimationHeroCardFor8100::appear() {
    cardBack_ = addCardBack(this);
    if (cardBack_) {
        cardBack_->setOpacity(0);
        cardBack_->runAction(sequence(delay(kAppearDelay), fadeIn(kFadeSeconds)));
    }
    // Fires when the fade-in is complete, at 0.7 seconds, and does so even if the card back could
    // not be made.
    callBackAfter(kAppearDelay + kFadeSeconds);
}

void UI_AnimationHeroCardFor8100::turnOver() {
    cardBack_ = addCardBack(this);
    heroCard_ = addFirstHeroCard();
    // A missing card must not stall the sequence, so the stage ends after a short delay.
    if (!cardBack_ || !heroCard_)
        return callBackAfter(kNoHeroDelay);

    // The hero's card turns while hidden, in step with the back. Both are edge-on after 0.15
    // seconds, when displayNewSide swaps them, and the second quarter shows the hero.
    heroCard_->setVisible(false);
    heroCard_->runAction(halfTurn());
    cardBack_->runAction(sequence(halfTurn({this, &UI_AnimationHeroCardFor8100::displayNewSide}),
                                  call(this, &UI_AnimationHeroCardFor8100::selectorStopAllAction)));
}

void UI_AnimationHeroCardFor8100::displayNewSide() {
    cardBack_->setVisible(false);
    heroCard_->setVisible(true);
    addGlow(this, centre(), kCardGlowScale);
}

void UI_AnimationHeroCardFor8100::fade() {
    Node* card = addFirstHeroCard();
    if (!card)
        return callBackAfter(kNoHeroDelay);

    // This layer has no glow from the turn, so one is added at the same place and scale and then
    // fades along with the card.
    if (Sprite* glow = addGlow(this, centre(), kCardGlowScale))
        glow->runAction(fadeOut(kFadeSeconds));
    card->runAction(FadeOut2::actionWithDuration(kFadeSeconds));
    callBackAfter(kFadeSeconds);
}

Node* UI_AnimationHeroCardFor8100::addFirstHeroCard() {
    const OM_City* city = currentCity();
    OM_HeroOfCity* hero = city ? city->getFirstHeroOfCity() : nullptr;
    if (!hero)
        return nullptr;
    // The collection is stored in the hero before the card is built, so both use the same one.
    hero->currentEquipCollection = hero->resetCurrentEquipCollection(false);
    return addLargeHeroCard(this, *hero, hero->currentEquipCollection);
}

void UI_AnimationHeroCardFor8100::callBackAfter(float seconds) {
    runAfter(seconds, {this, &UI_AnimationHeroCardFor8100::selectorStopAllAction});
}
