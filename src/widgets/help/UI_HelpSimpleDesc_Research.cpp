// The bubble of a soldier type's researches.
#include "core/Format.h"
#include "core/GameStatus.h"
#include "core/Texts.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/city/OM_Research.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/SoldierColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/help/UI_HelpSimpleDesc.h"
#include "widgets/icons/UI_EquipmentCommon.h"

#include <algorithm>
#include <array>

namespace {

// 260 - 16 - 30 = 214. The 260 and the 8 are the width and margin of the Bubble style in
// styleOf(), and the 30 equals kEffectIndent, so a change to one of them belongs here too.
constexpr float kTextWidth = 260 - 2 * 8 - 30;
constexpr float kEffectIndent = 30;
constexpr float kIconScale = 0.5f;
constexpr float kEntryGap = 8;
// A reduction of this target type is stored as what remains of a hundred.
constexpr int kReductionTarget = 7;
constexpr int kFirstSoldierCategory = 1000;

} // namespace

Node* UI_HelpSimpleDesc::makeHelpNodeForSoldierResearch(int category) {
    if (!g_Country)
        return nullptr;
    const OM_Country* kingdom = hasGameStatus(GameStatus::Visiting) ? g_Country->visitedCountry.get() : g_Country.get();
    Node* node = makeNode();
    node->setContentSize({});
    // An empty node, not null: a visit whose country isn't there still gives the caller something
    // to show.
    if (!kingdom || !g_BaseTable)
        return node;

    const int size = g_User && g_User->isShortLanguageType() ? 16 : 14;
    const LabelOptions text{.size = size, .width = kTextWidth};
    const RowList rows = baseTable().getResearchListWithCategory(category);
    float y = 0;
    float width = 0;
    // Built from the bottom up, so the last row comes first and the first ends on top. The index
    // is unsigned and is tested before it is lowered, which also lets an empty list pass without a
    // step.
    for (std::size_t index = rows.size(); index-- > 0;) {
        const Row row = rows[index];
        const int id = row.getShort(ResearchCol::Id);
        const OM_Research* done = kingdom->getActiveResearch(id);
        if (!done)
            continue;
        if (const Row level = baseTable().getResearchLevelInfo(id, done->level)) {
            // Relies on the five effect columns following one another from Effect1.
            std::array<int, 5> values{};
            for (std::size_t value = 0; value < values.size(); ++value)
                values[value] = level.getInt(ResearchLevelCol::Effect1 + static_cast<int>(value));
            const Row research = baseTable().getResearchInfo(id);
            // A stored 85 is shown as 15. Only the first value is turned round; the other four go
            // into the text as they are.
            if (research && research.getInt(ResearchCol::TargetType) == kReductionTarget &&
                research.getInt(ResearchCol::Category) >= kFirstSoldierCategory)
                values[0] = 100 - values[0];
            const std::string effect =
                formatText(baseTable().getResearchText(id, 2), values[0], values[1], values[2], values[3], values[4]);
            // The effect lies below its name, so it is placed first and y moves to its top.
            // Without a level row the name takes this place.
            y = topOf(UI_Common::addLabel(node, effect, kAnchorBottomLeft, {kEffectIndent, y}, text));
        }
        const Sprite* icon = UI_EquipmentCommon::addResearchIcon(node, id, kAnchorBottomLeft, {0, y}, kIconScale, true,
                                                                 row.getInt(ResearchCol::Icon));
        const float iconWidth = icon ? widthOf(icon) : 0;
        const float iconHeight = icon ? heightOf(icon) : 0;
        const std::string name = formatText("%s (%s)", baseTable().getResearchText(id, 1),
                                            formatText(getStringForIPhone("tFormatString_ResearchLevel"), done->level));
        // Centred on the icon's height, with half an icon's width between them: an icon 40 wide
        // puts the name at x = 60.
        const Node* label =
            UI_Common::addLabel(node, name, kAnchorLeft, {iconWidth / 2 + iconWidth, y + iconHeight / 2}, text);
        // The taller of icon and name sets the step, so a name that wraps over several lines still
        // gets its full height.
        y += std::max(iconHeight, heightOf(label)) + kEntryGap;
        width = std::max(width, rightOf(label));
    }
    node->setContentSize({width, y});
    return node;
}
