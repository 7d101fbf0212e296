#include "realm/world/AllianceCalls.h"

#include "realm/Rows.h"
#include "realm/state/Post.h"
#include "realm/world/Alliances.h"
#include "realm/world/Dice.h"
#include "realm/world/Rivals.h"

#include <algorithm>
#include <charconv>

namespace realm {

namespace {

constexpr int kAllianceOffice = 18;
constexpr int kMemberLimitSetting = 64;
constexpr int kWaitingListSetting = 72;
constexpr int kRivalApplicants = 3;
// Mixed into the seed, so that invitations and applications draw apart from what grew the world.
constexpr std::uint64_t kInvitationStream = 0x1A7E;
constexpr std::uint64_t kApplicationStream = 0xA991;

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

} // namespace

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
        if (isRival(world, alliance.leader) && !alliance.admitsFreely &&
            std::ssize(alliance.members) < tables.setting(kMemberLimitSetting))
            hosts.push_back(&alliance);
    }
    if (hosts.empty())
        return;
    Dice dice(streamOf(world, kInvitationStream, kingdom.id));
    Alliance& host = *hosts[static_cast<std::size_t>(dice.between(0, static_cast<int>(hosts.size()) - 1))];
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
        return std::ssize(alliance.applicants) < std::min(kRivalApplicants, tables.setting(kWaitingListSetting));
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
        // The realm's rivals are always about.
        const Time seen = isRival(world, kingdom->id) ? now : kingdom->lastPlayed;
        rows.add(SFSArray{Long(kingdom->id), Utf(kingdom->name), Utf(""), timeText(seen), Byte(kingdom->type),
                          Int(kingdom->warMedals), Int(kingdom->flag)});
    }
    return rows;
}

} // namespace realm
