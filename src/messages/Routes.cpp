/*
 * Fills the command table on the first call of Routes::all() by running each family function once,
 * and from then on only reads it, so the pointers that find gives out stay good while the program
 * runs.
 */
#include "messages/Routes.h"

#include "core/Assert.h"

namespace {

// A family left out of this list has no rows, so its requests and answers are logged and go no
// further.
constexpr void (*kFamilies[])(Routes&) = {
    // login/
    addTableRoutes,
    addEntryRoutes,
    addZoneRoutes,

    // country/
    addCountryInfoRoutes,
    addProgressRoutes,
    addQuestRoutes,
    addTransferRoutes,
    addLandRoutes,

    // city/
    addCityEntryRoutes,
    addCityInfoRoutes,
    addAdministrationRoutes,
    addBuildingRoutes,
    addTrainingRoutes,
    addProductRoutes,
    addResearchRoutes,

    // items/
    addItemRoutes,
    addGiftRoutes,
    addEquipmentRoutes,
    addMarketRoutes,
    addAttendanceRoutes,

    // social/
    addSocialRoutes,

    // heroes/
    addHeroTradeRoutes,
    addOutfitRoutes,
    addHeroRoutes,
    addHeroTrainingRoutes,

    // alliance/
    addAllianceRoutes,
    addCompetitionRoutes,
    addLeadershipRoutes,
    addRankingRoutes,

    // defense/
    addTrapRoutes,
    addTowerRoutes,

    // mail/
    addMailRoutes,

    // battle/
    addDungeonRoutes,
    addServerBattleRoutes,
    addTargetRoutes,
    addAttackQueryRoutes,
    addAttackSubmitRoutes,
};

} // namespace

const Routes& Routes::all() {
    static const Routes routes = [] {
        Routes table;
        for (const auto addFamily : kFamilies)
            addFamily(table);
        return table;
    }();
    return routes;
}

void Routes::add(const MessageClass& message, const RouteOptions& options) {
    Route route{options, &message};
    // A row without a name of its own takes the command of its class. A named one should add a
    // single class, since several would share one key.
    if (route.command.empty())
        route.command = message.request.command;
    // emplace keeps the row already there, so a second class for the same command trips the check
    // and is not stored.
    expect(rows_.emplace(route.command, route).second);
}

const Route* Routes::find(std::string_view command) const {
    const auto row = rows_.find(command);
    return row == rows_.end() ? nullptr : &row->second;
}

std::vector<std::string_view> Routes::commands() const {
    std::vector<std::string_view> names;
    names.reserve(rows_.size());
    for (const auto& row : rows_)
        names.push_back(row.first);
    return names;
}
