/*
 * Sets up the state a run of the game starts from, and offers small services to other widgets:
 * entry host, language folder, device id, menu callbacks and production limits. Most functions
 * read or write the globals g_MyGame, g_User and g_Country. The start-up in initMyGame depends on
 * its order, while the production limits can be asked at any time and give 0 as long as there is
 * no country.
 */
#include "widgets/UI_Common.h"

#include "core/Format.h"
#include "core/GuideFlags.h"
#include "core/LocalRecord.h"
#include "core/MyGame.h"
#include "core/Texts.h"
#include "core/UIDevice.h"
#include "engine/Node.h"
#include "engine/Weak.h"
#include "host/Deployment.h"
#include "host/HostCalls.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/local/AccountRecords.h"

#include <algorithm>
#include <limits>

void UI_Common::initMyGame() {
    // Clearing comes first, because the calls below fill this state again.
    g_MyGame = {};
    initTSlotValue();
    initNewCRCTable();
    initIPConfig();
    loadFBLastVisitPage();
    // The user has to exist from here on: the world flag is written through g_User without a test.
    OM_User::newInstance();

    // The last world is remembered for the login screens, but every run starts on the first.
    loadLastLoginServer();
    g_User->worldFlag = World::Tessily;
    // Runs a second time so that host and port hold the defaults again, whatever loading the last
    // server left in them.
    initIPConfig();

    loadClickHelpHistory();
    loadFirstGuideConfigFile();
    loadSoundConfig();
    loadUserInfoFile();
    loadFirstAttendance();
    loadFirstPlayDate();
    gcmRegisterJNI();
    setLanguage();
}

void UI_Common::freeMyGame() {
    g_MyGame.entryHost.reset();
    g_MyGame.lastVisitPage.reset();
}

// Every language breaks its lines at word ends. The folder is kept for the host as well, by its short name.
void UI_Common::setLanguage() {
    if (g_User)
        g_User->setLineBreakMode(0);
    // The host gets the bare name: "en.lproj" becomes "en". A folder without that ending is passed
    // on unchanged.
    std::string_view folder = languageFolder(currentLanguage());
    if (folder.ends_with(".lproj"))
        folder.remove_suffix(std::string_view(".lproj").size());
    setLanguage_public(folder);
}

void UI_Common::initIPConfig() {
    setIPConfig(deployment().tessilyEntryHost, kDefaultEntryPort);
}

void UI_Common::setIPConfig(std::string_view host, int port) {
    setIPConfig(host);
    g_MyGame.entryPort = port;
}

void UI_Common::setIPConfig(std::string_view host) {
    g_MyGame.entryHost = std::string(host);
}

// An id stored with the user wins, whatever kind is asked for. Without a user a new one is
// requested each time and not stored.
std::string UI_Common::getUniqueDeviceID(int kind) {
    if (!g_User)
        return udidUsingCFUUID(kind);
    if (const auto& id = g_User->getUniqueDeviceID())
        return *id;
    std::string id = udidUsingCFUUID(kind);
    g_User->setUniqueDeviceID(id);
    return id;
}

std::string UI_Common::udidUsingCFUUID(int kind) {
    return UIDevice::uniqueId(kind);
}

NodeCallback UI_Common::setInvocation(Node* sender, const MenuHandler& handler) {
    if (!handler)
        return {};
    // The sender is held weakly, so a callback that outlives its button does not keep the button
    // alive.
    auto call = [from = Weak<Node>(sender), handler] { handler(from.get()); };
    return handler.target() ? NodeCallback(handler.target(), std::move(call))
                            : NodeCallback::untargeted(std::move(call));
}

bool UI_Common::isValidFacebookAccessToken() {
    return !currentAccessTokenJNI().empty();
}

int UI_Common::getMaxProductionQtyWithQty(std::int64_t available, unsigned unitCost) {
    constexpr int unlimited = std::numeric_limits<int>::max();
    if (!g_Country)
        return 0;
    if (unitCost == 0)
        return unlimited;
    // The division runs in 64 bits and is clamped before narrowing. 1000 at a cost of 300 gives 3,
    // and a negative stock gives 0. A cost of zero has returned above, so it can't divide here.
    return static_cast<int>(std::clamp<std::int64_t>(available / unitCost, 0, unlimited));
}

int UI_Common::getMaxProductionQty(unsigned unitCost, IdOf<Resource> resource) {
    if (!g_Country)
        return 0;
    if (resource.is(Resource::Jewel))
        return getMaxProductionQtyWithQty(g_Country->jewels, unitCost);
    // Jewels belong to the country, other resources to the selected city. No selected city counts
    // as a stock of zero, though a free product is still unlimited.
    const OM_City* city = g_Country->selectedCity;
    return getMaxProductionQtyWithQty(city ? city->getResourceQty(resource) : 0, unitCost);
}

int UI_Common::getMaxProductionQtyItemID(unsigned unitCost, IdOf<ItemId> item) {
    return g_Country ? getMaxProductionQtyWithQty(g_Country->getItemCount(item), unitCost) : 0;
}

int UI_Common::getMaxProductionQtyWithPremiumPoint(unsigned unitCost) {
    // Both currencies count as one purse: 30 jewels and 20 points at a cost of 15 allow 3.
    return g_Country ? getMaxProductionQtyWithQty(g_Country->jewels + g_Country->premiumPoints, unitCost) : 0;
}
