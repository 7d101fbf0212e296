/*
 * Draws one piece of equipment as a wide row with its icon, name, grade, stats, wearer and
 * bonuses, and below them the controls for the next intensification when the row is expanded. The
 * parts are placed one after another, many of them measured from an earlier part, and they show
 * the piece as it was when the row was built. The mode adds the help button and the arrow in the
 * workshop, or the price in the market. The button handlers find the piece through piece_ and
 * either offer the item for it or open the synthesis popup. addExpandIntensifyUI also fills the
 * state of the success gauge, which tick then advances by calling for itself again until the
 * target is reached.
 */
#include "screens/shared/gear/UI_EquipmentUnitForLocal.h"

#include "core/FontMetrics.h"
#include "core/Format.h"
#include "core/Texts.h"
#include "engine/Actions.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/items/OM_Equipment.h"
#include "scene/Alerts.h"
#include "scene/HelpTips.h"
#include "scene/SceneRefs.h"
#include "screens/equipment/EquipmentDoor.h"
#include "screens/shared/gear/EquipmentActions.h"
#include "tables/OM_BaseTable.h"
#include "tables/PictureNames.h"
#include "tables/Settings.h"
#include "tables/columns/HeroColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/icons/UI_EquipmentCommon.h"
#include "widgets/sprites/Gauge.h"

#include <algorithm>

namespace {

using Unit = UI_EquipmentUnitForLocal;

constexpr float kBackgroundWidth = 870;
constexpr float kBackgroundX = 8;
constexpr float kInset = 16;
constexpr float kNameBoxWidth = 350;
constexpr float kGradeBoxWidth = 200;
constexpr float kBonusBoxWidth = 350;
constexpr float kMarketBonusBoxWidth = 330;
constexpr float kBannerWidth = 150;
constexpr float kFaceWidth = 174;
constexpr float kButtonWidth = 144;
constexpr float kIncreaseColumn = 140;
constexpr float kIncreaseBoxWidth = 80;
// Bonuses beyond this number are not drawn.
constexpr int kMostShownBonuses = 2;
constexpr int kMostIncreases = 6;
constexpr Color3B kUnidentifiedGrey{201, 201, 201};
constexpr Color3B kBonusGreen{0, 255, 0};
constexpr Color3B kFaceNameColour{31, 8, 0};
constexpr float kCollectionScale = 0.4f;
constexpr float kGaugeStartDelay = 0.2f;
constexpr float kGaugeTick = 0.04f;
// The number of an error text, not of a step: selectorIntensify looks the message up by it.
constexpr int kFullyIntensified = 26;

// Stars count from 0, so grade 0 already turns the first one and grade 3 or more turns all four.
void addStars(Node* box, int grade) {
    float x = 6;
    for (int star = 0; star < 4; ++star) {
        Sprite* sprite = addSprite(box, grade >= star ? "ui_equip_grade_star_2.png" : "ui_equip_grade_star_1.png",
                                   kAnchorLeft, {x, box->contentHeight() / 2}, 1);
        // Neighbouring stars overlap by 4. A star without a picture takes no room.
        x += sprite ? widthOf(sprite) - 4 : 0;
    }
}

// The bonus follows the blacksmith's level. Without a city or a blacksmith it is 0.
int blacksmithSuccessBonus(const OM_City* city) {
    const OM_BuildingOfCity* blacksmith = city ? city->getBuilding(BuildingType::Blacksmith) : nullptr;
    return blacksmith ? baseTable().getBuildingLevelAbility(BuildingType::Blacksmith, blacksmith->level,
                                                            Ability::BlacksmithSuccessBonus)
                      : 0;
}

} // namespace

Unit* UI_EquipmentUnitForLocal::allocUI_EquipmentUnitForLocal(bool, bool expanded, bool animate, OM_Equipment* piece,
                                                              int mode) {
    return makeInit(&Unit::initUI_EquipmentUnitForLocal, expanded, animate, piece, mode);
}

// Builds the row from top to bottom. The order of the calls matters, because the stats hang below
// the name box, the bonuses below the stats, and the divider with the controls below whatever
// reaches lowest.
void UI_EquipmentUnitForLocal::initUI_EquipmentUnitForLocal(bool expanded, bool animate, OM_Equipment* piece,
                                                            int mode) {
    // Set before the check, together with a fresh gauge state, so that a row without a piece holds
    // nothing from before. Such a row stays empty.
    piece_ = piece;
    gauge_ = {};
    if (!piece)
        return;
    const bool identified = piece->identified;
    // An unidentified piece stays closed whatever the caller asks for, so it also gets the closed
    // background.
    expanded = expanded && identified;

    Node* background = makeNode();
    const Size box = UI_Common::addHorizonStretchingBox(
        background, expanded ? "ui_equipenhance_contents_Btn_expansion_sel" : "ui_equipenhance_contents_Btn",
        kBackgroundWidth);
    place(this, background, kAnchorBottomLeft, {kBackgroundX, 0});
    const float height = box.height;
    const float right = kBackgroundX + box.width;
    // The size has to stand before the wearer is added, since addWearer measures from the row's
    // height.
    setContentSize({kWidth, height});
    if (mode == Workshop)
        UI_Common::addHelpButtonOnNode(background, withScene(::toggleSelectEquipForNewIntensify),
                                       {.allowedInNewTutorial = true, .info = this});

    // The top band: icon, name, grade.
    const float top = height - 10;
    UI_EquipmentIcon* icon =
        place(this, UI_EquipmentIcon::allocUI_EquipmentIcon(piece), kAnchorTopLeft, {kBackgroundX + kInset, top}, 1);
    Node* nameBox = makeNode();
    UI_Common::addHorizonStretchingBox(nameBox, "ui_contents_brown_resource", kNameBoxWidth);
    place(this, nameBox, kAnchorTopLeft, {rightOf(icon) + 8, top}, 1);
    UI_Common::addLabel(nameBox, piece->getEquipmentName(), kAnchorCentre, nameBox->contentSize().centre(),
                        {.size = 18,
                         .width = kNameBoxWidth - 8,
                         .height = heightOf(nameBox),
                         .align = Align::Centre,
                         .shrinkToFit = true});
    Node* gradeBox = makeNode();
    UI_Common::addHorizonStretchingBox(gradeBox, "ui_contents_brown_resource", kGradeBoxWidth);
    place(this, gradeBox, kAnchorTopLeft, {rightOf(nameBox) + 8, top}, 1);
    // Without identification the grade stays hidden: there are no stars, and a grey text takes the
    // place of the grade's name.
    if (identified)
        addStars(gradeBox, piece->grade);
    UI_Common::addLabel(gradeBox, identified ? piece->getGradeText() : getStringForIPhone("tStringUnidentified"),
                        kAnchorCentre, gradeBox->contentSize().centre(),
                        {.size = 18, .colour = identified ? piece->getGradeColor() : kUnidentifiedGrey});

    // The wearer and the identify button share the top right corner and exclude each other. An
    // identified piece that nobody wears gets neither.
    if (identified && piece->isWorn())
        addWearer(*piece, expanded, right);
    else if (!identified)
        UI_Common::addNewButton(this, "tButtonTextIdentify", ButtonLook::Small, kButtonWidth,
                                {this, &Unit::selectorIdentify}, kAnchorTopRight, {right - kInset, height - 4},
                                {.fontSize = 18});

    Node* stats =
        UI_EquipmentCommon::addNewEquipStat(this, piece, kAnchorTopLeft, {leftOf(nameBox), bottomOf(nameBox) - 8});
    // If there are no stats to show, the bonuses move up to just below the name box.
    const float statsBottom = stats ? bottomOf(stats) : bottomOf(nameBox);
    if (identified)
        addBonusLines(*piece, expanded, mode, {leftOf(nameBox), statsBottom - 6});

    // Only an identified piece in the workshop can be expanded further, so the arrow appears for
    // it alone. It is turned over while the row is open.
    if (mode == Workshop && identified) {
        Sprite* arrow = addSprite(this, "ui_equipenhance_contents_arrow.png", kAnchorBottomRight, {right - 24, 12}, 1);
        if (expanded) {
            if (arrow)
                arrow->setFlippedY(true);
            Point line{leftOf(icon), bottomOf(icon) - 10};
            Node* divider = makeNode();
            UI_Common::addReportSimpleLine(divider, line, box.width - 32);
            // Placed below the icon or the stats, whichever reaches lower: with the icon ending at
            // 120 and the stats at 100, the divider lies at 86.
            place(this, divider, kAnchorBottomLeft, {leftOf(icon), std::min(bottomOf(icon), statsBottom) - 14}, 1);
            const float dividerY = bottomOf(divider);
            // The buttons end 8 before the arrow so as not to cover it. The gauge state is the
            // row's own member because animationGauge goes on using it after this call has
            // returned.
            addExpandIntensifyUI(piece, currentCity(), this, {leftOf(icon), dividerY - 24},
                                 {kBackgroundX + box.width / 2, dividerY / 2}, (arrow ? leftOf(arrow) : right - 24) - 8,
                                 TouchPriority::Default,
                                 {.intensify = {this, &Unit::selectorIntensify},
                                  .synthesis = {this, &Unit::selectorSynthesis},
                                  .bless = {this, &Unit::selectorBless},
                                  .startGauge = {this, &Unit::animationGauge}},
                                 animate, gauge_);
        }
    }
    if (mode == Market)
        addPriceInfoForMarket({right - kInset, top});
}

// Shows who wears the piece: a portrait with the name in an open row, a name banner in a closed
// one. If the city has no hero with that id, nothing is drawn.
void UI_EquipmentUnitForLocal::addWearer(const OM_Equipment& piece, bool expanded, float backgroundRight) {
    const OM_City* city = currentCity();
    OM_HeroOfCity* hero = city ? city->getHeroOfCity(piece.wearerId) : nullptr;
    if (!hero)
        return;
    const int frameIndex = OM_HeroOfCity::getCurrentEquipCollectionFrameIndex(hero->resetCurrentEquipCollection(false));
    if (expanded) {
        // A missing picture is passed over quietly, and the name is then left out too, since its
        // bar is measured from the face.
        Sprite* face = Sprite::fromFile(getHeroFaceFileName(hero->getImageID()), IfMissing::StayQuiet);
        if (!face)
            return;
        // Scaled by the width, so a picture 348 wide gets the factor 0.5. This comes before the
        // bar, which takes its height and place from the face.
        face->setScale(kFaceWidth / face->contentWidth());
        place(this, face, kAnchorTopRight, {backgroundRight - 8, contentHeight() - 8}, 1);
        Node* bar = UI_Common::makeVerticalBox("card_bar_equipenhance", heightOf(face) * 0.3f);
        place(this, bar, kAnchorBottom, {leftOf(face) + widthOf(face) / 2, bottomOf(face)}, 2);
        UI_Common::addLabel(bar, hero->getName(), kAnchorCentre, bar->contentSize().centre(),
                            {.size = 16,
                             .colour = kFaceNameColour,
                             .width = widthOf(face) - 16,
                             .height = static_cast<float>(g_nFontHeight_16),
                             .align = Align::Centre,
                             .shrinkToFit = true});
        return;
    }
    Node* banner = UI_Common::makeHorizonBox("ui_banner_equipenhance_contents", kBannerWidth);
    place(this, banner, kAnchorTopRight, {backgroundRight - 8, contentHeight() - 10}, 1);
    UI_Common::addLabel(banner, hero->getName(), kAnchorCentre, banner->contentSize().centre(),
                        {.size = 16,
                         .colour = kYellow,
                         .width = kBannerWidth - 16,
                         .height = static_cast<float>(g_nFontHeight_16),
                         .align = Align::Centre,
                         .shrinkToFit = true});
    // Only the closed row shows the collection's mark, to the left of the banner.
    if (frameIndex != -1)
        addScaledSprite(this, formatText("icon_collection%d.png", frameIndex), kCollectionScale, kAnchorRight,
                        {leftOf(banner) - 4, bottomOf(banner) + heightOf(banner) / 2}, 1);
}

// Puts the bonuses below one another in an open row and side by side in a closed one, starting
// from the given top left corner.
void UI_EquipmentUnitForLocal::addBonusLines(const OM_Equipment& piece, bool expanded, int mode, Point start) {
    if (!piece.bonuses)
        return;
    const bool shortTexts = g_User && g_User->isShortLanguageType();
    const float boxWidth = mode == Market ? kMarketBonusBoxWidth : kBonusBoxWidth;
    Point at = start;
    int shown = 0;
    for (const OM_EquipmentBonus& bonus : *piece.bonuses) {
        // Counts the lines drawn, not the bonuses passed: if the first of three has no text, the
        // second and the third are shown.
        if (shown == kMostShownBonuses)
            break;
        // A bonus type whose text has not come is left out rather than shown as a raw format.
        const std::string format = baseTable().getEquipmentBonustypeText(bonus.type);
        if (format.empty())
            continue;
        Node* box = UI_Common::makeHorizonBox("black_resource_result_smallsize", boxWidth);
        place(this, box, kAnchorTopLeft, at, 1);
        UI_Common::addLabel(box, formatText(format, bonus.value), kAnchorCentre, box->contentSize().centre(),
                            {.size = shortTexts ? 16.0f : 14.0f,
                             .colour = kBonusGreen,
                             .width = boxWidth - 8,
                             .height = static_cast<float>(shortTexts ? g_nFontHeight_16 : g_nFontHeight_14),
                             .align = Align::Centre,
                             .shrinkToFit = true});
        ++shown;
        // The corner for the next box is taken from the one just placed, so a bonus that was left
        // out leaves no hole.
        if (expanded)
            at.y = bottomOf(box) - 4;
        else
            at.x = rightOf(box) + 4;
    }
}

// Works only with what it is given, the gauge state included, so the caller decides on the parent
// and the handlers. It draws the next step with its gains, then the buttons from right to left,
// and last the gauge beside them. It returns early when there is nothing further to show, and the
// gauge state is then left as it came.
void UI_EquipmentUnitForLocal::addExpandIntensifyUI(OM_Equipment* piece, const OM_City* city, Node* parent,
                                                    Point captionPosition, Point maxLevelPosition, float buttonsRight,
                                                    int priority, const IntensifyHandlers& handlers, bool animate,
                                                    GaugeState& gauge) {
    if (!piece || !parent)
        return;
    const int step = piece->step;
    const int category = piece->getEquipmentCategory();
    // At the highest step a notice replaces all the controls.
    if (step >= baseTable().getMaxIntensificationStep(category)) {
        UI_Common::addLabel(parent, getStringForIPhone("tStringMaxIntensifyLevel"), kAnchorCentre, maxLevelPosition,
                            {.size = 18});
        return;
    }
    const Row current = baseTable().getIntensificationWithCategory(category, step, piece->getLevel());
    const std::vector<EquipStatLine> next =
        UI_EquipmentCommon::getIntensifyInfo(category, kMostIncreases, step + 1, piece->getLevel());
    // Without stats for the next step neither the caption nor a button appears.
    if (next.empty())
        return;

    ExLabelTTF* caption = UI_Common::addLabel(parent, getStringForIPhone_DBFirst("tST_20150122_001"), kAnchorTopLeft,
                                              captionPosition, {.size = 18, .colour = kYellow});
    Sprite* badge = addSprite(parent, "ui_item_reinforceLevel_00.png", kAnchorLeft,
                              {rightOf(caption) + 16, captionPosition.y - heightOf(caption) / 2}, 1);
    // If the badge has no picture, the gains start right after the caption instead.
    float x = (badge ? rightOf(badge) : rightOf(caption)) + 16;
    if (badge) {
        AtlasLabel* number =
            UI_Common::addNumberWithValue(badge, step + 1, kAnchorCentre, badge->contentSize().centre() + Point{0, 4});
        number->setScale(0.8f);
    }
    // The caption hangs from its top edge, so its middle lies half its height lower. The gains are
    // lined up on it.
    const float middle = captionPosition.y - heightOf(caption) / 2;
    for (const EquipStatLine& line : next) {
        // Shows the gain, not the new value: 120 now and 135 at the next step give +15. Without a
        // row for the current step the whole new value counts as the gain. A stat that does not
        // grow is skipped and takes up no column.
        const int increase = line.value - (current ? current.getInt(line.column) : 0);
        if (increase <= 0)
            continue;
        ExLabelTTF* name =
            UI_Common::addLabel(parent, line.name, kAnchorLeft, {x, middle}, {.size = 16, .colour = kYellow});
        Node* box = UI_Common::makeHorizonBox("black_resource_result_smallsize", kIncreaseBoxWidth);
        place(parent, box, kAnchorLeft, {rightOf(name) + 8, middle}, 1);
        UI_Common::addNumberWithSignValue(box, increase, kAnchorCentre, box->contentSize().centre(), kYellow);
        x += kIncreaseColumn;
    }

    // What past failures add, and whether there is a gauge at all.
    int bonus = 0;
    bool showsGauge = false;
    bool synthesisOnly = false;
    if (isOn(Setting::IntensifyGauge)) {
        // The step aimed at is one above the current one, hence the - 1: with a limit of 10, a
        // piece at step 9 can only go on by synthesis. It then gets no gauge and neither of the
        // other two buttons.
        if (isOn(Setting::EquipCollections) && step >= setting(Setting::SafeIntensifyLimit) - 1) {
            synthesisOnly = true;
        } else {
            // Past failures of this piece raise the chance for the step aimed at. If extra is 0
            // there is no gauge, and the bonus is not shown anywhere.
            const auto fail = baseTable().getAddSuccessRatioEquipmentIntensificationFail(step + 1, piece->failCount);
            bonus = fail.addedPercent;
            showsGauge = fail.extra != 0;
        }
    }

    const float buttonsTop = bottomOf(caption) - 8;
    float right = buttonsRight;
    Node* lastButton = nullptr;
    // Puts a button to the left of the one before it. From a right edge of 800, a button 144 wide
    // leaves 648 for the next. The last one added is the leftmost, and the gauge is placed from
    // it.
    const auto addButton = [&](std::string_view key, const MenuHandler& handler) {
        UI_Button* button =
            UI_Common::addNewButton(parent, key, ButtonLook::Small, kButtonWidth, handler, kAnchorTopRight,
                                    {right, buttonsTop}, {.fontSize = 18, .priority = priority});
        right = leftOf(button) - 8;
        lastButton = button;
    };
    // Depends on a setting of its own, so this button can stand beside the one for intensifying.
    if (isOn(Setting::EquipCollections) && step >= setting(Setting::EquipmentSynthesis))
        addButton("tButtonTextEquipSynthesis", handlers.synthesis);
    if (!synthesisOnly) {
        // A user of high enough grade is offered the blessing even without owning the item. Others
        // need at least one of it.
        const bool mayBless = (g_User && g_User->getUserGrade() >= setting(Setting::BlessUserGrade)) ||
                              (g_Country && g_Country->getItemCount(ItemId::Bless) > 0);
        // A piece that is already blessed does not get the button. Its blessing counts in the
        // percentage below instead.
        if (piece->blessing <= 0 && mayBless)
            addButton("tButtonTextBless", handlers.bless);
        addButton("tButtonTextIntensify", handlers.intensify);
    }
    // A gauge is shown only where intensifying is allowed, so the last button here is the one for
    // intensifying.
    if (!showsGauge || !lastButton)
        return;

    const Row nextRow = baseTable().getIntensificationWithCategory(category, step + 1, piece->getLevel());
    // Adds up the chance for the next step. A base of 30, with 5 from failures, 10 from the
    // blacksmith and 20 from a blessing, gives 65. A negative base counts as 0, and the sum is cut
    // to 100 after the blessing has been added.
    int percent =
        bonus + blacksmithSuccessBonus(city) + std::max(nextRow.getInt(IntensificationCol::SuccessPercent), 0);
    if (piece->blessing > 0)
        percent += setting(Setting::BlessSuccessBonus);
    percent = std::min(percent, 100);

    Sprite* back = addSprite(parent, "ui_Full_hero_EXP_gaugeback.png", kAnchorRight,
                             {leftOf(lastButton) - 8, bottomOf(lastButton) + heightOf(lastButton) / 2}, 1);
    Gauge* fill = back ? Gauge::addInto(back, "ui_Full_enhance_EXP_gauge.png") : nullptr;
    if (!fill)
        return;
    // Only the fill starts from 0 in an animation. The number beside it shows the final percentage
    // from the start.
    gauge.value = animate ? 0 : percent;
    gauge.fullWidth = fill->fullWidth();
    fill->setFraction(gauge.value / 100.0);
    UI_Common::addLabel(back, getStringForIPhone("tST_20141211_017"), kAnchorLeft, {8, back->contentHeight() / 2},
                        {.size = 16});
    UI_Common::addNumberWithValueWithPercentageUnit(
        back, percent, kAnchorRight, {back->contentWidth() - 8, back->contentHeight() / 2}, kWhite, 0.9f);
    if (!animate)
        return;
    caption->runAction(sequence(delay(kGaugeStartDelay), blink(0.8f, 3)));
    gauge.target = percent;
    // A fifth of the way per tick: 65 moves by 13 and arrives after five steps. Below 10 the step
    // is fixed at 1, because 4 / 5 would give 0 and the target would never be reached.
    gauge.step = percent < 10 ? 1 : percent / 5;
    gauge.fill = fill;
    // Started only after the state is complete, since tick reads the target, the step and the fill
    // from it. The startGauge handler has to lead to a tick of this same state.
    fill->runAction(sequence(delay(kGaugeStartDelay), call(handlers.startGauge)));
}

// Draws the current value first and compares afterwards, so the last call still draws the target
// before the chain ends. It stops as well once the gauge is gone.
void UI_EquipmentUnitForLocal::GaugeState::tick(NodeCallback again) {
    Gauge* gauge = fill.get();
    if (!gauge)
        return;
    gauge->setFraction(static_cast<float>(value) / 100.0f);
    if (value >= target)
        return;
    // Keeps the last step from going too far: from 60 with a step of 12 and a target of 63, the
    // value ends at 63.
    value = std::min(value + step, target);
    gauge->runAction(sequence(delay(kGaugeTick), call(std::move(again))));
}

// Passes itself on as the next call, which keeps the chain going on the row's own state.
void UI_EquipmentUnitForLocal::animationGauge() {
    gauge_.tick({this, &Unit::animationGauge});
}

// The last result is cleared before the checks, so it is gone even if the piece no longer exists
// or cannot go any further.
void UI_EquipmentUnitForLocal::selectorIntensify() {
    resetImprovementResult();
    OM_Equipment* piece = piece_.get();
    if (!piece)
        return;
    // Checked again at the tap, because the step may have changed since the row was drawn with its
    // button.
    if (piece->step < baseTable().getMaxIntensificationStep(piece->getEquipmentCategory()))
        return offerItemForPiece("tStringIntensify", ItemId::IntensifyStone, UseItemType::Intensify, piece);
    showAlert(getErrorMsg(kFullyIntensified));
}

// Leaves the record of the last result as it is, unlike intensifying and identifying.
void UI_EquipmentUnitForLocal::selectorBless() {
    offerItemForPiece("tButtonTextBless", ItemId::Bless, UseItemType::Bless, piece_.get());
}

// Clears the last result before the offer, so the old one is gone even if the user then declines.
void UI_EquipmentUnitForLocal::selectorIdentify() {
    resetImprovementResult();
    offerItemForPiece("tButtonTextIdentify", ItemId::Identify, UseItemType::Identify, piece_.get());
}

void UI_EquipmentUnitForLocal::selectorSynthesis() {
    // Read before the blacksmith goes, which takes this row with it.
    OM_Equipment* piece = piece_.get();
    // Without a piece the blacksmith stays open.
    if (!piece)
        return;
    ::hideFullPopupBlacksmith();
    ::showFullPopupSynthesisEquip(piece);
}

// Null if the row was built without a piece.
OM_Equipment* UI_EquipmentUnitForLocal::getEquipment() const {
    return piece_.get();
}
