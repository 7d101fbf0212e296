/*
 * Checks the UI_Common functions that sit between the widgets and the game's state: start-up,
 * device ID, language, kept calls, production limits, picture sheets and images. The fixture
 * supplies a fresh engine and a fake host, and the tests set the globals g_User and g_Country or
 * the host's fields before calling. A result is read back from where the function leaves it, such
 * as the host's stored preferences or the frame cache.
 */
#include "tests/widgets/WidgetTest.h"

#include "core/MyGame.h"
#include "engine/render/Image.h"
#include "engine/render/PictureCaches.h"
#include "host/Deployment.h"
#include "host/HostCalls.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/local/AccountRecords.h"

#include <climits>

namespace {

using ServicesTest = WidgetTest;

TEST_F(ServicesTest, EveryRunStartsOnTheFirstWorldButRemembersTheLast) {
    // deployment() refers to one shared object that outlives the test, so its values are copied
    // here and put back at the end. The checks are EXPECT, which carry on after a failure, so that
    // the last line is still reached.
    const Deployment usual = deployment();
    deployment().tessilyEntryHost = "tessily.test";
    deployment().fenmoorEntryHost = "fenmoor.test";
    UI_Common::initMyGame();
    // Both fields are set to Fenmoor so that the next start tells them apart: the last login comes
    // back as Fenmoor, while the world flag goes to Tessily.
    g_User->worldFlag = g_User->lastLoginWorld = World::Fenmoor;
    saveLastLoginServer();

    UI_Common::initMyGame();
    EXPECT_EQ(g_User->lastLoginWorld, World::Fenmoor);
    EXPECT_EQ(g_User->worldFlag, World::Tessily);
    EXPECT_EQ(g_MyGame.entryHost, "tessily.test");
    EXPECT_EQ(g_MyGame.entryPort, 20100);
    deployment() = usual;
}

// The second call still gives the ID made from "first" although the host now reports "second", so
// an ID once handed out doesn't follow the host.
TEST_F(ServicesTest, TheAccountKeepsTheFirstDeviceID) {
    OM_User::newInstance();
    host.deviceId = "first";
    EXPECT_EQ(UI_Common::getUniqueDeviceID(2), "_QB2_first");
    host.deviceId = "second";
    EXPECT_EQ(UI_Common::getUniqueDeviceID(2), "_QB2_first");
}

// The host keeps the folder of the texts by its short name, the device's language while there is no account.
TEST_F(ServicesTest, TheLanguagesFolderIsStoredForTheHost) {
    const auto stored = [] { return std::string(asText(readDataPreferJNI("lproj"))); };
    OM_User::newInstance();
    // Types 1 and 2 have folders of their own, while 0 and 12 both end in "en".
    for (const auto& [type, folder] : {std::pair{1, "ko"}, {2, "ja"}, {0, "en"}, {12, "en"}}) {
        g_User->setLanguageType(type);
        UI_Common::setLanguage();
        EXPECT_EQ(stored(), folder) << type;
    }
    // The account last had type 12, which stored "en". Reading "ja" afterwards shows that the
    // host's language was used and that the old entry was overwritten.
    g_User.reset();
    host.language = 2;
    UI_Common::setLanguage();
    EXPECT_EQ(stored(), "ja");
}

// A kept call hands its handler the sender it was made with, and does nothing once the handler's target is gone.
TEST_F(ServicesTest, AnInvocationCallsWithItsSenderWhileItsTargetLives) {
    // Without a handler the result is an empty callback, so a caller can test it before calling.
    EXPECT_FALSE(UI_Common::setInvocation(nullptr, {}));
    Ref<Node> target = make<Node>();
    Node* sender = make<Node>();
    std::vector<Node*> senders;
    const NodeCallback later =
        UI_Common::setInvocation(sender, {target.get(), [&](Node* from) { senders.push_back(from); }});
    later();
    EXPECT_THAT(senders, testing::ElementsAre(sender));
    // This drops the test's reference to the target, and five frames run before the second call.
    // The list staying at one sender shows that this call did nothing.
    target = nullptr;
    wait(0.1);
    later();
    EXPECT_THAT(senders, testing::SizeIs(1));
}

TEST_F(ServicesTest, ProductionLimits) {
    // Without a country the limit is 0 even at cost 0, which would otherwise count as unlimited.
    EXPECT_EQ(UI_Common::getMaxProductionQtyWithQty(250, 0), 0) << "no country";
    g_Country = std::make_unique<OM_Country>();
    // Only whole units count: 250 at 100 gives 2, and 50 at 100 gives 0. A cost of 0 gives INT_MAX
    // even with nothing available. Negative amounts must be caught before any unsigned division,
    // as -500 would turn into 4294966796 and give 42949667 at a cost of 100.
    for (const auto& [available, cost, limit] :
         {std::tuple{250, 100u, 2}, {50, 100u, 0}, {0, 0u, INT_MAX}, {-1, 100u, 0}, {-500, 100u, 0}})
        EXPECT_EQ(UI_Common::getMaxProductionQtyWithQty(available, cost), limit) << available << " at " << cost;

    g_Country->jewels = 250;
    // The premium limit counts points and jewels together: 60 + 250 = 310, which at 100 gives 3,
    // where the points alone would give 0. Gold belongs to a city, so without one its limit is 0.
    g_Country->premiumPoints = 60;
    EXPECT_EQ(UI_Common::getMaxProductionQty(100, Resource::Jewel), 2);
    EXPECT_EQ(UI_Common::getMaxProductionQtyWithPremiumPoint(100), 3);
    EXPECT_EQ(UI_Common::getMaxProductionQty(100, Resource::Gold), 0) << "no city";
}

TEST_F(ServicesTest, SheetGroupsLoadAndFreeTheirSheets) {
    struct Group {
        void (*load)();
        void (*free)();
        const char* sheet;
    };
    const Group groups[] = {
        {UI_Common::loadBasicUI, UI_Common::freeBasicUI, "Only_ZAR_Texture/newUI-buildingAni_0-hd.json"},
        {UI_Common::loadMainUI, UI_Common::freeMainUI, "Textures/buildingIcon_Type-new-0-hd.json"},
        {UI_Common::loadCountryTypeUI, UI_Common::freeCountryTypeUI, "Textures/countryTypeUI_1-hd.json"},
        {UI_Common::loadNewLandUI, UI_Common::freeNewLandUI, "Textures/newUI-newLand_1-hd.json"},
    };
    for (const Group& group : groups) {
        // Loading twice and freeing once must leave the sheet gone, so loads are not counted. The
        // second round shows that a freed group can be loaded again. For the basic group even the
        // first load is a repeat, since the fixture's constructor has loaded it.
        for (int round = 0; round < 2; ++round) {
            group.load();
            group.load();
            EXPECT_TRUE(frameCache().hasSheet(group.sheet)) << group.sheet;
            group.free();
            EXPECT_FALSE(frameCache().hasSheet(group.sheet)) << group.sheet;
        }
    }
}

// A sheet's description is read from its full path, and is the one whose frames loading the sheet brings.
TEST_F(ServicesTest, ASheetsDescriptionIsReadFromItsFullPath) {
    const std::string path = UI_Common::getFullpathTexturePlistName("newUI-newLand_0.json");
    const auto description = UI_Common::getJsonToDictionary(path);
    // The lines below dereference the description, so the test has to stop here when there is
    // none.
    ASSERT_TRUE(description);
    ASSERT_FALSE(description->frames.empty());
    UI_Common::loadNewLandUI();
    for (const SpriteFrame& frame : description->frames) {
        const SpriteFrame* loaded = frameCache().find(frame.name);
        ASSERT_NE(loaded, nullptr) << frame.name;
        EXPECT_EQ(loaded->rect, frame.rect) << frame.name;
    }
    UI_Common::freeNewLandUI();

    // A path with no file and a file that holds a picture instead of a description both give an
    // empty result.
    EXPECT_FALSE(UI_Common::getJsonToDictionary("Textures/noSuchSheet-hd.json")) << "missing";
    EXPECT_FALSE(UI_Common::getJsonToDictionary("Textures/" + description->textureFile)) << "a picture";
}

TEST_F(ServicesTest, AnImageIsLeftAsItIs) {
    // The sides differ, so a swap of width and height would show too.
    Image image = Image::filled(2, 3, {10, 20, 30, 255});
    const Image before = image;
    UI_Common::setImage(&image, 2);
    EXPECT_EQ(image.width, before.width);
    EXPECT_EQ(image.height, before.height);
    EXPECT_EQ(image.bytes, before.bytes);
}

} // namespace
