// The names of a long list's records by the runs of letters they hold, so that a search by part of a name looks only
// at the names that hold the rarest run of the part, not at every name. Each name, in small letters, is cut into every
// run of two and of three letters, and each run keeps the keys of the names that hold it, in their order. A part of
// two letters is found whole; a longer one among the names that hold the rarest of its runs of three. Each name's every
// tail, from each of its letters to its end, is kept in the order of their letters too: the tails that begin with a
// part are every place a name holds it, side by side, so that a part whose runs are each common though few names hold
// it whole costs no more than those few. The names are kept in groups (a zone), and a search looks in one.
//
// A name removed leaves its key in its runs, stale, and a search passes it by: a run is swept only once half its keys
// are stale, so that a removal does not move the keys that follow in every long run the name shares with the others.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace realm {

template <class Key>
class NameParts {
public:
    NameParts() = default;
    // The tails point into the names held, so a copy points into its own.
    NameParts(const NameParts& other) : runs_(other.runs_), names_(other.names_) { makeTails(); }
    NameParts& operator=(const NameParts& other) {
        if (this != &other) {
            runs_ = other.runs_;
            names_ = other.names_;
            makeTails();
        }
        return *this;
    }
    NameParts(NameParts&&) noexcept = default;
    NameParts& operator=(NameParts&&) noexcept = default;
    ~NameParts() = default;

    // The names compare in small letters, as two that differ only in the case of their letters hold the same parts.
    static std::string folded(std::string_view text) {
        std::string result(text);
        std::ranges::transform(result, result.begin(), [](char letter) {
            return letter >= 'A' && letter <= 'Z' ? letter + ('a' - 'A') : letter;
        });
        return result;
    }

    // The record bears the name, in its group, from now on; any name it bore before is forgotten. The same name again
    // costs a look alone.
    void add(const Key& key, int group, std::string_view name) {
        Named named{group, folded(name)};
        if (const auto held = names_.find(key);
            held != names_.end() && held->second.group == group && held->second.name == named.name)
            return;
        remove(key);
        // A run that still holds the key from a name it bore before holds it for this name now.
        for (const std::uint64_t run : distinctRuns(named)) {
            Run& held = runs_[run];
            const auto at = std::ranges::lower_bound(held.keys, key);
            if (at != held.keys.end() && *at == key) {
                --held.stale;
                continue;
            }
            keysMoved_ += static_cast<std::uint64_t>(held.keys.end() - at);
            held.keys.insert(at, key);
        }
        forEachTail(key, names_.insert_or_assign(key, std::move(named)).first->second,
                    [&](const Tail& tail) { tails_.insert(tail); });
    }

    struct Record {
        Key key{};
        int group = 0;
        std::string_view name;
    };
    // Every record at once, in place of any held before: each run's keys are put in order once, at the end.
    void makeFrom(std::span<const Record> records) {
        clear();
        for (const Record& record : records) {
            Named named{record.group, folded(record.name)};
            forEachRun(named, [&](std::uint64_t run) { runs_[run].keys.push_back(record.key); });
            names_.insert_or_assign(record.key, std::move(named));
        }
        for (auto& [run, held] : runs_) {
            std::ranges::sort(held.keys);
            const auto repeated = std::ranges::unique(held.keys);
            held.keys.erase(repeated.begin(), repeated.end());
        }
        makeTails();
    }

    void remove(const Key& key) {
        const auto named = names_.find(key);
        if (named == names_.end())
            return;
        forEachTail(key, named->second, [&](const Tail& tail) { tails_.erase(tail); });
        const Named gone = std::move(named->second);
        names_.erase(named);
        for (const std::uint64_t run : distinctRuns(gone)) {
            const auto held = runs_.find(run);
            if (held == runs_.end())
                continue;
            if (++held->second.stale * 2 > held->second.keys.size())
                sweep(run, held->second);
            if (held->second.keys.empty())
                runs_.erase(held);
        }
    }

    // How many keys of the runs an addition, removal or sweep has moved, since these were made: the work that grows
    // with how many names share a run.
    std::uint64_t keysMoved() const { return keysMoved_; }

    void clear() {
        tails_.clear();
        runs_.clear();
        names_.clear();
    }

    // Each key of the group whose name holds the part in any case of its letters, in their order, until found answers
    // false. It costs the names that hold the part's rarest run up to the last one found, or the places where names
    // hold the part, whichever are fewer; or every name of the group for a part too short to have a run.
    template <class Found>
    void forEachHolding(int group, std::string_view part, Found found) const {
        const std::string wanted = folded(part);
        const auto holds = [&](const Key& key) {
            const auto named = names_.find(key);
            return named != names_.end() && named->second.group == group &&
                   named->second.name.find(wanted) != std::string::npos;
        };
        if (wanted.size() < kShortest) {
            std::vector<Key> keys;
            for (const auto& [key, named] : names_)
                if (named.group == group)
                    keys.push_back(key);
            std::ranges::sort(keys);
            for (const Key& key : keys)
                if (holds(key) && !found(key))
                    return;
            return;
        }
        std::span<const Key> rarest;
        bool any = false;
        const std::size_t length = wanted.size() == kShortest ? kShortest : kLongest;
        for (std::size_t from = 0; from + length <= wanted.size(); ++from) {
            const auto run = runs_.find(runKey(group, std::string_view(wanted).substr(from, length)));
            if (run == runs_.end())
                return;
            if (!any || run->second.keys.size() < rarest.size())
                rarest = run->second.keys;
            any = true;
        }
        // The names that hold the rarest run are walked in their order, and beside them, a step of each in turn, the
        // tails that begin with the part. Should the tails run out first, they have shown every name that holds it:
        // those past the walk follow in their order.
        auto tail = tails_.lower_bound(Tail{group, wanted, std::numeric_limits<Key>::lowest()});
        std::vector<Key> holders;
        for (const Key& key : rarest) {
            if (holds(key) && !found(key))
                return;
            if (tail != tails_.end() && tail->group == group && tail->text.starts_with(wanted)) {
                holders.push_back(tail->key);
                ++tail;
                continue;
            }
            std::ranges::sort(holders);
            const auto repeated = std::ranges::unique(holders);
            holders.erase(repeated.begin(), repeated.end());
            for (auto next = std::ranges::upper_bound(holders, key); next != holders.end(); ++next)
                if (!found(*next))
                    return;
            return;
        }
    }

private:
    static constexpr std::size_t kShortest = 2;
    static constexpr std::size_t kLongest = 3;

    struct Named {
        int group = 0;
        std::string name; // in small letters
    };
    // The keys of the names that hold a run, in their order, among them some that no longer do.
    struct Run {
        std::vector<Key> keys;
        std::uint32_t stale = 0;
    };
    // A name from one of its letters to its end, in the name held.
    struct Tail {
        int group = 0;
        std::string_view text;
        Key key{};

        auto operator<=>(const Tail&) const = default;
    };

    // The group, the run's length and its letters, in one number.
    static std::uint64_t runKey(int group, std::string_view run) {
        std::uint64_t key = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(group)) << 32) | (run.size() << 24);
        for (std::size_t at = 0; at < run.size(); ++at)
            key |= static_cast<std::uint64_t>(static_cast<unsigned char>(run[at])) << (8 * (2 - at));
        return key;
    }

    template <class Each>
    static void forEachRun(const Named& named, Each each) {
        for (std::size_t length = kShortest; length <= kLongest; ++length)
            for (std::size_t from = 0; from + length <= named.name.size(); ++from)
                each(runKey(named.group, std::string_view(named.name).substr(from, length)));
    }

    template <class Each>
    static void forEachTail(const Key& key, const Named& named, Each each) {
        const std::string_view name = named.name;
        for (std::size_t from = 0; from < name.size(); ++from)
            each(Tail{named.group, name.substr(from), key});
    }

    bool holdsRun(const Key& key, std::uint64_t run) const {
        const auto named = names_.find(key);
        if (named == names_.end())
            return false;
        bool holds = false;
        forEachRun(named->second, [&](std::uint64_t own) { holds = holds || own == run; });
        return holds;
    }

    // Each run of the name once, however often the name holds it.
    static std::vector<std::uint64_t> distinctRuns(const Named& named) {
        std::vector<std::uint64_t> runs;
        forEachRun(named, [&](std::uint64_t run) { runs.push_back(run); });
        std::ranges::sort(runs);
        const auto repeated = std::ranges::unique(runs);
        runs.erase(repeated.begin(), repeated.end());
        return runs;
    }

    // The keys whose names no longer hold the run go.
    void sweep(std::uint64_t run, Run& held) {
        keysMoved_ += held.keys.size();
        std::erase_if(held.keys, [&](const Key& key) { return !holdsRun(key, run); });
        held.stale = 0;
    }

    void makeTails() {
        std::vector<Tail> tails;
        for (const auto& [key, named] : names_)
            forEachTail(key, named, [&](const Tail& tail) { tails.push_back(tail); });
        std::ranges::sort(tails);
        tails_ = std::set<Tail>(tails.begin(), tails.end());
    }

    std::unordered_map<std::uint64_t, Run> runs_;
    std::unordered_map<Key, Named> names_;
    std::set<Tail> tails_; // by group, then letters
    std::uint64_t keysMoved_ = 0;
};

} // namespace realm
