#include "core/Texts.h"
#include "engine/Engine.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "screens/announcements/HeroCardReveal.h"
#include "screens/announcements/UI_AnimationMessage.h"
#include "screens/shared/rows/UI_HeroCardInfo.h"
#include "tables/PictureNames.h"
#include "widgets/UI_Common.h"

#include <algorithm>

namespace {

constexpr float kStartDelay = 0.1f;
constexpr float kGrowSeconds = 1.2f;
constexpr float kGrownScale = 1.2f;
constexpr int kNoEquipCollection = -1;
constexpr float kPlateGap = 8;
constexpr float kPlatePadding = 40;
constexpr float kMarkScale = 0.75f;
constexpr float kGrownMarkScale = 1.25f;
constexpr float kWindowMargin = 8;

// Where the card turns over and how far it grows. The card grows in the middle of the window, its name plate and
// grade mark on top of it; where the window is too low for the three, the card grows less and stands lower, so that
// the mark still shows whole under the window's top.
struct Reveal {
    Point centre;
    float grownScale = kGrownScale;
};

Reveal revealFor(const Node& layer, const Node& card, const OM_HeroOfCity& hero) {
    const Size window = layer.contentSize();
    const float plate = heightOf(UI_Common::makeHorizonBox("ui_sign_back", kPlatePadding, kMirrored));
    const Sprite* mark = Sprite::fromFrame(getHeroGradeMarkResourceName(hero.getGrade()), IfMissing::StayQuiet);
    const float above = kPlateGap + plate + (mark ? heightOf(mark) * kGrownMarkScale : 0);
    const float cardHeight = std::max(heightOf(&card), 1.0f);

    const float room = window.height - 2 * kWindowMargin - above;
    const float grown = std::min(kGrownScale, room / cardHeight);
    const float middle = std::min(window.height / 2, window.height - kWindowMargin - above - cardHeight * grown / 2);
    return {{window.width / 2, middle}, grown};
}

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

    const Reveal reveal = revealFor(*this, *heroCard_, *hiredHero_);
    cardBack_->setPosition(reveal.centre);
    heroCard_->setPosition(reveal.centre);

    const NodeCallback showFace{this, &UI_AnimationMessage::displayNewSide};
    cardBack_->runAction(sequence(halfTurn(showFace), halfTurn(showFace)));
    heroCard_->setVisible(false);
    heroCard_->runAction(sequence(halfTurn(), halfTurn()));
    heroCard_->runAction(
        sequence(scaleTo(kGrowSeconds, reveal.grownScale), call(this, &UI_AnimationMessage::startHeroGradeAnimation)));
}

void UI_AnimationMessage::displayNewSide() {
    cardBack_->setVisible(false);
    heroCard_->setVisible(true);
    addGlow(this, heroCard_->position(), kCardGlowScale);
}

void UI_AnimationMessage::startHeroGradeAnimation() {
    finished = true;
    if (!hiredHero_)
        return;

    const auto text = formatText(getStringForIPhone_DBFirst("tStringBigInfoMessage_HireHero"), hiredHero_->getName());
    Node* label = UI_Common::addLabel(this, text, kAnchorCentre, {});
    const Point aboveCard = heroCard_->position() + Point(0, heightOf(heroCard_.get()) / 2 + kPlateGap);
    const Size plate = UI_Common::addHorizonStretchingBox(this, "ui_sign_back", widthOf(label) + kPlatePadding,
                                                          kMirrored, kAnchorBottom, aboveCard);
    label->setPosition(aboveCard + Point(0, plate.height / 2));

    const Point abovePlate = aboveCard + Point(0, plate.height);
    if (Node* mark = UI_Common::addHeroGradeMark(this, hiredHero_->getGrade(), kAnchorBottom, abovePlate, kMarkScale))
        mark->runAction(scaleTo(0.1f, kGrownMarkScale));
}
