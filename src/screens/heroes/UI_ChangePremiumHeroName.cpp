/*
 * Builds the body of a hire confirmation, a scaled hero card beside a text column, and keeps the
 * price text in step with the name field and the premium point box. The init method stores the
 * offer's index, name and price before it makes the premium message, which is put together from
 * those fields. Later the two callbacks, one for the box and one for the text, change checked_ or
 * heroName_ and write the message again. The node sends nothing itself; a caller reads the outcome
 * through the getters. The plain hire form has no name field and no box, and leaves heroName_
 * empty and jewelCost_ at 0.
 */
#include "screens/heroes/UI_ChangePremiumHeroName.h"

#include "core/FontMetrics.h"
#include "core/Format.h"
#include "core/Strings.h"
#include "core/Texts.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/heroes/OM_RecruitHeroOfCity.h"
#include "scene/CallIf.h"
#include "scene/HelpTips.h"
#include "scene/SceneRefs.h"
#include "screens/shared/rows/UI_HeroCardInfo.h"
#include "tables/Settings.h"
#include "widgets/UI_Common.h"
#include "widgets/sprites/ExSprite_ForZZZAni.h"
#include "widgets/text/UI_TextField.h"
#include "widgets/text/UI_TextFieldBox.h"

namespace {

constexpr float kWidth = 640;
constexpr float kCardScale = 0.5f;
constexpr float kGap = 8;
constexpr float kMessageGap = 16;
constexpr float kInputWidth = 300;
constexpr float kFontSize = 20;
// Used when the setting for the longest name is below 1.
constexpr int kDefaultNameLength = 12;
// Stats stand at x 0, 114, 228 and 342. A value ends 100 right of its label's start, which leaves
// 14 before the next column.
constexpr float kStatColumn = 114;
constexpr float kStatValueOffset = 100;
constexpr int kClickHelpHeroStat = 4;
constexpr Color3B kCaptionYellow{255, 255, 0};

} // namespace

UI_ChangePremiumHeroName* UI_ChangePremiumHeroName::allocUI_ChangePremiumHeroName(OM_RecruitHeroOfCity* recruit) {
    return allocUI_ChangePremiumHeroName(recruit, kPremiumForm);
}

UI_ChangePremiumHeroName* UI_ChangePremiumHeroName::allocUI_ChangePremiumHeroName(OM_RecruitHeroOfCity* recruit,
                                                                                  int form) {
    return makeInit(&UI_ChangePremiumHeroName::initUI_ChangePremiumHeroName, recruit, form);
}

void UI_ChangePremiumHeroName::initUI_ChangePremiumHeroName(OM_RecruitHeroOfCity* recruit, int form) {
    form_ = form;
    checked_ = true;
    // Without an offer the node stays empty: the index remains -1, the names are empty and the
    // costs are 0, so the getters still answer.
    if (!recruit)
        return;
    recruitIndex_ = recruit->index;
    recruitName_ = recruit->getName();
    // Points are capped at the price. At a price of 50, a country with 80 points uses 50 and one
    // with 30 uses 30.
    if (form == kPremiumForm && premiumPointsAllowed() && g_Country && g_Country->premiumPoints > 0)
        premiumPoints_ = std::min(g_Country->premiumPoints, recruit->cost);

    auto* card = UI_HeroCardInfo::allocUI_HeroCardInfo(HeroCardMode::Naming, &recruit->info, -1, {}, -1, true, 0);
    // The halved card sizes below assume this scale of 0.5; another scale needs another divisor
    // there.
    card->setScale(kCardScale);
    card_ = card;
    // Half the card's own size: what it shows at its scale.
    const float halfCardWidth = card->contentSize().width / 2;
    const float halfCardHeight = card->contentSize().height / 2;
    const float textX = halfCardWidth + kGap;
    const float columnWidth = kWidth - textX;

    // The column is stacked from the bottom up.
    Node* column = makeNode();
    // y is the height filled so far. A block is placed at y and then raises it, so the message
    // ends up lowest and the stats highest.
    float y = kMessageGap;
    if (form == kPremiumForm)
        jewelCost_ = recruit->cost;
    const std::string message = form == kPremiumForm ? makeConfirmMessageForHirePremiumHero(recruitName_)
                                                     : formatText(getStringForIPhone("tConfirmMsg_HireNormalHero"),
                                                                  recruitName_, recruit->cost);
    // The blocks above are placed once from this label's top and are not moved again, so it asks
    // for the height of three lines before its text can change.
    message_ = UI_Common::addLabel(column, message, kAnchorBottomLeft, {0, y},
                                   {.size = kFontSize, .width = columnWidth, .height = 3.0f * g_nFontHeight_22});
    y = topOf(message_.get()) + kMessageGap;

    if (form == kPremiumForm) {
        if (premiumPoints_ > 0) {
            y += addCheckBoxForUsePremiumPoint(column, kAnchorBottomLeft, {0, y}) + kMessageGap;
            // The box starts ticked, and the price above it says so.
            message_->setText(makeConfirmMessageForHirePremiumHero(recruitName_));
        } else if (premiumPointsAllowed())
            checked_ = false;

        // Added before the input box because its size places the box: to its right and centred on
        // half its height.
        const Size caption = UI_Common::addLabel(column, getStringForIPhoneWithColon("kStringNewHeroName"),
                                                 kAnchorBottomLeft, {0, y}, {.size = kFontSize})
                                 ->contentSize();
        Node* box = place(column, UI_TextFieldBox::allocUI_TextFieldBox(kInputWidth), kAnchorLeft,
                          {caption.width + kGap, y + caption.height / 2});
        const int longest = setting(Setting::MaxHeroNameLength);
        nameField_ = UI_TextField::addOverBox(box);
        nameField_->setHint(getStringForIPhone("kStringNewHeroName"));
        nameField_->setTextFieldWithString("", UI_TextField::getTextFieldRect(box),
                                           longest >= 1 ? longest : kDefaultNameLength,
                                           {this, &UI_ChangePremiumHeroName::changedTextField});
        nameField_->setChangeTextFieldInvoke(true);
        nameField_->setMode(InputMode::LongText);
        // Until the player enters a name, the hero keeps the offer's own.
        heroName_ = recruitName_;
        // The box may be taller than the caption, so the row ends at the higher of the two tops.
        y = std::max(y + caption.height, topOf(box)) + kGap;
        y = topOf(UI_Common::addLabel(column, formatText(getStringForIPhone("kFormatStringHeroName"), recruitName_),
                                      kAnchorBottomLeft, {0, y}, {.size = kFontSize, .width = columnWidth})) +
            kGap;
    }

    y += UI_Common::addHeroSkillDesc(column, recruit->info, recruit->getSkillCount(), columnWidth, {0, y}, false,
                                     {.useStoredStats = true});
    y = addStatsGrid(column, *recruit, y + kGap);
    column->setContentSize({columnWidth, y});

    // A short column still leaves room for the card, which hangs from 30 under the top.
    const float height = std::max(y + kGap, halfCardHeight + 16);
    setContentSize({kWidth, height});
    place(this, card, kAnchorTopLeft, {0, height - 30});
    place(this, column, kAnchorLeft, {textX, height / 2});
}

// Lays two rows upward from y, three stats below and four above, then a box with the stat points
// if there are some. Returns the new top for the caller to stack on.
float UI_ChangePremiumHeroName::addStatsGrid(Node* column, const OM_RecruitHeroOfCity& recruit, float y) {
    // Adds a label with its value level with the label's middle. It returns the label's height,
    // and the first entry of a row uses that to raise y to the next one.
    const auto entry = [&](std::string_view name, int value, float x, float rowY) {
        const Size label = UI_Common::addStatLabel(column, name, kAnchorBottomLeft, {x, rowY});
        UI_Common::addNumberWithValue(column, value, kAnchorRight, {x + kStatValueOffset, rowY + label.height / 2});
        return label.height;
    };
    float lower = entry("POL", recruit.getPOL(), 0, y);
    entry("SPD", recruit.getSPD(), kStatColumn, y);
    entry("LDS", recruit.getCMD(), 2 * kStatColumn, y);
    y += lower + 4;
    float upper = entry("LV", recruit.getLevel(), 0, y);
    entry("ATK", recruit.getATK(), kStatColumn, y);
    entry("DEF", recruit.getDEF(), 2 * kStatColumn, y);
    entry("MAG", recruit.getMAG(), 3 * kStatColumn, y);
    y += upper + 4;
    if (recruit.info.statPoints > 0) {
        Sprite* box = addSprite(column, "ui_Full_black_resource_small.png", kAnchorBottomLeft, {50, y}, 1);
        UI_Common::addNumberWithValue(box, recruit.info.statPoints, kAnchorRight,
                                      {widthOf(box) - kGap, heightOf(box) / 2});
        // The mark stands on the box's left end, level with it, clear of the stats below.
        if (Node* mark = UI_Common::addHeroStatMark(column, kAnchorCentre, {50, y + heightOf(box) / 2}))
            UI_Common::addHelpButtonOnNode(
                mark, withGameScene(showHelpWithClickHelpID),
                {.clickHelpID = kClickHelpHeroStat, .tag = kClickHelpHeroStat, .priority = TouchPriority::Alert});
        y = topOf(box);
    }
    return y;
}

// The box and its caption share one handler, so a tap on the words toggles it too. Returns the
// box's height for the caller's stacking. checkBox_ has to be stored before the last call, which
// sets the tick through it.
float UI_ChangePremiumHeroName::addCheckBoxForUsePremiumPoint(Node* parent, Point anchor, Point position) {
    checkBox_ = UI_Common::addButton(parent, "ui_Mail_list_checkbox",
                                     {this, &UI_ChangePremiumHeroName::selectorCheckBox_ForUsePremiumPoint}, anchor,
                                     position, {.priority = TouchPriority::Alert});
    const float height = heightOf(checkBox_.get());
    Node* caption = UI_Common::addLabel(parent, getStringForIPhone("tCheckBoxForUsingPremiumPoint"), kAnchorLeft,
                                        {rightOf(checkBox_.get()) + kGap, bottomOf(checkBox_.get()) + height / 2},
                                        {.size = kFontSize, .colour = kCaptionYellow});
    UI_Common::addTapArea(caption, {this, &UI_ChangePremiumHeroName::selectorCheckBox_ForUsePremiumPoint},
                          {.priority = TouchPriority::Alert});
    selectorCheckBox_ForUsePremiumPointSet(true);
    return height;
}

// Flips the choice only when there is one to make. At a price of 50 with points at hand, 200
// jewels let the box toggle, while 40 keep it ticked. Without points it stays cleared.
void UI_ChangePremiumHeroName::selectorCheckBox_ForUsePremiumPoint() {
    if (premiumPoints_ <= 0)
        return selectorCheckBox_ForUsePremiumPointSet(false);
    // With jewels short of the price, the points must help.
    if (!g_Country || jewelCost_ >= g_Country->jewels)
        return selectorCheckBox_ForUsePremiumPointSet(true);
    selectorCheckBox_ForUsePremiumPointSet(!checked_);
    callIf(message_, &ExLabelTTF::setText, makeConfirmMessageForHirePremiumHero(heroName_));
}

// checked_ decides what getUsePremiumPoint returns, so it is set even when there is no button to
// show it.
void UI_ChangePremiumHeroName::selectorCheckBox_ForUsePremiumPointSet(bool on) {
    checked_ = on;
    if (UI_Button* box = checkBox_.get()) {
        if (on)
            box->setSelected();
        else
            box->setUnslected();
    }
}

// Chooses the text by comparing the points in use with the price. At a price of 50, 30 points give
// 20 jewels and 30 points, 50 points give the text with points alone, and a cleared box gives the
// one with 50 jewels.
std::string UI_ChangePremiumHeroName::makeConfirmMessageForHirePremiumHero(const std::string& name) const {
    const int points = getUsePremiumPoint();
    if (points > 0 && points < jewelCost_)
        return formatText(getStringForIPhone("tConfirmMsg_HirePremiumHeroWithPremiumPoint"), name, jewelCost_ - points,
                          points);
    if (points > 0)
        return formatText(getStringForIPhone("tConfirmMsg_HirePremiumHeroOnlyPremiumPoint"), name, points);
    return formatText(getStringForIPhone("tConfirmMsg_HirePremiumHero"), name, jewelCost_);
}

// Takes the trimmed input as the hero's name, or the offer's name when nothing is left after
// trimming.
void UI_ChangePremiumHeroName::changedTextField() {
    if (!nameField_)
        return;
    const std::string cleaned = stringByTrimmingCharactersInSet(nameField_->getInputString());
    const bool own = cleaned.empty();
    const std::string candidate = own ? recruitName_ : cleaned;
    if (candidate == heroName_)
        return;
    // Stored before the field is written: should that write report a change again, the comparison
    // above ends the second call.
    heroName_ = candidate;
    // After an empty entry the field is cleared, not filled with the offer's name, which goes into
    // the message alone.
    nameField_->setTextFieldText(own ? std::string_view() : std::string_view(cleaned));
    callIf(message_, &ExLabelTTF::setText, makeConfirmMessageForHirePremiumHero(heroName_));
}

void UI_ChangePremiumHeroName::setViewControlTargetForTextField(Node* scrollTarget) {
    callIf(nameField_, &UI_TextField::setViewControlTargetForTextField, scrollTarget);
}

void UI_ChangePremiumHeroName::resetTextFieldPosition() {
    callIf(nameField_, &UI_TextField::resetTextFieldPosition);
}

// Hides the key pad before the base class cleans up. The name is cleared too, so getHeroName has
// to be read before this.
void UI_ChangePremiumHeroName::onCleanUp() {
    callIf(nameField_, &UI_TextField::hideKeyPad);
    heroName_.clear();
    Node::onCleanUp();
}
