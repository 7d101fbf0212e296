/*
 * Loads and frees the sprite sheets in groups, one group for each part of the interface, and
 * copies sprites. Every load and free turns a root and a sheet name into one path, which is the
 * key in the frame cache. Loading replaces the sheet under that path, and freeing drops its
 * texture as well. Loads are not counted, so a single free undoes any number of loads, also for a
 * group that two screens share.
 */
#include "widgets/UI_Common.h"

#include "core/Globals.h"
#include "engine/render/PictureCaches.h"
#include "engine/system/Resources.h"

#include <span>

namespace {

constexpr std::string_view kTextureRoot = "Textures";

// The root is part of a sheet's identity. Most sheets leave it at the default, and one that lives
// elsewhere names its own folder.
struct Sheet {
    std::string_view name;
    std::string_view root = kTextureRoot;
};

constexpr Sheet kBasicSheets[] = {
    {"basicUI-new_0.json"},
    {"basicUI-new_1.json"},
    {"basicUI-new_2.json"},
    {"basicUI-new_3.json"},
    {"basicUI-new_4.json"},
    {"basicUI-new_5.json"},
    {"basicUI-new_6.json"},
    {"newUI-buildingAni_0.json", "Only_ZAR_Texture"},
    {"newUI-buildingSel.json"},
    {"reportUIForDungeon.json"},
    {"fullForDungeonBattleIntro-new.json"},
};
constexpr Sheet kMainSheets[] = {{"mainUI-new.json"},    {"mainMenu_0.json"},      {"mainMenu_1.json"},
                                 {"mainMenu_2.json"},    {"fullForHero-new.json"}, {"soldierIcon_0.json"},
                                 {"soldierIcon_1.json"}, {"reportUI.json"}};
constexpr Sheet kEquipmentIconSheets[] = {{"EquipmentIcon_0.json"}};
constexpr Sheet kBuildingIconSheets[] = {{"buildingIcon_Type-new-0.json"}, {"buildingIcon_Common-new.json"}};
constexpr Sheet kLandIconSheets[] = {{"buildingIcon_Deco-new.json"}, {"buildingIcon_IncLand-new.json"}};
constexpr Sheet kCountryTypeSheets[] = {{"countryTypeUI_0.json"}, {"countryTypeUI_1.json"}};
constexpr Sheet kNewLandSheets[] = {{"newUI-newLand_0.json"}, {"newUI-newLand_1.json"}};

void loadSheets(std::span<const Sheet> sheets) {
    for (const Sheet& sheet : sheets)
        UI_Common::loadPlistWithTextureRootPath(sheet.root, sheet.name);
}

void freeSheets(std::span<const Sheet> sheets) {
    for (const Sheet& sheet : sheets)
        UI_Common::freePlistWithTextureRootPath(sheet.root, sheet.name);
}

} // namespace

std::string UI_Common::getFullpathTexturePlistName(std::string_view name) {
    return getFullpathTexturePlistNameWithTextureRootPath(kTextureRoot, name);
}

std::string UI_Common::getFullpathTexturePlistNameWithTextureRootPath(std::string_view root, std::string_view name) {
    std::string file(name);
    // The mark goes in front of the last ".json": "mainMenu_0.json" under "Textures" becomes
    // "Textures/mainMenu_0-hd.json". A name without that ending is joined to the root as it is.
    if (const auto extension = file.rfind(".json"); extension != std::string::npos)
        file.insert(extension, "-hd");
    return std::string(root) + "/" + file;
}

// Empty both when the resource can't be read and when its text gives no description.
std::optional<SheetDescription> UI_Common::getJsonToDictionary(std::string_view path) {
    const auto json = readResource(path);
    return json ? readSheetDescription(*json) : std::nullopt;
}

void UI_Common::loadPlist(std::string_view name) {
    loadPlistWithTextureRootPath(kTextureRoot, name);
}

void UI_Common::freePlist(std::string_view name) {
    freePlistWithTextureRootPath(kTextureRoot, name);
}

// A sheet that is loaded already is replaced, which makes its frames the ones that win among equal names.
void UI_Common::loadPlistWithTextureRootPath(std::string_view root, std::string_view name) {
    const std::string path = getFullpathTexturePlistNameWithTextureRootPath(root, name);
    frameCache().removeSheet(path); // its texture stays cached and is not decoded again
    frameCache().addSheet(path);
}

// Root and name must be those used for loading, since another root makes another path and leaves
// the loaded sheet in place.
void UI_Common::freePlistWithTextureRootPath(std::string_view root, std::string_view name) {
    freeTextureCache(getFullpathTexturePlistNameWithTextureRootPath(root, name));
}

void UI_Common::freeTextureCache(const std::string& path) {
    // The texture is found through its sheet, so it must be looked up and dropped before the sheet
    // goes. A path that isn't loaded has no texture and skips this step.
    if (const Texture* texture = frameCache().sheetTexture(path))
        textureCache().remove(texture);
    frameCache().removeSheet(path);
}

void UI_Common::loadBasicUI() {
    loadSheets(kBasicSheets);
}

void UI_Common::freeBasicUI() {
    freeSheets(kBasicSheets);
}

// The order counts where sheets share a frame name, because the one loaded later wins. The land
// icons therefore come last.
void UI_Common::loadMainUI() {
    loadSheets(kMainSheets);
    loadEquipmentIconPlist();
    loadBuildingIconPlist();
    loadSheets(kLandIconSheets);
}

void UI_Common::freeMainUI() {
    freeSheets(kMainSheets);
    freeEquipmentIconPlist();
    freeBuildingIconPlist();
    freeSheets(kLandIconSheets);
}

// Screens can load this group on its own, yet it is part of the main interface too: freeMainUI
// takes it away from whoever else still uses it.
void UI_Common::loadBuildingIconPlist() {
    loadSheets(kBuildingIconSheets);
}

void UI_Common::freeBuildingIconPlist() {
    freeSheets(kBuildingIconSheets);
}

void UI_Common::loadEquipmentIconPlist() {
    loadSheets(kEquipmentIconSheets);
}

void UI_Common::freeEquipmentIconPlist() {
    freeSheets(kEquipmentIconSheets);
}

void UI_Common::loadCountryTypeUI() {
    loadSheets(kCountryTypeSheets);
}

void UI_Common::freeCountryTypeUI() {
    freeSheets(kCountryTypeSheets);
}

void UI_Common::loadNewLandUI() {
    // The exchange raises the flag and returns its former value in one step, so a second load does
    // nothing until freeNewLandUI has lowered it. Code that bypasses these two functions would
    // leave the flag out of step with the cache.
    if (!std::exchange(g_bNewLandUILoaded, true))
        loadSheets(kNewLandSheets);
}

void UI_Common::freeNewLandUI() {
    if (std::exchange(g_bNewLandUILoaded, false))
        freeSheets(kNewLandSheets);
}

// Copies the frame, placement, scale, flips and size, and then the children by recursion. Colour
// and tag are not carried over. A null original gives null.
Sprite* UI_Common::copySprite(const Sprite* original) {
    if (!original)
        return nullptr;
    auto* copy = make<Sprite>();
    copy->showFrame(original->spriteFrame());
    copy->setAnchor(original->anchor());
    copy->setPosition(original->position());
    copy->setScaleX(original->scaleX());
    copy->setScaleY(original->scaleY());
    copy->setFlippedX(original->isFlippedX());
    copy->setFlippedY(original->isFlippedY());
    // Comes after the frame is shown, so the original's size stands whatever size the frame
    // brought with it.
    copy->setContentSize(original->contentSize());
    for (const Node* child : original->children())
        copy->addChild(copySprite(dynamic_cast<const Sprite*>(child)));
    return copy;
}
