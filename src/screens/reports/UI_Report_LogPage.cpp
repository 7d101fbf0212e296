// The battle log page of a report: the log's entries from the battle's end back to its start, in the texts of their
// kinds, skills and earnings in their own colours and a gap between the soldiers' turns.
#include "core/Format.h"
#include "core/Globals.h"
#include "core/Strings.h"
#include "core/Texts.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/reports/BattleLogType.h"
#include "model/reports/OM_BattleLog.h"
#include "model/reports/OM_Report.h"
#include "screens/shared/battles/UI_Report.h"
#include "tables/FieldTexts.h"
#include "tables/OM_BaseTable.h"
#include "widgets/UI_Common.h"
#include "widgets/layout/NodeTree.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kMostLogFields = 100;
constexpr float kLogIndent = 40;
constexpr Color3B kLogTitle{255, 255, 0};
constexpr Color3B kLogSkill{0, 255, 0};
constexpr Color3B kLogItem{160, 255, 232};

float logFontSize() {
    return g_User && g_User->isShortLanguageType() ? 20 : 18;
}

// The page is stacked in whole points.
int truncated(float value) {
    return static_cast<int>(value);
}

// The texts that an entry's line is formatted with, each field decoded; false for an entry that shows no line, as one
// without text or a side's own collection or battle type seen from the other side. Apart from the page's loop, so that
// a check of that loop need not follow every kind's branches.
bool shownLogTexts(const OM_BattleLog& entry, bool viewerAttacks, std::vector<std::string>& texts) {
    if (entry.text.empty())
        return false;
    const BattleLogType kind = entry.type;
    const int type = static_cast<int>(kind);
    std::vector<std::string> fields = split(entry.text, "|");
    if (fields.size() > kMostLogFields)
        fields.resize(kMostLogFields);
    const std::optional<std::string> first = getBattleLogEncoding(fields, 1, type);
    if (!first)
        return false;
    texts[0] = *first;
    for (std::size_t field = 2; field <= fields.size(); ++field)
        texts[field - 1] = getBattleLogEncoding(fields, static_cast<int>(field), type).value_or("");

    const bool mine = viewerAttacks && g_Country->id == entry.countryId;
    const int side = std::atoi(fields.empty() ? "0" : fields[0].c_str());
    const bool ownSide = mine ? side != 1 : side != 0;
    bool shown = true;
    if (kind == BattleLogType::EquipCollection || kind == BattleLogType::HeroBattleType)
        shown = ownSide;
    else if (kind == BattleLogType::EarnedItem)
        texts[2] = formatText("+%s", texts[2]);
    else if (kind == BattleLogType::EarnedFlag) {
        const int kind = fields.size() >= 4 ? std::atoi(fields[3].c_str()) : 0;
        if (kind == -1) {
            shown = !ownSide;
            texts[2] = formatText("-%s", texts[2]);
        } else if (kind == -2) {
            texts[2] = formatText(ownSide ? "+%s" : "-%s", texts[2]);
        } else {
            shown = ownSide;
            texts[2] = formatText("+%s", texts[2]);
        }
    }
    return shown;
}

} // namespace

// A centred label's box is the page's whole width from the margin, so the start and the end stand a margin right of
// the page's middle; an entry's box ends a margin short of the page's right edge, and the notice of a withheld battle's
// reaches it.
void UI_Report::addLogLabel(Node* page, std::string_view text, float x, Color3B colour, LogBox box) {
    const auto w = static_cast<float>(static_cast<unsigned>(viewSize_.width));
    const float width = box == LogBox::Centred ? w : box == LogBox::Line ? w - x - kEdge : w - x;
    Node* label = UI_Common::addLabel(page, text, kAnchorBottomLeft, {x, y_},
                                      {.size = logFontSize(),
                                       .colour = colour,
                                       .width = width,
                                       .align = box == LogBox::Centred ? Align::Centre : Align::Left});
    y_ = static_cast<float>(truncated(y_ + heightOf(label)));
}

void UI_Report::setupLogPage(OM_Report* report) {
    report_ = report;
    Node* page = makeNode();
    y_ = static_cast<float>(truncated(28));
    if (report && !report->showBattleInfo) {
        addLogLabel(page, getStringForIPhone("tBattleLog_BattleEnd"), kEdge, kLogTitle, LogBox::Centred);
        y_ = static_cast<float>(truncated(y_ + 14));
        addLogLabel(page, getStringForIPhone("tStringBattleMsg_DoNotShowBattleInfo"), kLogIndent, kWhite,
                    LogBox::ToEdge);
        y_ = static_cast<float>(truncated(y_ + 14));
        addLogLabel(page, getStringForIPhone("tBattleLog_BattleStart"), kEdge, kLogTitle, LogBox::Centred);
        y_ = static_cast<float>(truncated(y_ + 28));
        finishPage(logPage_, page, y_);
        return;
    }

    std::vector<const OM_BattleLog*> entries;
    if (report && report->battleLog)
        for (const OM_BattleLog& entry : *report->battleLog)
            entries.push_back(&entry);
    const bool viewerAttacks = [&] { return g_Country != nullptr; }();
    int lastTurn = -1;
    bool turnSpacing = true;
    bool anyLine = false;
    bool endPending = true;
    for (auto at = entries.rbegin(); at != entries.rend(); ++at) {
        const OM_BattleLog& entry = **at;
        std::vector<std::string> texts(kMostLogFields);
        if (!shownLogTexts(entry, viewerAttacks, texts))
            continue;
        const BattleLogType kind = entry.type;
        if (endPending) {
            addLogLabel(page, getStringForIPhone("tBattleLog_BattleEnd"), kEdge, kLogTitle, LogBox::Centred);
            y_ = static_cast<float>(truncated(y_ + 14));
            endPending = false;
        }
        const std::optional<std::string> format = baseTable().getLogTypeText(
            static_cast<int>(kind == BattleLogType::EarnedItem ? BattleLogType::EarnedFlag : kind));
        anyLine = true;
        if (!format)
            continue;
        const std::string line = formatTextWith(replaceAll(*format, "\\n", "\n"), texts);
        if (turnSpacing && (kind == BattleLogType::SoldierHit || kind == BattleLogType::SoldierWipedOut)) {
            if (const std::optional<int> turn = entry.getTurnBySoldierInfo()) {
                if (*turn != lastTurn && lastTurn != -1)
                    y_ = static_cast<float>(truncated(y_ + 32));
                lastTurn = *turn;
            }
        }
        if (kind == BattleLogType::Round)
            turnSpacing = false;
        const bool skill = (kind >= BattleLogType::PassiveSkill && kind <= BattleLogType::HeroBattleType) ||
                           (kind >= BattleLogType::SkillHit && kind <= BattleLogType::Freezing);
        const bool earned = kind == BattleLogType::EarnedFlag || kind == BattleLogType::EarnedItem;
        const Color3B colour = skill ? kLogSkill : earned ? kLogItem : kWhite;
        const bool heading = kind == BattleLogType::Round || kind == BattleLogType::Winner;
        addLogLabel(page, line, heading ? kEdge : kLogIndent, colour, LogBox::Line);
    }
    if (anyLine) {
        y_ = static_cast<float>(truncated(y_ + 14));
        addLogLabel(page, getStringForIPhone("tBattleLog_BattleStart"), kEdge, kLogTitle, LogBox::Centred);
        y_ = static_cast<float>(truncated(y_ + 28));
    }
    finishPage(logPage_, page, y_);
}
