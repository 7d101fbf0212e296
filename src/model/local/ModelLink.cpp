/*
 * Answers the core's questions about the account, the country and the tables from the global model
 * objects. Each call looks at its global anew, so the link can be set before they exist and gives
 * neutral answers meanwhile.
 */
#include "model/local/ModelLink.h"

#include "core/PlayerLink.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "tables/OM_BaseTable.h"

namespace {

class ModelLink final : public PlayerLink {
public:
    std::optional<int> languageType() const override {
        return g_User ? std::optional(g_User->getLanguageType()) : std::nullopt;
    }
    void setLanguageType(int type) override {
        if (g_User)
            g_User->setLanguageType(type);
    }
    int recentZone() const override { return g_User ? g_User->getRecentZoneID() : PlayerLink::recentZone(); }
    bool isInFenmoor() const override { return g_User && g_User->worldFlag == World::Fenmoor; }
    std::optional<std::string> inAppText(std::string_view key) const override {
        return g_BaseTable ? g_BaseTable->getTextInAppText(key) : std::nullopt;
    }
    void freeMsgSwitch(int switchId) override {
        if (g_Country)
            g_Country->setMsgSwitchStatus(switchId, MsgSwitchStatus::Free);
    }
};

} // namespace

void linkModelToCore() {
    // setPlayerLink() gets the address, so the link must outlive this call; being static, it does.
    static ModelLink link;
    setPlayerLink(&link);
}
