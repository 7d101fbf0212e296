// A kingdom's mail: letters, the reports of its battles and scoutings, and the realm's own messages, in three
// folders. A report and its battle log stay with the mail that carries them, so each side keeps its own copy.
#pragma once

#include "realm/state/Sealed.h"
#include "wire/SFSArray.h"

#include <cstdint>
#include <string>

namespace realm {

namespace mail {

enum Folder { Reports = 0, Letters = 1, Archive = 2 };
constexpr int kFolders = 3;

// What the client makes of a mail: its formats, its folder and the command that opens it.
enum Type {
    Letter = 0,
    EquipmentSold = 3, // a piece that the player put up at the market found a buyer
    ResourcesSold = 4, // and a lot of resources
    AttackWon = 5,
    AttackLost = 6,
    DungeonWon = 7,
    DungeonLost = 8,
    NewLandWon = 9,
    NewLandLost = 10,
    DefenseWon = 11,
    DefenseLost = 12,
    Scouting = 13,
    Scouted = 14,
    FromTheRealm = 15,
    SixthLand = 16,
};

// Whether a defense report offers a revenge on its attacker; an attack that was one shows it too.
enum Revenge { NoRevenge = 0, RevengeOffered = 1, RevengeOver = 2, RevengeTaken = 3 };

// A scouting reported without the scouting hero; the client opens it with a command of its own.
constexpr int kScoutsOnly = 1;

} // namespace mail

struct Mail {
    std::int64_t id = 0;
    std::int64_t battleKey = -1;
    std::string time; // "yyyyMMddHHmmss"; a report's is the battle's, which its log is found by
    std::int64_t senderId = -1;
    std::string senderName;
    int type = mail::Letter;
    int folder = mail::Letters;
    bool unread = true;
    bool shared = false;
    int layout = 0; // of a scout report
    int revenge = mail::NoRevenge;
    // A letter's title; otherwise the fields that the type's formats take, separated by "|".
    std::string title;
    // What the mail carries is as it came: each side's mail of a battle shares its report.
    Sealed<std::string> text; // a letter's text
    Sealed<SFSArray> report;  // as the command that opens the mail brings it
    Sealed<SFSArray> brief;   // what a city battle's report adds to its brief in the mail box
    Sealed<SFSArray> log;

    void fields(auto& field) {
        field("id", id);
        field("battleKey", battleKey);
        field("time", time);
        field("senderId", senderId);
        field("senderName", senderName);
        field("type", type);
        field("folder", folder);
        field("unread", unread);
        field("shared", shared);
        field("layout", layout);
        field("revenge", revenge);
        field("title", title);
        field("text", text);
        field("report", report);
        field("brief", brief);
        field("log", log);
    }
    bool operator==(const Mail&) const = default;
};

} // namespace realm
