/*
 * Builds picture file names from type numbers, levels and table rows; it does not check that such
 * a picture exists. A building name joins a picture set, a building number, a picture level and an
 * optional word, and getBuildingCountryType() yields the set that getBuildingResourceName() can
 * take as its countryType. Item and soldier names come from a row looked up through g_BaseTable at
 * each call, with fixed picture numbers to fall back on. No state is kept between calls.
 */
#include "tables/PictureNames.h"

#include "core/Format.h"
#include "model/OM_Country.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/ItemColumns.h"
#include "tables/columns/SoldierColumns.h"

#include <algorithm>

namespace {

using enum BuildingType;

constexpr int kCommonPictureSet = 4;
constexpr int kPictureLevelCount = 4;
constexpr int kCastlePictureCount = 10;

// The four middle nests come in two further grades, numbered 100 and 200 above them.
constexpr int kNestGradeStep = 100;
constexpr int kFirstDragonVariant = 117;
constexpr int kLastDragonVariant = 120;

constexpr int kDefaultSoldierPicture = 9999;
constexpr int kUnknownSoldierPicture = -2;

// Both ends are included. The answer rests on the numeric order of BuildingType, so moving an
// enumerator changes which buildings the ranges below take in.
bool isBetween(int type, IdOf<BuildingType> first, IdOf<BuildingType> last) {
    return type >= first && type <= last;
}

// 1 or 2 for a nest of a higher grade, else 0.
int nestGrade(int type) {
    const int grade = type / kNestGradeStep;
    // With n as one of the four nests, 100 + n gives 1 and 200 + n gives 2. A plain n divides to
    // 0, and 300 + n fails the upper bound, so both give 0.
    return grade <= 2 && isBetween(type % kNestGradeStep, WingedAnimalNest, InsectsNest) ? grade : 0;
}

bool isDragonVariant(int type) {
    return isBetween(type, kFirstDragonVariant, kLastDragonVariant);
}

// The dragon variants 117 to 120 have no case of their own and borrow the name of DragonNest. The
// switch knows the four middle nests by their base numbers only, so the caller takes the grade off
// first.
std::string_view pictureNameOf(IdOf<BuildingType> type) {
    switch (isDragonVariant(type) ? DragonNest : type.named()) {
    case Castle: return "castle";
    case IronWorks: return "iron works";
    case LumberMill: return "lumber mill";
    case StoneCutter: return "stone cutter";
    case Village1: return "village type1";
    case Village2: return "village type2";
    case Village3: return "village type3";
    case HallOfHeroes: return "hall of heroes";
    case Barrack: return "barrack";
    case Warehouse: return "warehouse";
    case TowerOfDoom: return "tower of doom";
    case TowerOfLight: return "tower of light";
    case Blacksmith: return "blacksmith";
    case Market: return "market";
    case Hospital: return "hospital";
    case Academy: return "academy";
    case Arena: return "arena";
    case AllianceOffice: return "alliance office";
    case AllianceStatue: return "alliance statue";
    case MonsterTower: return "monster tower";
    case SlimeSwamp: return "slime swamp";
    case WingedAnimalNest: return "winged animal nest";
    case Cemetery: return "cemetery";
    case TowerOfSpirit: return "tower of spirit";
    case InsectsNest: return "insects nest";
    case DragonNest: return "dragon nest";
    case MonsterVillage: return "monster village";
    case GroundLv2: return "ground lv2";
    case GroundLv3: return "ground lv3";
    case GroundLv4: return "ground lv4";
    case GroundLv5: return "ground lv5";
    case Farm: return "farm";
    default: return "";
    }
}

// An empty row stands for both a missing table and the type None; the helpers below test for it
// before they read a column.
Row soldierRow(IdOf<SoldierType> type) {
    return g_BaseTable && !type.is(SoldierType::None) ? g_BaseTable->getSoldierTypeInfo(type) : Row();
}

// A negative number in the picture column counts as no picture, just like a missing row.
bool hasPicture(Row soldier) {
    return soldier && soldier.getInt(SoldierCol::Picture) >= 0;
}

int pictureOf(Row soldier) {
    return hasPicture(soldier) ? soldier.getInt(SoldierCol::Picture) : kDefaultSoldierPicture;
}

} // namespace

// Types outside Castle to AllianceStatue are common without being listed, so a type numbered
// beyond that range falls back to the common set by default.
bool isBuildingCommonImage(IdOf<BuildingType> type) {
    constexpr int kUnnamedCommonType = 7;
    return !isBetween(type, Castle, AllianceStatue) || isBetween(type, IronWorks, StoneCutter) ||
           type == kUnnamedCommonType || type.is(TowerOfDoom) || type.is(TowerOfLight) || type.is(AllianceOffice);
}

// Without a country the common set 4 is used, so a null pointer is allowed here.
int getBuildingCountryType(IdOf<BuildingType> type, const OM_Country* country) {
    return !country || isBuildingCommonImage(type) ? kCommonPictureSet : country->countryType;
}

// The first matching rule wins. The last range has no lower bound, so types that need their own
// steps must be tested before it.
int getBuildingResourceLevel(IdOf<BuildingType> type, int level) {
    if (type.is(Castle))
        return std::clamp(level, 1, kCastlePictureCount);
    // Level 1 gives picture 1, levels 2 and 3 give 2, and level 4 or more gives 3.
    if (type.is(AllianceOffice))
        return std::clamp(level / 2 + 1, 1, 3);
    if (isBetween(type, SlimeSwamp, DragonNest) || type.is(ResearchCenter) || isDragonVariant(type))
        return std::clamp(level, 1, kPictureLevelCount);
    // Each grade owns two pictures: grade 1 uses 1 up to level 2 and then 2, grade 2 uses 3 and
    // then 4.
    if (const int grade = nestGrade(type); grade > 0)
        return level <= 2 ? 2 * grade - 1 : 2 * grade;
    // Three levels share a picture: 1 to 3 give 1, 4 to 6 give 2, 7 to 9 give 3, and 10 or more
    // stay at 4.
    if (type.is(Farm) || (type.named() <= MonsterVillage && !type.is(AllianceStatue)))
        return std::clamp((level - 1) / 3 + 1, 1, kPictureLevelCount);
    return 1;
}

std::string getBuildingResourceName(IdOf<BuildingType> type, int level, int countryType, BuildingPicture picture) {
    const int set = countryType == OM_Country::kNotChosen ? 0 : countryType;
    // Nests of a higher grade share the number of the base nest, so 200 + n is written as n. Their
    // grade survives only in the picture level, which is why the level below is computed from the
    // full type.
    const int number = type - nestGrade(type) * kNestGradeStep;
    const std::string_view name = pictureNameOf(number);
    // The underscore belongs to the suffix, so a type without a name leaves no stray one behind.
    const std::string suffix = name.empty() ? "" : formatText("_%s", name);
    if (picture == BuildingPicture::Icon)
        return formatText("%d_%d_icon%s.png", set, number, suffix);
    // Only the map picture has the folder prefix. Both formats take the same four arguments in the
    // same order, which must hold if either is changed.
    return formatText(picture == BuildingPicture::Selected ? "%d_%d_%d%s_sel.png" : "newBuildings/%d_%d_%d%s.png", set,
                      number, getBuildingResourceLevel(type, level), suffix);
}

std::string getResourceSpriteFrameName(IdOf<Resource> resource) {
    // The position is the resource number, which is also written into the name: 0 gives
    // "0_resource icon_gold.png". Inserting a name in the middle renumbers those after it.
    static constexpr std::array kNames{"gold",  "food",     "iron",    "wood",          "stone",
                                       "steel", "essence",  "crystal", "human soldier", "monster soldier",
                                       "jewel", "warehouse"};
    const int index = resource;
    if (index < 0 || index >= std::ssize(kNames))
        return {};
    return formatText("%d_resource icon_%s.png", index, kNames[index]);
}

std::string getCountryTypeIconResourceName(int countryType) {
    return formatText("%d_country type icon.png", countryType);
}

std::string getItemIconSpriteFrameNameWithItemID(IdOf<ItemId> item) {
    constexpr int kNoPicture = -1;
    const Row row = g_BaseTable && !item.is(ItemId::None) ? g_BaseTable->getBaseItemInfo(item) : Row();
    const int picture = row.getInt(ItemCol::Picture);
    // Only -1 is replaced, giving "item icon_0.png"; other numbers are used as they stand.
    return formatText("item icon_%d.png", picture == kNoPicture ? 0 : picture);
}

std::string getHeroGradeMarkResourceName(int grade) {
    static constexpr std::array kGrades{"Rookie", "Veteran", "Master", "Legend"};
    // A grade outside 0 to 3 shows the Rookie mark rather than giving an empty name.
    return formatText("heroes class_%s.png", kGrades[grade >= 0 && grade < std::ssize(kGrades) ? grade : 0]);
}

std::string getHeroFaceFileName(int picture) {
    return formatText("Heroes/%d_hero face icon.jpg", picture);
}

std::string getHeroPortraitFileName(int picture) {
    return formatText("Heroes/%d_hero portrait.png", picture);
}

std::string getSoldierIconResourceNameWithSoldierType(IdOf<SoldierType> type, int* soldierClass) {
    const bool unknown = type.is(SoldierType::Unknown);
    // Unknown skips the table and gets picture -2, whereas None or a type without a picture gets
    // 9999.
    const Row row = unknown ? Row() : soldierRow(type);
    // The class is reported as 0 whenever the row's own picture is not used.
    if (soldierClass)
        *soldierClass = hasPicture(row) ? row.getInt(SoldierCol::Class) : 0;
    return formatText("%d_soldier face.png", unknown ? kUnknownSoldierPicture : pictureOf(row));
}

std::string getSoldierPortraitFileNameWithSoldierType(IdOf<SoldierType> type, int* soldierClass) {
    const Row row = soldierRow(type);
    if (soldierClass)
        *soldierClass = row.getInt(SoldierCol::Class);
    return formatText("Soldiers/%d_soldier portrait.jpg", pictureOf(row));
}
