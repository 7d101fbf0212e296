// The keys the realm hands out to whoever signed in (credential keys, chat tokens), each holder holding one at most.
// A key is found as a client shows it, and a holder's key as a newer one ends it, neither by a walk over every key.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace realm {

// Ticket::holder() names who holds the key; it stays the same while the ticket is kept.
template <class Ticket>
class KeyBook {
public:
    using Holder = std::remove_cvref_t<decltype(std::declval<const Ticket&>().holder())>;

    // The key that the ticket's holder held ends, and so does whatever the key stood for.
    void give(std::string key, Ticket ticket) {
        erase(key);
        Holder holder = ticket.holder();
        if (const auto held = keys_.find(holder); held != keys_.end()) {
            tickets_.erase(held->second);
            keys_.erase(held);
        }
        keys_.emplace(std::move(holder), key);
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
        keys_.erase(found->second.holder());
        tickets_.erase(found);
    }

    std::size_t size() const { return tickets_.size(); }
    auto begin() const { return tickets_.begin(); }
    auto end() const { return tickets_.end(); }

private:
    std::map<std::string, Ticket, std::less<>> tickets_; // by key
    std::map<Holder, std::string, std::less<>> keys_;    // by holder
};

} // namespace realm
