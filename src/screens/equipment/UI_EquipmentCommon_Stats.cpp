// The stat lines, the detailed stat block with its price, and the bonus lines of a piece of equipment.
#include "core/FontMetrics.h"
#include "core/Format.h"
#include "core/GameStatus.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/items/OM_Equipment.h"
#include "model/items/OM_EquipmentRental.h"
#include "model/items/OM_Item.h"
#include "scene/FullPopupKind.h"
#include "screens/equipment/EquipmentDoor.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"
#include "tables/columns/HeroColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/icons/UI_EquipmentCommon.h"

#include <cmath>

namespace {

using Common = UI_EquipmentCommon;

constexpr std::string_view kLevelName = "LV";
// The short forms show this many stats besides the level.
constexpr int kShortStats = 2;
constexpr float kRowStride = 120;
constexpr float kBoxedStride = 140;
constexpr float kBoxWidth = 80;
constexpr float kValueGap = 8;
constexpr float kDetailGap = 12;
constexpr Color3B kIncrease{34, 159, 255};
constexpr Color3B kDecrease{246, 0, 0};
constexpr Color3B kBonusGreen{0, 255, 0};
constexpr float kPriceRowHeight = 31;
constexpr int kUnidentifiedPricePercent = 10;

// The order in which stats are listed, and also the order of the stat columns that
// getIntensifyInfo reads by index. A change here must match the table's columns, or values appear
// under the wrong names.
constexpr IdOf<HeroStatType> kStats[] = {HeroStatType::ATK, HeroStatType::DEF, HeroStatType::MAG, HeroStatType::POL,
                                         HeroStatType::SPD};

std::vector<EquipStatLine> levelLine(const OM_Equipment& piece, bool withLevel) {
    if (!withLevel)
        return {};
    return {{.name = kLevelName, .value = piece.getLevel()}};
}

// The rental counts for the hero who holds it while its time runs.
std::int64_t rentalHeroId() {
    const OM_Country* own = g_Country.get();
    // During a visit the visited country's rental counts, not the player's own. Without an own
    // country the result stays null, and no rental is found.
    const OM_Country* country = hasGameStatus(GameStatus::Visiting) && own ? own->visitedCountry.get() : own;
    const OM_EquipmentRental* rental = country ? country->equipmentRental.get() : nullptr;
    // A rental whose time has run out counts as none. The -1 stands for no hero, so it must not be
    // the id of a real one.
    return rental && rental->getRemainTime() > 0 ? rental->heroId : -1;
}

// Marks make sense only while choosing gear for a hero, so a piece this hero already wears gets
// none.
bool showsComparisonMarks(const OM_Equipment& piece, const OM_HeroOfCity* hero) {
    return isFullPopupOpen(FullPopupKind::ManageHero) && ::isEquipMode() && hero && piece.wearerId != hero->id;
}

// A difference of 0 would be drawn as a decrease, so the caller has to leave it out. The number is
// shown without its sign, since arrow and colour carry it: -15 becomes a down arrow and a red 15.
void addComparisonMark(Node* parent, int difference, Point position) {
    const bool up = difference > 0;
    Sprite* arrow =
        addSprite(parent, up ? "ui_Full_inven_arrow_inc.png" : "ui_Full_inven_arrow_dec.png", kAnchorLeft, position, 1);
    // Without an arrow sprite the number moves to the arrow's place.
    const float x = arrow ? rightOf(arrow) : position.x;
    UI_Common::addNumberWithValue(parent, std::abs(difference), kAnchorLeft, {x, position.y},
                                  up ? kIncrease : kDecrease);
}

// The gold the piece is worth, and the item that selling it gives back when the flag asks for it.
float addPriceBlock(Node* parent, const OM_Equipment& piece, Point position, bool withTradeCost) {
    // A piece with id -1 is priced by its type alone; any other gets the sale price, which depends
    // on its grade and on whether it is identified.
    const int price = piece.id == -1 ? baseTable().getEquipmentPriceWithType(piece.type) : Common::getSalePrice(piece);
    Node* block = makeNode();
    float rowHeight = 0;
    float rowWidth = 0;
    if (withTradeCost && piece.identified && isOn(Setting::EquipmentTradeCost)) {
        const Row cost = baseTable().getBaseEquipmentTradeCost(piece.step);
        const int item = cost.getInt(EquipmentTradeCostCol::Item);
        const std::string name = cost ? OM_Item::getItemName(item) : std::string();
        // The item row appears only when the cost row exists, names an item, has a count above 0
        // and the item's name is known. Otherwise rowHeight stays 0 and the gold stands alone.
        if (cost && item != -1 && cost.getInt(EquipmentTradeCostCol::Count) > 0 && !name.empty()) {
            Sprite* icon = Common::addItemIcon(block, item, kAnchorBottomLeft, {-30, 0}, 0.5f);
            ExLabelTTF* label = UI_Common::addLabel(block, name, kAnchorLeft, {9, kPriceRowHeight / 2}, {.size = 16});
            rowHeight = std::max(heightOf(label), icon ? 0.7f * icon->contentHeight() : 0.0f);
            rowWidth = rightOf(label);
        }
    }
    // The gold row sits on top of the item row. Without an item its middle is at 15.5 and the
    // block is 31 high, so the method returns 39 with the gap of 8; an item row 20 high moves
    // these to 35.5, 51 and 59.
    const float middle = rowHeight + kPriceRowHeight / 2;
    UI_Common::addResourceIcon(block, Resource::Gold, kAnchorLeft, {0, middle}, 0.5f);
    AtlasLabel* value = UI_Common::addNumberWithValue(block, price, kAnchorLeft, {39, middle});
    block->setContentSize({std::max(rowWidth, rightOf(value)), rowHeight + kPriceRowHeight});

    const Size cost = UI_Common::addStatLabel(parent, "Cost", kAnchorLeft, {position.x, position.y + middle});
    place(parent, block, kAnchorTopLeft, {position.x + cost.width + 2, position.y + heightOf(block)}, 1);
    return heightOf(block) + 8;
}

} // namespace

std::vector<EquipStatLine> UI_EquipmentCommon::setEquipStatInfo(const OM_Equipment* piece, bool withLevel) {
    if (!piece)
        return {};
    std::vector<EquipStatLine> lines = levelLine(*piece, withLevel);
    // The limit counts the level line only if there is one: 3 lines with it, 2 without. A piece
    // with ATK 12, DEF 0, MAG 5 and SPD 3 gives LV, ATK and MAG, and SPD no longer fits. An
    // unidentified piece shows no stats, at most its level.
    const std::size_t limit = lines.size() + kShortStats;
    if (!piece->identified)
        return lines;
    for (const auto stat : kStats)
        if (piece->stats[stat] > 0 && lines.size() < limit)
            lines.push_back({.name = heroStatName(stat), .value = piece->stats[stat]});
    return lines;
}

// Each difference is what changes for the hero against the piece compared. With 30 here and 45
// there, the line reads 30 with -15. A stat that only the other piece has is listed too, as 0 with
// a loss, so that the loss is not hidden.
std::vector<EquipStatLine> UI_EquipmentCommon::setEquipStatInfo(const OM_Equipment* piece, bool withLevel,
                                                                const OM_Equipment* compared) {
    if (!piece)
        return {};
    std::vector<EquipStatLine> lines = levelLine(*piece, withLevel);
    for (const auto stat : kStats) {
        const int value = std::max(piece->stats[stat], 0);
        // The piece is compared with itself when the hero already wears it; the difference is then
        // the loss from taking it off, 30 giving -30.
        if (compared == piece) {
            if (value > 0)
                lines.push_back({.name = heroStatName(stat), .value = value, .difference = -value});
        } else if (compared) {
            if (compared->stats[stat] >= 1 || value > 0)
                lines.push_back(
                    {.name = heroStatName(stat), .value = value, .difference = value - compared->stats[stat]});
        } else if (value > 0) {
            lines.push_back({.name = heroStatName(stat), .value = value, .difference = value});
        }
    }
    return lines;
}

// Compares with the rental's bonus stats from the base table instead of a worn piece: 40 against a
// rental's 55 gives -15. A stat that only the rental has still gets a line.
std::vector<EquipStatLine> UI_EquipmentCommon::setEquipStatInfoForRental(const OM_Equipment* piece, bool withLevel) {
    if (!piece)
        return {};
    std::vector<EquipStatLine> lines = levelLine(*piece, withLevel);
    for (const auto stat : kStats) {
        const int value = std::max(piece->stats[stat], 0);
        const int rental = baseTable().getBaseEquipmentRentalBonusStat(stat);
        if (value > 0 || rental > 0)
            lines.push_back({.name = heroStatName(stat), .value = value, .difference = value - rental});
    }
    return lines;
}

// Stats below 1 are skipped and do not use up maxCount, so with maxCount 2 and values 0, 4, 0, 6,
// 2 the lines are the second and the fourth stat. The column is kept in the line so that the
// caller can tell which one the value came from.
std::vector<EquipStatLine> UI_EquipmentCommon::getIntensifyInfo(int category, int maxCount, int step, int level) {
    std::vector<EquipStatLine> lines;
    const Row row = baseTable().getIntensificationWithCategory(category, step, level);
    if (maxCount <= 0 || !row)
        return lines;
    for (int index = 0; index < kHeroStatCount && std::ssize(lines) < maxCount; ++index) {
        const int column = IntensificationCol::ATK + index;
        if (const int value = row.getInt(column); value >= 1)
            lines.push_back({.name = heroStatName(kStats[index]), .value = value, .column = column});
    }
    return lines;
}

float UI_EquipmentCommon::addEquipStat(Node* parent, const OM_Equipment* piece, Point position) {
    Point at = position;
    for (const EquipStatLine& line : setEquipStatInfo(piece, true)) {
        const Size name = UI_Common::addStatLabel(parent, line.name, kAnchorBottomLeft, at);
        UI_Common::addNumberWithValue(parent, line.value, kAnchorLeft,
                                      {at.x + name.width + kValueGap, at.y + name.height / 2});
        // Columns are a fixed 120 apart, whatever the width of name and number, so rows of several
        // pieces line up.
        at.x += kRowStride;
    }
    return static_cast<float>(g_nFontHeight_22);
}

float UI_EquipmentCommon::addEquipStat(Node* parent, int equipmentType, bool horizontal, const HeroStats& stats,
                                       Point position) {
    std::vector<EquipStatLine> lines{{.name = kLevelName, .value = baseTable().getEquipmentLevel(equipmentType)}};
    // The level line is already in the list, hence 1 + kShortStats: at most three lines in all.
    for (const auto stat : kStats)
        if (stats[stat] > 0 && std::ssize(lines) < 1 + kShortStats)
            lines.push_back({.name = heroStatName(stat), .value = stats[stat]});

    float nameHeight = 0;
    Point at = position;
    if (!horizontal) {
        // The last line at the position, each earlier one above it.
        for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
            const Size name = UI_Common::addStatLabel(parent, line->name, kAnchorBottomLeft, at);
            UI_Common::addNumberWithValue(parent, line->value, kAnchorLeft,
                                          {at.x + name.width + kValueGap, at.y + name.height / 2});
            nameHeight = name.height;
            at.y += name.height;
        }
        // The list holds at least the level line, so nameHeight has been set here. The height
        // returned takes every line to be as high as the one drawn last, the level.
        return nameHeight * static_cast<float>(lines.size());
    }
    for (const EquipStatLine& line : lines) {
        const Size name = UI_Common::addStatLabel(parent, line.name, kAnchorBottomLeft, at);
        UI_Common::addNumberWithValue(parent, line.value, kAnchorLeft,
                                      {at.x + name.width + kValueGap, at.y + name.height / 2});
        nameHeight = name.height;
        at.x += kRowStride;
    }
    return nameHeight;
}

Node* UI_EquipmentCommon::addNewEquipStat(Node* parent, const OM_Equipment* piece, Point anchor, Point position) {
    const std::vector<EquipStatLine> lines = setEquipStatInfo(piece, true);
    if (lines.empty())
        return nullptr;
    Node* node = makeNode();
    Size size;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const float x = kBoxedStride * static_cast<float>(index);
        const Size name = UI_Common::addStatLabel(node, lines[index].name, kAnchorBottomLeft, {x, 0});
        const float boxX = x + name.width + kValueGap;
        const Size box = UI_Common::addHorizonStretchingBox(node, "black_resource_result_smallsize", kBoxWidth,
                                                            kMirrored, kAnchorLeft, {boxX, name.height / 2});
        UI_Common::addNumberWithValue(node, lines[index].value, kAnchorCentre, {boxX + kBoxWidth / 2, name.height / 2});
        // Overwritten on each turn, so the node ends at the right edge of the last box. With three
        // lines, the last one starts at x 280.
        size = {boxX + box.width, std::max(name.height, box.height)};
    }
    node->setContentSize(size);
    return place(parent, node, anchor, position, 1);
}

// Builds the block from the bottom up, from position.y: bonus texts, stat lines, then the price.
// It returns the height used, including the gaps, so the caller can go on above it. The hero
// decides the comparison: none without a hero, the rental for the hero who holds one, else the
// piece worn in the same category.
float UI_EquipmentCommon::addEquipStatDetail(Node* parent, const OM_Equipment* piece, float width, Point position,
                                             const OM_HeroOfCity* hero, bool withTradeCost) {
    if (!piece)
        return 0;
    std::vector<EquipStatLine> lines;
    if (!hero)
        lines = setEquipStatInfo(piece, true);
    else if (hero->id == rentalHeroId())
        lines = setEquipStatInfoForRental(piece, true);
    else
        lines = setEquipStatInfo(piece, true, getEquippedWithCategory(piece->getEquipmentCategory(), hero));

    float y = position.y;
    if (piece->getEquipmentBonusCount() > 0)
        y += addEquipSkillDesc(parent, piece->bonuses.get(), width, {position.x, y}) + kDetailGap;

    const bool marks = showsComparisonMarks(*piece, hero);
    // Taken in reverse because y grows upwards: the last stat is placed first, and the level ends
    // on top.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        const Size name = UI_Common::addStatLabel(parent, line->name, kAnchorBottomLeft, {position.x, y});
        const float middle = y + name.height / 2;
        AtlasLabel* value = UI_Common::addNumberWithValue(parent, line->value, kAnchorLeft,
                                                          {position.x + name.width + kDetailGap, middle});
        if (line->difference != 0 && marks)
            addComparisonMark(parent, line->difference, {rightOf(value) + kDetailGap, middle});
        y += name.height;
    }
    y += 8;
    // The price shows only without a hero, and not over the player's own sale list.
    if (!hero && !isFullPopupOpen(FullPopupKind::MarketMySaleList))
        y += addPriceBlock(parent, *piece, {position.x, y}, withTradeCost);
    return y - position.y;
}

float UI_EquipmentCommon::addEquipSkillDesc(Node* parent, const OM_EquipmentBonusHeader* bonuses, float width,
                                            Point position, Point anchor, float fontSize) {
    if (!bonuses)
        return 0;
    // The anchor decides the direction: with anchor.y 0 each text stands above the one before,
    // otherwise it hangs below. The total is positive either way; two texts of 20 return 40 while
    // y moves by 40 or by -40.
    const bool downwards = anchor.y != 0;
    float total = 0;
    float y = position.y;
    for (const OM_EquipmentBonus& bonus : *bonuses) {
        // A bonus type whose text has not come is left out rather than shown as a raw format.
        const std::string format = baseTable().getEquipmentBonustypeText(bonus.type);
        if (format.empty())
            continue;
        ExLabelTTF* label = UI_Common::addLabel(
            parent, formatText(format, bonus.value), anchor, {position.x, y},
            {.size = static_cast<float>(static_cast<unsigned>(fontSize)), .colour = kBonusGreen, .width = width});
        const float height = heightOf(label);
        y += downwards ? -height : height;
        total += height;
    }
    return total;
}

// Looks in the city on screen, while getEquippedCount counts in the current city. The first match
// is returned as a pointer to the city's own piece, and null means nothing is worn there.
OM_Equipment* UI_EquipmentCommon::getEquippedWithCategory(int category, const OM_HeroOfCity* hero) {
    const OM_City* city = cityOnScreen();
    if (!hero || !city || !city->equipment)
        return nullptr;
    for (OM_Equipment& piece : *city->equipment)
        if (piece.wearerId == hero->id && piece.getEquipmentCategory() == category)
            return &piece;
    return nullptr;
}

int UI_EquipmentCommon::getEquippedCount() {
    const OM_City* city = currentCity();
    if (!city || !city->equipment)
        return 0;
    int worn = 0;
    for (const OM_Equipment& piece : *city->equipment)
        worn += piece.isWorn() ? 1 : 0;
    return worn;
}

// The product is formed as a double, so 30,000,000 at 100 percent passes through 3,000,000,000,
// more than a 32-bit int holds, without overflow. The cast drops the fraction: 1250 at 15 percent
// is 187.5 and sells for 187. Unidentified pieces ignore their grade and take the fixed
// percentage.
int UI_EquipmentCommon::getSalePrice(const OM_Equipment& piece) {
    const int percent = piece.identified ? baseTable().getEquipmentGradeFactor(piece.grade) : kUnidentifiedPricePercent;
    // Multiplied before it is divided, so that no fraction of the factor is lost.
    return static_cast<int>(static_cast<double>(baseTable().getEquipmentPriceWithType(piece.type)) * percent / 100);
}
