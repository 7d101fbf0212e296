// The kingdom ranking and the alliance ranking, a page at a time.
#include "core/Globals.h"
#include "messages/Progress.h"
#include "messages/Routes.h"
#include "model/OM_Country.h"
#include "model/alliance/OM_Alliance.h"
#include "scene/CityRefresh.h"
#include "screens/alliance/AllianceDoor.h"

namespace {

// Stores a page of a ranking in g_Country and then refreshes the matching tab. The alliance
// ranking also corrects the player's own alliance from its row in the answer. The enum tells
// refreshRanking which tab to redraw.
enum RankingTab { Kingdoms, Alliances };

class MsgRankGuild final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "rank.guild",
                                     .body = {Long("country"), Int("pageSize"), Int("page")},
                                     .echo = {"country", "page"},
                                     .guard = Guard::OwnCountry};
    enum Body { Alliances, Total, OwnAlliance, NextUpdate };

    static int doBodyAction(const Answer& answer) {
        // The page is taken from the echo, because the rows are stored and shown under the page
        // that was asked for.
        const int page = answer.echoInt("page");
        g_Country->setRanking_AlliancePoint(answer.rows(Alliances), answer.body().getInt(Total), page);
        const Row own = answer.row(OwnAlliance);
        // No row of its own means that the player has no alliance, so the id and the rank are
        // cleared.
        if (!own) {
            g_Country->cleanAllianceID();
            g_Country->setAllianceRank(0);
        } else {
            // The ranking knows nothing of the player's rights in the alliance, so they stay while it is the same.
            const bool otherAlliance = own.getLong(OM_Alliance::Col::Id) != g_Country->allianceId;
            g_Country->setAllianceInfo(own, otherAlliance, false, false);
            checkQuests({MissionType::AlliancePoints});
        }
        OM_Country::setNextRankTime(answer.body().getUtfString(NextUpdate));
        refreshBuffIconOfTheMainUI();
        // The tab must be qualified: inside this class plain Alliances is the body position 0,
        // while the tab's value is 1.
        refreshRanking(RankingTab::Alliances, page);
        return 0;
    }
};

class MsgRankCountry2 final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "rank.country2", .body = {Long("country")}};
    enum Body { Kingdoms, OwnRank };

    static int doBodyAction(const Answer& answer) {
        g_Country->setRanking_CountryHeader2(answer.rows(Kingdoms), answer.body().getInt(OwnRank));
        // The request has no page, so the list is shown as page 1.
        refreshRanking(RankingTab::Kingdoms, 1);
        return 0;
    }
};

} // namespace

void addRankingRoutes(Routes& routes) {
    routes.add<MsgRankGuild, MsgRankCountry2>();
}
