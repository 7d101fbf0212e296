// What a sprite sheet's JSON description says: the file of its picture, and its frames in the order of the file.
#pragma once

#include "engine/render/Texture.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SheetDescription {
    std::string textureFile;
    std::vector<SpriteFrame> frames; // without their texture
};

// None unless the text is JSON whose object names its picture ("metadata": {"textureFileName": "..."}) and gives every
// frame a whole rectangle ("frames": {"name": {"x": 0, "y": 0, "w": 1, "h": 1}}). A key that comes twice counts the
// first time; numbers are cut to whole ones, and held within an int; what follows the object is not read. Every sheet
// is read at launch, so the text is read once from end to end, and keeps no tree.
std::optional<SheetDescription> readSheetDescription(std::string_view json);
