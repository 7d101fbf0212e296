#include "realm/state/Post.h"

#include "wire/Row.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>

namespace realm {

namespace {

// Of the brief's first columns, which both layouts share: the names of the sides and the dungeon's type.
enum class BriefCol { AttackerName = 1, AttackerCityName = 3, DefenderId = 4, DefenderName = 5, DefenderCityName = 7 };

// No name the game gives is longer; a brief's field beyond it is cut, at a whole letter.
constexpr std::size_t kLongestTitleField = 64;

std::string titleField(std::string_view text) {
    std::size_t end = std::min(text.size(), kLongestTitleField);
    if (end < text.size())
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            --end;
    return mailField(text.substr(0, end));
}

// The title's fields: the attacker, the defender, their cities, and what was attacked when it was no city.
std::string titleOf(const SFSArray& report) {
    const Row brief = Row(report).getRow(0);
    const std::array fields{brief.getUtfString(BriefCol::AttackerName), brief.getUtfString(BriefCol::DefenderName),
                            brief.getUtfString(BriefCol::AttackerCityName),
                            brief.getUtfString(BriefCol::DefenderCityName),
                            std::to_string(brief.getLong(BriefCol::DefenderId))};
    std::string title = titleField(fields[0]);
    for (std::size_t index = 1; index < fields.size(); ++index)
        title += '|' + titleField(fields[index]);
    return title;
}

// A full folder makes room by its oldest mail.
Mail& deliver(World& world, Kingdom& recipient, Mail mail) {
    world.reach(&recipient);
    mail.id = world.newId();
    const int room = world.mailBoxSizes.at(mail.folder);
    if (room > 0 && mailCount(recipient, mail.folder) >= room)
        recipient.mail.erase(std::ranges::find(std::as_const(recipient.mail), mail.folder, &Mail::folder));
    return recipient.mail.add(std::move(mail));
}

struct Sides {
    int attacker;
    int defender;
};

Sides typesOf(BattleMail::Kind kind, bool attackerWon) {
    using enum BattleMail::Kind;
    switch (kind) {
    case City:
        return attackerWon ? Sides{mail::AttackWon, mail::DefenseLost} : Sides{mail::AttackLost, mail::DefenseWon};
    case Dungeon: return {attackerWon ? mail::DungeonWon : mail::DungeonLost, mail::DungeonLost};
    case Scout: return {mail::Scouting, mail::Scouted};
    case NewLand: return {attackerWon ? mail::NewLandWon : mail::NewLandLost, mail::NewLandLost};
    case SixthLand: return {mail::SixthLand, mail::SixthLand};
    }
    return {};
}

} // namespace

SealedBattle sealedBattle(BattleMail battle) {
    std::string title = titleOf(battle.report);
    return {.kind = battle.kind,
            .attackerWon = battle.attackerWon,
            .time = std::move(battle.time),
            .title = std::move(title),
            .report = std::move(battle.report),
            .brief = std::move(battle.brief),
            .log = std::move(battle.log),
            .layout = battle.layout};
}

Id deliverBattle(World& world, Kingdom* attacker, Kingdom* defender, BattleMail battle) {
    return deliverSealedBattle(world, attacker, defender, sealedBattle(std::move(battle)));
}

Id deliverSealedBattle(World& world, Kingdom* attacker, Kingdom* defender, const SealedBattle& battle) {
    const Id key = world.newId();
    const Sides types = typesOf(battle.kind, battle.attackerWon);
    const auto mailFor = [&](int type, const Kingdom* other, int revenge) {
        return Mail{.battleKey = key,
                    .time = battle.time,
                    .senderId = other ? other->id : -1,
                    .senderName = other ? other->name : "",
                    .type = type,
                    .folder = mail::Reports,
                    .layout = battle.layout,
                    .revenge = revenge,
                    .title = battle.title,
                    .report = battle.report,
                    .brief = battle.brief,
                    .log = battle.log};
    };
    const bool city = battle.kind == BattleMail::Kind::City;
    // The attacker's game shows the report as the battle ends, so the attacker's copy arrives read.
    // Its revenge, where the attack was one, is marked once the attacker's submit names the report it avenges.
    if (attacker)
        deliver(world, *attacker, mailFor(types.attacker, defender, mail::NoRevenge)).unread = false;
    if (defender && (city || battle.kind == BattleMail::Kind::Scout) && defender != attacker)
        deliver(world, *defender,
                mailFor(types.defender, attacker, city && attacker ? mail::RevengeOffered : mail::NoRevenge));
    return key;
}

Mail& deliverLetter(World& world, Kingdom& recipient, const Kingdom& sender, std::string title, std::string text,
                    Time now) {
    return deliver(world, recipient,
                   {.time = mailTime(now),
                    .senderId = sender.id,
                    .senderName = sender.name,
                    .type = mail::Letter,
                    .folder = mail::Letters,
                    .title = std::move(title),
                    .text = std::move(text)});
}

Mail& deliverSaleNotice(World& world, Kingdom& seller, int type, int what, int quantity, int price, Time now) {
    // The formats of both kinds name the goods by their third field.
    std::string fields = std::to_string(quantity) + '|' + std::to_string(price) + '|' + std::to_string(what);
    return deliver(world, seller,
                   {.time = mailTime(now), .type = type, .folder = mail::Letters, .title = fields, .text = fields});
}

Mail& deliverFromTheRealm(World& world, Kingdom& recipient, std::string_view text, Time now) {
    return deliver(
        world, recipient,
        {.time = mailTime(now), .type = mail::FromTheRealm, .folder = mail::Reports, .title = mailField(text)});
}

int unreadMail(const Kingdom& kingdom, int folder) {
    return static_cast<int>(
        std::ranges::count_if(kingdom.mail, [&](const Mail& mail) { return mail.folder == folder && mail.unread; }));
}

int mailCount(const Kingdom& kingdom, int folder) {
    return static_cast<int>(std::ranges::count(kingdom.mail, folder, &Mail::folder));
}

std::string mailTime(Time time) {
    // A damaged record may hold any time at all: it is shown at the nearest end of the years that the text holds,
    // rather than taken to a calendar that has no year for it.
    namespace chrono = std::chrono;
    constexpr chrono::sys_seconds kFirst{chrono::sys_days{chrono::year{1} / 1 / 1}};
    constexpr chrono::sys_seconds kLast{chrono::sys_days{chrono::year{9999} / 12 / 31} + chrono::days{1} -
                                        chrono::seconds{1}};
    const chrono::sys_seconds moment = std::clamp(chrono::sys_seconds{chrono::seconds{time}}, kFirst, kLast);
    const auto midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date{midnight};
    const chrono::hh_mm_ss clock{moment - midnight};
    const std::pair<long long, int> fields[]{
        {static_cast<int>(date.year()), 4},     {static_cast<unsigned>(date.month()), 2},
        {static_cast<unsigned>(date.day()), 2}, {clock.hours().count(), 2},
        {clock.minutes().count(), 2},           {clock.seconds().count(), 2},
    };
    // Written from the last digit back; every field fits its digits, the year being within 1 to 9999.
    std::string text(14, '0');
    char* digit = text.data() + text.size();
    for (auto field = std::rbegin(fields); field != std::rend(fields); ++field) {
        long long value = field->first;
        for (int left = field->second; left > 0; --left, value /= 10)
            *--digit = static_cast<char>('0' + value % 10);
    }
    return text;
}

Time timeOfMail(std::string_view text) {
    std::tm date{};
    const std::string copy(text);
    const char* end = strptime(copy.c_str(), "%Y%m%d%H%M%S", &date);
    return end && *end == '\0' ? static_cast<Time>(timegm(&date)) : 0;
}

bool revengeOffered(const Mail& mail, int days, Time now) {
    if (mail.revenge != mail::RevengeOffered)
        return false;
    return days <= 0 || now - timeOfMail(mail.time) < days * kDay;
}

std::string mailField(std::string_view text) {
    std::string field(text);
    std::ranges::replace(field, '|', '/');
    return field;
}

} // namespace realm
