#include "screens/map/ExTMXTiledMap.h"

#include "core/Assert.h"

ExTMXTiledMap* ExTMXTiledMap::tiledMapWithTMXFile(std::string_view file, double scale) {
    return makeInit(&ExTMXTiledMap::initWithTMXFile, file, scale);
}

bool ExTMXTiledMap::initWithTMXFile(std::string_view file, double scale) {
    const auto description = MapDescription::fromFile(file);
    if (!description) {
        reportAssert();
        return false;
    }
    // Without a tileset the map draws nothing, but its coordinates still serve.
    expect(!description->tilesets.empty());
    return expect(initWithDescription(*description, static_cast<float>(scale)));
}
