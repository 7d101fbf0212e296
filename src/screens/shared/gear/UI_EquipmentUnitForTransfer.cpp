#include "screens/shared/gear/UI_EquipmentUnitForTransfer.h"

#include "core/Format.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/items/OM_Equipment.h"
#include "screens/kingdom/KingdomDoor.h"
#include "widgets/UI_Common.h"
#include "widgets/icons/UI_EquipmentCommon.h"

namespace {

using Unit = UI_EquipmentUnitForTransfer;

constexpr float kInset = 12;
constexpr float kButtonWidth = 186;
constexpr Color3B kUnidentifiedGrey{201, 201, 201};

std::string wearerOf(const OM_Equipment& piece) {
    if (!piece.wearerName.empty())
        return piece.wearerName;
    const OM_City* city = currentCity();
    const OM_HeroOfCity* hero = city && piece.isWorn() ? city->getHeroOfCity(piece.wearerId) : nullptr;
    return hero ? hero->getName() : std::string();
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
    if (!piece)
        return;

    UI_EquipmentIcon* icon =
        place(this, UI_EquipmentIcon::allocUI_EquipmentIcon(piece), kAnchorLeft, {kInset, box.height / 2}, 1);
    const float textX = rightOf(icon) + kInset;
    const std::string name =
        piece->step > 0 ? formatText("%s +%d", piece->getEquipmentName(), piece->step) : piece->getEquipmentName();
    const Color3B colour = piece->identified ? piece->getGradeColor() : kUnidentifiedGrey;
    const float textWidth = width - textX - kInset - (mode <= SelectMaterial ? kButtonWidth + kInset : 0);
    UI_Common::addLabel(this, name, kAnchorBottomLeft, {textX, box.height / 2 + 4},
                        {.size = 20, .colour = colour, .width = textWidth, .height = 26, .shrinkToFit = true});
    const std::string grade = piece->identified ? piece->getGradeText() : std::string();
    const std::string wearer = wearerOf(*piece);
    const std::string below = wearer.empty() ? grade : (grade.empty() ? wearer : grade + "  " + wearer);
    UI_Common::addLabel(this, below, kAnchorTopLeft, {textX, box.height / 2 - 4},
                        {.size = 18,
                         .colour = wearer.empty() ? kLightGrey : kYellow,
                         .width = textWidth,
                         .height = 24,
                         .shrinkToFit = true});

    if (mode == Transfer || mode == SelectMaterial) {
        const std::string_view key =
            mode == Transfer ? "tButtonTextTransfer" : "tButtonTextSelectMaterailForEquipSynthesis";
        UI_Common::addNewButton(this, key, ButtonLook::Small, kButtonWidth, onButton, kAnchorRight,
                                {width - kInset, box.height / 2}, {.fontSize = 18, .info = this});
    }
}

Unit* UI_EquipmentUnitForTransfer::allocUI_EquipmentUnitForTransfer(bool first, OM_Equipment* piece) {
    auto* row = make<Unit>();
    row->initUI_EquipmentUnitForTransfer(Transfer, {row, &Unit::selectorTransfer}, piece);
    static_cast<void>(first);
    return row;
}

TransferRows UI_EquipmentUnitForTransfer::getAddParams() const {
    return piece_ ? TransferRows{.ids = {piece_->id}} : TransferRows{};
}

void UI_EquipmentUnitForTransfer::selectorTransfer() {
    if (piece_)
        transferFromRow(SystemScreen::Equipment, getAddParams());
}

OM_Equipment* UI_EquipmentUnitForTransfer::getMaterialEquipment() const {
    return piece_.get();
}
