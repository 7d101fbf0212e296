// orrimund-drive: plays a script against the game, without a window.
#include "hosts/common/Script.h"
#include "hosts/headless/HeadlessGame.h"
#include "hosts/headless/RemoteGame.h"
#include "hosts/headless/Translations.h"
#include "realm/world/Raids.h"

#include <unistd.h>

#include <cctype>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kMostJewels = 1'000'000;

constexpr const char* kUsage = R"(Usage: orrimund-drive [OPTION]... SCRIPT
Plays SCRIPT (- is standard input) against the game and a practice realm, without a window.

  --size WxH       the surface in pixels (default 1280x720)
  --data-dir DIR   keeps the preferences and the kingdom (default: a fresh folder)
  --server HOST:PORT
                   plays on that realm (orrimund-realm's web pages), on the real clock, and starts no practice realm;
                   the realm's options below are then its own, and a script may neither move its clock nor make it
                   misbehave
  --zones COUNT    how many zones the realm has (default 1)
  --notice TEXT    a notice that the realm shows every player
  --old-market     the realm runs the market without opening hours, priced in gold, instead of the market of
                   opening hours priced in items
  --two-training-slots
                   each training building trains in two wide slots, in place of four
  --jewels COUNT   the jewels that a new kingdom starts with
  --events         the realm runs its events, which the player is told of on entering the game
  --tutorial       a new kingdom plays the first tutorial, which is otherwise taken as done
  --chapters       a new kingdom begins the later tutorials, as when the first one has just ended
  --veteran        a new kingdom's first hero is a veteran who leads an army strong enough for the Shrouded Isle
  --language CODE  the phone's language (en, ko, ja, ...), which a new kingdom's game speaks; the script's quoted
                   English texts stand for their translations in it
  --shots DIR      where screenshots go (default: here)
  --help, --version

A line of SCRIPT "# options: ..." adds its options after these, as the journeys' tests give them; quotes make one
option of a text with spaces.

It fails when a step of SCRIPT fails, and, after a script played to its end, when the practice realm overruled the
outcome that the game told it of any of its battles. The practice realm fights its battles with the orrimund-raider
beside this program, without which it does not start; it also fails when the raider did not fight a battle that the
realm asked of it (it failed, or overran its time), since a battle was then refused or a rival's raid left out.

)";

// What the command line and the script's options line set.
struct Settings {
    HeadlessOptions options{.newMarket = true};
    ScriptOptions script;
    std::optional<ServerAddress> server;
    std::optional<std::string> realmOption; // the first option given to the practice realm
};

// Takes one of the practice realm's options, the first of which is remembered; false when the next argument is none
// of them.
bool takePracticeRealmOption(realm::CommandLine& arguments, Settings& settings) {
    HeadlessOptions& options = settings.options;
    const auto forRealm = [&](std::string_view name) {
        if (arguments.accept(name)) {
            settings.realmOption = settings.realmOption.value_or(std::string(name));
            return true;
        }
        return false;
    };
    if (forRealm("--zones"))
        options.zoneCount = realm::parseNumber(arguments.value(), 1, realm::kMaxZones);
    else if (forRealm("--notice"))
        options.notice = arguments.value();
    else if (forRealm("--old-market"))
        options.newMarket = false;
    else if (forRealm("--two-training-slots"))
        options.twoTrainingSlots = true;
    else if (forRealm("--jewels"))
        options.jewels = realm::parseNumber(arguments.value(), 0, kMostJewels);
    else if (forRealm("--events"))
        options.events = true;
    else if (forRealm("--tutorial"))
        options.firstTutorial = true;
    else if (forRealm("--chapters"))
        options.laterTutorials = true;
    else if (forRealm("--veteran"))
        options.veteranHero = true;
    else
        return false;
    return true;
}

// Takes one option; false when the next argument is none (the script's name). The practice realm's are apart, so
// that neither function is a long chain of branches.
bool takeOption(realm::CommandLine& arguments, Settings& settings) {
    HeadlessOptions& options = settings.options;
    if (arguments.accept("--size"))
        options.size = SurfaceSize::parse(arguments.value());
    else if (arguments.accept("--server"))
        settings.server = ServerAddress::parse(arguments.value());
    else if (arguments.accept("--data-dir"))
        options.dataFolder = arguments.value();
    else if (arguments.accept("--language"))
        options.language = languageNumbered(arguments.value());
    else if (arguments.accept("--shots"))
        settings.script.screenshotFolder = arguments.value();
    else
        return takePracticeRealmOption(arguments, settings);
    return true;
}

// The words of an options line, split as a shell splits them: quotes make one word of a text with spaces, and a
// backslash takes the next character as it is.
std::vector<std::string> wordsOf(std::string_view line) {
    std::vector<std::string> words;
    std::optional<std::string> word;
    char quote = 0;
    for (std::size_t at = 0; at < line.size(); ++at) {
        const char letter = line[at];
        const bool escaped = letter == '\\' && quote != '\'' && at + 1 < line.size();
        if (escaped) {
            word = word.value_or("") + line[++at];
        } else if (quote != 0) {
            if (letter == quote)
                quote = 0;
            else
                *word += letter;
        } else if (letter == '"' || letter == '\'') {
            quote = letter;
            word = word.value_or("");
        } else if (std::isspace(static_cast<unsigned char>(letter)) != 0) {
            if (word)
                words.push_back(*std::exchange(word, std::nullopt));
        } else {
            word = word.value_or("") + letter;
        }
    }
    if (quote != 0)
        throw std::runtime_error("a quote is not closed");
    if (word)
        words.push_back(*word);
    return words;
}

// What follows the mark on the first line of a script that starts with it, if a line does.
std::optional<std::string_view> optionsLineOf(std::string_view text, std::string_view mark) {
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (text.substr(start, end - start).starts_with(mark))
            return text.substr(start + mark.size(), end - start - mark.size());
        start = end + 1;
    }
    return std::nullopt;
}

// The first line of a script that starts "# options: " adds its options after those of the command line.
void takeScriptOptions(std::string_view text, Settings& settings) {
    constexpr std::string_view kMark = "# options: ";
    const std::optional<std::string_view> found = optionsLineOf(text, kMark);
    if (!found)
        return;
    const std::string_view line = *found;
    try {
        std::vector<std::string> words = wordsOf(line);
        std::vector<char*> pointers{nullptr};
        for (std::string& word : words)
            pointers.push_back(word.data());
        realm::CommandLine arguments(static_cast<int>(pointers.size()), pointers.data());
        while (!arguments.done())
            if (!takeOption(arguments, settings))
                arguments.reject();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(settings.script.name + ": " + std::string(kMark) + std::string(line) + ": " +
                                 error.what());
    }
}

int run(realm::CommandLine arguments) {
    Settings settings;
    ScriptOptions& script = settings.script;
    while (!arguments.done()) {
        if (arguments.accept("--help"))
            return !(std::cout << kUsage << kScriptHelp);
        if (arguments.accept("--version"))
            return !(std::cout << "orrimund-drive " ORRIMUND_VERSION "\n");
        if (takeOption(arguments, settings))
            continue;
        if (script.name.empty())
            script.name = arguments.value();
        else
            arguments.reject();
    }

    // A script from a file is read whole, for its options line; one from standard input is played as it comes.
    const bool fromInput = script.name == "-";
    std::istringstream file;
    if (!fromInput) {
        std::ifstream in(script.name);
        if (!in)
            throw std::runtime_error("cannot read the script \"" + script.name + "\"; see --help");
        std::ostringstream text;
        text << in.rdbuf();
        file.str(text.str());
        takeScriptOptions(file.str(), settings);
    }
    std::istream& lines = fromInput ? std::cin : file;

    const HeadlessOptions& options = settings.options;
    if (options.language != 0)
        script.translate = Translations(options.language);
    if (settings.server) {
        if (options.language != 0)
            throw std::runtime_error("--language is for the practice realm's games");
        if (settings.realmOption)
            throw std::runtime_error(*settings.realmOption +
                                     " is for the practice realm; a --server has options of its own");
        std::signal(SIGPIPE, SIG_IGN);
        RemoteGame game(options.size, options.dataFolder, *settings.server);
        runScript(game, lines, script);
        return 0;
    }
    // Without the raider beside it, the practice realm would fight no battle: a player's would be refused and every
    // raid left out, and the script would play on in another world than the one it was written for.
    if (const std::filesystem::path raider = realm::defaultRaider(); ::access(raider.c_str(), X_OK) != 0)
        throw std::runtime_error("the practice realm fights its battles with " + raider.string() +
                                 ", which is not there to run");
    HeadlessGame game(options);
    runScript(game, lines, script);
    const realm::BattleCounts& battles = game.host().realmBattles();
    // A battle that the raider did not fight was refused, or a rival's raid left out: the script played on in a
    // quieter world than the one it was written for, and its shots may differ from a run whose raider fought.
    if (battles.unfought > 0)
        throw std::runtime_error(realm::defaultRaider().string() + " did not fight " +
                                 std::to_string(battles.unfought) +
                                 " of the practice realm's battles: it failed, or overran its time");
    // The realm pays out every battle by its own run; a game that told it another outcome fought another battle than
    // the realm's, which the screens alone would never show.
    if (battles.corrected > 0)
        throw std::runtime_error("the realm overruled the outcome of " + std::to_string(battles.corrected) +
                                 " of the game's battles");
    return 0;
}

} // namespace

int main(int argc, char** argv) try { return run({argc, argv}); } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
