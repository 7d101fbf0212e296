// The chat pages' rooms: one for each alliance, with its notices, and one for each zone's world chat.
#pragma once

#include "realm/state/StableList.h"

#include <cstdint>
#include <string>
#include <vector>

namespace realm {

struct ChatPost {
    std::int64_t id = 0;
    std::int64_t kingdom = 0;
    std::int64_t capital = 0;
    int kingdomType = 0;
    std::string name; // the kingdom's, or for an invitation its alliance's
    std::string text;
    int kind = 0; // the alliance chat's "NoticeFlag", the world chat's "ChatType"
    std::int64_t date = 0;
    std::int64_t alliance = -1; // the writer's alliance, in the world chat
    int languages = 0;          // the world chat's language bit of the writer; every bit for an invitation

    void fields(auto& field) {
        field("id", id);
        field("kingdom", kingdom);
        field("capital", capital);
        field("kingdomType", kingdomType);
        field("name", name);
        field("text", text);
        field("kind", kind);
        field("date", date);
        field("alliance", alliance);
        field("languages", languages);
    }
    bool operator==(const ChatPost&) const = default;
};

// An alliance's room, or a zone's world room: the owner is the alliance's id or the zone.
struct ChatRoom {
    std::int64_t owner = 0;
    std::vector<ChatPost> posts; // oldest first
    std::int64_t rivalsSpoke = 0;

    void fields(auto& field) {
        field("owner", owner);
        field("posts", posts);
        field("rivalsSpoke", rivalsSpoke);
    }
    bool operator==(const ChatRoom&) const = default;
};

struct ChatBook {
    std::int64_t lastId = 0;
    StableList<ChatRoom> alliances; // each held on its own, so that one that goes moves none of the others
    std::vector<ChatRoom> zones;

    void fields(auto& field) {
        field("lastId", lastId);
        field("alliances", alliances);
        field("zones", zones);
    }
    bool operator==(const ChatBook&) const = default;
};

} // namespace realm
