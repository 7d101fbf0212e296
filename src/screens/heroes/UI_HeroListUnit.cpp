/*
 * Builds one row of a hero list from the state of its hero at that moment, and works out a text
 * for what the hero is doing. Init lays a normal and a selected background on the same spot, adds
 * labels and marks, and covers the row with a tap area. After that only the choice of background
 * and the hero's name are updated, so any other change needs a new row.
 */
#include "screens/heroes/UI_HeroListUnit.h"

#include "core/Format.h"
#include "core/GameStatus.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/heroes/OM_HeroTrainingOfCity.h"
#include "tables/FieldTexts.h"
#include "tables/OM_BaseTable.h"
#include "widgets/UI_Common.h"
#include "widgets/sprites/ExSprite_ForZZZAni.h"

namespace {

constexpr float kFontSize = 16;
constexpr float kLabelInset = 44;
constexpr float kLineOffset = 20;
constexpr float kCollectionScale = 0.24f;
// Share of a mark's width between its centre and the right edge of the row. A mark 20 wide in a
// row of 230 is centred at 224 and sticks out by 4.
constexpr float kMarkInset = 0.3f;

struct Doing {
    std::string text;
    // Borrowed and not owned. It is read only while the row is being built.
    const OM_HeroTrainingOfCity* training = nullptr;
};

// What the row says the hero is doing, and the training it is in, if any.
Doing whatHeroDoes(const OM_HeroOfCity& hero, int listBuildingId) {
    const OM_City* city = cityOnScreen();
    // While a time dungeon is in use, only heroes in the building the list was opened for count as
    // busy. A hero who manages some other building is shown as standing by.
    if (isTimeDungeonInUse()) {
        if (city && hero.getTimeDungeonBuildingID() == listBuildingId)
            return {getStringForIPhone("tHeroList_TimeDungeon"), city->getHeroTrainingInfo(listBuildingId)};
        return {getStringForIPhone("tStandBy")};
    }
    // The managed building comes first and the time dungeon is the fallback, with -1 meaning none.
    // An id the city cannot resolve ends up as standing by too.
    int buildingId = hero.managedBuildingId;
    if (buildingId == -1)
        buildingId = hero.getTimeDungeonBuildingID();
    const OM_BuildingOfCity* building = city && buildingId != -1 ? city->getBuildingOfCity(buildingId) : nullptr;
    if (!building)
        return {getStringForIPhone("tStandBy")};
    if (building->imageType == BuildingType::TimeDungeon)
        return {getStringForIPhone("tHeroList_TimeDungeon"), city->getHeroTrainingInfo(building->id)};
    return {getBuildingTypeText(building->type)};
}

} // namespace

UI_HeroListUnit* UI_HeroListUnit::allocUI_HeroListUnit(float width, int supervisorIndex, int buildingId,
                                                       OM_HeroOfCity* hero, Node* target, MenuHandler selector,
                                                       int tag) {
    return makeInit(&UI_HeroListUnit::initUI_HeroListUnit, width, supervisorIndex, buildingId, hero, target,
                    std::move(selector), tag);
}

void UI_HeroListUnit::initUI_HeroListUnit(float width, int supervisorIndex, int buildingId, OM_HeroOfCity* hero,
                                          Node* /*target*/, MenuHandler selector, int tag) {
    const bool visiting = isVisiting();
    const std::string_view frame = visiting ? "ui_troop_Btn_first_heroAlliance" : "ui_troop_Btn_first";
    Node* normal = UI_Common::makeHorizonBox(frame, width);
    Node* selected = UI_Common::makeHorizonBox(std::string(frame) + "_sel", width);
    const float boxHeight = heightOf(normal);
    place(this, normal, kAnchorBottomLeft, {0, 8});
    place(this, selected, kAnchorBottomLeft, {0, 8});
    normalBackground_ = normal;
    selectedBackground_ = selected;
    // The box is set 8 above the row's lower edge and the height adds 16, so neighbouring rows
    // keep a gap. A box 84 high gives a row of 100, with the status line at 28 and the name at 72.
    setContentSize({width, boxHeight + 16});
    hero_ = hero;
    buildingId_ = buildingId;
    supervisorIndex_ = supervisorIndex;
    if (!hero)
        return;

    const Doing doing = whatHeroDoes(*hero, buildingId);
    // The labels are centred in the part to the right of the level. In a row 230 wide the centre
    // is 137 and the box 178, so the text runs from 48 to 226.
    const float centreX = kLabelInset + (width - kLabelInset) / 2;
    const float boxWidth = width - 52;
    const float statusY = 8 + kLineOffset;
    const float nameY = 8 + boxHeight - kLineOffset;
    UI_Common::addLabel(
        this, doing.text, kAnchorCentre, {centreX, statusY},
        {.size = kFontSize, .colour = kYellow, .width = boxWidth, .align = Align::Centre, .shrinkToFit = true});
    nameLabel_ = UI_Common::addLabel(this, hero->getName(), kAnchorCentre, {centreX, nameY},
                                     {.size = kFontSize, .width = boxWidth, .align = Align::Centre});
    UI_Common::addNumberWithValue(this, hero->getLevel(), kAnchorCentre, {26, statusY})->setScale(0.9f);

    const int collection = hero->resetCurrentEquipCollection(false);
    // An index of -1 means there is no equipment set to show.
    if (const int frameIndex = OM_HeroOfCity::getCurrentEquipCollectionFrameIndex(collection); frameIndex != -1)
        if (Sprite* mark = addSprite(this, formatText("icon_collection%d.png", frameIndex), kAnchorLeft,
                                     {centreX - boxWidth / 2, nameY}, 2))
            mark->setScale(kCollectionScale);

    // Unspent points and training are marked only when the player is not visiting.
    if (!visiting) {
        // The mark is made without a position first, since its place depends on its own width.
        if (hero->statPoints > 0)
            if (auto* mark = UI_Common::addHeroStatMark(this, kAnchorCentre, {}))
                mark->setPosition({width - kMarkInset * widthOf(mark), nameY});
        if (doing.training) {
            // Decided once, when the row is built: 0 seconds left shows the finished mark, 1
            // second still the running one.
            const bool done = doing.training->time.getRemainTime() < 1;
            auto* mark = ExSprite_ForZZZAni::spriteWithSpriteFrameName(done ? "timedungeon_complete.png"
                                                                            : "timedungeon_progress.png");
            if (place(this, mark, kAnchorCentre, {width - kMarkInset * widthOf(mark), statusY}, 2))
                mark->startAni(1);
        }
    }
    // Passes the row itself along with the tag, so the handler can ask it for its hero. Its order
    // of 3 puts it over the marks at 2.
    UI_Common::addTapArea(this, std::move(selector), {.tag = tag, .info = this}, 3);
    setSelected(nullptr);
}

void UI_HeroListUnit::setSelected(const OM_HeroOfCity* hero) {
    // Compares by identity. The test for null keeps a row without a hero from counting as selected
    // when nothing is selected.
    const bool mine = hero && hero == hero_.get();
    if (selectedBackground_)
        selectedBackground_->setVisible(mine);
    if (normalBackground_)
        normalBackground_->setVisible(!mine);
}

// Matches by id, so it can be called on each row of a list and changes only the one that shows
// this hero.
void UI_HeroListUnit::refreshHeroNameOfHeroList(std::int64_t heroId) {
    if (hero_ && hero_->id == heroId && nameLabel_)
        nameLabel_->setText(hero_->getName());
}

std::string UI_HeroListUnit::getHeroStatForBuildingType(IdOf<BuildingType> type, const OM_HeroOfCity& hero) {
    using enum BuildingType;
    if (type.isOneOf(Castle, HallOfHeroes, Barrack, Hospital, Academy, MonsterTower))
        return formatText("POL: %d", hero.getPOL());
    if (type.named() == TowerOfLight)
        return formatText("DEF: %d", hero.getDEF());
    if (type.named() == TowerOfDoom)
        return formatText("ATK: %d", hero.getATK());
    // Building types not named above fall through to the level, so a hero of level 12 gives "Lv.
    // 12".
    return formatText("Lv. %d", hero.getLevel());
}
