/*
 * Puts announcements on the HUD layer and takes them down again. Most share currentAnimation_,
 * filled through presentAnimation and emptied by hideAnimation, so one of them shows at a time.
 * Equipment cards, hired heroes, system notices and the tutorial's wait message have slots of
 * their own and can stay up beside it. The request effects start a switch, play until answered or
 * timed out, and then call a handler that hides them and reports the result.
 */
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/chat/OM_SystemNotice.h"
#include "scene/CallIf.h"
#include "scene/Placement.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "screens/announcements/AnnouncementsDoor.h"
#include "screens/announcements/RequestEffects.h"
#include "screens/announcements/UI_AnimationChangeWarMedalClass.h"
#include "screens/announcements/UI_AnimationHeroCardFor8100.h"
#include "screens/announcements/UI_AnimationMessage.h"
#include "screens/announcements/UI_AnimationReward.h"
#include "screens/announcements/UI_SimpleAnimationMessage.h"
#include "screens/city/CityDoor.h"
#include "screens/hud/HudDoor.h"
#include "screens/hud/UILayer.h"
#include "screens/items/ItemDoor.h"
#include "screens/replay/ReplayDoor.h"
#include "screens/shared/animation/UI_AnimationTelescope.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/BattleColumns.h"
#include "widgets/layout/Layout.h"

namespace {

constexpr Color4B kEffectDim{0, 0, 0, 75};
// The interval sets the pace of the effect's steps: 15 smith steps last about 3 seconds at 0.2 and
// about 2 seconds at 0.13, while the 60 steps of the magic square last about 7.8 seconds at 0.13.
constexpr double kIntensifyInterval = 0.2;
constexpr double kSynthesisInterval = 0.13;
constexpr float kNoticeBelowTop = 80;

// Starts the switch before the layer exists and gives the layer the same id, so the effect waits
// for the request that was just made. The answered handler has to hide the effect itself.
UI_AnimationControlBase* makeRequestEffect(AnimationStep step, double interval, int switchId, MenuHandler answered) {
    startSwitch(switchId);
    return UI_AnimationControlBase::allocUI_Animation(step, {kEffectDim, interval, switchId, std::move(answered)});
}

// The bar hangs from its top edge: in a window 960 high that edge lies at 880, whatever the height
// of the bar.
UI_SimpleAnimationMessage* nearTop(UI_SimpleAnimationMessage* bar) {
    bar->setAnchor(kAnchorTop);
    bar->setPosition(windowSize().at(kAnchorTop) - Point(0, kNoticeBelowTop));
    return bar;
}

} // namespace

// --- The current announcement: a new one replaces it at once, and its close callback is not called ---

void UILayer::presentAnimation(UI_AnimationControlBase* announcement) {
    // Going through hideAnimation, and not just refilling the slot, also clears the war-medal flag
    // when a class change is being replaced.
    hideAnimation();
    currentAnimation_.show(this, atOrigin(announcement), HudZ::kAnnouncement);
}

void UILayer::hideAnimation() {
    // The flag holds back further class changes and the share prompts, so it must not outlive its animation.
    if (dynamic_cast<UI_AnimationChangeWarMedalClass*>(currentAnimation_.get()))
        setChangeWarMedalAnimationFlag(false);
    // The slot is emptied last, as the cast above needs the announcement still in it.
    currentAnimation_.hide();
}

void UILayer::resetAnimationMsgSwitch(int switchId) {
    callIf(currentAnimation_, &UI_AnimationControlBase::resetAnimationMsgSwitch, switchId);
}

void UILayer::showAnimationMessage(const std::string& text, int switchId) {
    showAnimationMessage(text, switchId, {this, &UILayer::hideAnimation});
}

// A caller that passes its own closed handler takes over the duty of hiding: that handler replaces
// hideAnimation, so it has to call it, as the handlers of the request effects do.
void UILayer::showAnimationMessage(const std::string& text, int switchId, MenuHandler closed) {
    presentAnimation(
        UI_AnimationMessage::allocUI_AnimationMessage(text, {.switchId = switchId, .closed = std::move(closed)}));
}

void UILayer::showAnimationMessageForSoldierCapacityUp(const std::string& text, int limitKind, int switchId) {
    presentAnimation(UI_AnimationMessage::allocUI_AnimationMessageForSoldierCapacityUp(
        text, limitKind, {.switchId = switchId, .closed = {this, &UILayer::hideAnimation}}));
}

void UILayer::showAnimationMessageWithContentNode(Node* content, MenuHandler closed) {
    presentAnimation(UI_AnimationMessage::allocUI_AnimationMessageWithContentNode(
        content, false, AnimationSetup{.closed = std::move(closed)}));
}

// The shorter forms fill in the default colour and then hideAnimation as the close handler; all
// end in the longest form, which presents the bar.
void UILayer::showSimpleAnimationMessage(const std::string& text, ToastStyle style, double holdSeconds) {
    showSimpleAnimationMessage(text, kDefaultToastColour, style, holdSeconds);
}

void UILayer::showSimpleAnimationMessage(const std::string& text, int colour, ToastStyle style, double holdSeconds) {
    showSimpleAnimationMessage(text, colour, style, holdSeconds, {this, &UILayer::hideAnimation});
}

void UILayer::showSimpleAnimationMessage(const std::string& text, int colour, ToastStyle style, double holdSeconds,
                                         MenuHandler closed) {
    presentAnimation(
        UI_SimpleAnimationMessage::allocUI_SimpleAnimationMessage(text, colour, style, holdSeconds, std::move(closed)));
}

void UILayer::showAnimationIntensify(int switchId) {
    presentAnimation(makeRequestEffect(UI_AnimationIntensify::doAnimation, kIntensifyInterval, switchId,
                                       {this, &UILayer::hideAnimationIntensify}));
}

void UILayer::showAnimationSynthesisEquip(int switchId) {
    // Equipment synthesis borrows the smith effect of intensification; only the pace and the close
    // handler differ.
    presentAnimation(makeRequestEffect(UI_AnimationIntensify::doAnimation, kSynthesisInterval, switchId,
                                       {this, &UILayer::hideAnimationSynthesisEquip}));
}

void UILayer::showAnimationHeroSynthesis(int switchId) {
    presentAnimation(makeRequestEffect(UI_AnimationHeroSynthesis::doAnimation, kSynthesisInterval, switchId,
                                       {this, &UILayer::hideAnimationHeroSynthesis}));
}

void UILayer::showAnimationHeroCardFor8100(int step) {
    // After Fade the card is finished with, so the layer is hidden before the script goes on. The
    // other stages only run the script and leave their layer up, so the card stays visible until
    // the next announcement replaces it.
    const auto stage = static_cast<HeroCardStage>(step);
    const NodeCallback done = stage == HeroCardStage::Fade ? NodeCallback(this, &UILayer::doNextScriptNHideAnimation)
                                                           : withGameScene(&doNextScript);
    presentAnimation(UI_AnimationHeroCardFor8100::allocUI_Animation(kEffectDim, stage, done));
}

void UILayer::showAnimationTelescope() {
    // Holds the replay weakly, as it was when the telescope started. If it has ended or another
    // has taken its slot by the time the telescope closes, the sight is not opened and the
    // announcement is just hidden.
    const auto showSight = [this, replay = Weak<Node>(attackAnimation_.node())] {
        if (replay && replay.get() == attackAnimation_.node())
            showScopeSight(attackAnimation_);
        else
            hideAnimation();
    };
    presentAnimation(
        UI_AnimationControlBase::allocUI_Animation(UI_AnimationTelescope::doAnimation, {.closed = {this, showSight}}));
}

// Compares the class that the country panel shows with the one that the current medals give. If
// the panel shows class 3 and the medals now give 4, the change is played; with equal classes, or
// a missing row for either, nothing happens.
void UILayer::checkChangeWarMedalClass() {
    if (!g_Country || !countryPanel_)
        return;
    const int shownClass = ::getPrevWarMedalClass(countryPanel_);
    const Row current = baseTable().getBaseWarMedalClassInfo(g_Country->warMedals);
    const Row previous = baseTable().getBaseWarMedalClassInfoWithWarMedalClass(shownClass);
    if (current && previous && current.getInt(WarMedalClassCol::Class) != shownClass)
        startChangeWarMedalClass(current, previous);
}

void UILayer::startChangeWarMedalClass(Row newClass, Row previousClass) {
    // While the flag is set a change is already playing, and a second one would cut it short.
    if (!g_GameScene || getChangeWarMedalAnimationFlag())
        return;
    if (auto* change = UI_AnimationChangeWarMedalClass::allocUI_Animation(kDialogDim, newClass, previousClass)) {
        presentAnimation(change);
        // Set only once the layer is up: if none could be made, a raised flag would have no
        // animation to clear it and would block later changes.
        setChangeWarMedalAnimationFlag(true);
    }
}

// --- Announcements with a slot of their own ---

void UILayer::showAnimationForEquip(int64_t heroId, const std::optional<std::string>& title, int64_t equipmentId) {
    auto* card = UI_AnimationMessage::allocUI_AnimationMessageWithContentNodeForEquip(heroId, equipmentId);
    // The title is set only after the card has been shown in its slot.
    if (equipAnimation_.show(this, atOrigin(card), HudZ::kCardAnnouncement))
        card->setTitleNode(title);
}

void UILayer::startAnimationForEquip(int64_t equipmentId, bool failed, const std::optional<std::string>& title) {
    // The card must have been put up by showAnimationForEquip; once it is closed, a late result is
    // dropped here.
    if (!equipAnimation_)
        return;
    equipAnimation_->setTitleNode(title);
    // The frame turns grey before the animation starts, so a failure is visible from its
    // beginning.
    if (failed)
        equipAnimation_->setFrameGray();
    equipAnimation_->startAnimationForEquip(equipmentId);
}

void UILayer::hideAnimationForEquip() {
    equipAnimation_.hide();
}

void UILayer::showAnimationForHeroHire(int64_t heroId) {
    // The earlier card goes first, even when the hero is not found or the recruiting page is
    // closed and no new card follows.
    hideAnimationForHeroHire();
    const OM_City* city = currentCity();
    OM_HeroOfCity* hero = city ? city->getHeroOfCity(heroId) : nullptr;
    if (hero && isFullPopupOpen(FullPopupKind::RecruitHero))
        heroHireAnimation_.show(this,
                                atOrigin(UI_AnimationMessage::allocUI_AnimationMessageWithContentNodeForHeroHire(hero)),
                                HudZ::kCardAnnouncement);
}

void UILayer::hideAnimationForHeroHire() {
    heroHireAnimation_.hide();
}

bool UILayer::hideCardAnnouncement() {
    // Has to be read before the two hides, which empty both slots. The caller learns whether there
    // was a card to close.
    const bool shown = equipAnimation_.isShown() || heroHireAnimation_.isShown();
    hideAnimationForEquip();
    hideAnimationForHeroHire();
    return shown;
}

void UILayer::showSystemNotice(OM_SystemNotice* notice) {
    if (!notice)
        return;
    auto* bar = UI_SimpleAnimationMessage::allocUI_showSystemNotice(*notice, {this, &UILayer::hideSystemNotice});
    systemNoticeAnimation_.show(this, nearTop(bar), HudZ::kAnnouncement);
    // The time is noted after the bar is shown; a null notice leaves the bar on show untouched.
    notice->setLastShowTime();
}

void UILayer::hideSystemAnimation() {
    systemNoticeAnimation_.hide();
}

// The argument is ignored; the parameter only keeps the signature.
void UILayer::showWaitMessageForNewTutorial(int) {
    newTutorialWaitMessage_.show(this, nearTop(UI_SimpleAnimationMessage::allocUI_WaitMessageForNewTutorial()),
                                 HudZ::kAnnouncement);
}

void UILayer::hideWaitMessageForNewTutorial() {
    newTutorialWaitMessage_.hide();
}

// The reward bar shows through a transparent layer, over the quest guide's place.
void UILayer::showAnimationReward(Rows rewards, int kind) {
    endQuestGuide();
    presentAnimation(UI_AnimationReward::allocUI_AnimationReward(rewards, kind, windowSize(), {255, 255, 255, 0},
                                                                 {this, &UILayer::hideAnimation}));
}

// The light over the opened box and the white flash; the popup hears when it is over.
void UILayer::showAnimationOpenGiftBox(MenuHandler closed) {
    // No default handler is supplied here, so the popup's closed callback is also the one that
    // must have the layer hidden.
    presentAnimation(UI_AnimationControlBase::allocUI_Animation(
        doOpenGiftBoxAnimation, {{255, 255, 255, 75}, 0.1, kNoMsgSwitch, std::move(closed)}));
}
