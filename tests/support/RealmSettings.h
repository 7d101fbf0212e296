// Changes some of a realm's settings and keeps the others, for a test that plays on other rules than the shipped.
#pragma once

#include "realm/Realm.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>

inline void changeSettings(realm::Realm& realm, std::initializer_list<std::pair<int, int>> changed) {
    std::string settings = "id:int\tvalue:int\n";
    for (const content::Record& row : realm.tables["B_Setting"].records())
        if (std::ranges::find(changed, row["id"], &std::pair<int, int>::first) == changed.end())
            settings += std::to_string(row["id"]) + "\t" + std::to_string(row["value"]) + "\n";
    for (const auto& [id, value] : changed)
        settings += std::to_string(id) + "\t" + std::to_string(value) + "\n";
    realm.tables.put(content::Table::parse("B_Setting", settings));
}
