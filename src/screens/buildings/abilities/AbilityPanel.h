// The base of the panels that show what a building does at one level: rows of a title and a boxed value.
#pragma once

#include "tables/Catalogues.h"
#include "widgets/layout/RowStack.h"

#include <optional>
#include <string>
#include <string_view>

class OM_Building;
class OM_BuildingOfCity;
class OM_City;
class TextLabel;

class AbilityPanel : public RowStack {
public:
    // A title wraps at the width.
    static TextLabel* addAbilityTitleLabel(Node* parent, std::string_view text, float width, Point anchor,
                                           Point position);

protected:
    enum class Unit { Number, Percent };

    // Rows stand further apart in the help. False without the design tables: the panel then stays empty.
    bool begin(const OM_Building& building, bool helpMode, bool nextLevel, float width, float boxWidth = kBoxWidth);
    // Called after the last row.
    void finish();
    // For the panels that show a building site as what it will become.
    void showSiteAsFirstLevel(const OM_Building& building);

    // The building's ability of this index at the level shown, and its text.
    int ability(int index) const;
    std::optional<std::string> abilityText(int index) const;

    static Node* makeValue(int value, Unit unit = Unit::Number);
    static Node* makePair(int count, int limit);
    // The title on the left, and on the right the value in a box. Returns the box.
    Node* addValueRow(std::string_view title, Node* value, Resource icon = Resource::None);
    void addTextRow(std::string_view text);
    // The free training places of a barracks or a hospital, against those it has opened.
    void addFreeSlotsRow(std::string_view title, const OM_City& city, const OM_BuildingOfCity& factory);
    // A sentence when the ability's text has a place for the value, else a value row. Nothing without a text.
    void addAbilityRow(int index, int value, Unit unit = Unit::Number);

    static constexpr float kBoxWidth = 90;
    static constexpr float kIconColumn = 32;

    BuildingType type_ = BuildingType::None;
    int level_ = 0;
    float boxWidth_ = 0;
    float titleIndent_ = 0; // leaves room for icons

private:
    float spacing_ = 0;
};
