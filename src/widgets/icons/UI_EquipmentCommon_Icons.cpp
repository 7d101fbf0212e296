/*
 * Draws the bare pictures and boxed icons that equipment screens share. Each bare-picture maker
 * refuses an id of none, except the trap maker, which takes no id; the others settle on a picture
 * number through pictureNumber, and each builds a frame name from a number. The boxed equipment
 * makers only create a UI_EquipmentIcon and place it, and that class in turn calls the bare makers
 * here for its contents. Nothing is kept between calls, so whoever needs a sprite later must hold
 * on to the returned pointer.
 */
#include "core/Format.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/HeroColumns.h"
#include "tables/columns/ItemColumns.h"
#include "tables/columns/SoldierColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/icons/UI_EquipmentCommon.h"

namespace {

constexpr int kPictureZ = 1;
constexpr int kNoId = -1;
constexpr int kTrapPicture = 102;
constexpr int kMostTrapStars = 4;

// The caller's number wins, then the table's, then 0. A given 7 stays 7; a given -1 with 12 in the
// table becomes 12; and if the table holds -1 too, the result is 0, so that no frame name is ever
// built with -1.
int pictureNumber(int given, Row row, int column) {
    const int picture = given == kPictureFromTable ? row.getInt(column) : given;
    return picture == kPictureFromTable ? 0 : picture;
}

} // namespace

Sprite* UI_EquipmentCommon::addItemIcon(Node* parent, IdOf<ItemId> item, Point anchor, Point position, float scale,
                                        int picture) {
    if (item.is(ItemId::None))
        return nullptr;
    const int number = pictureNumber(picture, baseTable().getBaseItemInfo(item), ItemCol::Picture);
    return addScaledSprite(parent, formatText("item icon_%d.png", number), scale, anchor, position, kPictureZ);
}

Sprite* UI_EquipmentCommon::addEquipmentIcon(Node* parent, int equipmentType, Point anchor, Point position, float scale,
                                             int picture) {
    if (equipmentType == kNoId)
        return nullptr;
    const int number =
        pictureNumber(picture, baseTable().getEquipmentTypeInfo(equipmentType), EquipmentTypeCol::Picture);
    return addScaledSprite(parent, formatText("Equipment icon_%d.png", number), scale, anchor, position, kPictureZ);
}

Sprite* UI_EquipmentCommon::addResearchIcon(Node* parent, int research, Point anchor, Point position, float scale,
                                            bool lit, int picture) {
    if (research == kNoId)
        return nullptr;
    const int number = pictureNumber(picture, baseTable().getResearchInfo(research), ResearchCol::Icon);
    // Both states share one number and differ only in the frame's name: picture 5 is "5_research
    // icon.png" when lit and "5_research icon_off.png" when not.
    const std::string frame = formatText(lit ? "%d_research icon.png" : "%d_research icon_off.png", number);
    return addScaledSprite(parent, frame, scale, anchor, position, kPictureZ);
}

Sprite* UI_EquipmentCommon::addTrapIcon(Node* parent, int grade, Point anchor, Point position, float scale) {
    Sprite* trap =
        addScaledSprite(parent, formatText("item icon_%d.png", kTrapPicture), scale, anchor, position, kPictureZ);
    float x = 0;
    // The stars are children of the trap, so they are laid out in its own unscaled coordinates and
    // shrink with it. Each starts where the last one ended, along the top edge. Grade 6 still
    // gives 4 stars, grade 0 gives none, and a missing trap picture ends the loop before its first
    // step.
    for (int star = 0; trap && star < std::min(grade, kMostTrapStars); ++star)
        x += widthOf(addSprite(trap, "trap_grade_star.png", kAnchorTopLeft, {x, trap->contentHeight()}));
    return trap;
}

UI_EquipmentIcon* UI_EquipmentCommon::addEquipmentIcon(Node* parent, OM_Equipment* equipment, Point anchor,
                                                       Point position, const OM_HeroOfCity* levelHero) {
    return place(parent, UI_EquipmentIcon::allocUI_EquipmentIcon(equipment, levelHero), anchor, position);
}

UI_EquipmentIcon* UI_EquipmentCommon::addEquipmentIcon(Node* parent, OM_Equipment* equipment, std::string_view boxFrame,
                                                       Point anchor, Point position, const OM_HeroOfCity* levelHero) {
    return place(parent, UI_EquipmentIcon::allocUI_EquipmentIcon(equipment, levelHero, boxFrame), anchor, position, 1);
}

UI_EquipmentIcon* UI_EquipmentCommon::addEquipmentIcon(Node* parent, const EquipmentLook& look, Point anchor,
                                                       Point position, std::string_view boxFrame) {
    // No level hero is passed on, so a piece given by its look is not tinted here, whatever its
    // level.
    return place(parent, UI_EquipmentIcon::allocUI_EquipmentIcon(look, nullptr, boxFrame), anchor, position);
}

Sprite* UI_EquipmentCommon::addEquipmentSelectedEffect(Node* parent) {
    Sprite* frame = addSprite(parent, kItemBoxSelectedFrame, kAnchorCentre, {});
    if (frame)
        frame->setVisible(false);
    return frame;
}

Node* UI_EquipmentCommon::addResourceIcon(Node* parent, IdOf<Resource> resource, int quantity, Point anchor,
                                          Point position, bool sold, std::string_view boxFrame) {
    Node* box = place(parent, makeNode(), anchor, position);
    addBackground(box, boxFrame);
    // This value leaves the bare box: no picture, no plate and no quantity, even when it is marked
    // as sold.
    if (resource == kEmptyResourceBox)
        return box;
    UI_Common::addResourceIcon(box, resource, kAnchorCentre, box->contentSize().centre());
    const Sprite* plate =
        placeInside(box, Sprite::fromFrame(sold ? kItemBoxSoldFrame : kAmountBoxFrame), kAnchorBottom, {}, kPictureZ);
    // The sold mark takes the place of the amount plate, so a number is written only on the
    // latter. It is centred on the plate: in a box 88 wide with a plate 20 high it lies at (44,
    // 10).
    if (!sold)
        UI_Common::addNumberWithValue(box, quantity, kAnchorCentre, {box->contentWidth() / 2, heightOf(plate) / 2});
    return box;
}
