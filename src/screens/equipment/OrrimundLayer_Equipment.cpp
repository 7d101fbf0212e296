// The base layer's part of the equipment's road: the workshop's rows, and the tips over a piece, a rented piece,
// the bonus, a collection and the animations.
#include "scene/OrrimundLayer.h"

#include "core/Format.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "model/heroes/HeroStats.h"
#include "model/items/OM_Equipment.h"
#include "scene/Navigation.h"
#include "screens/equipment/EquipmentDoor.h"
#include "screens/market/MarketDoor.h"
#include "screens/shared/HelpText.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/CommonColumns.h"
#include "tables/columns/HeroColumns.h"
#include "widgets/help/UI_HelpSimpleDesc.h"
#include "widgets/icons/UI_EquipmentIcon.h"
#include "widgets/menus/ButtonInfo.h"

// A tap on a row of the workshop opens it, or closes it when it is the open one.
void OrrimundLayer::toggleSelectEquipForNewIntensify(Node* sender) {
    ::toggleSelectEquipForNewIntensify(sender);
}

// --- A piece's tips ---

void OrrimundLayer::showHelpForEquipmentWithEquipmentInfo(OM_Equipment* equipment, Node* item) {
    // The tip's width, and how far below the middle of the piece's icon it hangs.
    constexpr float kEquipmentHelpWidth = 520;
    constexpr float kEquipmentHelpDrop = 32;
    if (!equipment || !item || !item->parent())
        return;
    const Point below = item->parent()->toWorld(item->position() - item->contentSize().at(item->anchor()) +
                                                item->contentSize().centre() - Point{0, kEquipmentHelpDrop});
    showHelpForSimpleWithContentsNode(makeEquipmentInfoNode(equipment, kEquipmentHelpWidth), HelpBoxKind::LargeBubble,
                                      item, "", kAnchorTop, below);
}

void OrrimundLayer::showHelpForEquipment(Node* sender) {
    if (const auto* icon = buttonInfoOf<UI_EquipmentIcon>(sender))
        showHelpForEquipmentWithEquipmentInfo(icon->getEquipmentInfo(), sender);
}

// A rented piece is no piece of the city's: the help shows one made from its design row.
void OrrimundLayer::showHelpForRentalEquipment(Node* sender) {
    const Row rental = g_BaseTable ? baseTable().getBaseEquipmentRental(tagOf(sender)) : Row();
    if (!rental)
        return;
    OM_Equipment piece;
    piece.setDataFromBaseTable(baseTable().getEquipmentTypeInfo(rental.getShort(EquipmentRentalCol::Type)));
    piece.grade = rental.getUnsignedByte(EquipmentRentalCol::Grade);
    piece.step = rental.getInt(EquipmentRentalCol::Step);
    piece.baseStats = readHeroStats(rental, EquipmentRentalCol::ATK);
    piece.stats = piece.baseStats;
    OM_Equipment::addBonusStatOfIntensificationStep(piece.type, piece.step, piece.stats);
    showHelpForEquipmentWithEquipmentInfo(&piece, sender);
}

// --- The bonus, a collection, the animations ---

void OrrimundLayer::showHelpForEquipmentBonus(Node* sender) {
    showHelpWithTooltipText(getStringForIPhone_DBFirst("tST_20141125_004"), sender);
}

void OrrimundLayer::showHelpForEquipCollection(Node* sender) {
    const int collection = tagOf(sender);
    const Row row = baseTable().getBaseEquipCollection(collection);
    const auto description = baseTable().getEquipCollectionText(collection, TextCol::Description);
    if (row && !description.empty())
        showHelpWithTooltipText(titled(baseTable().getEquipCollectionText(collection, TextCol::Name),
                                       formatText(description, row.getInt(EquipCollectionCol::BoostPercent))),
                                sender);
}

void OrrimundLayer::showHelpForEquipAnimation(Node* sender) {
    // The tags of the buttons over the three animations that have a tip.
    constexpr int kFirstEquipAnimationTag = 32;
    constexpr int kLastEquipAnimationTag = 34;
    if (g_bNewTutorial || !sender || !sender->parent())
        return;
    const int tag = sender->tag();
    const bool known = tag >= kFirstEquipAnimationTag && tag <= kLastEquipAnimationTag;
    const auto text =
        known ? getStringForIPhone_DBFirst(formatText("tST_20150710_%03d", tag - kFirstEquipAnimationTag + 1)) : "";
    showHelpWithTooltipTextWithMenuPosition(pointOnItem(*sender, kAnchorBottom, -8), kAnchorTop, text, sender);
}
