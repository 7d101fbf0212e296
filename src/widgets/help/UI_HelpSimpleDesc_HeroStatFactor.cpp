// The bubble of a hero's stats: what each gives, and how much more once the points being dealt out are applied.
#include "core/Format.h"
#include "core/Texts.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "tables/OM_BaseTable.h"
#include "widgets/UI_Common.h"
#include "widgets/help/UI_HelpSimpleDesc.h"

namespace {

constexpr Color3B kStatNameColour{255, 232, 104};
constexpr Color3B kPendingColour = kYellow;
constexpr float kValueGap = 24;
constexpr float kIncreaseGap = 16;
constexpr float kSectionGap = 16;
constexpr int kNoRow = -1;

// The order of all arrays by stat, here and in the class. The caller's points come in another
// order and have to go through kPendingIndex: of {1, 2, 3, 4, 5}, MAG gets 4, POL gets 5 and SPD
// gets 3.
enum Stat { ATK = 0, DEF = 1, MAG = 2, POL = 3, SPD = 4 };
// The place of each stat's pending points in the order that the caller gives them.
constexpr std::array<std::size_t, 5> kPendingIndex{0, 1, 3, 4, 2};
constexpr std::array<std::string_view, 5> kStatNames{"ATK", "DEF", "MAG", "POL", "SPD"};

// One line of text under a stat's header, with a percentage behind it if it has a factor type.
struct FactorRow {
    std::string_view key;
    int factorType = kNoRow; // none for a row of text alone
    int building = -1;       // whose name follows the text
};

// Each stat's rows from the top down.
const std::array<std::vector<FactorRow>, 5>& rowsOfStats() {
    // POL fills the class's arrays to the end: four rows with a factor use all kFactorRows slots,
    // and five rows plus the header use all kStatTexts. The slots are written unchecked, so a
    // longer list needs larger constants first.
    static const std::array<std::vector<FactorRow>, 5> rows{{
        {{"tST_20141118_002", 8}, {"tST_20141118_002", 6, 11}},
        {{"tST_20141118_003", 9}, {"tST_20141118_003", 7, 12}},
        {{"tST_20141118_004", 11}},
        {{"tST_20141118_005"},
         {"tST_20141118_006", 0},
         {"tST_20141118_007", 1},
         {"tST_20141118_008", 2},
         {"tST_20141118_008-1", 2}},
        {{"tST_20141118_009", 10}},
    }};
    return rows;
}

int statOf(const OM_HeroOfCity& hero, int stat) {
    switch (stat) {
    case ATK: return hero.getATK();
    case DEF: return hero.getDEF();
    case MAG: return hero.getMAG();
    case POL: return hero.getPOL();
    default: return hero.getSPD();
    }
}

// Zero without the base table, so the percentages read +0%.
int factorOf(int value, int type) {
    return g_BaseTable ? baseTable().getBaseHeroStatFactor(value, type) : 0;
}

// The table is asked at both values, since the gain depends on where the stat stands and not on
// the points alone. If it gave 12 at 50 and 15 at 60, then 10 points on 50 would show 15 - 12 = 3.
int increaseOf(int value, int pending, int type) {
    return factorOf(value + pending, type) - factorOf(value, type);
}

Color3B statColour(int pending) {
    return pending != 0 ? kGreen : kWhite;
}

} // namespace

UI_HelpSimpleDesc* UI_HelpSimpleDesc::allocUI_HelpSimpleForHeroStatFactor(std::string_view title, Point anchor,
                                                                          Point position, OM_HeroOfCity* hero,
                                                                          const PendingPoints& points) {
    if (!hero)
        return nullptr;
    return makeInit(&UI_HelpSimpleDesc::initUI_HelpSimpleForHeroStatFactor, title, anchor, position, hero, points);
}

void UI_HelpSimpleDesc::initUI_HelpSimpleForHeroStatFactor(std::string_view title, Point anchor, Point position,
                                                           OM_HeroOfCity* hero, const PendingPoints& points) {
    initModal(kTransparent, TouchPriority::Dialog);
    // The contents are made by this same bubble, because building them also fills the label arrays
    // that a later refresh writes to. The hero is used unchecked from here on; the alloc method
    // has ruled out null.
    refresh(makeHelpNodeForHeroStatFactor(hero, points), HelpBoxKind::Medium, title, anchor, position);
}

// Built from the bottom up: SPD, POL, MAG, DEF, ATK, each section's rows below its header.
Node* UI_HelpSimpleDesc::makeHelpNodeForHeroStatFactor(OM_HeroOfCity* hero, const PendingPoints& points) {
    Node* node = makeNode();
    float y = 0;
    float width = 0;
    for (const int stat : {SPD, POL, MAG, DEF, ATK})
        addStatFactorSection(node, stat, y, width, statOf(*hero, stat), points[kPendingIndex[stat]]);
    // Each section leaves a gap above itself, and the one above the topmost section is taken off
    // again.
    node->setContentSize({width, y - kSectionGap});
    return node;
}

// Adds one section on top of what is there: y is the bottom of the free space and moves up, and
// width only grows.
void UI_HelpSimpleDesc::addStatFactorSection(Node* node, int stat, float& y, float& width, int value, int pending) {
    const Color3B colour = statColour(pending);
    const auto& rows = rowsOfStats()[stat];
    int slot = 0;
    int text = 0;
    // From the last row to the first, because y rises: the first row in the list ends up directly
    // under the header.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        std::string description = getStringForIPhone_DBFirst(row->key);
        if (row->building != -1)
            description = formatText("%s (%s)", description, baseTable().getBuildingTypeText(row->building, 1));
        ExLabelTTF* label = UI_Common::addLabel(node, description, kAnchorBottomLeft, {0, y}, {.size = 16});
        statTextLabels_[stat][static_cast<std::size_t>(text++)] = label;
        // A row of text alone takes a text slot but no factor slot, so the two counters drift
        // apart. In POL the texts reach 5 before the header, the factors 4.
        if (row->factorType == kNoRow) {
            width = std::max(width, rightOf(label));
            y += heightOf(label);
            continue;
        }
        ExLabelTTF* factor =
            UI_Common::addLabel(node, formatText("+%d%%", factorOf(value, row->factorType)), kAnchorBottomLeft,
                                {rightOf(label) + kValueGap, y}, {.size = 16, .colour = colour});
        // Made even when nothing is pending and merely hidden, so that a refresh can show it
        // without a new layout. Its width counts from the start.
        ExLabelTTF* increase = UI_Common::addLabel(
            node, formatText("+%d%%", increaseOf(value, pending, row->factorType)), kAnchorBottomLeft,
            {rightOf(factor) + kIncreaseGap, y}, {.size = 16, .colour = kPendingColour});
        increase->setVisible(pending != 0);
        // The type is kept beside the labels, because the refresh has no row at hand to look it up
        // in. Slot 0 is the lowest row with a factor.
        factorTypes_[stat][static_cast<std::size_t>(slot)] = row->factorType;
        factorValueLabels_[stat][static_cast<std::size_t>(slot)] = factor;
        factorIncreaseLabels_[stat][static_cast<std::size_t>(slot)] = increase;
        ++slot;
        width = std::max(width, rightOf(increase));
        y += heightOf(increase);
    }

    ExLabelTTF* name =
        UI_Common::addLabel(node, kStatNames[stat], kAnchorBottomLeft, {0, y}, {.size = 18, .colour = kStatNameColour});
    statTextLabels_[stat][static_cast<std::size_t>(text)] = name;
    ExLabelTTF* current = UI_Common::addLabel(node, formatText("%d", value), kAnchorBottomLeft,
                                              {rightOf(name) + kValueGap, y}, {.size = 16, .colour = colour});
    ExLabelTTF* added =
        UI_Common::addLabel(node, formatText("+%d", pending), kAnchorBottomLeft, {rightOf(current) + kIncreaseGap, y},
                            {.size = 16, .colour = kPendingColour});
    added->setVisible(pending != 0);
    statValueLabels_[stat] = current;
    statBonusLabels_[stat] = added;
    y += heightOf(added) + kSectionGap;
}

// Updates the labels in place and moves none. The stat's own value and its present percentages are
// only recoloured, not rewritten. Before the contents are built all the references are null and
// nothing happens.
void UI_HelpSimpleDesc::refreshHelpForHeroStatFactor(OM_HeroOfCity* hero, const PendingPoints& points) {
    if (!hero)
        return;
    for (const int stat : {ATK, DEF, SPD, MAG, POL}) {
        const int value = statOf(*hero, stat);
        const int pending = points[kPendingIndex[stat]];
        if (TextLabel* added = statBonusLabels_[stat].get()) {
            added->setText(formatText("+%d", pending));
            added->setVisible(pending != 0);
        }
        // Slots without a row hold no label and are skipped, so their type -1 never gets to the
        // table.
        for (int slot = 0; slot < kFactorRows; ++slot)
            if (TextLabel* increase = factorIncreaseLabels_[stat][static_cast<std::size_t>(slot)].get()) {
                // With nothing pending the old text stays in the hidden label; it is rewritten
                // before the label shows again.
                if (pending != 0)
                    increase->setText(formatText(
                        "+%d%%", increaseOf(value, pending, factorTypes_[stat][static_cast<std::size_t>(slot)])));
                increase->setVisible(pending != 0);
            }
        // Green while points are pending and white again once they are taken back, as when the
        // section was built.
        const Color3B colour = statColour(pending);
        if (TextLabel* current = statValueLabels_[stat].get())
            current->setColor(colour);
        for (const Weak<TextLabel>& factor : factorValueLabels_[stat])
            if (factor)
                factor->setColor(colour);
    }
}
