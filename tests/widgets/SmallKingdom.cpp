/*
 * Builds a small player state in g_Country and reads back what widgets show of it. foundKingdom
 * has to come before addLand, because cities are added to the current country. The reading
 * functions walk all descendants of a node and share textOf, which decides what counts as visible
 * text.
 */
#include "tests/widgets/SmallKingdom.h"

#include "core/GameTime.h"
#include "engine/Engine.h"
#include "model/city/OM_CityHeader.h"
#include "model/city/OM_ResourceOfCity.h"
#include "model/items/OM_Item.h"
#include "tests/support/Tables.h"

#include <gtest/gtest.h>

namespace {

// Nothing is returned both for a hidden node and for one that isn't a text, whereas a visible but
// empty label gives an empty string.
std::optional<std::string> textOf(const Node* node) {
    if (!node->isVisibleInTree())
        return std::nullopt;
    if (const auto* label = dynamic_cast<const TextLabel*>(node))
        return label->text();
    if (const auto* number = dynamic_cast<const AtlasLabel*>(node))
        return number->text();
    return std::nullopt;
}

OM_City& addCity(CityType type) {
    OM_City& city = ensure(g_Country->cities).addNew();
    // The ID follows from the type, so two cities of the same type would share one.
    city.id = 100 + static_cast<int>(type);
    city.cityType = type;
    return city;
}

} // namespace

OM_City& foundKingdom() {
    // This replaces any earlier country, and references to its cities are invalid from here on.
    g_Country = std::make_unique<OM_Country>();
    g_Country->jewels = 250;
    g_Country->premiumPoints = 60;
    const SFSArray items = toRows({{ItemId::MedalOfValor, 3}});
    ensure(g_Country->items).setData(Rows(&items), g_Country.get());

    OM_City& home = addCity(CityType::Home);
    const SFSArray resources = toRows({{Resource::Gold, 1000}});
    ensure(home.resources).setData(Rows(&resources));
    g_Country->selectedCity = &home;
    return home;
}

OM_City& addLand(CityType type, int secondsToRegen) {
    OM_City& land = addCity(type);
    // The span starts at the current server time, so 60 seconds means that a minute remains when
    // the land is made.
    land.land.regenTime = OM_RemainTimeInfo(serverNow(), serverNow() + secondsToRegen);
    return land;
}

std::vector<std::string> textsIn(const Node* root) {
    std::vector<std::string> texts;
    for (const Node* node : root->descendants())
        if (const auto text = textOf(node))
            texts.push_back(*text);
    return texts;
}

std::vector<std::string> picturesIn(const Node* root) {
    std::vector<std::string> names;
    for (const Node* node : root->descendants()) {
        const auto* sprite = dynamic_cast<const Sprite*>(node);
        // A node that textOf can read is left out here, so that a number drawn as a sprite isn't
        // listed as a picture as well.
        if (sprite && sprite->isVisibleInTree() && !textOf(node))
            names.emplace_back(sprite->pictureName());
    }
    return names;
}

Node* nodeSaying(const Node* root, std::string_view text) {
    // The first match wins. A hidden node has no text at all, so it doesn't match even when an
    // empty text is sought.
    for (Node* node : root->descendants())
        if (textOf(node) == text)
            return node;
    ADD_FAILURE() << "nothing says " << text;
    // The failure is already recorded. A fresh node lets the caller go on without a null check.
    return make<Node>();
}
