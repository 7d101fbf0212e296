// The resources of a report: what the scouts counted in the city's stores, or what a city battle's winner carried
// off and its loser lost, with the bonuses, the war-medal class and the items and reputation that the winner earned.
#pragma once

#include "engine/Node.h"

#include <array>
#include <optional>
#include <string>

class OM_Report;

class UI_Report_Resource : public Node {
public:
    static constexpr std::array kDisplayOrder{0, 4, 2, 3, 1, 5, 6, 7};
    using Amounts = std::array<int, 8>; // by resource type; -1 is not known

    static UI_Report_Resource* allocUI_Report_Resource(unsigned width, OM_Report* report, bool battle, bool isAttacker,
                                                       bool isWin);
    static std::string getTitle(bool battle, bool isAttacker, bool isWin);
    // The red stamp that says the scouts were kept from counting.
    static void addScoutingBlockedInfo(bool blocked, Node* parent, Point centre);

    // The rows' background; the title label goes to titleOut when asked for.
    Node* addLootingResourceUnit(Node* parent, const std::optional<std::string>& title, Node** titleOut, float y,
                                 float height, Color3B colour, bool showAll, const Amounts& amounts);

    // What the help of the earned items and of the war-medal class shows; null where there is nothing to tell.
    Node* makeDescForPvpEarnedItemInfo() const;
    Node* makeDescForPvpWarMedalClass() const;

    void onExit() override;

private:
    void initUI_Report_Resource(unsigned width, OM_Report* report, bool battle, bool isAttacker, bool isWin);
    Node* addEarnedColumn(const OM_Report& report);

    Weak<OM_Report> report_;
};
