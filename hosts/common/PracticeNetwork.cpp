/*
 * Reads the player and friends from a table once, when built, and answers from memory afterwards.
 * Being signed in is recorded by the mere presence of a session file, whose content is not looked
 * at.
 */
#include "hosts/common/PracticeNetwork.h"

#include "content/reader/Table.h"
#include "host/HostTypes.h"
#include "realm/state/Files.h"

namespace {

constexpr const char* kTable = "R_PracticeFriend";
constexpr const char* kTableFile = "R_PracticeFriend.tsv";
constexpr int kPlayerRow = -1;

// Quotes and backslashes are escaped and control characters dropped, so a"b becomes "a\"b" with
// its outer quotes.
std::string jsonText(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        if (static_cast<unsigned char>(c) >= 0x20)
            quoted += c;
    }
    return quoted + '"';
}

} // namespace

PracticeNetwork::PracticeNetwork(const std::filesystem::path& tablesFolder, const std::filesystem::path& dataFolder)
    : sessionFile_(dataFolder / "practice-network") {
    const auto text = realm::readFile(tablesFolder / kTableFile);
    if (!text)
        return;
    const content::Table table = content::Table::parse(kTable, asText(*text));
    for (const content::Record& person : table.records()) {
        Person read{person["socialId"], person.text("name")};
        // The row whose rival is -1 is the player; if several are, the last one stays.
        if (person["rival"] == kPlayerRow)
            player_ = std::move(read);
        else
            friends_.push_back(std::move(read));
    }
    // Needs player_ to be read already: a session file left behind counts for nothing without a
    // player.
    signedIn_ = exists() && realm::readFile(sessionFile_).has_value();
}

std::string PracticeNetwork::friendsJson() const {
    std::string json = R"({"data":[)";
    for (const Person& person : friends_) {
        // Compares addresses, not contents, so friends with equal data still get their commas.
        if (&person != &friends_.front())
            json += ',';
        json += R"({"name":)" + jsonText(person.name) + R"(,"id":")" + std::to_string(person.id) + "\"}";
    }
    return json + "]}";
}

void PracticeNetwork::keepSignedIn(bool signedIn) {
    signedIn_ = signedIn && exists();
    std::error_code ignored;
    if (signedIn_)
        realm::writeFileAtomically(sessionFile_, asBytes(std::string_view("signed in\n")));
    else
        std::filesystem::remove(sessionFile_, ignored);
}
