// The equipment card: the hero's five troops, his card and the piece's information, which turns over to the result.
// After an intensification the next one, a blessing or a synthesis is offered from below.
#include "core/Globals.h"
#include "core/Texts.h"
#include "engine/Engine.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/items/OM_Equipment.h"
#include "model/items/OM_EquipmentBonus.h"
#include "scene/Alerts.h"
#include "scene/Navigation.h"
#include "scene/Script.h"
#include "screens/announcements/UI_AnimationMessage.h"
#include "screens/equipment/EquipmentDoor.h"
#include "screens/heroes/HeroDoor.h"
#include "screens/shared/gear/EquipmentActions.h"
#include "screens/shared/rows/UI_HeroCardInfo.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/HeroColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/icons/UI_EquipmentIcon.h"
#include "widgets/icons/UI_SoldierIcon.h"
#include "widgets/layers/ExNode_ForClip.h"
#include "widgets/sprites/ExSprite_ForZZZAni.h"

#include <algorithm>
#include <vector>

namespace {

// The troop icons, the hero's card and the before column are drawn reduced; positions are
// therefore worked out from the scaled sizes.
constexpr float kTroopScale = 0.65f;
constexpr float kTroopGap = 10;
constexpr float kSoldierIconHeight = 108;
constexpr float kCardScale = 0.75f;
constexpr float kColumnGap = 16;
constexpr float kBonusIconScale = 0.5f;
constexpr float kBeforeScale = 0.7f;
constexpr float kPanelInset = 16;
constexpr float kEmptyColumnWidth = 80;
constexpr Color3B kBeforeTint{166, 166, 166};
// These times add up: 0.5 s of waiting, two quarter turns of 0.15 s and a pause of 0.2 s put
// checkChangedStat 1 s after startAnimationForEquip.
constexpr float kFlipDelay = 0.5f;
constexpr float kQuarterTurn = 0.15f;
constexpr float kAfterTurnPause = 0.2f;
constexpr float kIntensifyPanelHeight = 130;
constexpr float kSlideSeconds = 0.3f;
// The number of the message passed to getErrorMsg, not a step limit; the limit comes from the base
// table.
constexpr int kFullyIntensified = 26;
constexpr int kFirstBonusStat = 7; // ATK; DEF and SPD follow as 8 and 9
constexpr std::array<std::string_view, 3> kBonusStatNames{"ATK", "DEF", "SPD"};

// The country is tested before the current city is asked for. Callers take null to mean that there
// is nothing to show.
const OM_City* cityOfCard() {
    return g_Country ? currentCity() : nullptr;
}

// The running sparkle: two overlays that take turns, hidden until they start.
Sprite* addSparkle(Node* icon, std::string_view frame) {
    Sprite* sparkle = addSprite(icon, frame, kAnchorCentre, icon->contentSize().centre(), 2);
    if (sparkle)
        sparkle->setVisible(false);
    return sparkle;
}

// Two halves of a white line, the right one mirrored.
float addDivider(Node* panel, float width, float y) {
    // Stands in for the line's height when the picture cannot be added, so that the rows above
    // still get a position.
    float height = 2;
    for (const bool right : {false, true})
        if (Sprite* half = addSprite(panel, "ui_divide_whiteLine_half.png",
                                     right ? kAnchorBottomLeft : kAnchorBottomRight, {width / 2, y})) {
            half->setFlippedX(right);
            // Each half is stretched to half the panel: a picture 100 wide in a panel of 400 gets
            // a scale of 2.
            half->setScaleX(width / 2 / half->contentWidth());
            height = heightOf(half);
        }
    // Like addHeading, returns the height at which the next row may start, 6 above what was just
    // placed.
    return y + height + 6;
}

float addHeading(Node* panel, std::string_view key, float y) {
    const Node* label =
        UI_Common::addLabel(panel, getStringForIPhone_DBFirst(key), kAnchorBottomLeft, {16, y}, {.size = 18});
    return topOf(label) + 6;
}

// The stat values that the hero's card compares are ATK, DEF, MAG, POL and SPD, by name.
int statIndexOf(std::string_view name) {
    // The order must match the one in which statsBefore_ and statsAfter_ are filled from the hero,
    // since the result is used as an index into them. An unknown name gives -1, which the caller
    // has to test.
    static constexpr std::array<std::string_view, 5> kNames{"ATK", "DEF", "MAG", "POL", "SPD"};
    const auto* found = std::find(kNames.begin(), kNames.end(), name);
    return found == kNames.end() ? -1 : static_cast<int>(found - kNames.begin());
}

// One column of the information panel. The step is kept apart from the piece because an
// intensified piece is one record that already carries its new step, while the before column has
// to show the old one. A null piece is an empty column, and centre is an x position in the panel.
struct PieceColumn {
    const OM_Equipment* piece = nullptr;
    int step = 0;
    bool before = false;
    float centre = 0;
};

} // namespace

// --- The card ---

UI_AnimationMessage* UI_AnimationMessage::allocUI_AnimationMessageWithContentNodeForEquip(std::int64_t heroId,
                                                                                          std::int64_t equipmentId) {
    auto* message = make<UI_AnimationMessage>();
    message->initUI_AnimationMessageWithContentNodeForEquip(heroId, equipmentId);
    return message;
}

// Returns false when there is no current city. The message then exists without content, frame or
// close button, which hasEquipContent reports to the caller.
bool UI_AnimationMessage::initUI_AnimationMessageWithContentNodeForEquip(std::int64_t heroId,
                                                                         std::int64_t equipmentId) {
    initCard(TouchPriority::Overlay);
    Node* content = makeInfoNodeForEquip(heroId, equipmentId);
    if (!content)
        return false;
    contentNode_ = content;
    makeMessageView(std::nullopt, FrameStyle::Equipment, content);
    // Comes after makeMessageView, which creates the frame that holds the button and the corner it
    // is placed from.
    addCloseButton({this, &UI_AnimationMessage::selectorCloseAnimationForEqiup});
    return true;
}

void UI_AnimationMessage::selectorCloseAnimationForEqiup() {
    hideAnimationForEquip();
}

// Lays out troops, hero card and piece panel from left to right, with x as the running left edge,
// and records the stats as they are now. flipEquipInfo later compares with this record, so the
// card has to be built before the change is applied to the city's data.
Node* UI_AnimationMessage::makeInfoNodeForEquip(std::int64_t heroId, std::int64_t equipmentId) {
    const OM_City* city = cityOfCard();
    if (!city)
        return nullptr;
    heroId_ = heroId;
    OM_HeroOfCity* hero = city->getHeroOfCity(heroId);
    Node* root = makeNode();
    addTroopColumn(root, hero);

    // Five icons of 108 * 0.65 = 70.2 with gaps of 10 between them give 5 * 80.2 - 10 = 391. The
    // card and the panel are centred on half of this.
    const float columnHeight = kTroopSlots * (kSoldierIconHeight * kTroopScale + kTroopGap) - kTroopGap;
    // A fallback for a column without a first icon; otherwise the icon's real width is used.
    float x = kSoldierIconHeight * kTroopScale + kColumnGap;
    if (troopIcons_[0])
        x = widthOf(troopIcons_[0].get()) + kColumnGap;

    // The hero keeps the collection that the card shows.
    const int collection = hero ? hero->resetCurrentEquipCollection(false) : -1;
    auto* card =
        UI_HeroCardInfo::allocUI_HeroCardInfo(HeroCardMode::Announcement, hero ? &hero->info : nullptr, collection);
    card->setScale(kCardScale);
    place(root, card, {0, 0.5f}, {x, columnHeight / 2}, 1);
    heroCard_ = card;

    // The light is 32 higher than the card and shares its centre, so it reaches 16 beyond each end
    // before scaling. It stays hidden here.
    Node* light = UI_Common::makeVerticalBox("card_back_light", card->contentHeight() + 32, kMirrored);
    light->setScale(kCardScale);
    light->setVisible(false);
    place(root, light, kAnchorCentre, {x + widthOf(card) / 2, columnHeight / 2});
    cardBackLight_ = light;
    x += widthOf(card) + kColumnGap;

    // These resets must come before the panel is built, because building it in mode 0 writes
    // beforeIntensifyStep_ and, without a hero, statsBefore_. Setting both ids to the same piece
    // is needed as well: the panel records the piece's stats only while they are equal.
    beforeIntensifyStep_ = -1;
    equipmentId_ = equipmentId;
    newEquipmentId_ = equipmentId;
    statsBefore_ = {};
    statsAfter_ = {};
    dragonCommandBefore_ = 0;
    dragonCommandAfter_ = 0;
    const bool showsDragon = isShowDragonCommandUI(hero);
    if (hero) {
        if (showsDragon)
            dragonCommandBefore_ = hero->getDragonCommand();
        statsBefore_ = {hero->getATK(), hero->getDEF(), hero->getMAG(), hero->getPOL(), hero->getSPD()};
    } else if (showsDragon) {
        // Without a hero the value is worked out from the piece's own level, grade and step.
        // flipEquipInfo does the same for the result, so that the two can be compared.
        if (const OM_Equipment* piece = city->getEquipmentWithID(equipmentId))
            dragonCommandBefore_ =
                baseTable().getBaseDragonCommandWithEquip(piece->getLevel(), piece->grade, piece->step);
    }

    Node* panel = makeEquipInfoNodeWithBeforeEquipID(equipmentId, 0, -1);
    // x already includes the gap after the card; taking it back puts the panel's left edge right
    // at the card's right edge.
    place(root, panel, kAnchorCentre, {x + widthOf(panel) / 2 - kColumnGap, columnHeight / 2});
    equipInfoNode_ = panel;
    // The height becomes the inner height of the frame: 391 + 30 = 421. Everything is placed from
    // the bottom, so the extra 30 lies at the top.
    root->setContentSize({rightOf(panel), columnHeight + 30});
    return root;
}

// Slot 5 at the bottom, slot 1 at the top.
void UI_AnimationMessage::addTroopColumn(Node* root, const OM_HeroOfCity* hero) {
    // Builds from the bottom up, starting with index 4, so that each icon can stand on the top of
    // the one before. Without a hero the slots are still filled, with SoldierType::None and a
    // count of 0.
    float y = 0;
    for (int slot = kTroopSlots - 1; slot >= 0; --slot) {
        const OM_HeroTroop* troop = hero ? hero->getTroop(slot) : nullptr;
        const SoldierType type = troop ? troop->soldierType : SoldierType::None;
        UI_SoldierIcon* icon =
            UI_Common::addSoldierIcon(root, type, kAnchorBottomLeft, {0, y}, {.count = troop ? troop->count : 0});
        // A slot without an icon takes no room, and its entries keep their null links and
        // kNoSoldier.
        if (!icon)
            continue;
        icon->setScale(kTroopScale);
        troopIcons_[slot] = icon;
        troopSoldierTypes_[slot] = static_cast<std::uint8_t>(type);

        // The light is a child of the root behind the icon, so it needs the icon's middle in the
        // root's coordinates and a scale of its own. The sparkles and the badge are children of
        // the icon and shrink with it.
        const Point middle{leftOf(icon) + widthOf(icon) / 2, bottomOf(icon) + heightOf(icon) / 2};
        if (Sprite* light = addSprite(root, "Icon_box_back_inuse_light.png", kAnchorCentre, middle, -1)) {
            light->setScale(kTroopScale);
            light->setVisible(false);
            troopHighlights_[slot] = light;
        }
        troopSparkleA_[slot] = addSparkle(icon, "ui_Full_inven_itemBox_equip_ani_1.png");
        troopSparkleB_[slot] = addSparkle(icon, "ui_Full_inven_itemBox_equip_ani_2.png");
        if (Sprite* badge = addSprite(icon, "ui_classnumber.png", kAnchorCentre, {8, icon->contentHeight() - 8}, 3)) {
            badge->setScale(0.75f);
            AtlasLabel* digit =
                UI_Common::addNumberWithValue(badge, slot + 1, kAnchorCentre, badge->contentSize().centre());
            digit->setScale(1.2f);
        }
        y = topOf(icon) + kTroopGap;
    }
}

// --- The information panel ---

Node* UI_AnimationMessage::makeEquipInfoNodeWithBeforeEquipID(std::int64_t equipmentId, int mode,
                                                              std::int64_t otherId) {
    // Builds the panel from the bottom up, y being the height reached so far: bonus strip, icons
    // with their stats, steps, levels, grades and the name. Besides drawing, it updates members:
    // the recorded step in mode 0, the stats when there is no hero, and the bonus icons. Without a
    // city it returns an empty panel, not null.
    const OM_City* city = cityOfCard();
    Node* panel = makeNode();
    if (!city)
        return panel;
    const bool compares = mode == 1;
    const OM_Equipment* before = city->getEquipmentWithID(equipmentId);
    const OM_Equipment* after = compares ? city->getEquipmentWithID(otherId) : before;
    // Remembers the step while the piece is still unchanged. If a piece at step 3 is then
    // intensified to 4, the comparison shows 3 from here and 4 from the piece itself.
    if (!compares && before)
        beforeIntensifyStep_ = before->step;
    // Equal ids mean that the piece was changed in place, not exchanged for another, so both
    // columns point to the same record and differ by their step.
    const bool samePiece = newEquipmentId_ == equipmentId_;
    if (compares && samePiece)
        after = before;

    std::vector<PieceColumn> columns;
    if (compares) {
        columns.push_back({before, beforeIntensifyStep_, true});
        columns.push_back({after, after ? after->step : 0, false});
    } else {
        columns.push_back({before, beforeIntensifyStep_, false});
    }
    // Containers are tinted together with their children, other nodes only themselves. The scale
    // is replaced, not multiplied.
    const auto shrinkIfBefore = [](Node* node, const PieceColumn& column) {
        if (!node || !column.before)
            return;
        node->setScale(kBeforeScale);
        if (auto* tinted = dynamic_cast<ExSprite_ForZZZAni*>(node))
            tinted->setColorWithChildren(kBeforeTint);
        else
            node->setColor(kBeforeTint);
    };

    // The icons and their stats, which decide how wide the panel is.
    std::vector<Node*> containers;
    // Starts with the left inset, and each column adds its shown width and another inset. For
    // icons 200 wide the comparison needs 16 + 140 + 16 + 200 + 16 = 388; a single piece needs 16
    // + 200 + 16 and reserves 140 + 16 more, which is 388 again.
    float needed = kPanelInset;
    for (PieceColumn& column : columns) {
        auto* container = ExSprite_ForZZZAni::node();
        float cx = 0;
        float height = 0;
        if (column.piece) {
            auto* icon = UI_EquipmentIcon::allocUI_EquipmentIcon(const_cast<OM_Equipment*>(column.piece));
            // The before column needs this override because the piece may already carry its new
            // step.
            if (column.before || !compares)
                icon->resetIntensifyLevel(column.step);
            place(container, icon, kAnchorBottomLeft, {0, 0});
            cx = rightOf(icon);
            height = heightOf(icon);
            // The tiles stand one above the other beside the icon, the first on top, so that the two columns and
            // the hero's card fit the card's frame side by side.
            std::vector<Node*> tiles;
            for (int stat = 0; stat < 2; ++stat) {
                const auto info = column.piece->getEquipStatInfo(stat, column.step);
                // A stat that is missing or below 1 gets no tile, so a piece may show none, one or
                // two.
                if (!info || info->value < 1)
                    continue;
                Node* tile = makeNode();
                Sprite* back = addSprite(tile, "ui_equip_stat_back.png", kAnchorBottomLeft, {0, 22});
                const float tileWidth = back ? widthOf(back) : 60;
                if (back)
                    UI_Common::addStatLabel(back, info->name, kAnchorCentre, back->contentSize().centre());
                Node* box = UI_Common::makeHorizonBox("black_resource_result_smallsize", tileWidth, kMirrored);
                place(tile, box, kAnchorBottomLeft, {});
                UI_Common::addNumberWithValue(box, info->value, kAnchorCentre, box->contentSize().centre())
                    ->setScale(0.9f);
                tile->setContentSize({tileWidth, back ? topOf(back) : 44});
                tiles.push_back(tile);
                // Without a hero the piece's own values stand for the stats to compare, and only
                // if the same piece was changed. With a hero, the arrays hold his totals and must
                // not be overwritten here.
                if (samePiece && heroId_ == -1)
                    if (const int index = statIndexOf(info->name); index >= 0)
                        (column.before || !compares ? statsBefore_ : statsAfter_)[index] = info->value;
            }
            float y = 0;
            const float tilesLeft = rightOf(icon) + 8;
            for (auto tile = tiles.rbegin(); tile != tiles.rend(); ++tile) {
                place(container, *tile, kAnchorBottomLeft, {tilesLeft, y});
                cx = std::max(cx, rightOf(*tile));
                y = topOf(*tile) + 8;
                height = std::max(height, topOf(*tile));
            }
        }
        // An empty column still takes 80, so the place of a missing piece stays visible in the
        // comparison.
        container->setContentSize({std::max(cx, kEmptyColumnWidth), height});
        // Has to come before the next two lines, which count the width as shown.
        shrinkIfBefore(container, column);
        column.centre = needed + widthOf(container) / 2;
        needed += widthOf(container) + kPanelInset;
        containers.push_back(container);
    }

    // One piece alone takes the room of its comparison to come, so that the panel keeps its width when it turns.
    if (!compares)
        needed += kBeforeScale * widthOf(containers.front()) + kPanelInset;

    // The strip at the bottom: the heading, and the bonus effects of the piece shown.
    Sprite* strip = addSprite(panel, "ui_levelup_bg_opaque_left.png", kAnchorBottomLeft, {});
    const float pictureHalf = strip ? widthOf(strip) : 170;
    // The panel is never narrower than the strip's two unstretched halves. With 388 needed and a
    // half picture of 170, half is 194 and the picture is stretched by 194 / 170, about 1.14.
    const float half = std::max(pictureHalf, needed / 2);
    const float width = 2 * half;
    if (strip)
        strip->setScaleX(half / pictureHalf);
    if (Sprite* mirror = addSprite(panel, "ui_levelup_bg_opaque_left.png", kAnchorBottomLeft, {half, 0})) {
        mirror->setFlippedX(true);
        mirror->setScaleX(half / pictureHalf);
    }
    // Columns narrower than the panel stand in its middle.
    const float spare = (width - needed) / 2;
    // In a comparison all centres move by the same spare room: 388 needed in a width of 420 shifts
    // them by 16. A single column goes to the middle instead, because its measured centre leaves
    // room for the comparison.
    for (PieceColumn& column : columns)
        column.centre = compares ? column.centre + spare : width / 2;
    const float stripHeight = strip ? heightOf(strip) : 40;
    const Node* bonusHeading = UI_Common::addLabel(panel, getStringForIPhone_DBFirst("tST_20150706_008"), kAnchorLeft,
                                                   {16, stripHeight / 2}, {.size = 18, .width = half - 24});
    // The row above starts over the strip or the bonus icons, whichever reaches higher. The bonus
    // effects are those of the result in a comparison.
    float y =
        std::max(stripHeight, addBonusEffects(panel, after, half, bottomOf(bonusHeading) + heightOf(bonusHeading) / 2));
    y = addDivider(panel, width, y + 4);

    float rowTop = y;
    for (std::size_t index = 0; index < columns.size(); ++index) {
        place(panel, containers[index], kAnchorBottom, {columns[index].centre, y});
        rowTop = std::max(rowTop, topOf(containers[index]));
    }
    y = addDivider(panel, width, rowTop + 4);

    // The intensification steps, the levels and the grades, each under its heading.
    const auto addTiles = [&](std::string_view heading, std::string_view frame, auto valueOf) {
        // The lambda changes y through its capture, so each call stacks its row on the last one
        // and the order of the calls is the order from bottom to top. A missing tile is skipped
        // without losing the heading.
        float top = y;
        for (const PieceColumn& column : columns) {
            Sprite* tile = addSprite(panel, frame, kAnchorBottom, {column.centre, y});
            if (!tile)
                continue;
            UI_Common::addNumberWithValue(tile, valueOf(column), kAnchorCentre, tile->contentSize().centre())
                ->setScale(0.8f);
            shrinkIfBefore(tile, column);
            top = std::max(top, topOf(tile));
        }
        y = addHeading(panel, heading, top + 4);
        y = addDivider(panel, width, y);
    };
    // The recorded step is -1 until a piece has been seen, hence the lower bound of 0.
    addTiles("tST_20150706_007", "ui_item_reinforceLevel_00.png",
             [](const PieceColumn& column) { return column.piece ? std::max(column.step, 0) : 0; });
    addTiles("tST_20150706_006", "ui_equip_Level_back.png",
             [](const PieceColumn& column) { return column.piece ? column.piece->getLevel() : 0; });

    float top = y;
    const int gradeSize = g_User && g_User->isShortLanguageType() ? 16 : 14;
    for (const PieceColumn& column : columns) {
        const std::string text =
            column.piece ? column.piece->getGradeText() : getStringForIPhone_DBFirst("tReportValueText_None");
        const Color3B colour = column.piece ? column.piece->getGradeColor() : kWhite;
        Sprite* box =
            UI_Common::addBlackBoxWithWidth(panel, {width * 0.36f, 30}, 160, kAnchorBottom, {column.centre, y});
        // Slightly narrower than the box behind it, 0.34 against 0.36 of the width, and shrunk if
        // needed so that a long grade stays inside.
        UI_Common::addLabel(panel, text, kAnchorCentre, {column.centre, y + 15},
                            {.size = gradeSize,
                             .colour = colour,
                             .width = width * 0.34f,
                             .height = 24,
                             .align = Align::Centre,
                             .shrinkToFit = true});
        top = std::max(top, box ? topOf(box) : y + 30);
    }
    y = addHeading(panel, "tST_20150706_005", top + 4);

    // The name is that of the result. When the hero took the piece off there is none, and the
    // panel ends after the grade heading.
    const OM_Equipment* shown = compares ? after : before;
    if (shown)
        y = topOf(
            UI_Common::addLabel(panel, shown->getEquipmentName(), kAnchorBottom, {width / 2, y + 4}, {.size = 18}));
    panel->setContentSize({width, y + 8});
    return panel;
}

// The first two bonus effects of the piece: the soldier each favours, the stat and the value.
float UI_AnimationMessage::addBonusEffects(Node* panel, const OM_Equipment* piece, float stripHalf,
                                           float headingMiddle) {
    // Cleared first, so that a piece with fewer effects does not keep the soldier types of the
    // panel before.
    bonusSoldierTypes_ = {kNoSoldier, kNoSoldier};
    float x = stripHalf;
    float top = 0;
    for (int index = 0; index < kBonusSlots; ++index) {
        const OM_EquipmentBonus* bonus = piece && piece->bonuses ? piece->bonuses->at(index) : nullptr;
        int soldier = kNoSoldier;
        int stat = -1;
        if (bonus)
            if (const Row type = baseTable().getEquipmentBonusType(bonus->type)) {
                soldier = type.getInt(EquipmentBonusTypeCol::SoldierType);
                // Table values 7 to 9 become the indexes 0 to 2 of kBonusStatNames: 8 gives 1,
                // DEF. Other values fall outside the range and are shown as an icon without a
                // stat.
                stat = type.getInt(EquipmentBonusTypeCol::Stat) - kFirstBonusStat;
            }
        UI_SoldierIcon* icon = UI_Common::addSoldierIcon(panel, static_cast<SoldierType>(soldier & 0xFF),
                                                         kAnchorBottomLeft, {x, headingMiddle - 8}, {});
        // The first slot without an icon ends the row, so a later effect is not shown either.
        if (!icon)
            break;
        icon->setScale(kBonusIconScale);
        bonusIcons_[index] = icon;
        bonusSoldierTypes_[index] = static_cast<std::uint8_t>(soldier & 0xFF);
        bonusSparkleA_[index] = addSparkle(icon, "ui_Full_inven_itemBox_equip_ani_1.png");
        bonusSparkleB_[index] = addSparkle(icon, "ui_Full_inven_itemBox_equip_ani_2.png");
        float right = rightOf(icon);
        if (bonus && stat >= 0 && stat < static_cast<int>(kBonusStatNames.size())) {
            const Point at{right + 4, bottomOf(icon) + heightOf(icon) / 2};
            const Size name = UI_Common::addStatLabelWithImage(
                panel, UI_Common::getStatTextImageIndex(kBonusStatNames[stat]), kAnchorLeft, at);
            AtlasLabel* value =
                UI_Common::addNumberWithSignValue(panel, bonus->value, kAnchorLeft, at + Point{name.width + 2, 0});
            value->setScale(0.8f);
            right = rightOf(value);
        }
        top = std::max(top, topOf(icon));
        x = right + 40;
    }
    // Stays 0 when no icon was placed, and the caller then uses the strip's height.
    return top;
}

// --- Turning over ---

void UI_AnimationMessage::startAnimationForEquip(std::int64_t equipmentId) {
    // Stored before the delay, because flipEquipInfo and the steps after it read the id from the
    // member.
    newEquipmentId_ = equipmentId;
    runAction(sequence(delay(kFlipDelay), call(this, &UI_AnimationMessage::flipEquipInfo)));
}

// Takes the stats after the change, builds the comparison panel hidden and turns both panels
// together. If the city or the old panel is gone the card is closed instead, and a running
// tutorial still goes on to its next step.
void UI_AnimationMessage::flipEquipInfo() {
    const OM_City* city = cityOfCard();
    if (!city || !contentNode_ || !equipInfoNode_) {
        hideAnimationForEquip();
        if (g_bNewTutorial)
            doNextScriptWithDelay(0.5);
        return;
    }
    OM_HeroOfCity* hero = city->getHeroOfCity(heroId_);
    const bool showsDragon = isShowDragonCommandUI(hero);
    // Equal values before and after mean that no change is reported for something the player is
    // not shown.
    if (!showsDragon)
        dragonCommandAfter_ = dragonCommandBefore_;
    if (hero) {
        if (showsDragon)
            dragonCommandAfter_ = hero->getDragonCommand();
        statsAfter_ = {hero->getATK(), hero->getDEF(), hero->getMAG(), hero->getPOL(), hero->getSPD()};
    } else if (showsDragon) {
        if (const OM_Equipment* piece = city->getEquipmentWithID(newEquipmentId_))
            dragonCommandAfter_ =
                baseTable().getBaseDragonCommandWithEquip(piece->getLevel(), piece->grade, piece->step);
    }

    // Without a hero this call also fills statsAfter_, so it has to come before checkChangedStat.
    Node* panel = makeEquipInfoNodeWithBeforeEquipID(equipmentId_, 1, newEquipmentId_);
    // Its left edge stays where the old panel's was.
    place(contentNode_.get(), panel, kAnchorCentre,
          {leftOf(equipInfoNode_.get()) + widthOf(panel) / 2, equipInfoNode_->position().y});
    panel->setVisible(false);
    newEquipInfoNode_ = panel;

    // The old panel turns to its edge in the first quarter, and displayNewSideForEquip swaps the
    // two there. The new panel makes the same quarter unseen to keep time, then turns from 270 to
    // 360 degrees and faces the player.
    equipInfoNode_->runAction(
        sequence(orbit(kQuarterTurn, 0, 90), call(this, &UI_AnimationMessage::displayNewSideForEquip)));
    panel->runAction(sequence(orbit(kQuarterTurn, 0, 90), orbit(kQuarterTurn, 270, 90), delay(kAfterTurnPause),
                              call(this, &UI_AnimationMessage::checkChangedStat)));
}

void UI_AnimationMessage::displayNewSideForEquip() {
    if (equipInfoNode_) {
        equipInfoNode_->setVisible(false);
        equipInfoNode_->removeFromParent();
    }
    if (newEquipInfoNode_)
        newEquipInfoNode_->setVisible(true);

    const OM_City* city = cityOfCard();
    OM_HeroOfCity* hero = city && heroId_ != -1 ? city->getHeroOfCity(heroId_) : nullptr;
    if (hero && heroCard_) {
        const int collection = hero->resetCurrentEquipCollection(false);
        // Read before refresh, so that setStatColor gets the skill values that the card has shown
        // until now.
        const std::array<int, UI_HeroCardInfo::kSkillSlots> skills{
            heroCard_->heroSkillValueOf(0), heroCard_->heroSkillValueOf(1), heroCard_->heroSkillValueOf(2)};
        heroCard_->refresh(&hero->info, collection);
        heroCard_->setStatColor({statsBefore_, statsAfter_}, skills);
    }
    // Only a piece changed in place is offered a further improvement; after putting on another
    // piece or taking one off, the card ends with the comparison.
    if (newEquipmentId_ == equipmentId_)
        showIntensifyUI();
}

// --- The next intensification ---

void UI_AnimationMessage::showIntensifyUI() {
    // Clears the old panel, gauge and piece link before looking the piece up. If it is no longer
    // there, no panel appears and the button handlers find a null piece and do nothing.
    if (intensifyPanel_)
        intensifyPanel_->removeFromParent();
    gauge_ = {};
    intensifyEquipment_.reset();
    const OM_City* city = cityOfCard();
    OM_Equipment* piece = city ? city->getEquipmentWithID(newEquipmentId_) : nullptr;
    if (!piece)
        return;

    intensifyEquipment_ = piece;
    Node* panel = UI_Common::makeVerticalBox("ui_battle_monster_map_Popup", kIntensifyPanelHeight);
    // Starts just below the lower edge, at -130 with its bottom as anchor, and the move at the end
    // brings it up to 0.
    place(this, panel, kAnchorBottom, {contentWidth() / 2, -kIntensifyPanelHeight}, 2);
    intensifyPanel_ = panel;
    // The gauge state is handed over with the handlers, so that the bar set up here is the one
    // that animationGauge advances.
    UI_EquipmentUnitForLocal::addExpandIntensifyUI(piece, city, panel, {32, kIntensifyPanelHeight - 32},
                                                   panel->contentSize().centre(), panel->contentWidth() - 32,
                                                   touchPriority(),
                                                   {.intensify = {this, &UI_AnimationMessage::selectorIntensify},
                                                    .synthesis = {this, &UI_AnimationMessage::selectorSynthesis},
                                                    .bless = {this, &UI_AnimationMessage::selectorBless},
                                                    .startGauge = {this, &UI_AnimationMessage::animationGauge}},
                                                   true, gauge_);
    panel->runAction(moveBy(kSlideSeconds, {0, kIntensifyPanelHeight}));
}

void UI_AnimationMessage::animationGauge() {
    // Passes this method on as the callback, so that the gauge can ask for its next step.
    gauge_.tick({this, &UI_AnimationMessage::animationGauge});
}

void UI_AnimationMessage::selectorIntensify() {
    OM_Equipment* piece = intensifyEquipment_.get();
    if (!piece)
        return;
    resetImprovementResult();
    // With a maximum of 10, step 9 still offers the stone and step 10 gives the alert.
    if (piece->step < baseTable().getMaxIntensificationStep(piece->getEquipmentCategory()))
        return offerItemForPiece("tStringIntensify", ItemId::IntensifyStone, UseItemType::Intensify, piece);
    showAlert(getErrorMsg(kFullyIntensified));
}

void UI_AnimationMessage::selectorBless() {
    if (OM_Equipment* piece = intensifyEquipment_.get())
        offerItemForPiece("tButtonTextBless", ItemId::Bless, UseItemType::Bless, piece);
}

// Read before the card goes, which takes the piece's link with it.
void UI_AnimationMessage::selectorSynthesis() {
    OM_Equipment* piece = intensifyEquipment_.get();
    if (!piece)
        return;
    // The card is closed first, then the blacksmith's popup, and only then does the synthesis
    // popup open, using the local pointer.
    hideAnimationForEquip();
    ::hideFullPopupBlacksmith();
    ::showFullPopupSynthesisEquip(piece);
}
