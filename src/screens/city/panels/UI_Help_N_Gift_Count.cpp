/*
 * Shows a row of pictures with counts, each with a help button, and a row of grade stars on the
 * trap picture. The init method builds the row through appendCounter(), which widens the panel as
 * it goes, and refresh() then fills in numbers and stars from g_Country.
 */
#include "screens/city/panels/UI_Help_N_Gift_Count.h"

#include "engine/Engine.h"
#include "model/OM_Country.h"
#include "scene/CallIf.h"
#include "scene/HelpTips.h"
#include "scene/SceneRefs.h"
#include "widgets/UI_Common.h"

namespace {

constexpr int kClickHelp = 45;
constexpr float kCounterGap = 6;
// The topics number on from the first: 50000, 50001 and 50002. They are passed to the help as
// tags.
enum HelpTopic { HelpsTopic = 50000, GiftsTopic, TrapsTopic };

void showCount(AtlasLabel* label, int count) {
    if (label)
        label->setText(std::to_string(count));
}

} // namespace

UI_Help_N_Gift_Count* UI_Help_N_Gift_Count::allocUI_Help_N_Gift_Count() {
    return makeInit(&UI_Help_N_Gift_Count::initUI_Help_N_Gift_Count);
}

void UI_Help_N_Gift_Count::initUI_Help_N_Gift_Count() {
    const MenuHandler itemHelp = withScene(&showHelpForItemWithItemTag);
    const MenuHandler topicHelp = withScene(&showHelpForCommonClickHelp);
    medals_ = appendCounter("ui_basic_visit_MedalOfValor.png", itemHelp, ItemId::MedalOfValor);
    helps_ = appendCounter("ui_basic_visit_cooperation.png", topicHelp, HelpsTopic);
    gifts_ = appendCounter("ui_basic_visit_gift.png", topicHelp, GiftsTopic);
    // The grade's stars lie in a row along the trap picture's top, as on a trap's own icon.
    Point starAt{contentWidth() + kCounterGap, 0};
    traps_ = appendCounter("ui_basic_visit_trap.png", topicHelp, TrapsTopic);
    // The x was taken before the trap counter widened the panel, and the height only after it was
    // set from that picture. With a width of 120 before, picture and first star both start at 126.
    starAt.y = contentHeight();

    for (Weak<Node>& star : trapStars_) {
        star = addSprite(this, "trap_grade_star.png", kAnchorTopLeft, starAt, 1);
        callIf(star, &Node::setVisible, false);
        starAt.x += widthOf(star);
    }
    refresh();
}

// Grows the panel to the right by one picture with its number.
AtlasLabel* UI_Help_N_Gift_Count::appendCounter(std::string_view frame, MenuHandler help, IntValue helpTag) {
    // The first picture starts at 0 without a gap. A picture that can't be made leaves the size
    // alone and gives null, which showCount() skips.
    const float x = contentWidth() > 0 ? contentWidth() + kCounterGap : 0;
    Node* picture = addSprite(this, frame, kAnchorBottomLeft, {x, 0});
    if (!picture)
        return nullptr;
    UI_Common::addHelpButtonOnNode(picture, std::move(help), {.clickHelpID = kClickHelp, .tag = helpTag});
    setContentSize({rightOf(picture), heightOf(picture)});
    return placeInside(picture, makeNumber("00"), kAnchorRight, {-10, 0});
}

void UI_Help_N_Gift_Count::refresh() {
    // Without a country the numbers stay as they are, at first "00".
    if (!g_Country)
        return;
    showCount(medals_, g_Country->getItemCount(ItemId::MedalOfValor));
    showCount(helps_, g_Country->helpCount);
    showCount(gifts_, g_Country->presentCount);
    showCount(traps_, g_Country->getProvidableTrapCount());
    const int grade = g_Country->getProvidableTrapGrade();
    // A grade of 2 shows stars 0 and 1; a grade of 0 shows none, and one above 4 shows all four.
    for (int star = 0; star < std::ssize(trapStars_); ++star)
        callIf(trapStars_[star], &Node::setVisible, star < grade);
}
