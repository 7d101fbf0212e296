// orrimund-drive: plays a script against the game, without a window.
#include "hosts/common/Script.h"
#include "hosts/headless/HeadlessGame.h"
#include "hosts/headless/RemoteGame.h"
#include "hosts/headless/Translations.h"

#include <csignal>
#include <fstream>
#include <iostream>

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
  --jewels COUNT   the jewels that a new kingdom starts with
  --events         the realm runs its events, which the player is told of on entering the game
  --tutorial       a new kingdom plays the first tutorial, which is otherwise taken as done
  --chapters       a new kingdom begins the later tutorials, as when the first one has just ended
  --language CODE  the phone's language (en, ko, ja, ...), which a new kingdom's game speaks; the script's quoted
                   English texts stand for their translations in it
  --shots DIR      where screenshots go (default: here)
  --help, --version

)";

int run(realm::CommandLine arguments) {
    HeadlessOptions options{.newMarket = true};
    ScriptOptions script;
    std::optional<ServerAddress> server;
    std::optional<std::string> realmOption; // the first option given to the practice realm
    const auto forRealm = [&](std::string_view name) {
        if (arguments.accept(name)) {
            realmOption = realmOption.value_or(std::string(name));
            return true;
        }
        return false;
    };
    while (!arguments.done()) {
        if (arguments.accept("--help"))
            return !(std::cout << kUsage << kScriptHelp);
        if (arguments.accept("--version"))
            return !(std::cout << "orrimund-drive " ORRIMUND_VERSION "\n");
        if (arguments.accept("--size"))
            options.size = SurfaceSize::parse(arguments.value());
        else if (arguments.accept("--server"))
            server = ServerAddress::parse(arguments.value());
        else if (arguments.accept("--data-dir"))
            options.dataFolder = arguments.value();
        else if (forRealm("--zones"))
            options.zoneCount = realm::parseNumber(arguments.value(), 1, realm::kMaxZones);
        else if (forRealm("--notice"))
            options.notice = arguments.value();
        else if (forRealm("--old-market"))
            options.newMarket = false;
        else if (forRealm("--jewels"))
            options.jewels = realm::parseNumber(arguments.value(), 0, kMostJewels);
        else if (forRealm("--events"))
            options.events = true;
        else if (forRealm("--tutorial"))
            options.firstTutorial = true;
        else if (forRealm("--chapters"))
            options.laterTutorials = true;
        else if (arguments.accept("--language"))
            options.language = languageNumbered(arguments.value());
        else if (arguments.accept("--shots"))
            script.screenshotFolder = arguments.value();
        else if (script.name.empty())
            script.name = arguments.value();
        else
            arguments.reject();
    }

    const bool fromInput = script.name == "-";
    std::ifstream file(script.name);
    if (!fromInput && !file)
        throw std::runtime_error("cannot read the script \"" + script.name + "\"; see --help");

    if (options.language != 0)
        script.translate = Translations(options.language);
    if (server) {
        if (options.language != 0)
            throw std::runtime_error("--language is for the practice realm's games");
        if (realmOption)
            throw std::runtime_error(*realmOption + " is for the practice realm; a --server has options of its own");
        std::signal(SIGPIPE, SIG_IGN);
        RemoteGame game(options.size, options.dataFolder, *server);
        runScript(game, fromInput ? std::cin : file, script);
        return 0;
    }
    HeadlessGame game(options);
    runScript(game, fromInput ? std::cin : file, script);
    return 0;
}

} // namespace

int main(int argc, char** argv) try { return run({argc, argv}); } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
