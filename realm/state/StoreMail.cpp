// A kingdom's mail against its rows by what its box noted since the store settled it, so that a commit or a give-back
// costs what changed in the box, not what it holds.
#include "realm/Log.h"
#include "realm/state/StoreDatabase.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ranges>
#include <string>
#include <utility>
#include <vector>

namespace realm::store {

namespace {

// Whether the owner's rows are the mails that the box held when the store last settled it, changed since only as the
// box noted: whatever else changed one of the rows forgot the stamp.
bool isSettled(const Database& database, Id kingdom, const MailBox& box) {
    const auto& settled = database.caches[Mails].settled;
    const auto stamp = settled.find(kingdom);
    return !box.changedWhole() && stamp != settled.end() && stamp->second == box.settledAt();
}

// The owner's row of that key, as the store knows it; none where it knows no such.
const Stored* knownRow(const Database& database, const std::string& owner, const std::string& key) {
    const Cache& mails = database.caches[Mails];
    const auto row = mails.rows.find(key);
    return row != mails.rows.end() && row->second.owner == owner ? &row->second : nullptr;
}

std::size_t knownRows(const Database& database, const std::string& owner) {
    const Cache& mails = database.caches[Mails];
    const auto owned = mails.byOwner.find(owner);
    return owned == mails.byOwner.end() ? 0 : owned->second.size();
}

// The mail against its rows by what the box noted since the store settled it; none where that cannot tell, and the
// box is gone through whole. A mail is only ever added at the end, so an added one is followed by added ones alone,
// and takes the place after the one before it, as a walk would give it.
std::optional<bool> walkNoted(Database& database, Id kingdom, const std::string& owner, MailBox& box, Mode mode) {
    if (!isSettled(database, kingdom, box))
        return std::nullopt;
    bool differs = false;
    for (const MailBox::Removed& removed : box.removed())
        if (const std::string key = keyOf(removed.mail); knownRow(database, owner, key)) {
            if (mode == Mode::Check)
                return true;
            database.erase(Mails, key);
            differs = true;
        }
    bool adding = false;
    for (std::size_t index = 0; index < box.size(); ++index) {
        if (!box.changed(index))
            continue;
        ++database.visited;
        Mail& mail = box.change(std::as_const(box)[index]);
        const std::string key = keyOf(mail);
        const Stored* stored = knownRow(database, owner, key);
        if (stored && !adding) {
            const std::uint64_t fingerprint = fingerprintOf(mail);
            if (fingerprint == stored->fingerprint)
                continue;
            if (mode == Mode::Check)
                return true;
            database.put(Mails, key, owner, stored->position, mail, false, fingerprint);
            differs = true;
            continue;
        }
        const Stored* before = index == 0 ? nullptr : knownRow(database, owner, keyOf(std::as_const(box)[index - 1]));
        const bool afterTheKnown = std::ranges::all_of(std::views::iota(index + 1, box.size()),
                                                       [&](std::size_t later) { return box.changed(later); });
        if ((index > 0 && !before) || !afterTheKnown || stored)
            return std::nullopt;
        if (mode == Mode::Check)
            return true;
        database.put(Mails, key, owner, before ? before->position + 1 : 0, mail, true);
        adding = differs = true;
    }
    if (knownRows(database, owner) != box.size())
        return std::nullopt;
    if (mode == Mode::Write)
        database.settleMail(kingdom, box);
    return differs;
}

// The mail given back to its rows by what the box noted since the store settled it: an added mail goes, a changed one
// has its row read back, and one taken out comes back to its place, as the box held it where it had not changed. A
// mail is only ever added at the end, so the mails without a row are the last ones. False where that cannot tell; what
// was given back then is given back again whole.
bool restoreNoted(Database& database, Id kingdom, const std::string& owner, MailBox& box) {
    if (!isSettled(database, kingdom, box))
        return false;
    std::vector<MailBox::Removed> removed = box.takeRemoved();
    const MailBox& held = box;
    std::size_t added = held.size();
    for (std::size_t index = 0; index < held.size(); ++index) {
        const Stored* stored = held.changed(index) ? knownRow(database, owner, keyOf(held[index])) : nullptr;
        if (added < held.size()) {
            if (!held.changed(index) || stored)
                return false;
            continue;
        }
        if (!held.changed(index))
            continue;
        if (!stored) {
            added = index;
            continue;
        }
        if (Mail& mail = box.change(held[index]); fingerprintOf(mail) != stored->fingerprint)
            database.readOwnRow(Mails, mail);
    }
    box.eraseFrom(held.begin() + static_cast<std::ptrdiff_t>(added));
    for (MailBox::Removed& gone : removed) {
        const std::string key = keyOf(gone.mail);
        const Stored* stored = knownRow(database, owner, key);
        if (!stored)
            continue;
        if (held.find(gone.mail.id))
            return false;
        const std::int64_t position = stored->position;
        const auto place = std::ranges::partition_point(held,
                                                        [&](const Mail& other) {
                                                            const Stored* row = knownRow(database, owner, keyOf(other));
                                                            return row && row->position < position;
                                                        }) -
                           held.begin();
        if (!gone.changed) {
            box.insert(held.begin() + place, std::move(gone.mail));
            continue;
        }
        for (const RowRead& row : database.rowOf(Mails, key)) {
            try {
                box.insert(held.begin() + place, database.readRow<Mail>(Mails, row));
            } catch (const DamagedRow& damaged) {
                log("the row of " + key + " is damaged since it was written: " + damaged.why);
            }
        }
    }
    return held.size() == knownRows(database, owner);
}

} // namespace

void Database::settleMail(Id kingdom, MailBox& box) {
    box.settle();
    caches[Mails].settled[kingdom] = box.settledAt();
}

bool Database::walkMail(Kingdom& kingdom, Mode mode) {
    // A box that noted nothing is as its rows hold it, and stays settled at its stamp: most that a commit walks, told
    // apart before a key is made for them.
    if (isSettled(*this, kingdom.id, kingdom.mail) && !kingdom.mail.changedAny())
        return false;
    const std::string owner = std::to_string(kingdom.id);
    if (const std::optional<bool> differs = walkNoted(*this, kingdom.id, owner, kingdom.mail, mode))
        return *differs;
    const bool differs = walk(Mails, owner, kingdom.mail.all(), mode, Everything{});
    if (mode == Mode::Write)
        settleMail(kingdom.id, kingdom.mail);
    return differs;
}

void Database::restoreMail(Kingdom& kingdom) {
    const std::string owner = std::to_string(kingdom.id);
    // A box that noted nothing is as its rows hold it, and stays settled at its stamp.
    if (isSettled(*this, kingdom.id, kingdom.mail) && !kingdom.mail.changedAny())
        return;
    if (!restoreNoted(*this, kingdom.id, owner, kingdom.mail))
        restoreList(Mails, owner, kingdom.mail.all(), Everything{});
    settleMail(kingdom.id, kingdom.mail);
}

} // namespace realm::store
