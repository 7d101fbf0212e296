// The city's refresh as the practice realm packs it and the game reads it.
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_Country.h"
#include "model/mail/OM_Mail.h"
#include "realm/state/Post.h"
#include "realm/world/Events.h"
#include "scene/GameScene.h"

#include <gtest/gtest.h>

namespace {

// While the week's jewel sale runs, the count of new reports carries it in its higher digits: the game reads back the
// seconds the sale has left, its package's kind and the reports, from an int on the sale's last hour and from a long
// on its first day.
TEST(RefreshThroughRealm, TheGameReadsTheJewelSaleAsTheRealmPacksIt) {
    struct Case {
        std::string_view moment;
        int unread = 0;
    };
    for (const auto& [moment, unread] : {Case{"sunday 23:00", 3}, Case{"monday 12:00", 12}}) {
        SCOPED_TRACE(moment);
        HeadlessGame game({.events = true});
        game.play("clock " + std::string(moment) + "\nenter-city");
        realm::Realm& realm = game.host().realm();
        realm::Kingdom& kingdom = realm.world.accounts.front().kingdoms.front();
        for (int report = 0; report < unread; ++report)
            realm::deliverFromTheRealm(realm.world, kingdom, "A report", realm.now());

        g_GameScene->requestCityInfoRefresh();
        game.wait(1);
        const std::optional<realm::JewelOffer> offer = realm::runningJewelOffer(realm.tables, realm.now());
        ASSERT_TRUE(offer);
        EXPECT_NEAR(g_Country->specialOfferEnd - realm.now(), offer->left, 1);
        EXPECT_EQ(g_Country->specialProductType, 1);
        EXPECT_EQ(g_Country->getNewMail(MailFolder::Reports), unread);
    }
}

} // namespace
