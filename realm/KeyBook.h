// The keys the realm hands out to whoever signed in (credential keys, chat tokens), each holder holding one at most.
// A key is found as a client shows it, and a holder's key as a newer one ends it, neither by a walk over every key.
// What a command hands out and ends can be taken back with the rest of what it did, should it be refused.
#pragma once

#include <map>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace realm {

// Ticket::holder() names who holds the key; it stays the same while the ticket is kept.
template <class Ticket>
class KeyBook {
public:
    using Holder = std::remove_cvref_t<decltype(std::declval<const Ticket&>().holder())>;

    // The key that the ticket's holder held ends, and so does whatever the key stood for.
    void give(std::string key, Ticket ticket) {
        erase(key);
        if (const auto held = keys_.find(ticket.holder()); held != keys_.end())
            erase(std::string(held->second));
        if (open_)
            changes_.push_back({key, std::nullopt});
        keys_.emplace(ticket.holder(), key);
        tickets_.emplace(std::move(key), std::move(ticket));
    }

    // None: no such key.
    Ticket* find(std::string_view key) {
        const auto found = tickets_.find(key);
        return found == tickets_.end() ? nullptr : &found->second;
    }
    const Ticket* find(std::string_view key) const { return const_cast<KeyBook&>(*this).find(key); }
    bool contains(std::string_view key) const { return tickets_.contains(key); }

    // The ticket of the holder's key; none: it holds none.
    Ticket* ofHolder(const Holder& holder) {
        const auto held = keys_.find(holder);
        return held == keys_.end() ? nullptr : find(held->second);
    }

    void erase(std::string_view key) {
        const auto found = tickets_.find(key);
        if (found == tickets_.end())
            return;
        if (open_)
            changes_.push_back({found->first, found->second});
        keys_.erase(found->second.holder());
        tickets_.erase(found);
    }

    // From here on, what is given and erased can be taken back, until it is kept. A ticket changed where it stands
    // is not.
    void mark() {
        changes_.clear();
        open_ = true;
    }
    void keep() {
        changes_.clear();
        open_ = false;
    }
    // The book holds again what it held at the mark.
    void takeBack() {
        open_ = false;
        for (const auto& [key, before] : std::views::reverse(changes_)) {
            erase(key);
            if (before) {
                keys_.emplace(before->holder(), key);
                tickets_.emplace(key, *before);
            }
        }
        changes_.clear();
    }

    std::size_t size() const { return tickets_.size(); }
    auto begin() const { return tickets_.begin(); }
    auto end() const { return tickets_.end(); }

private:
    // A key as it was before a change: its ticket, or none.
    struct Change {
        std::string key;
        std::optional<Ticket> before;
    };

    std::map<std::string, Ticket, std::less<>> tickets_; // by key
    std::map<Holder, std::string, std::less<>> keys_;    // by holder
    std::vector<Change> changes_;                        // since the mark, the first first
    bool open_ = false;
};

} // namespace realm
