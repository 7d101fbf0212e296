#include "realm/world/AllianceCalls.h"

#include "realm/rules/Rows.h"
#include "realm/rules/Settings.h"
#include "realm/state/Post.h"
#include "realm/world/Alliances.h"
#include "realm/world/Dice.h"
#include "realm/world/Rivals.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

namespace realm {

namespace {

constexpr int kAllianceOffice = 18;
constexpr int kRivalApplicants = 3;
// Mixed into the seed, so that invitations and applications draw apart from what grew the world.
constexpr std::uint64_t kInvitationStream = 0x1A7E;
constexpr std::uint64_t kApplicationStream = 0xA991;
constexpr std::uint64_t kAnswerStream = 0xD3C1;
constexpr std::uint64_t kStirStream = 0x5717;
// The rivals come and go in hours; a player's alliance that was left alone for long catches up on two days at most.
constexpr Time kStirSeconds = 3600;
constexpr int kMostStirs = 48;
// Of six draws an hour: one rival member leaves, two unallied rivals apply, the others do nothing.
constexpr int kStirSides = 6;
constexpr int kLeaveDraw = 1;
constexpr int kLastApplyDraw = 3;

bool hasOffice(const Kingdom& kingdom) {
    for (const City& city : kingdom.cities)
        for (const Building& building : city.buildings)
            if (building.type == kAllianceOffice && building.level >= 1)
                return true;
    return false;
}

std::uint64_t streamOf(const World& world, std::uint64_t stream, Id id) {
    return world.rivalBook.seed * 1'000'003 + stream * 7'919 + static_cast<std::uint64_t>(id);
}

std::uint64_t nameKey(std::string_view name) {
    std::uint64_t key = 14'695'981'039'346'656'037ull;
    for (const char letter : name)
        key = (key ^ static_cast<unsigned char>(letter)) * 1'099'511'628'211ull;
    return key;
}

bool invites(const Alliance& alliance, Id kingdomId) {
    return std::ranges::find(alliance.invitations, kingdomId, &AllianceCall::kingdom) != alliance.invitations.end();
}

bool applied(const Alliance& alliance, Id kingdomId) {
    return std::ranges::find(alliance.applicants, kingdomId, &AllianceCall::kingdom) != alliance.applicants.end();
}

std::string withAllianceName(std::string text, std::string_view name) {
    constexpr std::string_view kToken = "%s";
    for (std::size_t at = text.find(kToken); at != std::string::npos; at = text.find(kToken, at + name.size()))
        text.replace(at, kToken.size(), name);
    return text;
}

// The answer to one application, and when it comes: drawn for the applicant and the alliance, so that asking again
// later does not change it.
struct Answer {
    content::Record row;
    Time at = 0;
};

std::optional<Answer> answerTo(const World& world, const Tables& tables, const Alliance& alliance,
                               const AllianceCall& call) {
    const auto rows = tables["R_AllianceAnswer"].records();
    int total = 0;
    for (const content::Record& row : rows)
        total += std::max(0, static_cast<int>(row["chance"]));
    if (total == 0)
        return std::nullopt;
    Dice dice(streamOf(world, kAnswerStream, call.kingdom * 31 + alliance.id));
    int draw = dice.between(1, total);
    for (const content::Record& row : rows) {
        draw -= std::max(0, static_cast<int>(row["chance"]));
        if (draw <= 0)
            return Answer{row, call.at + dice.between(row["after"], row["afterMost"])};
    }
    return std::nullopt;
}

void takeIn(World& world, Alliance& alliance, Id kingdomId, Time now) {
    world.reached.allAlliances = true;
    for (Alliance& other : world.allianceBook.alliances) {
        std::erase_if(other.applicants, [&](const AllianceCall& call) { return call.kingdom == kingdomId; });
        std::erase_if(other.invitations, [&](const AllianceCall& call) { return call.kingdom == kingdomId; });
    }
    alliance.members.push_back({.kingdom = kingdomId, .joined = now});
}

// A rival alliance's managers answer the players who applied, once the time drawn for each has come.
void answerApplications(World& world, const Tables& tables, Alliance& alliance, Time now) {
    const Kingdom* leader = findKingdom(world, alliance.leader);
    if (!leader || !isRival(world, alliance.leader) || alliance.admitsFreely)
        return;
    const std::vector<AllianceCall> waiting = alliance.applicants;
    for (const AllianceCall& call : waiting) {
        Kingdom* applicant = findKingdom(world, call.kingdom);
        if (!applicant || isRival(world, call.kingdom))
            continue;
        const auto answer = answerTo(world, tables, alliance, call);
        if (!answer || now < answer->at)
            continue;
        std::erase_if(alliance.applicants, [&](const AllianceCall& one) { return one.kingdom == call.kingdom; });
        // One who found or joined an alliance meanwhile, or has to wait after leaving one, is not taken in.
        const bool takes = answer->row["accepted"] > 0 && !allianceOf(world, call.kingdom) &&
                           !isFull(tables, alliance) && !waitsAfterLeaving(world, tables, call.kingdom, now);
        const content::Record* letter = &answer->row;
        std::optional<content::Record> refusal;
        if (!takes && answer->row["accepted"] > 0)
            for (const content::Record& row : tables["R_AllianceAnswer"].records())
                if (row["accepted"] == 0)
                    refusal = row;
        if (refusal)
            letter = &*refusal;
        if (takes)
            takeIn(world, alliance, call.kingdom, now);
        deliverLetter(world, *applicant, *leader, withAllianceName(letter->text("title"), alliance.name),
                      withAllianceName(letter->text("text"), alliance.name), now);
    }
}

// Hour by hour, an unallied rival applies to a player's alliance, or one of its rival members leaves it.
void stirPlayersAlliance(World& world, const Tables& tables, Alliance& alliance, Time now) {
    if (isRival(world, alliance.leader))
        return;
    // The hours count from the first time that the realm looks.
    if (alliance.stirredUntil == 0) {
        alliance.stirredUntil = now;
        return;
    }
    const Time from = std::max(alliance.stirredUntil, now - kMostStirs * kStirSeconds);
    const Time hours = (now - from) / kStirSeconds;
    for (Time hour = 1; hour <= hours; ++hour) {
        const Time at = from + hour * kStirSeconds;
        Dice dice(streamOf(world, kStirStream, static_cast<Id>(nameKey(alliance.name) >> 1) + at / kStirSeconds));
        const int draw = dice.between(1, kStirSides);
        if (draw == kLeaveDraw) {
            std::vector<Id> rivals;
            for (const AllianceMember& member : alliance.members)
                if (member.kingdom != alliance.leader && isRival(world, member.kingdom))
                    rivals.push_back(member.kingdom);
            if (rivals.empty())
                continue;
            const Id gone = rivals[static_cast<std::size_t>(dice.between(0, static_cast<int>(rivals.size()) - 1))];
            std::erase_if(alliance.members, [&](const AllianceMember& member) { return member.kingdom == gone; });
            auto& leavings = world.allianceBook.leavings;
            std::erase_if(leavings, [&](const AllianceLeaving& left) { return left.kingdom == gone; });
            leavings.push_back({.kingdom = gone, .at = at});
        } else if (draw <= kLastApplyDraw) {
            if (std::ssize(alliance.applicants) >= tables.setting(setting::AllianceWaitingList))
                continue;
            std::vector<Id> unallied;
            for (const Kingdom& rival : world.rivals)
                if (rival.zone == alliance.zone && !allianceOf(world, rival.id) && !applied(alliance, rival.id) &&
                    !waitsAfterLeaving(world, tables, rival.id, at))
                    unallied.push_back(rival.id);
            if (unallied.empty())
                continue;
            std::ranges::sort(unallied);
            alliance.applicants.push_back(
                {.kingdom = unallied[static_cast<std::size_t>(dice.between(0, static_cast<int>(unallied.size()) - 1))],
                 .at = at});
        }
    }
    alliance.stirredUntil = std::max(alliance.stirredUntil, from + hours * kStirSeconds);
}

} // namespace

void passAllianceTime(World& world, const Tables& tables, Time now) {
    world.reached.allAlliances = true;
    for (Alliance& alliance : world.allianceBook.alliances) {
        answerApplications(world, tables, alliance, now);
        stirPlayersAlliance(world, tables, alliance, now);
    }
}

void inviteTheUnallied(World& world, const Tables& tables, Kingdom& kingdom, Time now) {
    if (isRival(world, kingdom.id) || allianceOf(world, kingdom.id) || !hasOffice(kingdom))
        return;
    std::vector<Alliance*> hosts;
    for (Alliance& alliance : world.allianceBook.alliances) {
        if (alliance.zone != kingdom.zone)
            continue;
        if (invites(alliance, kingdom.id))
            return;
        // The alliances that choose whom they take are the ones that go looking.
        if (isRival(world, alliance.leader) && !alliance.admitsFreely && !isFull(tables, alliance))
            hosts.push_back(&alliance);
    }
    if (hosts.empty())
        return;
    Dice dice(streamOf(world, kInvitationStream, kingdom.id));
    Alliance& host =
        *world.reachAlliance(hosts[static_cast<std::size_t>(dice.between(0, static_cast<int>(hosts.size()) - 1))]);
    const Kingdom* leader = findKingdom(world, host.leader);
    if (!leader)
        return;
    host.invitations.push_back({.kingdom = kingdom.id, .at = now});
    // The game reads the alliance from the first field and shows its name from the second.
    Mail& mail = deliverLetter(world, kingdom, *leader, "", std::to_string(host.id) + "|" + mailField(host.name), now);
    mail.type = kInvitationMail;
}

void courtPlayersAlliance(World& world, const Tables& tables, Alliance& alliance, Time now) {
    if (alliance.rivalsApplied || isRival(world, alliance.leader))
        return;
    alliance.rivalsApplied = true;
    std::vector<Id> unallied;
    for (const Kingdom& rival : world.rivals)
        if (rival.zone == alliance.zone && !allianceOf(world, rival.id))
            unallied.push_back(rival.id);
    std::ranges::sort(unallied);
    // By the alliance's name, which its founder chose, rather than by its id, which depends on all that came before.
    Dice dice(streamOf(world, kApplicationStream, static_cast<Id>(nameKey(alliance.name) >> 1) + alliance.zone));
    dice.shuffle(unallied);
    const auto room = [&] {
        return std::ssize(alliance.applicants) <
               std::min(kRivalApplicants, tables.setting(setting::AllianceWaitingList));
    };
    for (const Id rival : unallied) {
        if (!room())
            break;
        if (std::ranges::find(alliance.applicants, rival, &AllianceCall::kingdom) == alliance.applicants.end())
            alliance.applicants.push_back({.kingdom = rival, .at = now});
    }
}

const Alliance* invitingAlliance(const World& world, const Kingdom& kingdom, const Mail& mail) {
    if (mail.type != kInvitationMail)
        return nullptr;
    const std::string_view text = mail.text;
    Id allianceId = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), allianceId);
    if (error != std::errc())
        return nullptr;
    const Alliance* alliance = findAlliance(world, allianceId);
    return alliance && invites(*alliance, kingdom.id) ? alliance : nullptr;
}

SFSArray applicantRows(const World& world, const Alliance& alliance, Time now) {
    SFSArray rows;
    for (const AllianceCall& call : alliance.applicants) {
        const Kingdom* kingdom = findKingdom(world, call.kingdom);
        if (!kingdom)
            continue;
        rows.add(SFSArray{Long(kingdom->id), Utf(kingdom->name), Utf(""), timeText(lastSeen(world, *kingdom, now)),
                          Byte(kingdom->type), Int(kingdom->warMedals), Int(kingdom->flag)});
    }
    return rows;
}

} // namespace realm
