/*
 * Lays out equipment icons in boxes and puts a menu item over those that hold a piece, whose tap
 * goes to the owner's handler. The grids follow one pattern: they take the box size from a picture
 * frame, place the icons and items, and add a hidden selection frame that later moves onto the
 * chosen box. The inventory and the hero rows read the current city while they are built and do
 * not follow it afterwards, so changed equipment shows only in a newly made grid. The list of all
 * heroes stacks one row per hero and takes its height from them.
 */
#include "screens/shared/gear/UI_EquipmentBoxes.h"

#include "core/FontMetrics.h"
#include "core/Format.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/items/OM_Equipment.h"
#include "model/items/OM_EquipmentRental.h"
#include "screens/shared/gear/EquipmentActions.h"
#include "tables/FieldTexts.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"
#include "tables/columns/HeroColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/icons/UI_EquipmentCommon.h"
#include "widgets/menus/ExMenu.h"
#include "widgets/menus/ExMenuItemSprite.h"

#include <algorithm>
#include <cmath>

namespace {

// Stands between boxes and also as the margin before the first one.
constexpr float kGap = 8;
constexpr float kSlotGap = 4;
// The slots stand for the categories 0 to 4, while their pictures are numbered 1 to 5.
constexpr int kSlots = 5;
constexpr std::string_view kSlotFrame = "ui_Full_inven_equipedBox.png";
constexpr std::string_view kSlotSelectedFrame = "ui_Full_inven_equipedBox_sel.png";
constexpr Color3B kNoHeroGrey{201, 201, 201};
constexpr float kCollectionMarkScale = 0.4f;

// A missing frame counts as a size of zero, so a grid can still be built, with only the gaps
// between its boxes.
Size frameSize(std::string_view frame) {
    Sprite* sprite = Sprite::fromFrame(frame);
    return sprite ? sprite->contentSize() : Size{};
}

// The menu sits at the parent's lower left corner, so that items and icons share one set of
// coordinates. The caller still has to give it a size.
ExMenu* addBoxMenu(Node* parent) {
    ExMenu* menu = ExMenu::menuWithPriority(TouchPriority::Default);
    return place(parent, menu, kAnchorBottomLeft, {}, 1);
}

// A rental counts only while it has time left, and only for the hero it belongs to.
bool holdsRental(const OM_HeroOfCity& hero) {
    const OM_EquipmentRental* rental = g_Country ? g_Country->equipmentRental.get() : nullptr;
    return rental && rental->getRemainTime() > 0 && rental->heroId == hero.id;
}

// The capacity is never more than the inventory can ever be raised to.
int inventoryCapacity() {
    const OM_City* city = currentCity();
    if (!city)
        return 0;
    const int limit = setting(Setting::MaxEquipmentInventory);
    // A limit of 0 or less means no limit: a capacity of 60 becomes 50 under a limit of 50 but
    // stays 60 under a limit of 0.
    return limit > 0 ? std::min(city->equipmentCapacity, limit) : city->equipmentCapacity;
}

} // namespace

// --- The base ---

UI_EquipmentBoxBase* UI_EquipmentBoxBase::allocUI_EquipmentBoxBase() {
    return make<UI_EquipmentBoxBase>();
}

// Until a grid has called this, setSelectedEffect does nothing.
void UI_EquipmentBoxBase::initSelectedEffect() {
    selectedEffect_ = addSprite(this, kItemBoxSelectedFrame, kAnchorCentre, {}, 1);
    unselectedEffect();
}

void UI_EquipmentBoxBase::setSelectedEffect(Node* sender) {
    if (!sender || !selectedEffect_)
        return;
    const Node* box = sender;
    if (boxMenu_) {
        box = nullptr;
        // The first item with the sender's tag wins. If none has it, the frame stays as it was.
        for (Node* child : boxMenu_->children())
            if (dynamic_cast<ExMenuItemSprite*>(child) && child->tag() == sender->tag()) {
                box = child;
                break;
            }
        if (!box)
            return;
    }
    // Anchor and position are copied as they are, which fits only if the frame's parent and the
    // box's parent have the same origin.
    selectedEffect_->setAnchor(box->anchor());
    selectedEffect_->setPosition(box->position());
    selectedEffect_->setVisible(true);
}

void UI_EquipmentBoxBase::unselectedEffect() {
    if (selectedEffect_)
        selectedEffect_->setVisible(false);
}

// --- The goods on sale ---

UI_EquipmentsBoxList* UI_EquipmentsBoxList::allocUI_EquipmentsBoxList(std::vector<int> types, int count, int columns,
                                                                      int rowsPerPage, float height, MenuHandler tap,
                                                                      MenuHandler second) {
    auto* grid = make<UI_EquipmentsBoxList>();
    // The types and the handler are needed by the init call, which builds the first page at once.
    grid->types_ = std::move(types);
    grid->tap_ = std::move(tap);
    grid->second_ = std::move(second);
    grid->initUI_EquipmentsBoxList(count, columns, rowsPerPage, height);
    return grid;
}

void UI_EquipmentsBoxList::initUI_EquipmentsBoxList(int count, int columns, int rowsPerPage, float height) {
    rowsPerPage_ = rowsPerPage;
    columns_ = columns;
    // Without rows per page the count says how many boxes a page has.
    const int perPage = rowsPerPage > 0 ? columns * rowsPerPage : count;
    // Rounded up: 13 types at 6 a page give (13 + 5) / 6 = 3 pages. An empty list gives 0.
    totalPage_ = perPage > 0 ? static_cast<int>((types_.size() + perPage - 1) / perPage) : 0;
    const Size box = frameSize(kItemBoxFrame);
    setContentSize({kGap + (box.width + kGap) * static_cast<float>(columns), height});
    Node* page = setupPage();
    // The page hangs from the top edge: one that is 200 high in a list of 500 has its lower edge
    // at 300.
    place(this, page, kAnchorBottom, {contentWidth() / 2, contentHeight() - heightOf(page)}, 1);
}

// Builds the boxes of currentPage_ in a new node and leaves placing it to the caller. Nothing here
// takes an earlier page away, and selectedEffect_ refers to the newest page's frame from then on.
Node* UI_EquipmentsBoxList::setupPage() {
    Node* page = makeNode();
    ExMenu* menu = ExMenu::menuWithPriority(TouchPriority::Default);
    const Size box = frameSize(kItemBoxFrame);
    const float boxWidth = std::trunc(box.width);
    const float boxHeight = std::trunc(box.height);
    // With 2 rows of 4 columns, page 1 starts at index 8.
    const int firstIndex = currentPage_ * std::max(rowsPerPage_, 0) * columns_;
    for (int row = rowsPerPage_ - 1; row >= 0; --row)
        for (int column = 0; column < columns_; ++column) {
            const int boxNumber = firstIndex + row * columns_ + column;
            const auto index = static_cast<std::size_t>(boxNumber);
            // Past the end of the types the box is still drawn, as an empty one.
            const int type = index < types_.size() ? types_[index] : -1;
            const float x = kGap + (boxWidth + kGap) * static_cast<float>(column);
            // Heights count from the bottom, so row 0 has to get the largest y to end up on top:
            // with 3 rows it stands two box heights and two gaps up.
            const float y = (boxHeight + kGap) * static_cast<float>(rowsPerPage_ - 1 - row);
            UI_EquipmentIcon* icon =
                UI_EquipmentCommon::addEquipmentIcon(page, EquipmentLook{.type = type}, kAnchorCentre,
                                                     {x + std::trunc(boxWidth / 2), y + std::trunc(boxHeight / 2)});
            // An empty box gets no item and so does not react to a tap.
            if (type != -1)
                ExMenuItemSprite::addItemOver(menu, icon, tap_, type, this);
        }
    // A child of the page, not of the grid, so that it shares the coordinates of the boxes.
    selectedEffect_ = addSprite(page, kItemBoxSelectedFrame, kAnchorCentre, {}, 1);
    unselectedEffect();
    const Size size{kGap + (boxWidth + kGap) * static_cast<float>(columns_),
                    (boxHeight + kGap) * static_cast<float>(rowsPerPage_)};
    page->setContentSize(size);
    menu->setContentSize(size);
    place(page, menu, kAnchorBottomLeft, {}, 1);
    return page;
}

// Only notes the number. The boxes of that page come from the next call of setupPage.
void UI_EquipmentsBoxList::setPage(int page) {
    currentPage_ = std::clamp(page, 0, totalPage_);
}

// --- The inventory ---

UI_EquipmentsBoxListForInven*
UI_EquipmentsBoxListForInven::allocUI_EquipmentsBoxListForInven(int columns, MenuHandler tap,
                                                                const OM_HeroOfCity* levelHero) {
    auto* grid = make<UI_EquipmentsBoxListForInven>();
    grid->tap_ = std::move(tap);
    grid->initUI_EquipmentsBoxListForInven(columns, levelHero);
    return grid;
}

// The capacity decides how many boxes there are. Unworn pieces fill them from the top left and the
// remaining boxes stay empty, while pieces beyond the capacity are not shown.
void UI_EquipmentsBoxListForInven::initUI_EquipmentsBoxListForInven(int columns, const OM_HeroOfCity* levelHero) {
    // Zero columns would make the divisions below fail.
    columns_ = std::max(columns, 1);
    const int capacity = inventoryCapacity();
    // A last row that is only partly used still counts as one.
    rows_ = capacity > 0 ? (capacity + columns_ - 1) / columns_ : 0;
    const Size box = frameSize(kItemBoxFrame);
    // A capacity of 10 in 4 columns takes 3 rows, and the size covers the whole last row although
    // only 2 of its boxes are drawn.
    const Size size{kGap + (box.width + kGap) * static_cast<float>(columns_),
                    kGap + (box.height + kGap) * static_cast<float>(rows_)};
    setContentSize(size);
    ExMenu* menu = addBoxMenu(this);
    menu->setContentSize(size);

    std::vector<OM_Equipment*> pieces;
    if (OM_City* city = currentCity(); city && city->equipment) {
        // Sorted before the pieces are gathered, since the boxes are filled in the list's order.
        city->equipment->sortWithOrder(0);
        for (OM_Equipment& piece : *city->equipment)
            if (!piece.isWorn())
                pieces.push_back(&piece);
    }
    std::size_t next = 0;
    for (int boxIndex = 0; boxIndex < capacity; ++boxIndex) {
        const int row = boxIndex / columns_;
        const int column = boxIndex % columns_;
        // The row is taken off the full height. In a grid 300 high with boxes of 90, the first
        // row's centre lies at 300 - 8 - 45 = 247 and the next one 98 lower.
        const Point centre{kGap + (box.width + kGap) * static_cast<float>(column) + box.width / 2,
                           size.height - kGap - (box.height + kGap) * static_cast<float>(row) - box.height / 2};
        OM_Equipment* piece = next < pieces.size() ? pieces[next++] : nullptr;
        UI_EquipmentIcon* icon = UI_EquipmentCommon::addEquipmentIcon(this, piece, kAnchorCentre, centre, levelHero);
        if (!piece)
            continue;
        // The items all have the tag 0, so a handler tells the pieces apart by the icon that comes
        // with the item, not by the tag.
        ExMenuItemSprite* item = ExMenuItemSprite::addItemOver(menu, icon, tap_, 0, icon);
        // Remembered only if the first box holds a piece. In an empty inventory firstItem_ stays
        // null, and the focus methods return an empty size and a default point.
        if (boxIndex == 0)
            firstItem_ = item;
    }
    initSelectedEffect();
}

void UI_EquipmentsBoxListForInven::selectEquipSlot() {
    if (firstItem_)
        firstItem_->activate();
}

// A disabled item counts as having no size, although its position is still given.
Size UI_EquipmentsBoxListForInven::getFocusEquipSlotSize() const {
    return firstItem_ && firstItem_->isEnabled() ? firstItem_->contentSize() : Size{};
}

// The middle of the item's left edge, in world coordinates.
Point UI_EquipmentsBoxListForInven::getFocusEquipSlotPosition() const {
    return firstItem_ ? firstItem_->toWorld({0, firstItem_->contentHeight() / 2}) : Point{};
}

// --- A hero's slots ---

UI_EquipmentBoxListForEquipped*
UI_EquipmentBoxListForEquipped::allocUI_EquipmentBoxListForEquipped(OM_HeroOfCity* hero, MenuHandler tap,
                                                                    const OM_HeroOfCity* levelHero) {
    auto* row = make<UI_EquipmentBoxListForEquipped>();
    row->tap_ = std::move(tap);
    row->initUI_EquipmentBoxListForEquipped(hero, levelHero);
    return row;
}

// Builds the slots, then the name above them, and sets the size last because it depends on the
// name's height. The menu is made early to take the items and gets its size at the end too.
// Without a hero the row stays empty.
void UI_EquipmentBoxListForEquipped::initUI_EquipmentBoxListForEquipped(OM_HeroOfCity* hero,
                                                                        const OM_HeroOfCity* levelHero) {
    if (!hero)
        return;
    const Size slot = frameSize(kSlotFrame);
    // Five slots of 90 come to 4 + 94 * 5 = 474.
    const float width = kSlotGap + (slot.width + kSlotGap) * kSlots;
    ExMenu* menu = addBoxMenu(this);

    // Needed before the slots, since each filled one carries the collection's picture. An index of
    // -1 means that there is none to show.
    const int frameIndex = OM_HeroOfCity::getCurrentEquipCollectionFrameIndex(hero->resetCurrentEquipCollection(false));
    const bool rental = holdsRental(*hero);
    const OM_City* city = currentCity();
    for (int slotIndex = 1; slotIndex <= kSlots; ++slotIndex) {
        const int category = slotIndex - 1;
        const Point centre{kSlotGap + (slot.width + kSlotGap) * static_cast<float>(category) + slot.width / 2,
                           slot.height / 2};
        UI_EquipmentIcon* icon = nullptr;
        int tag = 0;
        // The rental replaces the whole row: a category without a rented piece shows as empty,
        // even if the hero has a piece of his own there.
        if (rental) {
            icon = rentalPieceIcon(category, hero, levelHero, kSlotFrame);
            if (icon) {
                place(this, icon, kAnchorCentre, centre);
                // A rented piece is told by its category as the tag, while the hero's own pieces
                // keep the tag 0.
                tag = category;
            }
        } else if (city && city->equipment) {
            // The first piece that fits the hero and the category is taken, so a second one would
            // not be shown.
            for (OM_Equipment& piece : *city->equipment)
                if (piece.wearerId == hero->id && piece.getEquipmentCategory() == category) {
                    icon = UI_EquipmentCommon::addEquipmentIcon(this, &piece, kSlotFrame, kAnchorCentre, centre,
                                                                levelHero);
                    break;
                }
        }
        // An empty slot shows the picture of its own number and cannot be tapped.
        if (!icon) {
            UI_EquipmentCommon::addEquipmentIcon(this, EquipmentLook{}, kAnchorCentre, centre,
                                                 formatText("ui_Full_inven_equipedBox_%d.png", slotIndex));
            continue;
        }
        ExMenuItemSprite::addItemOver(menu, icon, tap_, tag, icon);
        if (frameIndex != -1)
            addSprite(icon, formatText("ani_scanresult%d.png", frameIndex), kAnchorCentre,
                      icon->contentSize().centre());
    }
    selectedEffect_ = addSprite(this, kSlotSelectedFrame, kAnchorBottomLeft, {}, 1);
    unselectedEffect();

    // A slot height of 90.5 is cut to 90, which puts the name at 96.
    const float nameY = std::trunc(std::trunc(slot.height) + 6);
    ExLabelTTF* name = UI_Common::addLabel(
        this, hero->getName(), kAnchorBottomLeft, {6, nameY},
        {.size = 20, .width = width, .height = static_cast<float>(g_nFontHeight_20), .shrinkToFit = true});
    // The mark is centred on the name's height, so the label has to exist first. The name moves
    // aside only if the mark's picture was found.
    if (frameIndex != -1) {
        Sprite* mark = addScaledSprite(this, formatText("icon_collection%d.png", frameIndex), kCollectionMarkScale,
                                       kAnchorLeft, {6, nameY + heightOf(name) / 2}, 1);
        if (mark && name)
            name->setPosition({widthOf(mark) + 8, nameY});
    }
    // With the name at 96 and 24 high, the row is 126 high.
    const Size size{width, std::trunc(std::trunc(nameY + heightOf(name)) + 6)};
    setContentSize(size);
    menu->setContentSize(size);
}

// --- Every hero's slots ---

UI_EquippedList* UI_EquippedList::allocUI_EquippedList(Size size, MenuHandler tap, const OM_HeroOfCity* levelHero) {
    auto* list = make<UI_EquippedList>();
    list->tap_ = std::move(tap);
    list->initUI_EquippedList(size, levelHero);
    return list;
}

// Stacks the rows upwards from 0, so the height follows from the heroes and the given one is not
// used for them. Only the text shown when there is no hero takes the given size.
void UI_EquippedList::initUI_EquippedList(Size size, const OM_HeroOfCity* levelHero) {
    const OM_City* city = currentCity();
    if (!city || !city->heroes || !city->getFirstHeroOfCity()) {
        setContentSize(size);
        const std::string text =
            formatText(getStringForIPhone("tWarningMsg_NoHero"), getBuildingTypeText(BuildingType::HallOfHeroes));
        UI_Common::addLabel(this, text, kAnchorCentre, size.centre(),
                            {.size = 24, .colour = kNoHeroGrey, .width = size.width});
        return;
    }
    float y = 0;
    bool first = true;
    for (OM_HeroOfCity& hero : *city->heroes) {
        Node* divider = UI_Common::addFullPopupListDivider(this, size.width);
        divider->setPosition({0, y});
        // The lowest divider is hidden rather than left out, so that its height still counts and
        // the rows keep the same spacing.
        divider->setVisible(!first);
        first = false;
        y += heightOf(divider) + 6;
        // The handler is handed on to each row, so a tap goes straight to the owner without
        // passing through this list.
        auto* row = UI_EquipmentBoxListForEquipped::allocUI_EquipmentBoxListForEquipped(&hero, tap_, levelHero);
        place(this, row, kAnchorBottom, {size.width / 2, y}, 1);
        y += heightOf(row);
    }
    setContentSize({size.width, y});
}
