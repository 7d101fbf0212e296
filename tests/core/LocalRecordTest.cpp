/*
 * Checks what is kept on the device between runs: checksummed records, preferences, guide flags,
 * the visited page and the protected password. The store of FakeHost takes the place of the
 * device's storage, so a test can read, damage or clear the saved bytes directly. Setting a
 * preference saves the record its slot belongs to, and a zone's values come back through
 * loadPreferencesConfigFile.
 */
#include "core/LocalRecord.h"
#include "core/GuideFlags.h"
#include "core/MyGame.h"
#include "core/Slots.h"
#include "core/StoredPassword.h"
#include "model/OM_User.h"
#include "tests/support/FakeHost.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::Key;

class LocalRecordTest : public testing::Test {
protected:
    static constexpr LocalRecord kRecord{"Sample"};

    // The zone number becomes part of a record's name, as in Preferences64_7, so the zone must be
    // entered before its preferences are saved or loaded.
    void enterZone(World world, int zone) {
        OM_User::newInstance()->worldFlag = world;
        g_User->setRecentZoneID(zone);
    }

    FakeHost host;
};

TEST_F(LocalRecordTest, AnyDamageMakesARecordMissing) {
    ASSERT_TRUE(kRecord.write("12:x:-5000000000"));
    EXPECT_THAT(kRecord.readNumbers(), ElementsAre(12, 0, -5'000'000'000));

    const Bytes item = host.store["Sample"];
    EXPECT_EQ(asText(item).substr(4), "12:x:-5000000000");
    // The item has 4 bytes in front of 16 bytes of text. Each byte in turn has one bit flipped,
    // then the item is cut to each length from 0 to 19. It is restored first, so that each read
    // meets one damage at a time.
    for (std::size_t i = 0; i < item.size(); ++i) {
        host.store["Sample"] = item;
        host.store["Sample"][i] ^= 1;
        EXPECT_FALSE(kRecord.read()) << "byte " << i << " changed";
        host.store["Sample"] = Bytes(item.begin(), item.begin() + static_cast<int>(i));
        EXPECT_FALSE(kRecord.read()) << "cut to " << i;
    }
}

TEST(RecordChecksum, IsBigEndianAndStaysInsideItsBuffer) {
    std::vector<std::uint8_t> buffer(6, 0xEE);
    std::size_t position = 1;
    setBufULong(buffer, position, 0x01020304);
    EXPECT_EQ(position, 5u);
    EXPECT_THAT(buffer, ElementsAre(0xEE, 1, 2, 3, 4, 0xEE));
    // At position 5 of 6 a single byte is left, too few for four: nothing is written and the
    // position stays. A read there returns 0, so the unmoved position is what tells it from a
    // stored 0.
    setBufULong(buffer, position, 0xFFFFFFFF);
    EXPECT_EQ(position, 5u);
    EXPECT_EQ(buffer.back(), 0xEE);

    position = 1;
    EXPECT_EQ(getBufULong(buffer, position), 0x01020304u);
    EXPECT_EQ(position, 5u);
    EXPECT_EQ(getBufULong(buffer, position), 0u);
    EXPECT_EQ(position, 5u);
}

TEST_F(LocalRecordTest, ARecordFromAnotherDeviceIsMissing) {
    kRecord.write("1");
    host.deviceId = "another device";
    // The checksum table depends on the device id, so it is built again once the id has changed.
    initNewCRCTable();
    EXPECT_FALSE(kRecord.read());
}

TEST_F(LocalRecordTest, AnEmptyRecordIsNotWritten) {
    kRecord.write("old");
    EXPECT_FALSE(kRecord.write(""));
    EXPECT_EQ(kRecord.read(), "old");
}

TEST_F(LocalRecordTest, EachSlotIsSavedInItsOwnRecord) {
    enterZone(World::Tessily, 7);
    setPreferenceConfig(Preference::EffectVolume, 40);
    EXPECT_THAT(host.store, ElementsAre(Key("soundConfig")));

    host.store.clear();
    setPreferenceConfig(Preference::RatingCollections, 3);
    enterZone(World::Fenmoor, 7);
    setPreference64Config(Preference64::SelectedCity, 1);
    EXPECT_THAT(host.store, ElementsAre(Key("Preferences"), Key("Preferences64_7")));
}

TEST_F(LocalRecordTest, AZoneBringsItsPreferencesButNotTheDevicesOrTheServers) {
    enterZone(World::Fenmoor, 1);
    setPreferenceConfig(Preference::MusicVolume, 10);
    setPreferenceConfig(Preference::ItemTab, 2);
    setPreference64Config(Preference64::SelectedCity, 5'000'000'000);

    enterZone(World::Fenmoor, 2);
    // Zone 2 has no record yet: the load reports false, and the slots hold their defaults, which
    // are not all 0, instead of zone 1's values.
    EXPECT_FALSE(loadPreferencesConfigFile());
    EXPECT_EQ(getPreferenceConfig(Preference::ItemTab), 0);
    EXPECT_EQ(getPreferenceConfig(Preference::AllianceBuffSelection), -1);
    EXPECT_EQ(getPreferenceConfig(Preference::AcademySynthesis), 1);
    EXPECT_EQ(getPreference64Config(Preference64::SelectedCity), -1);
    // This value and the next lie outside the zone's record: back in zone 1 the music volume is
    // still 90, not the 10 set there earlier.
    setPreferenceConfig(Preference::MusicVolume, 90);
    setPreferenceConfig(Preference::NewLandReportMail, 1);

    enterZone(World::Fenmoor, 1);
    EXPECT_TRUE(loadPreferencesConfigFile());
    EXPECT_EQ(getPreferenceConfig(Preference::ItemTab), 2);
    EXPECT_EQ(getPreference64Config(Preference64::SelectedCity), 5'000'000'000);
    EXPECT_EQ(getPreferenceConfig(Preference::MusicVolume), 90);
    EXPECT_EQ(getPreferenceConfig(Preference::NewLandReportMail), 1);
}

TEST_F(LocalRecordTest, AShortSoundRecordKeepsTheOtherDefaults) {
    fileWrite_Encrpyt("soundConfig", "80");
    EXPECT_TRUE(loadSoundConfig());
    EXPECT_EQ(getPreferenceConfig(Preference::MusicVolume), 80);
    EXPECT_EQ(getPreferenceConfig(Preference::EffectVolume), 50);
    EXPECT_EQ(getPreferenceConfig(Preference::EffectsOn), 1);
}

TEST_F(LocalRecordTest, TransientSlotsStartAsExpectedAndKeepToTheirRange) {
    initTSlotValue();
    std::vector<int> unset;
    for (int slot = -1; slot <= 100; ++slot)
        if (getTSlotValue(static_cast<TSlot>(slot)) != 0)
            unset.push_back(slot);
    EXPECT_THAT(unset, ElementsAre(43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 63, 67, 68));

    setTSlotValue(static_cast<TSlot>(100), 5);
    setTSlot64Value(static_cast<TSlot64>(30), 5);
    EXPECT_EQ(host.takeAssertCount(), 1);
}

TEST_F(LocalRecordTest, GuideFlagsAndTheVisitedPageSurviveARestart) {
    setFirstGuideConfig(49, 2);
    setNewStyleGuideTrigger(0, 3);
    setClickHelpHistory(99, 4);
    saveFBLastVisitPage("http://page");
    // The argument is the very string that the call stores into, so saving has to cope with source
    // and target being the same.
    saveFBLastVisitPage(g_MyGame.lastVisitPage);

    g_MyGame = {};
    loadFirstGuideConfigFile();
    loadClickHelpHistory();
    loadFBLastVisitPage();
    EXPECT_EQ(getFirstGuideConfig(49), 2);
    EXPECT_EQ(getNewStyleGuideTrigger(0), 3);
    EXPECT_EQ(getNewStyleGuideConfig(0), 0);
    EXPECT_EQ(getClickHelpHistory(99), 4);
    EXPECT_EQ(g_MyGame.lastVisitPage, "http://page");
    // An index outside the range reads as 1, unlike an unset flag inside it, which reads as 0.
    EXPECT_EQ(getClickHelpHistory(100), 1);
    EXPECT_EQ(getNewStyleGuideConfig(-1), 1);
}

TEST_F(LocalRecordTest, AProtectedPasswordOpensOnlyWithItsKey) {
    const std::string field = protectPassword("se:cret").value();
    EXPECT_EQ(field.find(':'), std::string::npos);
    // Protecting the same password twice gives different texts, so two passwords cannot be
    // compared by their protected form.
    EXPECT_NE(protectPassword("se:cret"), field);
    EXPECT_EQ(unprotectPassword(field), "se:cret");
    EXPECT_EQ(unprotectPassword(*protectPassword("")), "");
    EXPECT_FALSE(unprotectPassword(field.substr(0, 20)));
    host.keyStoreKey[0] ^= 1;
    EXPECT_FALSE(unprotectPassword(field));
}

} // namespace
