#include "tests/model/country/PlayerStateTest.h"

#include "core/Slots.h"
#include "core/UIDevice.h"

namespace {

using UserTest = PlayerStateTest;

TEST_F(UserTest, CredentialsMustHaveTheirLengths) {
    const std::tuple<int, const char*, bool> cases[] = {
        {5, "undef", false}, {6, "undef", true},        {45, "123456", true},       {46, "123456", false},
        {6, "12345", false}, {6, "123456789012", true}, {6, "1234567890123", false}};
    for (const auto& [accountLength, password, valid] : cases) {
        user.setAccount(std::string(accountLength, 'a'));
        user.setPassword(password);
        EXPECT_EQ(user.isValidUser(), valid) << accountLength << " " << password;
    }
}

TEST_F(UserTest, EntryRequestsCarryTheAccountAndTheDevice) {
    user.setAccount("player");
    user.setPassword("secret");
    user.loginEntryJ();
    user.newEntryJ();

    const auto device = Utf(UIDevice::description());
    const auto deviceId = Utf("_QB2_" + host.deviceId);
    ASSERT_EQ(scene.requests.size(), 2U);
    EXPECT_EQ(scene.requests[0].command, "login.entry.j");
    EXPECT_EQ(scene.requests[0].params, (SFSArray{Utf("player"), Utf("secret"), Short(381), Utf("undef"), device,
                                                  Short(-1), Byte(2), deviceId, Utf("undef")}));
    EXPECT_EQ(scene.requests[1].params, (SFSArray{Utf("undef"), Utf("secret"), Short(381), Utf("undef"), device,
                                                  Short(-1), Byte(2), Utf("undef"), deviceId}));
}

TEST_F(UserTest, AccountNamesCannotSteerTheLogAddress) {
    user.setAccount("../admin");
    user.setCurrentLogInPrivateAccount("a?b#");
    user.sendMsgAccountSet();
    EXPECT_THAT(scene.notes, ElementsAre("AS_..%2Fadmin_a%3Fb%23.php"));
}

TEST_F(UserTest, AChangedPrivateAccountIsCheckedOnlyOverALiveConnection) {
    user.setCurrentLogInPrivateAccount("new");
    user.checkPrivateAccountChanged();
    EXPECT_THAT(scene.requests, IsEmpty());
    scene.connected = true;
    user.checkPrivateAccountChanged();
    ASSERT_EQ(scene.requests.size(), 1U);
    EXPECT_EQ(scene.requests[0].flags, MsgFlags::Silent);
}

TEST_F(UserTest, EachZoneHasItsOwnFirstDay) {
    user.selectZone(1);
    EXPECT_TRUE(user.isFirstPlayDate(2024, 3, 1));
    user.selectZone(2);
    EXPECT_TRUE(user.isFirstPlayDate(2024, 3, 2));
    user.selectZone(1);
    EXPECT_FALSE(user.isFirstPlayDate(2024, 3, 2));
    EXPECT_EQ(scene.requests.back().params, SFSArray{Int(1)});
}

TEST_F(UserTest, ALoginReturnsToTheOpenZoneLastPlayed) {
    const auto choice = [&](const SFSArray& ownZones) {
        user.setMyZone(ownZones);
        const auto [zone, count] = user.getRecentConnectionZoneForLoginEntry();
        return std::pair(zone ? zone->id : -1, count);
    };
    user.setZoneInfo(toRows(
        {{1, "Full", 1, 2, 0, 1}, {2, "Closed", 0, 0, 0, 2}, {3, "Late", 1, 0, 0, 4}, {4, "Early", 1, 1, 0, 3}}));

    EXPECT_EQ(choice({}), std::pair(4, 2));
    EXPECT_EQ(choice(toRows({{3, in(-9)}, {1, in(-5)}, {4, in(-5)}, {2, in(-1)}})), std::pair(1, 1));
    EXPECT_EQ(choice(toRows({{2, in(-1)}, {3, ""}})), std::pair(-1, 4));
}

TEST_F(UserTest, RunningEventsAreShownOneAfterAnother) {
    user.setEvent(
        toRows({{1, in(-9), in(0), ""}, {2, in(0), in(5), ""}, {3, in(1), in(9), ""}, {4, in(0), in(9), "", 60}}));
    ASSERT_EQ(user.getEventCount(), 2);
    EXPECT_EQ(user.getShowInterval(1), 60);
    user.goNextEvent(false);
    user.goNextEvent(false);
    EXPECT_THAT(scene.notes, ElementsAre("event 1", "city status"));

    host.now += 5;
    EXPECT_TRUE(user.isExistValidEvent());
    EXPECT_EQ(user.getEventType(user.getCurrentEventIndex()), 4);
    host.now += 5;
    EXPECT_FALSE(user.isExistValidEvent());
    EXPECT_EQ(user.getEventType(user.getCurrentEventIndex()), -1);
}

TEST_F(UserTest, AnUnknownEventTypeLeavesOtherPreferencesAlone) {
    for (int type : {-1, 9, 10})
        user.setLastShowEventTime(type);
    EXPECT_EQ(getPreference64Config(Preference64::EventShowTime + 9), host.now);
    EXPECT_EQ(getPreference64Config(Preference64::WorldChatRead), 0);
    EXPECT_EQ(getPreference64Config(Preference64::SixthLandNoticeTime), 0);
}

TEST_F(UserTest, AClearedQuestOpensItsOfferForAWhile) {
    installTable(Table::BaseSpecialOffer, {{1, 0, 0, 0, 0, 0, 1}, {2, 0, 0, 0, 0, 0, 2}});
    country.setQuest(toRows({{0, 1, 0, 2, in(-10)}, {0, 2, 0, 2, in(-10)}, {0, 3, 0, 2, in(-10)}}), 2, true);
    const auto afterQuest = [&](int questId) {
        scene.notes.clear();
        return user.checkSpecialOfferTargetWhenQuestPopupIsClosed(questId) ? scene.notes.at(0) : "nothing";
    };

    EXPECT_EQ(afterQuest(-1), "nothing");
    EXPECT_EQ(afterQuest(2), "offer 1");
    EXPECT_EQ(user.getSpecialOfferRemainTime(1), 110);
    EXPECT_EQ(afterQuest(3), "offers");
    host.now += 50;
    EXPECT_EQ(afterQuest(1), "offer 0");
    host.now += 60;
    EXPECT_EQ(afterQuest(2), "nothing");
}

TEST_F(UserTest, GiftsAreToldApartByTheirWholeId) {
    const auto gift = [&](std::int64_t id, int order, int secondsLeft) {
        SFSArray cells = row({0, 0, 0, 0, 0, order, 3, 0, 50, " Hello ", "  ", -1, in(secondsLeft), 0});
        cells.set(0, Long(id));
        return cells;
    };
    constexpr std::int64_t kLarge = (std::int64_t{1} << 32) + 7;
    user.setFriendsGiftHeader(SFSArray{gift(7, 2, 0), gift(kLarge, 1, 5), gift(kLarge, 1, 5)});

    EXPECT_THAT(keysOf(*user.getFriendsGiftHeader()), ElementsAre(kLarge, 7));
    EXPECT_EQ(user.getReceivedGiftCount(), 1);
    EXPECT_EQ(user.getFriendsGiftHeader()->getGift(7)->getMessage1(), "Hello");
}

TEST_F(UserTest, TheGradeIsTheHighestStepReached) {
    const SFSArray steps = toRows({{2, 500}, {4, 9000}, {1, 100}, {3, 2000}});
    for (const auto& [points, grade] : {std::pair(99, 0), {499, 1}, {500, 2}, {9000, 3}}) {
        user.setUserInfoGrade(points, steps);
        EXPECT_EQ(user.getUserGrade(), grade) << points;
    }
}

} // namespace
