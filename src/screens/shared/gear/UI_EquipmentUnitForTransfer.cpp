/*
 * Builds the row in one pass: background, icon, a measured block of text lines, then a button for
 * the two modes that act on a piece. The mode given at creation decides the row's width, its font
 * size, where the wearer is looked up and which button appears. Free helpers turn the piece's
 * state into a title, a wearer's name and a collection badge. The row keeps only a weak reference
 * to the piece, so a tap on the transfer button checks it again before selectorTransfer hands its
 * id to transferFromRow.
 */
#include "screens/shared/gear/UI_EquipmentUnitForTransfer.h"

#include "core/Format.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/items/OM_Equipment.h"
#include "screens/kingdom/KingdomDoor.h"
#include "widgets/UI_Common.h"
#include "widgets/icons/UI_EquipmentCommon.h"
#include "widgets/layout/Layout.h"

#include <algorithm>

namespace {

using Unit = UI_EquipmentUnitForTransfer;

constexpr float kInset = 12;
constexpr float kLineGap = 4;
constexpr float kButtonWidth = 186;
constexpr float kCollectionScale = 0.4f;
constexpr Color3B kUnidentifiedGrey{201, 201, 201};

float fontSizeOf(int mode) {
    switch (mode) {
    case Unit::Transfer: return 20;
    case Unit::SelectMaterial:
    case Unit::ChosenMaterial: return 18;
    default: return 16;
    }
}

std::string titleOf(const OM_Equipment& piece) {
    // This test comes first, so the title of an unidentified piece gives away neither step nor
    // grade. An identified piece at step 3 reads "name +3 (grade)", while at step 0 the "+0" is
    // left out.
    if (!piece.identified)
        return formatText(getStringForIPhone("tFormatStringUnidentifiedEquipmentName"), piece.getEquipmentName());
    if (piece.step > 0)
        return formatText("%s +%d (%s)", piece.getEquipmentName(), piece.step, piece.getGradeText());
    return formatText("%s (%s)", piece.getEquipmentName(), piece.getGradeText());
}

// Who wears the piece, and the set he wears it in. A transferred piece carries its wearer's name and level, since he
// may be in a city that the player is not looking at; the merging lists look in the selected city.
struct Wearer {
    std::string name;
    // -1 stands for no badge, and the layout tests for exactly that value.
    int frameIndex = -1;
};

Wearer wearerOf(const OM_Equipment& piece, int mode) {
    // An empty result does not remove the line: a worn piece in ChosenMaterial mode still takes up
    // the height of a blank wearer line.
    if (!piece.isWorn() || !g_Country || mode == Unit::ChosenMaterial)
        return {};
    const OM_City* city = nullptr;
    Wearer wearer;
    int level = -1;
    if (mode == Unit::Transfer) {
        // Here the city serves only to find the collection. If it is null, the wearer's name still
        // shows, without a badge.
        city = g_Country->getCityByID(g_Country->transferFromCityId);
        wearer.name = piece.wearerName;
        level = piece.wearerLevel;
    } else {
        city = currentCity();
        const OM_HeroOfCity* hero = city ? city->getHeroOfCity(piece.wearerId) : nullptr;
        // Without the hero there is neither a name nor a level to look up a collection with, so
        // both are dropped.
        if (!hero)
            return {};
        wearer.name = hero->getName();
        level = hero->getLevel();
    }
    if (city && city->equipment) {
        const int collection = city->equipment->getEquipmentCollection(piece.wearerId, level);
        // Zero or less means no collection, and frameIndex then stays at -1.
        if (collection > 0)
            wearer.frameIndex = OM_HeroOfCity::getCurrentEquipCollectionFrameIndex(collection);
    }
    return wearer;
}

} // namespace

Unit* UI_EquipmentUnitForTransfer::allocUI_EquipmentUnitForTransfer(bool, int mode, const MenuHandler& onButton,
                                                                    OM_Equipment* piece) {
    return makeInit(&Unit::initUI_EquipmentUnitForTransfer, mode, onButton, piece);
}

void UI_EquipmentUnitForTransfer::initUI_EquipmentUnitForTransfer(int mode, const MenuHandler& onButton,
                                                                  OM_Equipment* piece) {
    piece_ = piece;
    const float width = mode == Display ? kDisplayWidth : kWidth;
    Node* background = makeNode();
    const Size box = UI_Common::addHorizonStretchingBox(background, "ui_equipenhance_contents_Btn", width);
    place(this, background, kAnchorBottomLeft, {});
    setContentSize(box);
    // A null piece leaves a bare background that already has its full size, so a list can still
    // stack it. Everything below dereferences the piece.
    if (!piece)
        return;

    UI_EquipmentIcon* icon =
        place(this, UI_EquipmentIcon::allocUI_EquipmentIcon(piece), kAnchorLeft, {kInset, box.height / 2}, 1);
    const float textX = rightOf(icon) + kInset;
    // The comparison leans on the order of the enum: Transfer (0) and SelectMaterial (1) are the
    // modes that get a button at the end of this method. For them 186 + 12 = 198 more is taken
    // off, which keeps the title from running under the button. A new mode with a button must be
    // added in both places.
    const float textWidth = width - textX - kInset - (mode <= SelectMaterial ? kButtonWidth + kInset : 0);
    const float fontSize = fontSizeOf(mode);

    // The lines stack from the bottom up: the stats, then the wearer, then the title; the block is centred on the
    // row.
    Node* block = makeNode();
    float top = 0;
    if (piece->identified) {
        top += UI_EquipmentCommon::addEquipStat(block, piece, {0, top});
    } else {
        const Size caption = UI_Common::addStatLabel(block, "LV", kAnchorBottomLeft, {0, top});
        UI_Common::addNumberWithValue(block, piece->getLevel(), kAnchorLeft,
                                      {caption.width + 8, top + caption.height / 2});
        top += caption.height;
    }
    if (piece->isWorn()) {
        const Wearer wearer = wearerOf(*piece, mode);
        top += kLineGap;
        const std::string line = wearer.name.empty()
                                     ? std::string()
                                     : formatText(getStringForIPhone("tFormatStringEquippedBy"), wearer.name);
        ExLabelTTF* label = UI_Common::addLabel(block, line, kAnchorBottomLeft, {0, top}, {.size = fontSize});
        // The minimum keeps the line's height when the name is empty or no label comes back: at
        // font size 20 it is at least 24, so the title above does not slip down and the badge has
        // a middle to sit on.
        const float lineHeight = std::max(label ? heightOf(label) : 0.0f, fontSize + 4);
        if (wearer.frameIndex != -1) {
            const float lineRight = label ? widthOf(label) : 0;
            addScaledSprite(block, formatText("icon_collection%d.png", wearer.frameIndex), kCollectionScale,
                            kAnchorLeft, {lineRight + 4, top + lineHeight / 2});
            // This second sprite is a child of the icon, so its position is in the icon's own
            // coordinates and it moves with the icon.
            addSprite(icon, formatText("ani_scanresult%d.png", wearer.frameIndex), kAnchorCentre,
                      icon->contentSize().centre(), 0);
        }
        top += lineHeight;
    }
    top += kLineGap;
    ExLabelTTF* title = UI_Common::addLabel(block, titleOf(*piece), kAnchorBottomLeft, {0, top},
                                            {.size = fontSize,
                                             .colour = piece->identified ? piece->getGradeColor() : kUnidentifiedGrey,
                                             .width = textWidth,
                                             .height = fontSize + 6,
                                             .shrinkToFit = true});
    top += title ? heightOf(title) : 0;
    // The height is known only after the last line, and it must be set before placing, because the
    // left anchor centres the block by its size.
    block->setContentSize({textWidth, top});
    place(this, block, kAnchorLeft, {textX, box.height / 2}, 1);

    if (mode == Transfer || mode == SelectMaterial) {
        const std::string_view key =
            mode == Transfer ? "tButtonTextTransfer" : "tButtonTextSelectMaterailForEquipSynthesis";
        // The row travels as the button's info, which lets one handler serve many rows and ask the
        // tapped one for getMaterialEquipment.
        UI_Common::addNewButton(this, key, ButtonLook::Small, kButtonWidth, onButton, kAnchorRight,
                                {width - kInset, box.height / 2}, {.fontSize = 18, .info = this});
    }
}

Unit* UI_EquipmentUnitForTransfer::allocUI_EquipmentUnitForTransfer(bool first, OM_Equipment* piece) {
    // The row is made before it is initialised because the button's handler needs the row's own
    // pointer.
    auto* row = make<Unit>();
    row->initUI_EquipmentUnitForTransfer(Transfer, {row, &Unit::selectorTransfer}, piece);
    static_cast<void>(first);
    return row;
}

TransferRows UI_EquipmentUnitForTransfer::getAddParams() const {
    // If the piece has gone since the row was built, the result carries no id.
    return piece_ ? TransferRows{.ids = {piece_->id}} : TransferRows{};
}

void UI_EquipmentUnitForTransfer::selectorTransfer() {
    if (piece_)
        transferFromRow(SystemScreen::Equipment, getAddParams());
}

OM_Equipment* UI_EquipmentUnitForTransfer::getMaterialEquipment() const {
    return piece_.get();
}
