/*
 * Builds the boxed icons for equipment, items, traps and buffs. Each alloc function makes an empty
 * icon and hands it to the matching init function, which puts in the box first and goes on to the
 * contents only if the box's frame was found. An equipment record is first reduced to an
 * EquipmentLook, so pieces with and without a record are drawn by the same code. The ids and weak
 * references stored on the way let a handler ask the icon later what it shows.
 */
#include "widgets/icons/UI_EquipmentIcon.h"

#include "core/Format.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/items/OM_Equipment.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/HeroColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/WidgetListener.h"
#include "widgets/icons/UI_EquipmentCommon.h"

namespace {

constexpr int kContentZ = 1;
constexpr int kHighestGrade = 3;
constexpr Size kEmptyBuffSize{88, 88};
constexpr Color3B kUnwearableTint{164, 0, 0};
constexpr int kUnwearableTintOpacity = 75;

// Without a hero nothing is too high. The comparison is strict: a level 30 piece suits a hero of
// level 30 and is too high for one of level 29.
bool isTooHighFor(const OM_HeroOfCity* hero, int equipmentType) {
    return hero && baseTable().getEquipmentTypeInfo(equipmentType).getInt(EquipmentTypeCol::Level) > hero->getLevel();
}

} // namespace

UI_EquipmentIcon* UI_EquipmentIcon::allocUI_EquipmentIcon(OM_Equipment* equipment, const OM_HeroOfCity* levelHero,
                                                          std::string_view boxFrame) {
    auto* icon = make<UI_EquipmentIcon>();
    icon->initUI_EquipmentIcon(equipment, boxFrame, levelHero);
    return icon;
}

UI_EquipmentIcon* UI_EquipmentIcon::allocUI_EquipmentIcon(const EquipmentLook& look, const OM_HeroOfCity* levelHero,
                                                          std::string_view boxFrame) {
    auto* icon = make<UI_EquipmentIcon>();
    icon->initUI_EquipmentIcon(look, boxFrame, levelHero);
    return icon;
}

UI_EquipmentIcon* UI_EquipmentIcon::allocUI_ItemIcon(IdOf<ItemId> item, int picture) {
    auto* icon = make<UI_EquipmentIcon>();
    icon->initUI_ItemIcon(item, picture, kItemBoxFrame);
    return icon;
}

UI_EquipmentIcon* UI_EquipmentIcon::allocUI_TrapIcon(int trapItemId, int grade, int priority) {
    auto* icon = make<UI_EquipmentIcon>();
    icon->initUI_TrapIcon(trapItemId, grade, priority, kItemBoxFrame);
    return icon;
}

UI_EquipmentIcon* UI_EquipmentIcon::allocUI_BuffIcon(IdOf<BuffType> buff, bool grey) {
    auto* icon = make<UI_EquipmentIcon>();
    icon->initUI_BuffIcon(buff, grey);
    return icon;
}

void UI_EquipmentIcon::initUI_EquipmentIcon(OM_Equipment* equipment, std::string_view boxFrame,
                                            const OM_HeroOfCity* levelHero) {
    if (!equipment) {
        // The default look has type -1, which leaves just the box.
        initUI_EquipmentIcon(EquipmentLook{}, boxFrame, levelHero);
        return;
    }
    // A record with the id -1 only describes a piece. It is drawn like any other but is neither
    // shown as blessed nor remembered, so getEquipmentInfo returns null for it.
    const bool isSample = equipment->id == -1;
    initUI_EquipmentIcon({.type = equipment->type,
                          .step = equipment->step,
                          .grade = equipment->grade,
                          .identified = equipment->identified,
                          .blessed = !isSample && equipment->blessing > 0},
                         boxFrame, levelHero);
    if (!isSample)
        equipment_ = equipment;
}

void UI_EquipmentIcon::initUI_EquipmentIcon(const EquipmentLook& look, std::string_view boxFrame,
                                            const OM_HeroOfCity* levelHero) {
    if (!addBox(boxFrame))
        return;
    if (look.type != -1)
        setEquipmentIcon(look, levelHero);
    if (look.sold)
        placeInside(this, Sprite::fromFrame(kItemBoxSoldFrame), kAnchorBottom, {}, kContentZ);
}

void UI_EquipmentIcon::initUI_ItemIcon(IdOf<ItemId> item, int picture, std::string_view boxFrame) {
    // Stored before the box is tried, so getItemID answers even when the frame is missing and
    // nothing is drawn.
    itemId_ = item;
    if (addBox(boxFrame))
        UI_EquipmentCommon::addItemIcon(this, item, kAnchorCentre, contentSize().centre(), 1, picture);
}

void UI_EquipmentIcon::initUI_TrapIcon(int trapItemId, int grade, int priority, std::string_view boxFrame) {
    trapItemId_ = trapItemId;
    if (addBox(boxFrame)) {
        Sprite* trap = UI_EquipmentCommon::addTrapIcon(this, grade, kAnchorCentre, contentSize().centre());
        // The icon itself goes along as the info, so the help handler can reach the trap item's id
        // through it.
        UI_Common::addHelpButtonOnNode(trap, helpHandler(HelpTopic::Trap),
                                       {.tag = kNoTag, .info = this, .priority = priority});
    }
}

void UI_EquipmentIcon::initUI_BuffIcon(IdOf<BuffType> buff, bool grey) {
    // Here the buff's picture serves as the box: buff 3 is "buff type icon_3_1.png" in grey and
    // "buff type icon_3_2.png" otherwise. If that frame is missing, the icon still gets a size and
    // keeps its room in a layout. For BuffType::None neither the picture nor the size is set.
    if (!buff.is(BuffType::None) && !addBox(formatText("buff type icon_%d_%d.png", buff.named(), grey ? 1 : 2)))
        setContentSize(kEmptyBuffSize);
}

bool UI_EquipmentIcon::addBox(std::string_view boxFrame) {
    return addBackground(this, boxFrame) != nullptr;
}

void UI_EquipmentIcon::setEquipmentIcon(const EquipmentLook& look, const OM_HeroOfCity* levelHero) {
    const Point centre = contentSize().centre();
    if (look.identified && look.grade > 0)
        addSprite(this, formatText("ui_item_grade_%d.png", look.grade), kAnchorCentre, centre, kContentZ);
    // The type is an int, which selects the overload for a bare picture; the ones that take a
    // record or a look would put a second boxed icon inside this one.
    const Sprite* picture = UI_EquipmentCommon::addEquipmentIcon(this, look.type, kAnchorCentre, centre);
    // The tint is laid over the picture and takes its size, so it needs a picture that was found.
    if (picture && isTooHighFor(levelHero, look.type))
        UI_Common::addFillRect(this, picture->contentSize(), kUnwearableTint, kUnwearableTintOpacity, centre,
                               kContentZ);
    // Step 0 gets no badge, and stepLabel_ then stays empty.
    if (look.step > 0)
        addStepBadge(look.step);
    if (look.blessed)
        UI_EquipmentCommon::addItemIcon(this, ItemId::Bless, kAnchorTopLeft, {8, contentHeight() - 8}, 0.3f);
    // Grade 0 shows stars as well, though it gets no grade background above.
    if (look.identified)
        addGradeStars(look.grade);
}

void UI_EquipmentIcon::addStepBadge(int step) {
    // The badge's lower left corner lies just past the centre, which puts it in the upper right
    // part: in a box of 100 by 100 it starts at (62, 60).
    Sprite* badge = place(this, ExSprite_ForZZZAni::spriteWithSpriteFrameName("ui_item_reinforceLevel_00.png"),
                          kAnchorBottomLeft, contentSize().centre() + Point(12, 10), kContentZ);
    if (!badge)
        return;
    stepLabel_ = UI_Common::addNumberWithValue(badge, step, kAnchorCentre, badge->contentSize().centre() + Point(0, 4));
    if (stepLabel_)
        stepLabel_->setScale(0.8f);
}

// From the right, so that each star overlaps the one of the next higher grade.
void UI_EquipmentIcon::addGradeStars(int grade) {
    float right = contentWidth() - 4;
    // Four stars for the grades 3 down to 0, lit up to the piece's own grade: grade 2 lights three
    // and grade 0 lights one. Each step moves left by a star's width less 4, so stars 20 wide
    // stand 16 apart.
    for (int star = kHighestGrade; star >= 0; --star) {
        const char* frame = grade >= star ? "ui_equip_grade_star_2.png" : "ui_equip_grade_star_1.png";
        right -= widthOf(addSprite(this, frame, kAnchorBottomRight, {right, 4}, kContentZ)) - 4;
    }
}

OM_Equipment* UI_EquipmentIcon::getEquipmentInfo() const {
    return equipment_;
}

OM_HeroOfCity* UI_EquipmentIcon::getOwnerHeroInfo() const {
    return ownerHero_;
}

void UI_EquipmentIcon::setOwnerHero(OM_HeroOfCity* hero) {
    // This is the only place that sets the owner. The level hero given at creation serves for the
    // tint alone and is not remembered.
    ownerHero_ = hero;
}

void UI_EquipmentIcon::resetIntensifyLevel(int step) {
    // Changes the number alone: a step of 0 is written as "0" and the badge stays.
    if (stepLabel_)
        stepLabel_->setText(std::to_string(step));
}
