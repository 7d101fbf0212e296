#include "tests/realm/Client.h"

namespace {

using namespace realm;

std::vector<std::pair<int, int>> chaptersOf(Client& player) {
    std::vector<std::pair<int, int>> rows;
    const Reply reply = player.send("country.info.tuto", {Long(player.kingdomId)});
    for (Row row : reply.body().getRows(0))
        rows.emplace_back(row.getInt(0), row.getInt(1));
    return rows;
}

// A test's kingdom may start where the first tutorial leaves a new player: at the later tutorials' first chapter.
TEST(RealmLaterTutorials, AKingdomPastTheFirstTutorialMayBeginTheFirstChapter) {
    Options options = realmOptions();
    options.beginLaterTutorials = true;
    Realm realm{options};
    Client player{realm};
    player.logIn();
    EXPECT_EQ(chaptersOf(player), (std::vector<std::pair<int, int>>{{8100, 1}}));
}

TEST(RealmLaterTutorials, OtherwiseATestsKingdomHasBegunNoChapter) {
    Realm realm{realmOptions()};
    Client player{realm};
    player.logIn();
    EXPECT_TRUE(chaptersOf(player).empty());
}

} // namespace
