#include "core/Texts.h"
#include "engine/Engine.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "screens/announcements/HeroCardReveal.h"
#include "screens/announcements/UI_AnimationMessage.h"
#include "screens/heroes/UI_HeroCardInfo.h"
#include "widgets/UI_Common.h"

namespace {

constexpr float kStartDelay = 0.1f;
constexpr float kGrowSeconds = 1.2f;
constexpr float kGrownScale = 1.2f;
constexpr int kNoEquipCollection = -1;

} // namespace

UI_AnimationMessage* UI_AnimationMessage::allocUI_AnimationMessageWithContentNodeForHeroHire(OM_HeroOfCity* hero) {
    auto* message = make<UI_AnimationMessage>();
    message->initCard(TouchPriority::Overlay);
    message->hiredHero_ = hero;
    message->runAfter(kStartDelay, {message, &UI_AnimationMessage::startAnimationForHeroHire});
    return message;
}

// An answer may take the hero away at any stage. The card then stops where it is, and a touch still closes it.
void UI_AnimationMessage::startAnimationForHeroHire() {
    cardBack_ = addCardBack(this);
    if (cardBack_ && hiredHero_)
        heroCard_ = addLargeHeroCard(this, *hiredHero_, kNoEquipCollection);
    if (!heroCard_) {
        finished = true;
        return;
    }

    const NodeCallback showFace{this, &UI_AnimationMessage::displayNewSide};
    cardBack_->runAction(sequence(halfTurn(showFace), halfTurn(showFace)));
    heroCard_->setVisible(false);
    heroCard_->runAction(sequence(halfTurn(), halfTurn()));
    heroCard_->runAction(
        sequence(scaleTo(kGrowSeconds, kGrownScale), call(this, &UI_AnimationMessage::startHeroGradeAnimation)));
}

void UI_AnimationMessage::displayNewSide() {
    cardBack_->setVisible(false);
    heroCard_->setVisible(true);
    addGlow(this, centre(), kCardGlowScale);
}

void UI_AnimationMessage::startHeroGradeAnimation() {
    finished = true;
    if (!hiredHero_)
        return;

    const auto text = formatText(getStringForIPhone_DBFirst("tStringBigInfoMessage_HireHero"), hiredHero_->getName());
    Node* label = UI_Common::addLabel(this, text, kAnchorCentre, {});
    const Point aboveCard = heroCard_->position() + Point(0, heightOf(heroCard_.get()) / 2 + 8);
    const Size plate = UI_Common::addHorizonStretchingBox(this, "ui_sign_back", widthOf(label) + 40, kMirrored,
                                                          kAnchorBottom, aboveCard);
    label->setPosition(aboveCard + Point(0, plate.height / 2));

    const Point abovePlate = aboveCard + Point(0, plate.height);
    if (Node* mark = UI_Common::addHeroGradeMark(this, hiredHero_->getGrade(), kAnchorBottom, abovePlate, 0.75f))
        mark->runAction(scaleTo(0.1f, 1.25f));
}
