// What the design tables make of a piece of equipment, and the rows that carry pieces to a client.
#pragma once

#include "realm/rules/CityRules.h"
#include "realm/rules/Draws.h"
#include "wire/SFSArray.h"

#include <string_view>
#include <vector>

namespace realm {

struct Call;

constexpr int kEquipmentCategories = 5;

int categoryOf(const Tables& tables, int type);
// The highest step of intensification the design tables have for the category.
int topStep(const Tables& tables, int category);

// What a piece's intensification step adds to one of its stats: the category's row for the step, or for the
// highest step the tables have once the piece is past it.
int stepBonus(const Tables& tables, int type, int step, std::string_view column);

// The stats that a row of pieces carries: the type's, to which the client adds the step's, or the market's, which
// already hold the step's and which the client takes as they come.
enum class PieceStats { OfType, WithStep };

// The row of every answer that lists pieces: id, type, wearer, grade, five stats, step, identified, blessings and
// failures.
SFSArray pieceRow(const Tables& tables, const Piece& piece, PieceStats stats = PieceStats::OfType);
SFSArray bonusRows(const Piece& piece);
SFSArray equipmentRows(const Tables& tables, const City& city);
SFSArray equipmentBonusRows(const City& city);
// The pieces that the hero wears, and their bonus lines: what a battle's query brings of the hero's equipment.
SFSArray wornRows(const Tables& tables, const City& city, Id heroId);
SFSArray wornBonusRows(const City& city, Id heroId);

// The kingdom's rented set: when it was lent and until when, and the hero who wears it; empty when none was lent.
SFSArray rentalRow(const Kingdom& kingdom);

// Pieces that no hero wears take room in the inventory.
int inventoryCount(const City& city);
Piece* findPiece(City& city, Id id);
// The pieces the hero wears, in the city's order; as they would be without one piece and with another put on.
std::vector<const Piece*> piecesOf(const City& city, Id heroId, const Piece* without = nullptr,
                                   const Piece* with = nullptr);
// The hero's command if he wore these pieces: his own, his skill, and their bonus lines, the per cents capped by
// setting 121.
std::int64_t commandWith(const Tables& tables, const Hero& hero, const std::vector<const Piece*>& pieces);
// The command that the soldiers of the hero's lines take.
std::int64_t leadershipOf(const Tables& tables, const Hero& hero);

// Gold for a piece: the type's price, scaled by the grade once the grade is known and to a tenth before.
int salePrice(const Tables& tables, const Piece& piece);

// A number below the bound, the piece's next draw, with the realm's key so that no player foresees a try on his
// piece; one key and one piece draw the same sequence.
int draw(const DrawKey& key, Piece& piece, int bound);
// Reveals the grade and draws the bonus lines that go with it.
void identify(const Tables& tables, const DrawKey& key, Piece& piece);
// The same for a piece that the seeded market offers identified, which it shows as it is: from the world's seed
// alone, so that one seed grows the same market.
void identifySeeded(const Tables& tables, Piece& piece);

// What a new city starts with: a few pieces in its inventory, none of them worn.
std::vector<Piece> starterEquipment(const Call& call);

} // namespace realm
