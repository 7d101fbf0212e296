// What the help builders share: the shape of their texts, and where the tapped item lies.
#pragma once

#include "core/Format.h"
#include "core/Texts.h"
#include "engine/Node.h"

#include <optional>

inline std::string titled(std::string_view title, std::string_view body) {
    return formatText("%s\n\n%s", title, body);
}

inline std::string titledByKeys(std::string_view titleKey, std::string_view bodyKey) {
    return titled(getStringForIPhone_DBFirst(titleKey), getStringForIPhone_DBFirst(bodyKey));
}

// A point on the item's edge, raised or lowered, in world coordinates. The item must have a parent.
inline Point pointOnItem(const Node& item, Point anchor, float rise) {
    const Size size = item.contentSize();
    return item.parent()->toWorld(item.position() - size.at(item.anchor()) + size.at(anchor) + Point{0, rise});
}

// The gap between a tip and the item it explains.
inline constexpr float kTipGap = 4;

// A point this far above the item's lower left corner, in world coordinates; none for what is no menu item on show.
std::optional<Point> aboveCornerOf(Node* item, float rise);
