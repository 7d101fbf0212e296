/*
 * Builds a node with the icon and, to its right, the name and count, and lays a help button on it;
 * the count is read from g_Country once, so a later change needs a new line.
 */
#include "screens/heroes/PremiumPointLine.h"

#include "core/Format.h"
#include "core/Texts.h"
#include "model/OM_Country.h"
#include "scene/HelpTips.h"
#include "scene/SceneRefs.h"
#include "widgets/UI_Common.h"

namespace {

constexpr int kClickHelpPremiumPoints = 28;

} // namespace

Node* makePremiumPointLine() {
    if (!g_Country)
        return nullptr;
    Node* line = makeNode();
    Sprite* icon = addSprite(line, "11_resource icon_pp.png", kAnchorBottomLeft, {});
    const Node* label = UI_Common::addLabel(
        line, formatText("%s:%d", getStringForIPhone("tNameOfPremiumPoint"), g_Country->premiumPoints), kAnchorLeft,
        {rightOf(icon) + 4, heightOf(icon) / 2}, {.size = 18});
    // The node ends where the label does: an icon 30 wide and a label 80 wide give 30 + 4 + 80 =
    // 114.
    line->setContentSize({rightOf(label), heightOf(icon)});
    UI_Common::addHelpButtonOnNode(line, withGameScene(showHelpForPremiumpoint),
                                   {.clickHelpID = kClickHelpPremiumPoints, .priority = TouchPriority::Default});
    return line;
}
