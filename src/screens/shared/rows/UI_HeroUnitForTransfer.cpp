/*
 * Builds a list row for one hero and answers taps on its single control. Three factories share one
 * init and differ only in the mode, which picks the control and the way the workplace text is
 * found. Layout runs bottom up: divider, info block, face with its marks, then the control, which
 * needs the finished row height. The hero is held weakly, so the handlers fetch it again and do
 * nothing once it is gone. Synthesis picks live outside the row in two shared slots, which the
 * check mark mirrors. The static transfer checks read both cities from g_Country.
 */
#include "screens/shared/rows/UI_HeroUnitForTransfer.h"

#include "core/Format.h"
#include "core/Globals.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "core/UiScale.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/heroes/OM_HeroTrainingOfCity.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/SceneRefs.h"
#include "screens/heroes/HeroActions.h"
#include "screens/heroes/HeroDoor.h"
#include "screens/kingdom/KingdomDoor.h"
#include "screens/kingdom/SystemMenu.h"
#include "screens/options/OptionsDoor.h"
#include "tables/Catalogues.h"
#include "tables/FieldTexts.h"
#include "tables/OM_BaseTable.h"
#include "tables/PictureNames.h"
#include "tables/Settings.h"
#include "tables/columns/BuildingColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/costs/UI_PremiumPointCost.h"
#include "widgets/sprites/ExSprite_ForZZZAni.h"

namespace {

using Unit = UI_HeroUnitForTransfer;

constexpr int kFallbackFace = 103500;
constexpr float kMargin = 8;
constexpr float kInfoGap = 20;
constexpr float kColumnGap = 120;
constexpr float kValueGap = 8;
constexpr float kFaceRoom = 16;
constexpr float kControlRoom = 200;
constexpr float kButtonWidth = 186;
constexpr float kNameSize = 18;
constexpr float kWorkplaceSize = 22;
constexpr float kMarkInset = 4;
constexpr Color3B kNameColour{31, 8, 0};
// The id that means no building, both for the building a hero manages and for the time dungeon he
// trains in.
constexpr int kNoBuilding = -1;
constexpr int kTimeDungeonImage = 96;
constexpr int kLeastSynthesisGrade = 2;
constexpr int kSynthesisLevelCityType = 2;
constexpr int kCityTypeSynthesisLevelColumn = 10;
constexpr int kErrorSameCity = 21;
constexpr int kErrorNoDestination = 22;

void alert(std::string_view text) {
    showAlert(text);
}

std::int64_t materialSlot(TSlot64 slot) {
    return getTSlot64Value(slot);
}

// Stat names and values side by side, the columns a fixed distance apart.
float addStatLine(Node* parent, std::initializer_list<std::pair<std::string_view, int>> stats, float y) {
    float x = 0;
    float height = 0;
    for (const auto& [name, value] : stats) {
        const Size label = UI_Common::addStatLabel(parent, name, kAnchorBottomLeft, {x, y});
        UI_Common::addNumberWithValue(parent, value, kAnchorBottomLeft, {x + label.width + kValueGap, y});
        height = std::max(height, label.height);
        // The step ignores the widths just drawn, so a name and its value share 120 units and the
        // fifth stat starts at x = 480.
        x += kColumnGap;
    }
    return height;
}

} // namespace

Unit* UI_HeroUnitForTransfer::allocUI_HeroUnitForTransfer(std::uint8_t first, OM_HeroOfCity* hero, OM_City* city) {
    return makeInit(&Unit::initUI_HeroUnitForTransfer, first, Transfer, hero, city);
}

Unit* UI_HeroUnitForTransfer::allocUI_HeroUnitForSellPremiumHero(std::uint8_t first, OM_HeroOfCity* hero,
                                                                 OM_City* city) {
    return makeInit(&Unit::initUI_HeroUnitForTransfer, first, SellPremiumHero, hero, city);
}

Unit* UI_HeroUnitForTransfer::allocUI_HeroUnitForSynthesis(std::uint8_t first, OM_HeroOfCity* hero, OM_City* city) {
    return makeInit(&Unit::initUI_HeroUnitForTransfer, first, Synthesis, hero, city);
}

void UI_HeroUnitForTransfer::initUI_HeroUnitForTransfer(std::uint8_t first, int mode, OM_HeroOfCity* hero,
                                                        OM_City* city) {
    hero_ = hero;
    mode_ = mode;
    chooser_ = nullptr;
    // Without a hero the row stays an empty node with no size and no control, so addControl can
    // rely on a hero being there.
    if (!hero)
        return;
    const auto scale = mapPictureScale();

    faceFile_ = getHeroFaceFileName(hero->getImageID());
    Sprite* face = Sprite::fromFile(faceFile_, IfMissing::StayQuiet);
    // A missing picture is tolerated once: the fallback face takes its place, and faceFile_ is
    // changed with it so that dealloc frees the texture really shown. If that is missing too, the
    // face counts as 0 by 0 and the rest is still laid out.
    if (!face) {
        faceFile_ = getHeroFaceFileName(kFallbackFace);
        face = Sprite::fromFile(faceFile_);
    }
    const float faceWidth = face ? face->contentSize().width * scale : 0;
    const float faceHeight = face ? face->contentSize().height * scale : 0;

    Point bottom{0, 0};
    float contentBottom = 0;
    if (!first) {
        Node* line = makeNode();
        UI_Common::addReportSimpleLine(line, bottom, kWidth);
        place(this, line, kAnchorBottomLeft, {});
        contentBottom = bottom.y + kMargin;
    }

    // The info block grows upwards from the line; the face hangs from the same top.
    const float infoWidth = kWidth - faceWidth - kInfoGap - kControlRoom;
    // With a face 120 wide the block gets 886 - 120 - 20 - 200 = 546 units; the last 200 stay free
    // for the control at the right.
    Node* info = makeInfoBlock(city, infoWidth);
    const float infoTop = contentBottom + heightOf(info);
    // The taller of the two columns sets the top. With contentBottom 10, an info block of 130 and
    // a face of 110, the candidates are 140 and 136, so top is 140 and the row is 156 high.
    const float top = std::max(infoTop, contentBottom + faceHeight + kFaceRoom);
    place(this, info, kAnchorTopLeft, {faceWidth + kInfoGap, top});
    setContentSize({kWidth, top + kFaceRoom});

    const float faceTop = top;
    Node* statMark = nullptr;
    if (hero->statPoints > 0)
        statMark = UI_Common::addHeroStatMark(this, kAnchorTopRight, {faceWidth, faceTop});
    // The face is added after the mark, so the mark needs the higher z-order to stay in front of
    // it.
    callIf(statMark, &Node::setZOrder, 1);
    if (face) {
        face->setScale(scale);
        face_ = place(this, face, kAnchorTopLeft, {0, top});
        const Size box = face->contentSize();
        // The name keeps clear of the stat mark in the face's corner.
        const float markRoom = statMark ? widthOf(statMark) / scale : 0;
        // The label is a child of the scaled face, so its measures are divided by the scale to
        // come out right on screen: at scale 0.5 the font is 36 and shows as 18. Its box is
        // centred on the width left of the stat mark, and a long name shrinks to fit.
        UI_Common::addLabel(face, hero->getName(), kAnchorTop, {(box.width - markRoom) / 2, box.height - 2},
                            {.size = kNameSize / scale,
                             .colour = kNameColour,
                             .width = box.width - markRoom - kMargin / scale,
                             .height = (kNameSize + 4) / scale,
                             .align = Align::Centre,
                             .shrinkToFit = true});
    }
    if (Sprite* grade = UI_Common::addHeroGradeMark(this, hero->getGrade(), kAnchorBottomLeft,
                                                    {kMarkInset, faceTop - faceHeight + kMarkInset}))
        grade->setZOrder(1);

    // A hero training in the city's time dungeon: whether the training is over.
    const int dungeon = hero->getTimeDungeonBuildingID();
    // The city's training entry counts only if it names this very hero and has an end time; an
    // entry for another hero in the same dungeon draws nothing here.
    if (const OM_HeroTrainingOfCity* training = city ? city->getHeroTrainingInfo(dungeon) : nullptr;
        training && training->heroId == hero->id && training->time.end > 0) {
        const bool running = training->time.getRemainTime(0, 1) > 0;
        // Both marks want the face's top right corner, so this one moves down by the stat mark's
        // height when that is present.
        const float y = statMark ? faceTop - heightOf(statMark) : faceTop;
        addSprite(this, running ? "timedungeon_progress.png" : "timedungeon_complete.png", kAnchorTopRight,
                  {faceWidth, y}, 1);
    }
    // Comes last because the control is placed from the row's content height, which is set above.
    addControl();
}

// Stacks its lines from the bottom up, with y as the running height: skills lowest, then the five
// stats, then level and LDS, and the workplace on top. The final y becomes the block's height,
// from which the caller works out the row's top.
Node* UI_HeroUnitForTransfer::makeInfoBlock(const OM_City* city, float width) const {
    const OM_HeroOfCity* hero = hero_.get();
    Node* info = makeNode();
    float y = 0;
    const float skills =
        UI_Common::addHeroSkillDesc(info, hero->info, hero->info.getSkillCount(), width, {0, y}, false);
    // A hero without skill text adds neither height nor margin, so the stats then start at 0.
    y += skills > 0 ? skills + kMargin : 0;
    y += addStatLine(info,
                     {{"ATK", hero->getATK()},
                      {"DEF", hero->getDEF()},
                      {"MAG", hero->getMAG()},
                      {"POL", hero->getPOL()},
                      {"SPD", hero->getSPD()}},
                     y) +
         kMargin;
    y += addStatLine(info, {{"LV", hero->getLevel()}, {"LDS", hero->getCMD(-1)}}, y) + kMargin;
    y += heightOf(UI_Common::addLabel(info, workplaceText(city), kAnchorBottomLeft, {0, y},
                                      {.size = kWorkplaceSize, .width = width}));
    info->setContentSize({width, y});
    return info;
}

// In Transfer mode the answer comes from the building types the hero itself carries, so no city is
// needed. The other modes look the building up in the city by its id and fall back to the stand-by
// text when the city or the building is not found. In both, a managed building goes before a time
// dungeon.
std::string UI_HeroUnitForTransfer::workplaceText(const OM_City* city) const {
    const OM_HeroOfCity* hero = hero_.get();
    if (mode_ == Transfer) {
        if (hero->managedBuildingType != BuildingType::None)
            return getBuildingTypeText(hero->managedBuildingType);
        if (hero->getTimeDungeonBuildingType() != BuildingType::None)
            return getBuildingTypeText(hero->getTimeDungeonBuildingType());
        return getStringForIPhone("tStandBy");
    }
    const int buildingId =
        hero->managedBuildingId != kNoBuilding ? hero->managedBuildingId : hero->getTimeDungeonBuildingID();
    const OM_BuildingOfCity* building =
        buildingId != kNoBuilding && city ? city->getBuildingOfCity(buildingId) : nullptr;
    if (!building)
        return getStringForIPhone("tStandBy");
    // Time dungeons are recognised by the image type in the building table, not by the building
    // type, and share one text.
    if (baseTable().getIntBuildingPropertyWithBuildingType(building->type, BuildingTypeCol::ImageType) ==
        kTimeDungeonImage)
        return getStringForIPhone("tHeroList_TimeDungeon");
    return getBuildingTypeText(building->type);
}

// Adds the check box, the sale button with its price, or the transfer button, all hung from the
// row's top right corner. Only Synthesis sets checkMark_; in the other modes it stays null and
// setCheckMarkVisible does nothing.
void UI_HeroUnitForTransfer::addControl() {
    const Point corner{kWidth, contentSize().height - kMargin};
    if (mode_ == Synthesis) {
        UI_Button* box = UI_Common::addButton(this, "box_checkbg", {this, &Unit::selectorSelectHeroForSynthesis},
                                              kAnchorTopRight, corner);
        if (!box)
            return;
        checkMark_ = addSprite(this, "box_checkbg_pressed.png", kAnchorTopRight, corner, 1);
        // Centres the mark in the box although both are anchored at their top right corners: for a
        // box 40 wide and a mark 30 wide, the mark's right edge lies 5 inside the box's.
        if (checkMark_)
            checkMark_->setPosition({rightOf(box) - (widthOf(box) - widthOf(checkMark_.get())) / 2,
                                     topOf(box) - (heightOf(box) - heightOf(checkMark_.get())) / 2});
        // A row can be built for a hero that is already picked, so the mark takes its first state
        // from the slots.
        setCheckMarkVisible();
        return;
    }
    const bool sale = mode_ == SellPremiumHero;
    UI_Button* button = UI_Common::addNewButton(
        this, sale ? "tButtonTextSellPremiumHeroForFullPopup" : "tButtonTextTransfer", ButtonLook::Small, kButtonWidth,
        sale ? MenuHandler{this, &Unit::selectorShowConfirmSellPremiumHero}
             : MenuHandler{this, &Unit::selectorTransfer},
        kAnchorTopRight, corner);
    if (sale && button) {
        auto* cost =
            UI_PremiumPointCost::allocUI_PremiumPointCost(hero_->getPremiumPointIncludeUsergradePremiumPoint());
        place(this, cost, kAnchorRight, {leftOf(button) - kMargin, bottomOf(button) + heightOf(button) / 2}, 1);
    }
}

void UI_HeroUnitForTransfer::setFullPopupHeroSynthesisSelectHero(
    Node* chooser, std::function<std::optional<std::string>(const OM_HeroOfCity*)> check) {
    // The chooser is held weakly, and the check is consulted only while the chooser still exists.
    chooser_ = chooser;
    skillCountCheck_ = std::move(check);
}

void UI_HeroUnitForTransfer::setCheckMarkVisible() {
    if (!hero_ || !checkMark_)
        return;
    const std::int64_t id = hero_->id;
    checkMark_->setVisible(id == materialSlot(TSlot64::SynthesisHero1) || id == materialSlot(TSlot64::SynthesisHero2));
}

// Gives empty rows when the hero is gone, which checkValidation refuses.
TransferRows UI_HeroUnitForTransfer::getAddParams() const {
    return hero_ ? TransferRows{.ids = {hero_->id}} : TransferRows{};
}

// --- Transfer ---

bool UI_HeroUnitForTransfer::isSameFromTo() {
    // Without g_Country this and isInvalidToCity both answer false, so checkValidation is then
    // decided by the rows alone.
    return g_Country && g_Country->transferFromCityId == g_Country->transferToCityId;
}

bool UI_HeroUnitForTransfer::isInvalidToCity() {
    return g_Country && g_Country->transferToCityId == -1;
}

bool UI_HeroUnitForTransfer::checkValidation(const SFSArray* rows) {
    return checkValidation(transferRowsOf(rows));
}

bool UI_HeroUnitForTransfer::checkValidation(const TransferRows& rows) {
    if (isSameFromTo()) {
        alert(getErrorMsg(kErrorSameCity));
        return false;
    }
    if (isInvalidToCity()) {
        alert(getErrorMsg(kErrorNoDestination));
        return false;
    }
    // Empty rows are refused without an alert; only the two city errors above show a text.
    return !rows.empty();
}

void UI_HeroUnitForTransfer::selectorTransfer(Node*) {
    OM_HeroOfCity* hero = hero_.get();
    if (!hero || !checkHeroOnTimeDungeon(hero, TimeDungeonAction::Transfer))
        return;
    // A hero who manages a building may not move. This is tested after the time dungeon, so one
    // refusal is shown at a time, unlike in the synthesis choice.
    if (hero->managedBuildingId != kNoBuilding)
        return alert(getStringForIPhone("tErrorMsg_CannotTransferManagerHero"));
    transferFromRow(SystemScreen::Heroes, getAddParams());
}

// --- Premium-hero sale ---

void UI_HeroUnitForTransfer::selectorShowConfirmSellPremiumHero(Node*) {
    OM_HeroOfCity* hero = hero_.get();
    if (!hero || !checkSellPreimiumHero(hero))
        return;
    // Nothing is sent yet: confirming leads to selectorSellPremiumHero, declining to the member
    // hideConfirmWithTitle, which only closes the window.
    showConfirmInput(getConfirmMessageForSellPremiumHero(hero), {this, &Unit::selectorSellPremiumHero},
                     {this, &Unit::hideConfirmWithTitle}, {.closeButton = false});
}

// The hero is looked up again: an answer may have taken it while the confirmation was up.
void UI_HeroUnitForTransfer::selectorSellPremiumHero(Node*) {
    if (!g_GameScene)
        return;
    ::hideConfirmWithTitle();
    // The confirmation is closed before this test, so it goes away even when there is no hero left
    // to sell.
    if (OM_HeroOfCity* hero = hero_.get())
        sendSellPreimiumHero(hero);
}

void UI_HeroUnitForTransfer::hideConfirmWithTitle(Node*) {
    if (g_GameScene)
        ::hideConfirmWithTitle();
}

// --- Synthesis materials ---

void UI_HeroUnitForTransfer::selectorSelectHeroForSynthesis(Node*) {
    OM_HeroOfCity* hero = hero_.get();
    if (!hero)
        return;
    std::string refusal;
    // Collects the reasons instead of stopping at the first, so that one alert lists them all, one
    // to a line.
    const auto refuse = [&](std::string_view text) {
        if (text.empty())
            return;
        if (!refusal.empty())
            refusal += "\n";
        refusal += text;
    };

    const bool tables = g_BaseTable != nullptr;
    // The setting counts only when the tables are loaded and it is above 0; otherwise the least
    // grade is 2.
    const int leastGrade = tables && setting(Setting::SynthesisLeastGrade) > 0 ? setting(Setting::SynthesisLeastGrade)
                                                                               : kLeastSynthesisGrade;
    if (hero->getGrade() < leastGrade)
        refuse(formatText(getStringForIPhone_DBFirst("tST_20141211_009"),
                          tables ? baseTable().getTextHeroGrade(leastGrade) : std::string()));
    if (!hero->isEmptyEquip())
        refuse(getStringForIPhone_DBFirst("tST_20141211_010"));
    if (hero->managedBuildingId != kNoBuilding)
        refuse(getStringForIPhone_DBFirst("tST_20141211_011"));
    if (hero->getTimeDungeonBuildingID() != kNoBuilding)
        refuse(getStringForIPhone_DBFirst("tST_20141211_012"));
    if (!hero->isTroopEmpty())
        refuse(getStringForIPhone_DBFirst("tST_20141211_013"));
    if (chooser_ && skillCountCheck_)
        if (const auto text = skillCountCheck_(hero))
            refuse(*text);
    // Uses the current city, not the one the row was built with, which the row does not keep. For
    // city types above 1 the least level is read from the table row of type 2, whatever the city's
    // own type.
    if (const OM_City* city = currentCity(); city && static_cast<int>(city->cityType) > 1)
        if (const Row row = baseTable().getBaseCityTypeInfo(CityType{kSynthesisLevelCityType})) {
            const int leastLevel = row.getInt(kCityTypeSynthesisLevelColumn);
            if (hero->getLevel() < leastLevel)
                refuse(formatText(getStringForIPhone_DBFirst("tST_20150615_001"), leastLevel));
        }

    if (!refusal.empty()) {
        if (g_GameScene)
            showAlert(refusal);
        return;
    }

    // From here the tap is a toggle on the two slots, where -1 means empty. Both are read once,
    // before either is written.
    const std::int64_t id = hero->id;
    const std::int64_t first = materialSlot(TSlot64::SynthesisHero1);
    const std::int64_t second = materialSlot(TSlot64::SynthesisHero2);
    // A visible mark means the hero is picked: whichever slot holds its id is emptied and the mark
    // goes off at once.
    if (checkMark_ && checkMark_->isVisible()) {
        if (id == first)
            setTSlot64Value(TSlot64::SynthesisHero1, -1);
        else if (id == second)
            setTSlot64Value(TSlot64::SynthesisHero2, -1);
        checkMark_->setVisible(false);
    } else if (getTSlotValue(TSlot::SynthesisMaterialSlot) == 0) {
        // SynthesisMaterialSlot says which material is being chosen: 0 fills the first, any other
        // value the second. A hero already in the other slot is not written, so he cannot be both
        // materials: with hero 57 as the second, picking 57 for the first changes nothing.
        if (id != second)
            setTSlot64Value(TSlot64::SynthesisHero1, id);
    } else if (id != first) {
        setTSlot64Value(TSlot64::SynthesisHero2, id);
    }
    refreshFullPopupHeroSynthesisSelectHero();
}

// Frees the cached face texture by its file name, and only if the row did put a face up and the
// sprite still lives.
void UI_HeroUnitForTransfer::dealloc() {
    if (face_ && !faceFile_.empty())
        UI_Common::freeTextureCache(faceFile_);
}

void UI_HeroUnitForTransfer::onCleanUp() {
    // Goes before the base cleanup because dealloc tests face_, a weak reference that no longer
    // answers once the sprite is gone.
    dealloc();
    Node::onCleanUp();
}
