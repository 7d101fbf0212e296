// A kingdom's mail: letters, the reports of its battles and scoutings, and the realm's own messages, in three
// folders. A report and its battle log stay with the mail that carries them, so each side keeps its own copy.
#pragma once

#include "realm/state/Sealed.h"
#include "wire/SFSArray.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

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

// A kingdom's mails in the order they came, and what changed among them since the store last saw them as its rows hold
// them, so that a commit or a give-back looks at that alone however many the box holds. A mail is added at the end,
// changed or taken out through the members that say so; every other way in that can change a mail (its mutable
// iteration, all()) counts as changing them all, so no change can be missed, only cost a look at every mail.
// A reference that a member gives is for the change at hand, not to be kept past the command.
// A full folder makes room by its oldest mail, which lies near the front: a mail taken out or put back moves the mails
// on its shorter side, into a spare place left at the front, so that it costs the mails before it, not the box.
class MailBox {
public:
    using value_type = Mail;
    using iterator = std::vector<Mail>::iterator;
    using const_iterator = std::vector<Mail>::const_iterator;

    MailBox() = default;
    explicit MailBox(std::vector<Mail> mail) : mail_(std::move(mail)), changed_(mail_.size(), true) {}

    const_iterator begin() const { return mail_.begin() + static_cast<std::ptrdiff_t>(first_); }
    const_iterator end() const { return mail_.end(); }
    auto rbegin() const { return mail_.rbegin(); }
    auto rend() const { return std::make_reverse_iterator(begin()); }
    std::size_t size() const { return mail_.size() - first_; }
    bool empty() const { return size() == 0; }
    const Mail& front() const { return mail_[first_]; }
    const Mail& back() const { return mail_.back(); }
    const Mail& operator[](std::size_t index) const { return mail_[first_ + index]; }
    const Mail* data() const { return mail_.data() + first_; }
    const Mail* find(std::int64_t id) const {
        for (const Mail& mail : *this)
            if (mail.id == id)
                return &mail;
        return nullptr;
    }

    // At the end.
    Mail& add(Mail mail) {
        keepBeside();
        // The spare places go where the mails would move anyway.
        if (first_ > 0 && mail_.size() == mail_.capacity())
            closeUp();
        mail_.push_back(std::move(mail));
        changed_.push_back(true);
        return mail_.back();
    }
    void push_back(Mail mail) { add(std::move(mail)); }
    Mail& emplace_back() { return add({}); }
    // One of the box's own mails, to change.
    Mail& change(const Mail& mail) {
        const auto at = first_ + placeOf(&mail);
        keepBeside();
        changed_[at] = true;
        return mail_[at];
    }
    const_iterator erase(const_iterator at) {
        const std::size_t index = placeOf(&*at);
        keepBeside();
        noteRemoved(first_ + index);
        if (index >= size() / 2) {
            movedSoFar_ += size() - index - 1;
            changed_.erase(changed_.begin() + static_cast<std::ptrdiff_t>(first_ + index));
            return mail_.erase(at);
        }
        movedSoFar_ += index;
        for (std::size_t slot = first_ + index; slot > first_; --slot) {
            mail_[slot] = std::move(mail_[slot - 1]);
            changed_[slot] = changed_[slot - 1];
        }
        mail_[first_] = {};
        changed_[first_] = false;
        ++first_;
        return std::as_const(*this).begin() + static_cast<std::ptrdiff_t>(index);
    }
    // The mails from the given one to the end.
    void eraseFrom(const_iterator from) {
        const std::size_t index = first_ + static_cast<std::size_t>(from - std::as_const(*this).begin());
        keepBeside();
        for (std::size_t slot = index; slot < mail_.size(); ++slot)
            noteRemoved(slot);
        mail_.erase(mail_.begin() + static_cast<std::ptrdiff_t>(index), mail_.end());
        changed_.resize(mail_.size());
    }
    // A mail put back in its place, before the given one; it counts as changed.
    Mail& insert(const_iterator at, Mail mail) {
        const std::size_t index = at == mail_.cend() ? size() : placeOf(&*at);
        keepBeside();
        if (first_ == 0 || index >= size() / 2) {
            movedSoFar_ += size() - index;
            changed_.insert(changed_.begin() + static_cast<std::ptrdiff_t>(first_ + index), true);
            return *mail_.insert(mail_.begin() + static_cast<std::ptrdiff_t>(first_ + index), std::move(mail));
        }
        movedSoFar_ += index;
        --first_;
        for (std::size_t slot = first_; slot < first_ + index; ++slot) {
            mail_[slot] = std::move(mail_[slot + 1]);
            changed_[slot] = changed_[slot + 1];
        }
        mail_[first_ + index] = std::move(mail);
        changed_[first_ + index] = true;
        return mail_[first_ + index];
    }
    // Each mail is asked where it lies, before any moves.
    template <class Gone>
    std::size_t eraseIf(const Gone& gone) {
        keepBeside();
        std::vector<bool> goes(mail_.size());
        for (std::size_t index = first_; index < mail_.size(); ++index)
            goes[index] = gone(std::as_const(mail_[index]));
        std::size_t kept = first_;
        for (std::size_t index = first_; index < mail_.size(); ++index) {
            if (goes[index]) {
                noteRemoved(index);
                continue;
            }
            if (kept != index) {
                ++movedSoFar_;
                mail_[kept] = std::move(mail_[index]);
                changed_[kept] = changed_[index];
            }
            ++kept;
        }
        const std::size_t erased = mail_.size() - kept;
        mail_.resize(kept);
        changed_.resize(kept);
        return erased;
    }

    // Every mail, to change at will: all count as changed.
    std::vector<Mail>& all() {
        closeUp();
        whole_ = true;
        return mail_;
    }
    iterator begin() { return all().begin(); }
    iterator end() { return all().end(); }
    Mail& front() { return all().front(); }
    Mail& back() { return all().back(); }
    Mail& operator[](std::size_t index) { return all()[index]; }
    Mail* data() { return all().data(); }

    // --- What the store knows of the box ---

    // A mail taken out since the box was settled, and whether it had changed before.
    struct Removed {
        Mail mail;
        bool changed = false;
    };
    // None is known to be as its row holds it: the store goes through every mail.
    bool changedWhole() const { return whole_; }
    bool changed(std::size_t index) const { return changed_[first_ + index]; }
    const std::vector<Removed>& removed() const { return removed_; }
    // The mails taken out, handed over to be put back in their places: the box counts as changed whole until the
    // store settles it again.
    std::vector<Removed> takeRemoved() {
        whole_ = true;
        return std::exchange(removed_, {});
    }
    // Whether any mail was added, changed or taken out since the box was settled, as far as it noted.
    bool changedAny() const {
        return whole_ || !removed_.empty() ||
               std::find(changed_.begin() + static_cast<std::ptrdiff_t>(first_), changed_.end(), true) !=
                   changed_.end();
    }
    // The stamp that the store last settled the box at: the mails then were as their rows held them.
    std::uint64_t settledAt() const { return settledAt_; }
    // Each settling has a stamp of its own, in the whole process, so that no two boxes settled apart share one.
    void settle() {
        static std::atomic<std::uint64_t> stamps = 0;
        settledAt_ = ++stamps;
        whole_ = false;
        changed_.assign(mail_.size(), false);
        removed_.clear();
    }

    bool operator==(const MailBox& other) const { return std::ranges::equal(*this, other); }

    // The mails that boxes moved to other places so far on this thread, to make room or to close a gap.
    static std::uint64_t movedSoFar() { return movedSoFar_; }

private:
    // Past so many, the box counts as changed whole, which holds none.
    static constexpr std::size_t kRemovalsNoted = 64;

    // Where one of the box's own mails lies among them.
    std::size_t placeOf(const Mail* mail) const {
        const auto index = static_cast<std::size_t>(mail - data());
        if (index >= size())
            throw std::out_of_range("no mail of the box");
        return index;
    }
    // The spare places at the front given up.
    void closeUp() {
        if (first_ == 0)
            return;
        keepBeside();
        movedSoFar_ += size();
        mail_.erase(mail_.begin(), mail_.begin() + static_cast<std::ptrdiff_t>(first_));
        changed_.erase(changed_.begin(), changed_.begin() + static_cast<std::ptrdiff_t>(first_));
        first_ = 0;
    }
    // The marks beside the mails, which a change through all() may have left behind.
    void keepBeside() {
        if (changed_.size() != mail_.size())
            changed_.resize(mail_.size(), true);
    }
    void noteRemoved(std::size_t slot) {
        if (whole_)
            return;
        if (removed_.size() == kRemovalsNoted) {
            whole_ = true;
            removed_.clear();
            return;
        }
        removed_.push_back({std::move(mail_[slot]), changed_[slot]});
    }

    // From first_ on; the places before it are spare, left by mails taken out near the front.
    std::vector<Mail> mail_;
    std::vector<bool> changed_; // beside each place
    std::size_t first_ = 0;
    std::vector<Removed> removed_;
    bool whole_ = true;
    std::uint64_t settledAt_ = 0;
    static inline thread_local std::uint64_t movedSoFar_ = 0;
};

} // namespace realm
