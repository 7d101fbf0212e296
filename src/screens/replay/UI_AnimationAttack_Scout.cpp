// A scout's look at a city: the view through parting bushes, a telescope, a swaying scope while the request is out,
// and by the scout's result the enemy's arrows, a white flash and the scout report.
#include "core/Format.h"
#include "core/Globals.h"
#include "core/Random.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "core/UiScale.h"
#include "engine/Actions.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "model/OM_Country.h"
#include "model/reports/OM_BattleBrief.h"
#include "model/reports/OM_Report.h"
#include "scene/Alerts.h"
#include "scene/CityRefresh.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/replay/ReplayDoor.h"
#include "screens/replay/UI_AnimationAttack.h"
#include "screens/replay/UI_ScopeSight.h"
#include "screens/shared/animation/UI_AnimationControlBase.h"
#include "screens/shared/animation/UI_AnimationTelescope.h"
#include "widgets/UI_Common.h"

#include <algorithm>

namespace {

// Upper end of the scout result's range; at this value no arrows are shown and the look goes
// straight to its closing zoom.
constexpr int kFullSight = 5;
constexpr Opacity kEntranceStart = 25;
constexpr Opacity kEntranceStep = 25;
constexpr int kTelescopeTag = 10;
// Pictures 1 to 5 are drawn; the sixth step takes the arrows away and shows the damage.
constexpr int kScoutArrowFrames = 6;

} // namespace

// --- The scope ---

UI_ScopeSight* UI_ScopeSight::allocUI_ScopeSight() {
    return makeInit(&UI_ScopeSight::initUI_ScopeSight);
}

void UI_ScopeSight::initUI_ScopeSight() {
    Sprite* frame = Sprite::fromFrame("ani_scout_scope08_frame.png");
    // The frame picture alone sets the size, and both layers are centred in it. If the picture is
    // missing the size is zero.
    const Size size = frame ? frame->contentSize() : Size{};
    setContentSize(size);
    addSprite(this, "ani_scout_scope08_under.png", kAnchorCentre, size.centre(), 0);
    place(this, frame, kAnchorCentre, size.centre(), 1);
}

// --- The telescope ---

void UI_AnimationTelescope::doAnimation(UI_AnimationControlBase& layer) {
    // The step is kept in the layer, not here, so each call shows one picture: the first call from
    // a step of 0 shows number 01, the last picture is kFrames - 1, and the call after that cleans
    // up.
    const int frame = ++layer.stepIndex;
    if (frame > kFrames)
        return;
    if (frame == kFrames) {
        layer.removeChildByTag(kTelescopeTag);
        layer.selectorStopAllAction();
        return;
    }
    const std::string name = formatText("ani_scout_scope%02d.png", frame);
    // The sprite is made once and found again by its tag; later steps just swap its picture. A
    // missing picture is passed over, and the sprite is then made at the first step that has one.
    if (auto* sprite = layer.childByTag<Sprite>(kTelescopeTag)) {
        sprite->showFrame(name, IfMissing::StayQuiet);
    } else if (Sprite* made = Sprite::fromFrame(name, IfMissing::StayQuiet)) {
        made->setScale(2);
        made->setTag(kTelescopeTag);
        place(&layer, made, kAnchorCentre, layer.contentSize().centre(), 0);
    }
}

// --- The scene ---

UI_AnimationAttack* UI_AnimationAttack::allocUI_AnimationScout(OM_BattleInfo* battle, int switchId) {
    return makeInit(&UI_AnimationAttack::initUI_Animation, battle, switchId, 1);
}

bool UI_AnimationAttack::initUI_Animation(OM_BattleInfo* battle, int switchId, int scout) {
    return initUI_LastAnimation(battle, switchId, scout);
}

void UI_AnimationAttack::setupAnimationScout(OM_BattleInfo*, int) {
    setPositionedByAnchor(true);
    // Must be loaded before the sprites below are asked for by frame name.
    UI_Common::loadPlist("scoutAnimation.json");
    const Size window = windowSize();
    if (Sprite* view = Sprite::fromFrame("scene_scout_view.png")) {
        // The larger ratio makes the view cover the window in both directions, with the excess
        // hanging over. A 500 by 200 view in a 1000 by 800 window has ratios 2 and 4, takes 4 and
        // is drawn 2000 by 800. The floor of 1 avoids a division by zero.
        const float cover = std::max(window.width / std::max(1.0f, view->contentWidth()),
                                     window.height / std::max(1.0f, view->contentHeight()));
        view->setScale(cover);
        place(this, view, kAnchorCentre, window.centre());
        // The bushes share the view's scale and so exist only along with it; later steps test both
        // pointers.
        if (Sprite* left = addScaledSprite(this, "ani_scout_bush_left.png", cover, kAnchorBottomLeft, {}))
            bushLeft_ = left;
        if (Sprite* right =
                addScaledSprite(this, "ani_scout_bush_left.png", cover, kAnchorBottomRight, {window.width, 0})) {
            // The right bush is the left picture mirrored and anchored in the opposite corner.
            right->setFlippedX(true);
            bushRight_ = right;
        }
    }
    UI_Common::addFillRect(this, window, kBlack, 175, window.centre(), 2);
    auto* sight = UI_ScopeSight::allocUI_ScopeSight();
    place(this, sight, kAnchorCentre, window.centre(), 2);
    // Hidden until runScopeSightScale first shows it, after the telescope.
    sight->setVisible(false);
    scopeSight_ = sight;
    auto* flash = make<ColorLayer>(Color4B{255, 255, 255, 25}, window);
    flash->setVisible(false);
    // Placed at 4 so that the white covers the scope at 2 and the damage pictures at 3.
    flashLayer_ = place(this, flash, kAnchorBottomLeft, {}, 4);
    // turnLeftOrRight_ScopeSight flips this before its first use, so a 0 here makes the first sway
    // go left.
    swayDirection_ = nextRandom() % 2;
    setOpacityForChildren(kEntranceStart);
    runEnteranceAction();
}

void UI_AnimationAttack::runEnteranceAction() {
    waitHandled_ = false;
    runAction(repeatForever(sequence(delay(0.1f), call(this, &UI_AnimationAttack::doEnteranceAnimation))),
              ReplayTag::kScoutRepeat);
}

void UI_AnimationAttack::doEnteranceAnimation() {
    // Guards against a tick that arrives after the entrance is done, which would start the
    // telescope a second time.
    if (waitHandled_)
        return;
    // Below 231 a step of 25 can't pass 255. The fade runs 25, 50 and so on up to 250; the tick
    // that finds 250 sets 255 outright and ends the entrance.
    if (opacity() < 231) {
        setOpacityForChildren(static_cast<Opacity>(opacity() + kEntranceStep));
        return;
    }
    setOpacityForChildren(255);
    waitHandled_ = true;
    stopActionByTag(ReplayTag::kScoutRepeat);
    doTelescopeAnimation();
}

void UI_AnimationAttack::doTelescopeAnimation() {
    const Sprite* left = bushLeft_.get();
    // The drawn width, scale included, since the bushes move in the layer's units. It serves both
    // sides, and without a left bush it is 0.
    const float w = left ? left->contentWidth() * left->scale() : 0;
    const int c = static_cast<int>(w / 5);
    const float b = w / 3;
    // Each bush moves a third of its width plus a random part below a fifth: 300 wide gives 100 to
    // 159. The test on c avoids a remainder by zero. The two sides draw their own random numbers,
    // so they part unevenly.
    if (Sprite* right = bushRight_.get())
        right->runAction(moveBy(0.5f, {b + static_cast<float>(c >= 2 ? nextRandom() % c : 0), 0}));
    if (Sprite* bush = bushLeft_.get())
        bush->runAction(moveBy(0.5f, {-(b + static_cast<float>(c > 1 ? nextRandom() % c : 0)), 0}));
    // With no game scene to show the telescope, the look goes straight to the scope instead of
    // stopping here.
    if (g_GameScene)
        ::showAnimationTelescope();
    else
        showScopeSight();
}

void UI_AnimationAttack::showScopeSight() {
    ::hideAnimation();
    runScopeSightScale(0.8f, 1.2f, 0.5f, {this, &UI_AnimationAttack::navigateScopeSight});
}

void UI_AnimationAttack::runScopeSightScale(float from, float to, float duration, const NodeCallback& then) {
    UI_ScopeSight* sight = scopeSight_.get();
    // The follow-up runs even without a scope, because the wait for the result and the final
    // report both hang on it.
    if (!sight) {
        then();
        return;
    }
    sight->setVisible(true);
    sight->setScale(from);
    sight->runAction(sequence(scaleTo(duration, to), call(then)));
}

void UI_AnimationAttack::navigateScopeSight() {
    if (UI_ScopeSight* sight = scopeSight_.get()) {
        sight->stopAllActions();
        // Fixes the scale at the value that the zoom ends on; the jolts in startDamage and the
        // final zoom start from it.
        sight->setScale(1.2f);
    }
    turnLeftOrRight_ScopeSight();
    // The entrance left this flag true, so it is cleared before the polling begins.
    waitHandled_ = false;
    waitRunning_ = true;
    // Polls once a second. The action has no tag and ends when the layer's actions are all
    // stopped.
    runAction(repeatForever(sequence(delay(1), call(this, &UI_AnimationAttack::selectorWaitForResultForScout))));
}

void UI_AnimationAttack::turnLeftOrRight_ScopeSight() {
    // Called at the end of every sway too, so the scope swings from side to side until its actions
    // are stopped.
    swayDirection_ = swayDirection_ == 0 ? 1 : 0;
    runScopeSightNavigateAction(swayDirection_);
}

void UI_AnimationAttack::runScopeSightNavigateAction(int direction) {
    UI_ScopeSight* sight = scopeSight_.get();
    if (!sight)
        return;
    const float m = 20 * uiScale();
    const float cx = windowSize().width / 2;
    const float x = sight->position().x;
    // The room left up to m beyond the centre on the side being approached; direction 0 is right.
    const float range = direction == 0 ? (cx + m) - x : x - (cx - m);
    const int n = static_cast<int>(range - m);
    // Each step is at least m and stays within the room left. With m 20 and the centre at 400, the
    // first step right is 20, to 420; the room leftwards is then 40, so the next step is 20 to 39
    // and lands between 381 and 400.
    const float stepX = n > 1 ? static_cast<float>(nextRandom() % n) + m : m;
    sight->stopAllActions();
    sight->runAction(sequence(moveBy(0.3f, {direction == 0 ? stepX : -stepX, 0}),
                              call(this, &UI_AnimationAttack::turnLeftOrRight_ScopeSight)));
}

void UI_AnimationAttack::selectorWaitForResultForScout() {
    const WaitEnd end = pollResultWait();
    if (end == WaitEnd::Waiting)
        return;
    OM_Country* country = g_Country.get();
    // The sway runs on the scope and the polling on the layer, so both have to be stopped.
    const auto stopScene = [this] {
        if (UI_ScopeSight* sight = scopeSight_.get())
            sight->stopAllActions();
        stopAllActions();
    };
    if (end == WaitEnd::GivenUp) {
        if (country)
            country->restoreReport();
        stopScene();
        freeMsgSwitch();
        // The scout's look ends with the request, or the layer without buttons would stay.
        endAnimationWithMode(0);
        return;
    }
    stopScene();
    // Copied into a local first, so the branches below do not depend on the slot once the switch
    // is freed.
    const int code = getTSlotValue(TSlot::BattleResultCode);
    // The switch is freed before anything below may remove the layer.
    freeMsgSwitch();
    if (code == 0) {
        // Without a country the report is null, and startScoutAniSet then skips the arrows and
        // closes the look.
        replayReport_ = country ? country->report.get() : nullptr;
        replayState_ = 2;
        startScoutAniSet();
        return;
    }
    if (country)
        country->restoreReport();
    OrrimundLayer* scene = g_CurrentScene;
    if (!scene)
        return;
    if (code > 7) {
        show99General(code, true);
    } else if (code == 2 || code == 3 || code == 6 || code == 7) {
        // Code 6 also asks for the city's resources, the items and the country data anew before
        // the message is shown.
        if (code == 6) {
            requestCityInfoResource();
            requestCountryInfoItem();
            requestCountryInfoRefresh();
        }
        showCheckInfoWithErrorCode(code, true);
    } else if (code == 5) {
        // The look ends before the alert goes up, and nothing after this call uses the layer.
        endAnimationWithMode(0);
        showAlert(getStringForIPhone("tErrorMsg_UnderProtectionForScout"));
    } else if (code == 4) {
        showAlertWithErrorCode(72);
    } else {
        // What is left here is 1 and negative codes, all reported as 1.
        show99General(1, true);
    }
}

void UI_AnimationAttack::startScoutAniSet() {
    const OM_Report* report = replayReport_.get();
    if (!report || !report->brief) {
        endActionForScopeSight();
        return;
    }
    // Clamping lets the later tests for exactly 0 and exactly 5 cover stray values as well: -3
    // counts as 0, and 9 as 5.
    scoutResult_ = std::clamp(report->brief->result, 0, kFullSight);
    if (scoutResult_ == kFullSight) {
        endActionForScopeSight();
        return;
    }
    // showArrow counts up before it draws, so starting from 0 makes picture 01 the first.
    scoutArrowFrame_ = 0;
    runAnimationArrow();
}

// --- The enemy's arrows ---

void UI_AnimationAttack::runAnimationArrow() {
    // Repeats every 0.1 seconds until showDamageForScout stops the layer's actions.
    runAction(repeatForever(sequence(delay(0.1f), call(this, &UI_AnimationAttack::showArrow))),
              ReplayTag::kScoutRepeat);
}

void UI_AnimationAttack::showArrow() {
    if (++scoutArrowFrame_ > kScoutArrowFrames)
        return;
    if (scoutArrowFrame_ == kScoutArrowFrames) {
        removeChildByTag(ReplayTag::kScoutArrowLeft);
        removeChildByTag(ReplayTag::kScoutArrowRight);
        showDamageForScout();
        return;
    }
    const std::string left = formatText("ani_scout_arrow%02d_left.png", scoutArrowFrame_);
    const std::string right = formatText("ani_scout_arrow%02d_right.png", scoutArrowFrame_);
    auto* leftArrow = childByTag<Sprite>(ReplayTag::kScoutArrowLeft);
    auto* rightArrow = childByTag<Sprite>(ReplayTag::kScoutArrowRight);
    if (leftArrow && rightArrow) {
        leftArrow->showFrame(left, IfMissing::StayQuiet);
        rightArrow->showFrame(right, IfMissing::StayQuiet);
        return;
    }
    if (Sprite* made = Sprite::fromFrame(left, IfMissing::StayQuiet)) {
        made->setScale(2);
        made->setTag(ReplayTag::kScoutArrowLeft);
        // The left picture's bottom right corner and the right picture's bottom left corner both
        // sit on the centre, so the two halves meet there.
        place(this, made, {1, 0}, contentSize().centre(), 1);
    }
    if (Sprite* made = Sprite::fromFrame(right, IfMissing::StayQuiet)) {
        made->setScale(2);
        made->setTag(ReplayTag::kScoutArrowRight);
        place(this, made, kAnchorBottomLeft, contentSize().centre(), 1);
    }
}

void UI_AnimationAttack::startDamage(float duration, int count) {
    UI_ScopeSight* sight = scopeSight_.get();
    if (!sight)
        return;
    Action* jolt = sequence(scaleTo(duration, 1.18f), scaleTo(duration, 1.2f));
    // One jolt dips from 1.2 to 1.18 and back; any count but 1 gives two. At 0.05 seconds a step,
    // two take 0.2 seconds and finish before the 0.4 second pause in showDamageForScout.
    sight->runAction(count == 1 ? jolt : sequence(jolt, scaleTo(duration, 1.18f), scaleTo(duration, 1.2f)));
}

void UI_AnimationAttack::showDamageForScout() {
    // Ends the repeating arrow action, which would otherwise go on ticking after its last picture.
    stopAllActions();
    if (scoutResult_ == kFullSight) {
        endActionForScopeSight();
        return;
    }
    // Results 0 to 2 show all three hits; 3 and 4 leave out one picked at random, so two are
    // shown.
    const int leftOut = scoutResult_ < 3 ? -1 : nextRandom() % 3;
    const Size window = windowSize();
    auto* pieces = make<Node>();
    int arrows = 0;
    if (leftOut != 0) {
        addSprite(pieces, "ani_scout_blood.png", kAnchorTopRight,
                  {window.width / 2 - 234 * uiScale(), window.height / 2 + 118 * uiScale()});
        addSprite(pieces, "ani_scout_arrow01.png", kAnchorBottomLeft, {0, window.height / 2});
        ++arrows;
    }
    if (leftOut != 1) {
        addSprite(pieces, "ani_scout_blood.png", kAnchorTopLeft,
                  {window.width / 2 + 66 * uiScale(), window.height / 2 - 54 * uiScale()});
        addSprite(pieces, "ani_scout_arrow02.png", kAnchorTopLeft,
                  {window.width / 2 + 130 * uiScale(), window.height / 2 + 30 * uiScale()});
        ++arrows;
    }
    if (leftOut != 2) {
        addSprite(pieces, "ani_scout_arrow03.png", kAnchorTopRight, {window.width, window.height});
        ++arrows;
    }
    if (scoutResult_ == 0)
        if (Sprite* back = addSprite(pieces, "ani_scout_damege_back.png", kAnchorCentre, window.centre()))
            stretchTo(back, window);
    // The pieces are laid out in window coordinates. Giving their node the window's size before
    // centring it puts its corner on the window's corner; with no size they would all be shifted
    // by half a window.
    pieces->setContentSize(window);
    place(this, pieces, kAnchorCentre, window.centre(), 3);
    startDamage(0.05f, arrows);
    pieces->runAction(sequence(delay(0.4f), call(this, &UI_AnimationAttack::endActionForScopeSight)));
}

void UI_AnimationAttack::endActionForScopeSight() {
    if (UI_ScopeSight* sight = scopeSight_.get()) {
        // Stopped first so that no sway or jolt still running works against the fade and the
        // closing zoom.
        sight->stopAllActions();
        sight->runAction(fadeOut(0.18f));
    }
    if (ColorLayer* flash = flashLayer_.get()) {
        flash->setVisible(true);
        flash->setOpacity(25);
        flash->runAction(fadeIn(0.24f));
    }
    // Must follow the stop above, or it would be cancelled with the rest. The zoom takes 0.2
    // seconds and the flash 0.24, so the report is called up while the white is nearly full.
    runScopeSightScale(1.2f, 6, 0.2f, {this, &UI_AnimationAttack::showScoutReport});
}
