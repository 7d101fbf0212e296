// The practice social network that the stand-in hosts offer in place of the real one: a fixed identity and its
// friends, who rule the practice realm's rivals, from the realm's table of them. Whether the player is signed in is
// kept in the data folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class PracticeNetwork {
public:
    struct Person {
        std::int64_t id = 0;
        std::string name;
    };

    // A folder without the table gives a network without anyone, where signing in fails.
    PracticeNetwork(const std::filesystem::path& tablesFolder, const std::filesystem::path& dataFolder);

    bool exists() const { return player_.id != 0; }
    bool isSignedIn() const { return signedIn_; }
    void signIn() { keepSignedIn(true); }
    void signOut() { keepSignedIn(false); }

    const Person& player() const { return player_; }
    // The friends as the network's list of them answers: {"data": [{"name": ..., "id": "..."}, ...]}.
    std::string friendsJson() const;

private:
    void keepSignedIn(bool signedIn);

    std::filesystem::path sessionFile_;
    Person player_;
    std::vector<Person> friends_;
    bool signedIn_ = false;
};
