/*
 * Draws the carousel of land groups and, at the front item's place, a larger ground for the group
 * in front. Each group is built twice by the same method: a plain copy for the carousel and a
 * ground whose dungeons and lock take taps. A tap on a carousel item stores the group and turns
 * the ring; the menu's start and end callbacks hide the grounds and then show the right one. Nodes
 * are found again by tag, so the tag bases tie building, ring animation, focus and unlocking
 * together.
 */
#include "screens/newlands/UI_New6thLandUI.h"

#include "core/Format.h"
#include "core/Globals.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "core/UiScale.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/render/PictureCaches.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/lands/OM_6thDungeon.h"
#include "model/lands/OM_C6Dungeon.h"
#include "scene/Alerts.h"
#include "scene/CityRefresh.h"
#include "scene/SceneRefs.h"
#include "screens/newlands/NewLandDoor.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/BattleColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/menus/ExEllipseLoopingMenu.h"
#include "widgets/menus/ExMenuItem.h"
#include "widgets/menus/ExMenuItemSprite.h"

namespace {

using Map = UI_New6thLandUI;

constexpr int kFront = 180;
constexpr int kFullTurn = 360;
constexpr int kDungeonsShown = 2;
// These bases are added to a group, a dungeon type or a ring frame to make a child's tag, so the
// ranges must not meet. The focus sits just below the dungeons, which lets a test for tags above
// kFocusTag pick out the dungeon taps.
constexpr int kLockTag = 1000;
constexpr int kFocusTag = 39999;
constexpr int kDungeonTag = 40000;
constexpr int kRingTag = 50000;
constexpr int kRingFrames = 8;
constexpr int kPriority = TouchPriority::SixthLandPanel;
constexpr Color4B kDim{0, 0, 0, 175};
constexpr float kCentreRise = 100;
constexpr float kHalfAxisA = 180;
constexpr float kHalfAxisB = 90;
constexpr float kGroundScale = 1.2f;
constexpr float kDungeonRise = 25;
constexpr float kLockScale = 0.8f;
constexpr float kUnlockWidth = 220;
constexpr float kPanelWidth = 300;
constexpr float kTitleWidth = 250;

// The dungeons of a land group that the map shows, and the picture of each.
std::vector<std::pair<int, int>> dungeonsOf(int landGroup) {
    std::vector<std::pair<int, int>> dungeons;
    for (Row row : baseTable().getC6CityDungeonList(static_cast<CityType>(landGroup))) {
        // The limit counts dungeons already accepted, so a row whose type has no design does not
        // use up one of the two places.
        if (std::ssize(dungeons) == kDungeonsShown)
            break;
        const int type = row.getInt(C6CityDungeonCol::Dungeon);
        if (const Row design = baseTable().getC6DungeonTypeInfo(type))
            dungeons.emplace_back(type, design.getInt(C6DungeonCol::Picture));
    }
    return dungeons;
}

} // namespace

// --- The current city ---

UI_CurrentCityFor6thLand* UI_CurrentCityFor6thLand::allocUI_CurrentCityFor6thLand() {
    return makeInit(&UI_CurrentCityFor6thLand::initUI_CurrentCityFor6thLand);
}

void UI_CurrentCityFor6thLand::initUI_CurrentCityFor6thLand() {
    Sprite* box = UI_Common::makeHorizonStretchingBoxWithTopAnchor("UI_startcamp", scaled(kPanelWidth));
    if (box) {
        place(this, box, kAnchorBottomLeft, {});
        setContentSize(box->contentSize());
    }
    const float height = contentSize().height;
    nameWidth_ = scaled(kPanelWidth - 100 - 8);
    // The label is anchored at its centre, so half its width is added to keep its left edge 8
    // units from the panel's edge: 300 - 100 - 8 gives a width of 192 and a centre at 104, before
    // scaling.
    namePosition_ = {scaled(8) + nameWidth_ / 2, height - scaled(13)};
    iconPosition_ = {scaled(kPanelWidth - 40), height - scaled(40)};
    // With -1 the first refresh cannot take the city for one already shown, so the name and icon
    // get made.
    shownCityType_ = -1;
    refresh();
}

void UI_CurrentCityFor6thLand::refresh() {
    const OM_City* city = g_Country ? g_Country->selectedCity.get() : nullptr;
    if (!city)
        return;
    const int type = static_cast<int>(city->cityType);
    if (shownCityType_ != -1 && shownCityType_ == type)
        return;
    if (ExLabelTTF* old = nameLabel_.get())
        old->removeFromParent();
    shownCityType_ = type;
    nameLabel_ = UI_Common::addLabel(
        this, city->name, kAnchorCentre, namePosition_,
        {.size = 18, .width = nameWidth_, .height = scaled(24), .align = Align::Centre, .shrinkToFit = true});
    const std::string frame = formatText("%d_city_type_icon.png", getDragonLandCityImageIndex(type));
    // The name label is made anew for each change, while the icon is made once and afterwards only
    // changes its frame.
    if (Sprite* icon = cityIcon_.get()) {
        icon->showFrame(frame);
    } else if (Sprite* made = addScaledSprite(this, frame, 1.3f, kAnchorCentre, iconPosition_, 1)) {
        cityIcon_ = made;
    }
}

// --- The map ---

UI_New6thLandUI* UI_New6thLandUI::allocUI_New6thLandUI() {
    return makeInit(&UI_New6thLandUI::initUI_New6thLandUI);
}

void UI_New6thLandUI::initUI_New6thLandUI() {
    initWithColor(kDim, kPriority);
    setTouchEnabled(true);
    const Size window = windowSize();
    if (Sprite* background = Sprite::fromFile("BigBG/citytype_6th_bg.jpg")) {
        const Size size = background->contentSize();
        // The larger ratio makes the picture cover the window on both axes, with the excess cut
        // off. For a 1000 by 600 window and a 500 by 400 picture the ratios are 2 and 1.5, so it
        // is drawn at 1000 by 800. The lower bound of 1 avoids dividing by zero for an empty
        // picture.
        background->setScale(
            std::max(window.width / std::max(1.0f, size.width), window.height / std::max(1.0f, size.height)));
        place(this, background, kAnchorCentre, window.centre());
        background_ = background;
    }
    returnButton_ = UI_Common::addButton(this, "ui_btn_main_home", {this, &Map::selectorReturn2Kingdom},
                                         kAnchorBottomRight, {window.width, 0}, {.tag = -1, .priority = kPriority});
    refreshCurrentCityFor6thLand();
    setInit6thDungeon();
    setContentSize(window);
}

bool UI_New6thLandUI::is6thDungeonLock(int landGroup) {
    // Without a country every group counts as locked, so the map can still be built.
    return !g_Country || g_Country->is6thDungeonLock(landGroup);
}

bool UI_New6thLandUI::isMovingMenu() const {
    const ExEllipseLoopingMenu* menu = landMenu_.get();
    // A missing menu counts as moving, so a caller that returns on true may use the menu
    // afterwards without a check of its own.
    return !menu || menu->isMovingMenu();
}

Node* UI_New6thLandUI::getLandGround(int landGroup) const {
    return landGroup >= 0 && landGroup < kLandGroups ? grounds_[landGroup].get() : nullptr;
}

// The markers go with the map they were made for: a map made again starts with no dungeon selected.
void UI_New6thLandUI::setInit6thDungeon() {
    g_6thDungeonSelected.reset();
    // The new header must exist before the menu is made, because building the grounds enters each
    // dungeon into it.
    g_6thDungeonHeader = std::make_unique<OM_6thDungeonHeader>();
    const int stored = getPreferenceConfig(Preference::SixthLand);
    // A stored group outside 0 to 3 falls back to group 0, which keeps the index valid for the
    // menu and the grounds.
    const int front = stored >= 0 && stored < kLandGroups ? stored : 0;

    if (ExEllipseLoopingMenu* old = landMenu_.get())
        old->removeFromParent();
    for (Weak<Node>& ground : grounds_)
        if (Node* old = ground.get())
            old->removeFromParent();

    ExEllipseLoopingMenu* menu = makeLoopingMenuFor6thLand(front);
    addChild(menu);
    landMenu_ = menu;
    MenuItem* selected = menu->getSelectedItem();
    if (!selected)
        return;
    // The centre of the front item goes through world coordinates into this layer's own, since the
    // item lives inside the menu. This needs the menu to be added and its items already placed.
    const Point at = toLocal(selected->toWorld(selected->contentSize().centre()));
    // The grounds have no parent until this loop. All of them share one spot and only the one
    // whose group matches the front item's tag is shown, so turning the carousel later needs only
    // visibility changes.
    for (int group = 0; group < kLandGroups; ++group)
        if (Node* ground = grounds_[group].get()) {
            place(this, ground, kAnchorCentre, at);
            ground->setVisible(group == selected->tag());
        }
}

ExEllipseLoopingMenu* UI_New6thLandUI::makeLoopingMenuFor6thLand(int frontLand) {
    std::vector<MenuItem*> items;
    for (int group = 0; group < kLandGroups; ++group) {
        ExMenuItemSprite* item = ExMenuItemSprite::itemFromNormalSprite(
            makeDungeonLandGroupSprite(group, true), nullptr, {this, &Map::selectorSelChangeLand}, group);
        item->setNormalAlwaysOn(true);
        item->setAnchor(kAnchorCentre);
        items.push_back(item);

        Node* ground = makeDungeonLandGroupSprite(group, false);
        ground->setScale(kGroundScale);
        ground->setVisible(false);
        if (Sprite* focus = addSprite(ground, "6th_dungeon_focus.png", kAnchorBottomLeft, {}, 3)) {
            focus->setTag(kFocusTag);
            focus->setVisible(false);
        }
        grounds_[group] = ground;
    }
    ExEllipseLoopingMenu* menu = ExEllipseLoopingMenu::menuWithPriority(kPriority, items);
    // Each item's tag has to equal its land group: the tap handler stores it as the preference,
    // the end of a turn compares it with the ground's index, and unlocking finds the item by it.
    for (int group = 0; group < kLandGroups; ++group)
        items[group]->setTag(group);

    menu->setRing(scaled(kCentreRise), scaled(kHalfAxisA), scaled(kHalfAxisB),
                  ExEllipseLoopingMenu::spreadFrom(frontLand, kLandGroups));
    const double s = gfScaleForTmxMap * gfMultiply * 0.5;
    menu->setElipseScaleLevel(1.2 * s, 0.7 * s, 0.6 * s, 0.5 * s);
    menu->setMoveActionInvokeFor6thLand({this, &Map::selectorMoveStart}, {this, &Map::selectorMoveEnd});
    menu->setSelectedItemWithLandType(frontLand);
    menu->placeItemsAtStart(frontLand);
    menu->setLoopingSpeed(0.05);
    return menu;
}

Node* UI_New6thLandUI::makeDungeonLandGroupSprite(int landGroup, bool forMenu) {
    Sprite* ground = Sprite::fromFile(formatText("BigBG/6th_dungeon_ground_%d.png", landGroup + 1));
    // If the picture is missing, an empty node stands in, so the dungeons and the lock still have
    // a parent to hang on.
    Node* node = ground ? static_cast<Node*>(ground) : makeNode();
    const bool locked = is6thDungeonLock(landGroup);
    const Size size = node->contentSize();
    const Point middle{size.width / 2, size.height / 2 + scaled(kDungeonRise)};

    int index = 0;
    for (const auto& [type, picture] : dungeonsOf(landGroup)) {
        // The first dungeon is anchored by its right edge and the second by its left, so they
        // stand side by side about the middle. The index grows even when a sprite could not be
        // made, so the other dungeon keeps its side.
        Sprite* dungeon = addSprite(node, formatText("6th_dungeon_%d.png", picture),
                                    index == 0 ? kAnchorRight : kAnchorLeft, middle, 1);
        ++index;
        if (!dungeon)
            continue;
        dungeon->setTag(kDungeonTag + type);
        if (Sprite* ring =
                addSprite(dungeon, "6th_dungeon_ani_Ring_1.png", kAnchorBottomLeft, {scaled(17), scaled(18)})) {
            // The ring's tag holds the number of the frame it shows; refreshRingSprite reads it to
            // find the next one.
            ring->setTag(kRingTag + 1);
            ring->setVisible(false);
        }
        registActionForRingAni(dungeon);
        // A locked group still gets its dungeons, only hidden, so remove6thLandLockUI can reveal
        // them without rebuilding the map.
        dungeon->setVisible(!locked);
        if (forMenu)
            continue;
        // Only the ground's copy gets past the check above, so one build enters each dungeon once
        // and the carousel copy has no dungeon taps.
        if (g_6thDungeonHeader)
            g_6thDungeonHeader->addDungeon(type, landGroup, !locked);
        ExMenuItem* tap = UI_Common::addHelpButtonOnNode(
            dungeon, sixthDungeonTap(),
            {.clickHelpID = -1, .allowedInNewTutorial = true, .tag = kDungeonTag + type, .priority = kPriority});
        if (tap)
            tap->setEnabled(!locked);
    }

    if (!locked)
        return node;
    Sprite* lock = addScaledSprite(node, "ui_Dungeon_Lock.png", kLockScale, kAnchorCentre, middle, 2);
    if (!lock)
        return node;
    lock->setTag(kLockTag + landGroup);
    if (!forMenu)
        UI_Common::addHelpButtonOnNode(
            lock, newLandHelp(NewLandHelp::Unlock6thDungeon),
            {.clickHelpID = 17, .allowedInNewTutorial = true, .tag = kLockTag + landGroup, .priority = kPriority});
    const Row rules = baseTable().getC6CityTypeInfo(static_cast<CityType>(landGroup));
    // The unlock button appears only when the country already holds enough of the item this group
    // asks for. The carousel copy shows the same button with the tag -1, which
    // selectorUnlock6thDungeonGroup ignores.
    if (rules && g_Country &&
        g_Country->getItemCount(rules.getInt(C6CityTypeCol::UnlockItem)) >=
            rules.getInt(C6CityTypeCol::UnlockItemCount))
        UI_Common::addNewButton(
            lock, "tST_20140916_025", ButtonLook::Small, scaled(kUnlockWidth),
            {this, &Map::selectorUnlock6thDungeonGroup}, kAnchorTop, {lock->contentSize().width / 2, 0},
            {.fontSize = 18, .tag = forMenu ? -1 : landGroup, .priority = forMenu ? 9999 : kPriority});
    return node;
}

// --- The rings of the dungeons that are growing back ---

void UI_New6thLandUI::registActionForRingAni(Sprite* dungeon) {
    // The repeating action keeps a weak reference, so it does not hold on to the sprite it runs
    // on, and refreshRingSprite accepts null.
    Weak<Sprite> weak = dungeon;
    dungeon->runAction(
        repeatForever(sequence(call(this, [this, weak] { refreshRingSprite(weak.get()); }), delay(0.1f))));
}

void UI_New6thLandUI::refreshRingSprite(Sprite* dungeon) {
    // The action runs for hidden grounds too; this check ends the work early for a dungeon whose
    // ground is not in front.
    if (!dungeon || !g_Country || !dungeon->parent() || !dungeon->parent()->isVisible())
        return;
    Sprite* ring = nullptr;
    // The ring's tag changes with its frame, so all eight possible tags are tried until one
    // matches.
    for (int frame = 1; frame <= kRingFrames && !ring; ++frame)
        ring = dynamic_cast<Sprite*>(dungeon->childByTag(kRingTag + frame));
    // The remainder takes the type back out of the tag: 40003 gives 3.
    const OM_C6Dungeon* record = g_Country->getC6Dungeon(dungeon->tag() % kDungeonTag);
    if (!ring || !record)
        return;
    // The ring turns only for a dungeon that can be entered and whose monsters are not at their
    // initial count.
    if (!record->canUEnter() || record->isInitMonsterCount()) {
        ring->setVisible(false);
        return;
    }
    ring->setVisible(true);
    // Frames run from 1 to 8. Tag 50003 gives 4, while 50008 gives 9 % 9 = 0, which is turned into
    // 1 because there is no frame 0.
    int next = (ring->tag() % kRingTag + 1) % (kRingFrames + 1);
    if (next == 0)
        next = 1;
    // The tag moves on only if the picture was shown, so tag and visible frame stay in step and a
    // missing picture is tried again at the next tick.
    if (ring->showFrame(formatText("6th_dungeon_ani_Ring_%d.png", next), IfMissing::StayQuiet))
        ring->setTag(kRingTag + next);
}

// --- Turning ---

void UI_New6thLandUI::selectorSelChangeLand(Node* item) {
    ExEllipseLoopingMenu* menu = landMenu_.get();
    if (isMovingMenu() || !item)
        return;
    MenuItem* front = menu->getSelectedItem();
    if (!front || front == item)
        return;
    // The choice is stored before the turn starts, so a map made again opens with this group in
    // front.
    setPreferenceConfig(Preference::SixthLand, item->tag());
    initLoopingMenuPosition(menu->getPositionByDegree(front->tag()), menu->getPositionByDegree(item->tag()));
}

void UI_New6thLandUI::initLoopingMenuPosition(int frontAngle, int tappedAngle) {
    ExEllipseLoopingMenu* menu = landMenu_.get();
    const int d = frontAngle - tappedAngle;
    if (!menu || d == 0)
        return;
    const int c = std::abs(d);
    // The ring takes the shorter way round. Angles 180 and 90 differ by 90, so it moves left by
    // 90; 350 and 10 differ by 340, so it moves right by 20 instead. A difference of exactly 180
    // follows the sign, left when positive.
    if (c <= kFront)
        d >= 0 ? menu->moveItemsLeftBy(c) : menu->moveItemsRightBy(c);
    else
        d < 0 ? menu->moveItemsLeftBy(kFullTurn - c) : menu->moveItemsRightBy(kFullTurn - c);
}

void UI_New6thLandUI::selectorMoveStart(Node*) {
    ::hide6thDungeonInfo();
    ::deselect6thDungeon();
    for (Weak<Node>& ground : grounds_)
        if (Node* node = ground.get()) {
            node->setVisible(false);
            // The focus is hidden on its own as well, because its ground is shown again after a
            // later turn, when no dungeon is selected.
            if (Node* focus = node->childByTag(kFocusTag))
                focus->setVisible(false);
        }
}

void UI_New6thLandUI::selectorMoveEnd(Node*) {
    ::hide6thDungeonInfo();
    ::deselect6thDungeon();
    const ExEllipseLoopingMenu* menu = landMenu_.get();
    const MenuItem* front = menu ? menu->getSelectedItem() : nullptr;
    // With no front item the comparison fails for every group and all grounds stay hidden.
    for (int group = 0; group < kLandGroups; ++group)
        if (Node* node = grounds_[group].get())
            node->setVisible(front && front->tag() == group);
}

void UI_New6thLandUI::repositioningFocusSprite() {
    const OM_6thDungeon* selected = g_6thDungeonSelected.get();
    Node* ground = selected ? getLandGround(selected->landGroup) : nullptr;
    if (!ground)
        return;
    Node* dungeon = ground->childByTag(kDungeonTag + selected->id);
    Node* focus = ground->childByTag(kFocusTag);
    if (!dungeon || !focus)
        return;
    // The dungeon's own origin is carried into the ground's coordinates, because the focus is a
    // child of the ground and not of the dungeon. The offset is measured from that corner.
    focus->setPosition(ground->toLocal(dungeon->toWorld({})) + Point{scaled(33), scaled(42)});
    focus->setVisible(true);
}

// --- Opening a land group ---

void UI_New6thLandUI::selectorUnlock6thDungeonGroup(Node* button) {
    // The tag is the land group to open; -1 marks the button on the carousel copy, which must not
    // send a request.
    if (!button || button->tag() == -1)
        return;
    GameScene* scene = g_GameScene;
    if (!scene)
        return;
    if (sixthLandRefuses())
        return;
    ::requestC6Unlock(button->tag());
}

void UI_New6thLandUI::remove6thLandLockUI(int land) {
    Node* ground = getLandGround(land);
    if (!ground)
        return;
    // The lock exists on the ground and on the carousel picture, so it is taken off both. The
    // unlock button goes with it, being its child.
    if (Node* lock = ground->childByTag(kLockTag + land))
        lock->removeFromParent();
    const ExEllipseLoopingMenu* menu = landMenu_.get();
    auto* item = menu ? dynamic_cast<ExMenuItemSprite*>(menu->childByTag(land)) : nullptr;
    Node* image = item ? item->normalImage() : nullptr;
    if (image)
        if (Node* lock = image->childByTag(kLockTag + land))
            lock->removeFromParent();
    for (const auto& dungeonOfLand : dungeonsOf(land)) {
        const int type = dungeonOfLand.first;
        if (Node* dungeon = ground->childByTag(kDungeonTag + type)) {
            dungeon->setVisible(true);
            // The tap item may sit deeper than a direct child, so all descendants are searched.
            // The ring is also tagged above kFocusTag, but it is a Sprite and the cast to
            // ExMenuItem leaves it out.
            for (Node* child : dungeon->descendants())
                if (auto* tap = dynamic_cast<ExMenuItem*>(child); tap && tap->tag() > kFocusTag)
                    tap->setEnabled(true);
        }
        if (image)
            if (Node* dungeon = image->childByTag(kDungeonTag + type))
                dungeon->setVisible(true);
    }
}

void UI_New6thLandUI::selectorReturn2Kingdom(Node*) {
    requestCityInfo("city.info.general", MsgFlags::Busy);
}

void UI_New6thLandUI::show6thLandMainMenu(bool show) {
    if (Node* button = returnButton_.get())
        button->setVisible(show);
}

void UI_New6thLandUI::refreshCurrentCityFor6thLand() {
    // Only the first call builds the panel, the title and the help button; later calls just
    // refresh the panel, so nothing is added twice.
    if (UI_CurrentCityFor6thLand* panel = currentCityPanel_.get())
        return panel->refresh();
    const Size window = windowSize();
    UI_CurrentCityFor6thLand* panel = UI_CurrentCityFor6thLand::allocUI_CurrentCityFor6thLand();
    place(this, panel, kAnchorTopRight, {window.width, window.height}, 4);
    currentCityPanel_ = panel;
    // The title stands in the window's other top corner.
    const Size title = UI_Common::addHorizonStretchingBox(this, "ui_NewTTR_Tittle_BG2", scaled(kTitleWidth), kMirrored,
                                                          kAnchorTopLeft, {0, window.height});
    if (ExLabelTTF* label = UI_Common::addLabel(this, getStringForIPhone("tST_20150713_001"), kAnchorCentre,
                                                {title.width / 2, window.height - title.height / 2}, {.size = 22}))
        label->setZOrder(5);
    if (setting(Setting::SixthLandView) > 0)
        UI_Common::addButton(panel, "ui_2Dpop_topBtn_help", sixthLandHelpPages(), kAnchorTopRight,
                             {panel->contentSize().width, 0}, {.tag = -1, .priority = kPriority});
}

void UI_New6thLandUI::onCleanUp() {
    // The background fills the window and is a large texture, so it is dropped from the cache when
    // the map goes away.
    textureCache().remove("BigBG/citytype_6th_bg.jpg");
    ExLayer::onCleanUp();
}
