/*
 * Saves player data through the game's own functions, drops the state in memory, and checks what
 * loading brings back from the store of a FakeHost. Most records are colon-separated text, which
 * some tests write by hand to try old, short or overlong forms. Several records carry the zone in
 * their name, so the zone set on the user decides which one is found.
 */
#include "core/LocalRecord.h"
#include "core/MyGame.h"
#include "host/Deployment.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/local/AccountRecords.h"
#include "model/local/GameServices.h"
#include "model/local/Histories.h"
#include "model/quests/OM_Quest.h"
#include "tests/support/FakeHost.h"
#include "tests/support/Tables.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;
using testing::Not;

class LocalDataTest : public testing::Test {
protected:
    LocalDataTest() { restart(); }

    // Acts as a new start of the program: game state and user are replaced, while host and its
    // store live on. What a test reads after this and a load therefore came from the store.
    void restart(int zone = 7) {
        g_MyGame = {};
        OM_User::newInstance()->setRecentZoneID(zone);
    }

    void saveAccount(bool autoLogin) {
        g_User->setAccount("ann");
        // The colon in the password is also the separator of the record, so storing it unprotected
        // would shift the fields behind it.
        g_User->setPassword("open:sesame");
        g_User->setAutoLogin(autoLogin);
        g_User->setAgreement(true);
        g_User->setLanguageType(2);
        saveUserInfoFile(true);
    }

    FakeHost host;
};

TEST_F(LocalDataTest, TheAccountComesBackButItsPasswordIsNeverStoredInTheClear) {
    saveAccount(true);
    EXPECT_THAT(std::string(asText(host.store["UserInfo"])), Not(HasSubstr("sesame")));
    EXPECT_EQ(asText(host.store["GAME_LANGUAGE_TYPE"]), "2");

    // Zone -1 makes sure that the 7 expected below comes from the record.
    restart(-1);
    ASSERT_TRUE(loadUserInfoFile());
    EXPECT_EQ(g_User->getAccount(), "ann");
    EXPECT_EQ(g_User->getPassword(), "open:sesame");
    EXPECT_EQ(g_User->getRecentZoneID(), 7);

    saveAccount(false);
    // The fields begin with account, password, auto-login, agreement and language, and end with
    // the zone. Without auto-login the password is replaced by a placeholder.
    EXPECT_EQ(fileRead_Decrypt("UserInfo"), "ann:undef:0:1:2:0:7");
    host.keyStoreKey.clear();
    g_User->setAutoLogin(true);
    saveUserInfoFile(false);
    EXPECT_EQ(fileRead_Decrypt("UserInfo"), ":undef:1:1:2:0:7");
}

TEST_F(LocalDataTest, AnOldPlainPasswordIsAcceptedAndThenProtected) {
    fileWrite_Encrpyt("UserInfo", "ann:sesame:1:1:0:1:3");
    ASSERT_TRUE(loadUserInfoFile());
    EXPECT_EQ(g_User->getPassword(), "sesame");
    saveUserInfoFile(true);
    EXPECT_THAT(*fileRead_Decrypt("UserInfo"), Not(HasSubstr("sesame")));
}

TEST_F(LocalDataTest, AnAccountRecordOfAnotherShapeGivesTheDefaults) {
    host.language = 1;
    // A valid record has seven fields; these have six and eight. Saving first gives the user other
    // values, so the checks show that a failed load resets them.
    for (const char* text : {"ann:pw:0:1:2:1", "ann:pw:0:1:2:1:3:4"}) {
        saveAccount(false);
        fileWrite_Encrpyt("UserInfo", text);
        EXPECT_FALSE(loadUserInfoFile());
        EXPECT_EQ(g_User->getAccount(), "");
        EXPECT_FALSE(g_User->wasPasswordSet() || g_User->isAgreement());
        EXPECT_TRUE(g_User->isAutoLogin());
        EXPECT_EQ(g_User->getLanguageType(), 1);
    }
}

TEST_F(LocalDataTest, TheLastWorldSelectsItsEntryServer) {
    // The deployment is shared by the whole process, so the old one is put back at the end.
    const Deployment before = std::exchange(deployment(), {.fenmoorEntryHost = "fenmoor"});
    g_User->worldFlag = World::Fenmoor;
    saveLastLoginServer();
    restart();
    loadLastLoginServer();
    EXPECT_EQ(g_User->lastLoginWorld, World::Fenmoor);
    EXPECT_EQ(g_MyGame.entryHost, "fenmoor");
    deployment() = before;
}

TEST_F(LocalDataTest, OnlyASignOutIsRememberedAsSignedOut) {
    EXPECT_TRUE(gsIsLastLogined());
    gsLogOut(true);
    restart();
    EXPECT_FALSE(gsIsLastLogined());
    gsReLogin(false);
    EXPECT_TRUE(gsIsLastLogined());
}

TEST_F(LocalDataTest, TheFirstPlayDateBelongsToItsZone) {
    g_User->setFirstPlayDateFromFile(2024, 2, 29);
    saveFirstPlayDate();
    g_User->setRecentZoneID(8);
    // A failed load also clears the date in memory, so the day set for zone 7 does not linger in
    // zone 8.
    EXPECT_FALSE(loadFirstPlayDate());
    EXPECT_EQ(g_User->getFirstPlayDay(), -1);
    restart();
    EXPECT_TRUE(loadFirstPlayDate());
    EXPECT_EQ(g_User->getFirstPlayDay(), 29);
}

TEST_F(LocalDataTest, AnAttackBlocksTheNextUntilItsTimeIsUp) {
    // Too large for 32 bits, so an id cut short on its way through the file would not match.
    constexpr std::int64_t kKingdom = 5'000'000'000;
    setSetting(Setting::AttackerMemory, 3600);
    addPvpAttackedCountryInfo(kKingdom, -1);
    restart();
    loadPvpAttackHistoryFile();
    host.now += 3599;
    EXPECT_TRUE(isPvpAttackedCountry(kKingdom));
    host.now += 1;
    // At exactly 3600 seconds the block ends, and asking is what releases the entry: this query
    // has a side effect.
    EXPECT_FALSE(isPvpAttackedCountry(kKingdom));
    EXPECT_EQ(g_MyGame.pvpAttacks[0].kingdom, kFreeEntry);
}

TEST_F(LocalDataTest, AFullAttackHistoryForgetsTheOldestAndAResetKeepsEnemies) {
    setSetting(Setting::AttackerMemory, 3600);
    // The clock moves on by one each time, so kingdom 1 is the oldest. All 201 attacks lie within
    // the 3600 seconds, so it is dropped for lack of room, not for age. Odd kingdoms get alliance
    // 1, the one the reset keeps.
    for (int kingdom = 1; kingdom <= 201; ++kingdom, ++host.now)
        addPvpAttackedCountryInfo(kingdom, kingdom % 2);
    EXPECT_FALSE(isPvpAttackedCountry(1));
    EXPECT_TRUE(isPvpAttackedCountry(2));

    resetPvpAttackHistoryExceptEnemyAlliance(toRows({{1}}));
    EXPECT_FALSE(isPvpAttackedCountry(2));
    EXPECT_TRUE(isPvpAttackedCountry(201));
}

TEST_F(LocalDataTest, AFullRecruitHistoryRenewsTheSameOfferElseReplacesTheOldest) {
    for (int i = 0; i < 10; ++i)
        addNormalRecruitHeroHistory(1, i, 100 - i);
    // The pair (1, 3) is known, so entry 3 changes its time from 97 to 200. The pair (2, 3) is new
    // and takes entry 9, whose time 91 is the lowest.
    addNormalRecruitHeroHistory(1, 3, 200);
    addNormalRecruitHeroHistory(2, 3, 300);
    restart();
    loadNormalRecruitHeroHistory();
    EXPECT_EQ(getNormalRecruitHeroHistoryIndex(1, 3, 200), 3);
    EXPECT_EQ(getNormalRecruitHeroHistoryIndex(1, 3, 97), -1);
    EXPECT_EQ(getNormalRecruitHeroHistoryIndex(2, 3, 300), 9);
}

TEST_F(LocalDataTest, ACutHistoryLoadsAsFarAsItGoes) {
    // The second pair lacks its last number, which is read as 0.
    fileWrite_Encrpyt("PremiumRecruitHero_7", "4:50:6");
    EXPECT_TRUE(loadPremiumRecruitHeroHistory());
    EXPECT_EQ(getPremiumRecruitHeroHistoryIndex(4, 50), 0);
    EXPECT_EQ(getPremiumRecruitHeroHistoryIndex(6, 0), 1);
}

TEST_F(LocalDataTest, AHeroMomentWithoutItsPictureIsDropped) {
    // Id 10 never receives a picture, so it is dropped although it was added first. Id 11 keeps
    // its later moment, 46.
    addFacebookShareMomentHistory(10, 47);
    addFacebookShareMomentHistory(11, 1);
    addFacebookShareMomentHistory(11, 46);
    addFacebookShareHeroImageID(11, 3);
    EXPECT_EQ(getFacebookShareMomentHistory(), 11);
    EXPECT_THAT(*fileRead_Decrypt("FBShareMomentHistory_7"), testing::StartsWith("-1:-1:11:46:"));
    deleteFacebookShareMomentHistory(11);
    EXPECT_EQ(getFacebookShareMomentHistory(), -1);
}

TEST_F(LocalDataTest, OnlyQuestsThatStillMatterAreLoaded) {
    installTable(Table::TextMissionQuest, {{1, "Open"}, {2, "Cleared"}});
    g_Country = std::make_unique<OM_Country>();
    g_Country->setQuest({}, kGuideQuestList, true);
    g_Country->getQuestHeader(kGuideQuestList)
        ->appendAll(
            toRows({{0, 1, 0, QuestStatus::Opened}, {0, 2, 0, QuestStatus::Cleared}, {0, 3, 0, QuestStatus::Opened}}),
            false, 0);
    // Quest 1 is open and has a text, quest 2 is cleared, quest 3 has no text, and quest 4 is not
    // in the list. The detail record keeps only open quests, the trigger record cleared ones too.
    fileWrite_Encrpyt("NewQuest", "1:2:3:4");
    fileWrite_Encrpyt("FBTriggerQuest_7", "1:2:3:4");

    loadOpenedReadDetailQuest();
    loadCheckedFBTriggerQuest();
    EXPECT_THAT(g_MyGame.openedDetailQuests, testing::ElementsAre(1));
    EXPECT_THAT(g_MyGame.checkedTriggerQuests, testing::ElementsAre(1, 2));
}

} // namespace
