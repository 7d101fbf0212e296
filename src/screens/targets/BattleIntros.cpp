/*
 * Plays four short animations of the battle popup step by step. Each call of a doAnimation is one
 * tick, counted in the layer's stepIndex, and sprites or menus from earlier ticks are found again
 * by their tags instead of being kept in members. The player-battle intro is a layer of its own,
 * while the other three are static functions working on a layer handed to them. These need
 * stepIndex to start at 0, because their first tick creates what the later ones change. The intros
 * set finished when their wait may end; the unlock stops its layer itself.
 */
#include "screens/targets/BattleIntros.h"

#include "core/Format.h"
#include "core/Globals.h"
#include "core/TheAudioCode.h"
#include "core/UiScale.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/render/PictureCaches.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/newlands/NewLandDoor.h"
#include "screens/shared/animation/UI_AnimationControlBase.h"
#include "screens/shared/battles/UI_FullPopupBattle.h"
#include "widgets/layout/Layout.h"
#include "widgets/menus/ExEllipseLoopingMenu.h"
#include "widgets/menus/ExMenuItemSprite.h"

#include <algorithm>

namespace {

constexpr int kPictureTag = 10;
constexpr int kLoopFrames = 5;
// Counting starts at 23, so the first step is tick 24 and the tenth is 33, the first one above
// this limit.
constexpr int kWaitFromTick = 32; // the answer is taken from the tenth tick on
constexpr Opacity kPvpOpacity = 175;
constexpr float kNarrowWidth = 512;

constexpr int kMenuTag = 11;
constexpr int kGrowActionTag = 106;
constexpr int kGrowFromTick = 8;
constexpr float kMenuStartScale = 0.3f;
constexpr Opacity kMenuStartOpacity = 100;
constexpr float kGrowStep = 0.1f;
constexpr int kFadeStep = 25;
// The last opacity that still gets a full step of 25: 230 + 25 is exactly 255, while 231 + 25
// would go past the largest value. From here on the opacity is set straight to 255.
constexpr Opacity kFadeLast = 231;

// These tags are looked up among the children of the land's picture, so sharing 10 and 11 with the
// tags used on the layers causes no mix-up.
enum UnlockTag { Island = 10, LeftLock, RightLock, Chain };
constexpr int kUnlockTicks = 15;
constexpr Color3B kLockedTint{166, 166, 166};

// The larger of the two ratios, so that the picture covers the window in both directions. A
// picture of 240 by 200 in a window of 480 by 320 gives 2.0 and 1.6, hence 2.0. An empty size
// counts as 1, which avoids a division by zero.
float coverScale(const Node& layer, const Node& picture) {
    const Size window = layer.contentSize();
    const Size own = picture.contentSize();
    return std::max(window.width / std::max(1.0f, own.width), window.height / std::max(1.0f, own.height));
}

} // namespace

UI_AnimationPVPIntro* UI_AnimationPVPIntro::allocUI_Animation(const AnimationSetup& setup) {
    auto* intro = make<UI_AnimationPVPIntro>();
    intro->initUI_Animation(setup);
    return intro;
}

void UI_AnimationPVPIntro::initUI_Animation(const AnimationSetup& setup) {
    UI_AnimationControlBase::initUI_Animation(setup, TouchPriority::Overlay);
    setTouchEnabled(true);
    stepIndex = kFirstTick;
}

void UI_AnimationPVPIntro::onEnter() {
    startAction({this, &UI_AnimationPVPIntro::doAnimation});
    UI_AnimationControlBase::onEnter();
}

void UI_AnimationPVPIntro::doAnimation() {
    if (stepIndex == kFirstTick)
        startWaitAction();
    const int tick = ++stepIndex;
    setOpacity(kPvpOpacity);
    int frame = tick - 1;
    if (frame > kFirstTick - 1) {
        // Runs through five pictures over and over: ticks 24 to 28 show frames 23 to 27, and tick
        // 29 begins again at 23.
        frame = kFirstTick + (tick - kFirstTick - 1) % kLoopFrames;
        if (tick > kWaitFromTick)
            finished = true;
    }

    // The old picture goes before the new one is loaded, so at most one is held at a time. If the
    // new file cannot be loaded, this tick shows no picture.
    dropPicture();
    Sprite* picture = Sprite::fromFile(formatText("Scene/pvpIntro/%s", formatText("PVP_Enter%02d.png", frame)));
    if (!picture)
        return;
    const Size window = contentSize();
    const auto base = mapPictureScale();
    picture->setTag(kPictureTag);
    // A 4:3 screen shows the picture at the map's scale in the middle; a wide one stretches it across, a little low.
    if (gbIPad) {
        picture->setScale(base);
        place(this, picture, kAnchorCentre, window.centre());
        return;
    }
    const bool wide = window.width > kNarrowWidth;
    // Above a width of 512 the picture grows with the window: at 640 it is drawn at 1.25 times the
    // map's scale.
    picture->setScale(wide ? base * window.width / kNarrowWidth : base);
    place(this, picture, kAnchorCentre,
          {window.width / 2, window.height / 2 - static_cast<float>((wide ? 30 : 20) * gfMultiply)});
}

void UI_AnimationPVPIntro::selectorWaitForResult() {
    // The last picture is dropped as soon as the wait has some end, before the base class acts on
    // it. While the wait goes on, the picture stays.
    if (waitEnd() != WaitEnd::None)
        dropPicture();
    UI_AnimationControlBase::selectorWaitForResult();
}

void UI_AnimationPVPIntro::dropPicture() {
    auto* picture = dynamic_cast<Sprite*>(childByTag(kPictureTag));
    if (!picture)
        return;
    // The texture is taken out of the cache while the picture can still name it; after the removal
    // from the parent the pointer may no longer be valid.
    textureCache().remove(picture->texture());
    picture->removeFromParent();
}

void UI_AnimationDungeonIntro::doAnimation(UI_AnimationControlBase& layer) {
    const int tick = ++layer.stepIndex;
    // Ticks may still arrive after the end; they are counted but draw nothing and do not end the
    // wait a second time.
    if (layer.finished)
        return;
    const Size window = layer.contentSize();
    auto* picture = dynamic_cast<Sprite*>(layer.childByTag(kPictureTag));
    switch (tick) {
    case 1:
        if (g_audio)
            g_audio->startEffect(SoundEffect::DungeonIntro);
        layer.setOpacity(125);
        picture = addScaledSprite(&layer, "ui_monsterbattle_Effect02.png", 2.0f, kAnchorCentre,
                                  {window.width / 2 - 42, window.height / 2 + 62});
        if (picture)
            picture->setTag(kPictureTag);
        break;
    case 2:
        layer.setOpacity(150);
        if (picture)
            picture->setScale(2.1f);
        break;
    case 3:
        layer.setOpacity(175);
        if (picture)
            picture->setScale(2.4f);
        break;
    case 4:
        layer.setOpacity(175);
        if (picture) {
            // The frame is changed first because coverScale measures the picture's content size.
            // It does not look at the current scale, so the additions in the next two ticks do not
            // build on one another.
            picture->showFrame("ui_monsterbattle_Effect03.png");
            picture->setPosition(window.centre());
            picture->setScale(coverScale(layer, *picture));
        }
        break;
    case 5:
        if (picture)
            picture->setScale(coverScale(layer, *picture) + 0.1f);
        break;
    case 6:
        if (picture)
            picture->setScale(coverScale(layer, *picture) + 0.4f);
        break;
    default:
        // The dungeon page opens as soon as the picture has grown.
        startWaitActionAnimationDungeonIntro(layer);
        break;
    }
}

void UI_AnimationDungeonIntro::startWaitActionAnimationDungeonIntro(UI_AnimationControlBase& layer) {
    // Has to be set before the call, which returns at once while the layer is not finished.
    layer.finished = true;
    selectorWaitForResultAnimationDungeonIntro(layer);
}

void UI_AnimationDungeonIntro::selectorWaitForResultAnimationDungeonIntro(UI_AnimationControlBase& layer) {
    if (!layer.finished)
        return;
    layer.stopAllActions();
    layer.selectorStopAllAction();
}

// --- The new lands ---

// Grows the circling lands until they are whole; the wait may then end.
void UI_AnimationNewLandIntro::doScaleAnimation(UI_AnimationControlBase& layer) {
    auto* menu = dynamic_cast<ExEllipseLoopingMenu*>(layer.childByTag(kMenuTag));
    if (!menu)
        return;
    // From 0.3 in steps of 0.1 the scale needs about seven steps. The opacity takes as many: 100
    // rises by 25 to 250 in six and jumps to 255 in the seventh. The action stops only when both
    // have arrived.
    const float scale = std::min(1.0f, menu->scale() + kGrowStep);
    menu->setScale(scale);
    const int opacity = menu->opacity() < kFadeLast ? menu->opacity() + kFadeStep : 255;
    menu->setOpacity(static_cast<Opacity>(opacity));
    if (scale >= 1.0f && opacity == 255)
        layer.stopActionByTag(kGrowActionTag);
}

void UI_AnimationNewLandIntro::runScaleAction(UI_AnimationControlBase& layer) {
    UI_AnimationControlBase* owner = &layer;
    Action* grow = repeatForever(sequence(delay(0.1f), call(owner, [owner] { doScaleAnimation(*owner); })));
    // The action repeats without end, and this tag is how doScaleAnimation stops it.
    grow->setTag(kGrowActionTag);
    layer.runAction(grow);
}

void UI_AnimationNewLandIntro::doAnimation(UI_AnimationControlBase& layer) {
    if (layer.stepIndex == 0) {
        layer.startWaitAction();
        UI_AnimationControlBase* owner = &layer;
        // The lands keep circling: each turn that ends starts the next one. A tap on a land does nothing.
        const MenuHandler keepTurning(owner, [owner] {
            if (auto* menu = dynamic_cast<ExEllipseLoopingMenu*>(owner->childByTag(kMenuTag)))
                menu->moveItemsLeftBy(menu->getUnitDegreeForMoveItem());
        });
        const MenuHandler nothing(owner, [] { dummySelectorMenu(); });
        ExEllipseLoopingMenu* menu =
            UI_FullPopupBattle::makeLoopingMenuForNewLand(owner, nothing, nothing, keepTurning, 1, 0);
        menu->setLoopingSpeed(0.1);
        menu->setScale(kMenuStartScale);
        menu->setOpacity(kMenuStartOpacity);
        menu->setTag(kMenuTag);
        layer.addChild(menu);
        // The first turn starts only after the menu has its tag and is in the layer, because
        // keepTurning looks it up by that tag when a turn ends.
        menu->moveItemsLeftBy(menu->getUnitDegreeForMoveItem());
        runScaleAction(layer);
        layer.stepIndex = 1;
        return;
    }
    ++layer.stepIndex;
    const auto* menu = dynamic_cast<const ExEllipseLoopingMenu*>(layer.childByTag(kMenuTag));
    // Both conditions count: at least eight ticks have passed and the lands are fully grown, so a
    // slow growth holds the end back.
    if (layer.stepIndex >= kGrowFromTick && menu && menu->scale() >= 1.0f && menu->opacity() == 255)
        layer.finished = true;
}

void UI_AnimationNewLandUnlock::doAnimation(UI_AnimationControlBase& layer) {
    GameScene* scene = g_GameScene;
    if (!scene)
        return;
    const int tick = ++layer.stepIndex;
    if (tick > kUnlockTicks)
        return;
    auto* popup = dynamic_cast<UI_FullPopupBattle*>(getUIFullPopup());
    ExEllipseLoopingMenu* menu = popup ? popup->getLoopingMenu() : nullptr;
    auto* item = menu ? dynamic_cast<ExMenuItemSprite*>(menu->getSelectedItem()) : nullptr;
    Node* picture = item ? item->normalImage() : nullptr;
    // Changes sign on each tick, which makes the parts shake. On odd ticks the left lock is 2
    // units left of the centre and the right one 2 units right; on even ticks they swap sides. The
    // chain moves with the right lock.
    const float d = static_cast<float>((tick % 2 == 1 ? 2 : -2) * gfMultiply);
    const auto g = static_cast<float>(gfMultiply);
    // Tested before the picture, so that the animation ends on time even if the popup or its
    // selected land is gone.
    if (tick == kUnlockTicks)
        return layer.selectorStopAllAction();
    if (!picture)
        return;
    const Point c = picture->contentSize().centre();
    const auto lock = [&](int tag) { return picture->childByTag(tag); };
    // A picture exists only if the popup, its menu and the selected item do, so popup can be used
    // from here on without another test.
    if (tick == 1) {
        // The island shows the land that the item stands for, whatever its place on the carousel.
        const int land = popup->getSelectedNewLandType();
        Node* cover = makeNode(picture->contentSize());
        if (Sprite* island = addSprite(cover, formatText("ui_NewTTR_Island%02d.png", getDragonLandCityImageIndex(land)),
                                       kAnchorBottomLeft, {}))
            island->setColor(kLockedTint);
        cover->setTag(Island);
        // The darkened island lies at 5 and the locks and chain at 6, which keeps them in front of
        // it.
        picture->addChild(cover, 5);
        for (auto [tag, frame, at] : {std::tuple{LeftLock, "ui_NewTTR_Lock00.png", c - Point{d, 0}},
                                      {RightLock, "ui_NewTTR_Lock01.png", c + Point{d, 0}},
                                      {Chain, "ui_NewTTR_Lock04.png", c + Point{d, -24 * g}}})
            if (Sprite* sprite = addSprite(picture, frame, kAnchorCentre, at, 6))
                sprite->setTag(tag);
        return;
    }
    if (tick <= 11) {
        for (auto [tag, at] :
             {std::pair{LeftLock, c - Point{d, 0}}, {RightLock, c + Point{d, 0}}, {Chain, c + Point{d, -24 * g}}})
            if (Node* node = lock(tag))
                node->setPosition(at);
        return;
    }
    // Swaps the right lock for a centred sprite with the next frame. The new sprite takes over the
    // same tag, so the next swap and the final removal find it.
    const auto replace = [&](std::string_view frame) {
        if (Node* old = lock(RightLock))
            old->removeFromParent();
        if (Sprite* sprite = addSprite(picture, frame, kAnchorCentre, c, 6))
            sprite->setTag(RightLock);
    };
    switch (tick) {
    case 12:
        if (Node* chain = lock(Chain))
            chain->removeFromParent();
        if (Node* left = lock(LeftLock))
            left->setPosition(c);
        replace("ui_NewTTR_Lock02.png");
        break;
    case 13: replace("ui_NewTTR_Lock03.png"); break;
    case 14:
        layer.setColor(kWhite);
        layer.setOpacity(255);
        for (const UnlockTag tag : {RightLock, LeftLock, Island})
            if (Node* node = lock(tag))
                node->removeFromParent();
        // Refreshed last, after the cover and locks are gone, since the refresh may change the
        // menu whose picture is used above.
        popup->refreshNewLandMenuFullPopupBattle();
        break;
    default: break;
    }
}
