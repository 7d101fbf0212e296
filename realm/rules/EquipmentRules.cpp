/*
 * Works out a piece's stats, price and command from the design tables, and builds the rows that
 * carry pieces to a client. Identifying goes through one routine, identifyWith, which takes the
 * source of its draws as a parameter: the realm's key for players' pieces, the seed alone for the
 * market. Both sources count on piece.draws, so a piece's state decides what it draws next. For
 * command, piecesOf chooses the pieces, actual or supposed, and commandWith sums their bonus
 * lines.
 */
#include "realm/rules/EquipmentRules.h"

#include "realm/Call.h"
#include "realm/rules/HeroRules.h"
#include "realm/rules/Rows.h"

#include <algorithm>

namespace realm {

namespace {

constexpr std::string_view kStats[] = {"atk", "def", "mag", "pol", "spd"};
constexpr int kUnidentifiedPricePercent = 10;

// The chance of each grade when a piece is identified, in per cent, from grade 0 up.
constexpr int kGradeOdds[] = {50, 30, 15, 5};

// Each step can be undone (an addition, a shift folded in, a product with an odd number), so two
// different inputs never give the same result.
std::uint64_t mix(std::uint64_t value) {
    value += 0x9e3779b97f4a7c15;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9;
    value = (value ^ (value >> 27)) * 0x94d049bb133111eb;
    return value ^ (value >> 31);
}

// The seeded market's draws, which anyone who knows the world's seed may foretell: they decide only what it shows.
int seededDraw(Piece& piece, int bound) {
    // A draw with one possible result leaves piece.draws as it is, here and in draw below, so the
    // two count alike.
    if (bound <= 1)
        return 0;
    // The counter moves on with each draw, which is what makes the next one differ; the unsigned
    // product may wrap around without harm.
    const std::uint64_t value = mix(static_cast<std::uint64_t>(piece.id) * 0x100000001b3 + piece.draws++);
    return static_cast<int>(value % static_cast<std::uint64_t>(bound));
}

int drawGrade(Piece& piece, const auto& draw) {
    // A roll of 85 leaves 35 after grade 0 and 5 after grade 1, and 5 is below 15, so the grade is
    // 2.
    int roll = draw(piece, 100);
    int grade = 0;
    for (const int odds : kGradeOdds) {
        if (roll < odds)
            return grade;
        roll -= odds;
        ++grade;
    }
    // The odds add up to 100, so a roll below 100 returns inside the loop; if they added up to
    // less, the remainder would fall to the highest grade.
    return grade - 1;
}

// The grade is drawn first because it sets both the number of bonus lines and the table rows they
// come from: grade 0 gets none, grade 3 gets three. Old lines are cleared, so identifying again
// replaces them. The order of the draws is part of the result: moving one changes what the same
// key or seed gives.
void identifyWith(const Tables& tables, Piece& piece, const auto& draw) {
    piece.identified = true;
    piece.grade = drawGrade(piece, draw);
    piece.bonuses.clear();
    const std::vector<content::Record> kinds = tables["B_EquipmentBonusValue"].records({{"grade", piece.grade}});
    for (int line = 0; line < piece.grade && !kinds.empty(); ++line) {
        // Kinds are drawn with replacement, so two lines of one piece may be of the same type.
        const content::Record& kind = kinds[draw(piece, static_cast<int>(kinds.size()))];
        // Both ends are included: low 3 and high 7 draw below 5 and give 3 to 7. Where high is not
        // above low, the value is low and no draw is spent.
        const int value = kind["low"] + draw(piece, kind["high"] - kind["low"] + 1);
        piece.bonuses.push_back({.line = line, .type = kind["type"], .value = value});
    }
}

// A command bonus line of a piece: the types that the game counts towards command.
int commandBonusOf(const Tables& tables, const Piece& piece, int percentMode, bool percent) {
    int sum = 0;
    for (const EquipmentBonus& bonus : piece.bonuses) {
        const content::Record type = tables["B_EquipmentBonusType"].find(bonus.type);
        // With percent false this takes the lines of every mode but percentMode, so a command line
        // falls into exactly one of the two sums that commandWith makes.
        if (type && type["stat"] == 0 && (type["mode"] == percentMode) == percent)
            sum += bonus.value;
    }
    return sum;
}

} // namespace

int categoryOf(const Tables& tables, int type) {
    const content::Record row = tables["B_EquipmentType"].find(type);
    // An unknown type gives -1, which stepBonus checks for before it looks up a row.
    return row ? row["category"] : -1;
}

int topStep(const Tables& tables, int category) {
    int top = 0;
    for (const content::Record& row : tables["B_EquipmentIntensification"].records({{"category", category}}))
        top = std::max(top, row["step"]);
    return top;
}

int stepBonus(const Tables& tables, int type, int step, std::string_view column) {
    const int category = categoryOf(tables, type);
    if (step <= 0 || category < 0 || category >= kEquipmentCategories)
        return 0;
    // A piece at step 12 in a category whose rows end at 10 gets the bonus of step 10.
    const int reached = std::min(step, topStep(tables, category));
    return std::max(0, tables["B_EquipmentIntensification"].find({{"category", category}, {"step", reached}})[column]);
}

SFSArray pieceRow(const Tables& tables, const Piece& piece, PieceStats stats) {
    const content::Record type = tables["B_EquipmentType"].find(piece.type);
    SFSArray row{Long(piece.id), Short(piece.type), Long(piece.wearer), Byte(piece.grade)};
    for (const std::string_view stat : kStats) {
        // The step's bonus is added only for WithStep; the step itself is sent in both cases, so
        // the receiver has to know which kind of row it reads.
        const int stepped = stats == PieceStats::WithStep ? stepBonus(tables, piece.type, piece.step, stat) : 0;
        row.add(Int(type[stat] + stepped));
    }
    row.add(Int(piece.step));
    row.add(Byte(piece.identified));
    row.add(Int(piece.blessing));
    row.add(Int(piece.failCount));
    return row;
}

SFSArray bonusRows(const Piece& piece) {
    SFSArray rows;
    for (const EquipmentBonus& bonus : piece.bonuses)
        rows.add(SFSArray{Long(piece.id), Int(bonus.line), Byte(bonus.type), Int(bonus.value)});
    return rows;
}

SFSArray equipmentRows(const Tables& tables, const City& city) {
    return rowsOf(city.equipment, [&](const Piece& piece) { return pieceRow(tables, piece); });
}

SFSArray equipmentBonusRows(const City& city) {
    return joinedRowsOf(city.equipment, bonusRows);
}

SFSArray wornRows(const Tables& tables, const City& city, Id heroId) {
    return rowsOf(piecesOf(city, heroId), [&](const Piece* piece) { return pieceRow(tables, *piece); });
}

SFSArray wornBonusRows(const City& city, Id heroId) {
    return joinedRowsOf(piecesOf(city, heroId), [](const Piece* piece) { return bonusRows(*piece); });
}

SFSArray rentalRow(const Kingdom& kingdom) {
    constexpr int kRentalId = 1;
    const Rental& rental = kingdom.rental;
    if (!rental.exists())
        return {};
    // The rental names its hero only by id, so he is looked for in each city of the kingdom. If he
    // is in none of them, the row still goes out, with null for his id and name and 0 for his
    // level.
    const Hero* hero = nullptr;
    for (const City& city : kingdom.cities)
        if (const Hero* found = findBy(city.heroes, &Hero::id, rental.heroId))
            hero = found;
    return {Int(kRentalId),
            timeText(rental.start),
            timeText(rental.end),
            Int(0),
            hero ? Long(hero->id) : Null(),
            hero ? Utf(hero->name) : Null(),
            Long(rental.cityId),
            Byte(hero ? hero->level : 0)};
}

int inventoryCount(const City& city) {
    return static_cast<int>(std::ranges::count_if(city.equipment, [](const Piece& piece) { return !piece.isWorn(); }));
}

Piece* findPiece(City& city, Id id) {
    return findBy(city.equipment, &Piece::id, id);
}

// The pointers lead into city.equipment and must not be used after that list changes. A piece is
// left out by its address, not its id, so without must point into the same city and not to a copy.
// The piece given as with is added whoever wears it; one that the hero wears already would be
// listed twice unless it is also given as without.
std::vector<const Piece*> piecesOf(const City& city, Id heroId, const Piece* without, const Piece* with) {
    std::vector<const Piece*> pieces;
    for (const Piece& piece : city.equipment)
        if (piece.wearer == heroId && &piece != without)
            pieces.push_back(&piece);
    if (with)
        pieces.push_back(with);
    return pieces;
}

std::int64_t commandWith(const Tables& tables, const Hero& hero, const std::vector<const Piece*>& pieces) {
    constexpr int kPercentMode = 1;
    constexpr int kCommandCapSetting = 121;
    constexpr int kCommandSkill = 43;
    // A hero without stats counts as 0 here instead of being read past the end.
    const std::int64_t own = (hero.stats.empty() ? 0 : hero.stats[0]) + std::int64_t{skillSum(hero, kCommandSkill)};
    std::int64_t flat = 0;
    std::int64_t percent = 0;
    for (const Piece* piece : pieces) {
        flat += commandBonusOf(tables, *piece, kPercentMode, false);
        percent += commandBonusOf(tables, *piece, kPercentMode, true);
    }
    // A setting of 0 or less means no cap, not a cap of nothing.
    if (const int cap = tables.setting(kCommandCapSetting); cap > 0)
        percent = std::min<std::int64_t>(percent, cap);
    // Flat bonuses are added before the per cents apply: 100 own, 20 flat and 15 per cent make 120
    // * 115 / 100 = 138, the fraction dropped.
    return (own + flat) * (100 + percent) / 100;
}

std::int64_t leadershipOf(const Tables& tables, const Hero& hero) {
    constexpr int kLines = 5;
    std::int64_t used = 0;
    // Lines numbered 5 and up and empty lines take no command. A soldier costs at least 1, even
    // where the table gives less: 10 soldiers at 3 take 30.
    for (const TroopLine& line : hero.troops)
        if (line.line < kLines && line.count > 0)
            used += std::int64_t{line.count} * std::max(1, tables["B_SoldierType"].find(line.soldierType)["lds"]);
    return used;
}

int salePrice(const Tables& tables, const Piece& piece) {
    // The price is held in 64 bits so that the product with the per cent cannot overflow before
    // the division: 255 at 10 per cent is 2550 / 100, so 25.
    const std::int64_t price = tables["B_EquipmentType"].find(piece.type)["price"];
    const int percent =
        piece.identified ? tables["B_EquipmentGrade"].find(piece.grade)["pricePercent"] : kUnidentifiedPricePercent;
    return static_cast<int>(price * percent / 100);
}

// The piece's id and its draw counter pick the number, so setting the counter back would repeat
// earlier draws.
int draw(const DrawKey& key, Piece& piece, int bound) {
    if (bound <= 1)
        return 0;
    const std::uint64_t value = key.draw(DrawKind::Piece, piece.id, piece.draws++);
    return static_cast<int>(value % static_cast<std::uint64_t>(bound));
}

void identify(const Tables& tables, const DrawKey& key, Piece& piece) {
    identifyWith(tables, piece, [&key](Piece& drawn, int bound) { return draw(key, drawn, bound); });
}

void identifySeeded(const Tables& tables, Piece& piece) {
    identifyWith(tables, piece, seededDraw);
}

std::vector<Piece> starterEquipment(const Call& call) {
    // The entries of a braced list are evaluated in order, so the ids are asked for in the order
    // in which the pieces stand.
    World& world = call.realm.world;
    enum Type { kShortSword = 100, kLeatherArmour = 200, kCuirass = 201, kRobe = 300, kCirclet = 400, kBoots = 500 };
    // Nothing is worn yet: the first box of the inventory is the sword, which a hero of any level may put on, and the
    // cuirass beside it waits for a hero of the tenth level.
    return {
        {.id = world.newId(),
         .type = kShortSword,
         .grade = 1,
         .step = 2,
         .bonuses = {{.line = 0, .type = 0, .value = 6}}},
        {.id = world.newId(), .type = kCuirass, .step = 2},
        {.id = world.newId(), .type = kLeatherArmour, .step = 8},
        {.id = world.newId(), .type = kRobe, .identified = false},
        {.id = world.newId(), .type = kCirclet, .step = 8},
        {.id = world.newId(), .type = kBoots, .grade = 1, .step = 9},
    };
}

} // namespace realm
