// The little that the core services need of the account, the country and the design tables, which lie above them.
// The model provides it. The defaults answer as if none of the three existed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class PlayerLink {
public:
    virtual ~PlayerLink() = default;

    virtual std::optional<int> languageType() const { return std::nullopt; }
    virtual void setLanguageType(int) {}
    virtual int recentZone() const { return -1; }
    virtual bool isInFenmoor() const { return false; }
    virtual std::optional<std::string> inAppText(std::string_view) const { return std::nullopt; }
    virtual void freeMsgSwitch(int) {}
};

PlayerLink& playerLink();
// Gives the link that was set before.
PlayerLink* setPlayerLink(PlayerLink* link);
