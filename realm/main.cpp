// orrimund-realm: the practice realm as a program of its own.
#include "realm/CommandLine.h"
#include "realm/Folders.h"
#include "realm/net/Server.h"
#include "realm/state/SaveFile.h"
#include "realm/state/SetAside.h"
#include "realm/state/Store.h"

#include <malloc.h>
#include <sys/resource.h>

#include <csignal>
#include <iostream>

namespace {

constexpr int kDefaultPort = 20180;
constexpr const char* kUsage = R"(Usage: orrimund-realm [OPTION]...
Serves the practice realm on this machine, for `orrimund --server 127.0.0.1:PORT`.

  --port PORT      where clients find the realm (default 20180; 0 takes any free port)
  --data-dir DIR   where the kingdoms are saved
  --tables DIR     other design tables
  --zones COUNT    how many zones there are to choose from (default 1)
  --seed NUMBER    what a new world's rival kingdoms grow from (a saved world keeps its own)
  --notice TEXT    a notice that every player is shown from time to time
  --old-market     the market without opening hours, priced in gold, instead of the market of opening hours that
                   prices equipment in items
  --events [FILE]  runs the events, which players are told of when they enter a zone: those of the tables'
                   calendar, or of FILE, a calendar in the layout of content/tables/R_Event.tsv
  --skip-tutorial  a new kingdom starts past the first tutorial
  --new-accounts-per-minute COUNT
                   how many new accounts the realm opens a minute, from all who ask (default 600)
  --show-save      print what the data folder's save holds, one "path value" line a field, and stop
  --set-aside      list the records that were set aside because their rows were damaged, one line an entry, and
                   stop
  --restore ENTRY  put the records of that entry back into the world, and stop; with the realm stopped
  --help, --version
)";

// What the command line chose.
struct Choices {
    realm::Options options{.tablesFolder = realm::bundledFolder("tables"),
                           .siteFolder = realm::bundledFolder("site"),
                           .picturesFolder = realm::bundledFolder("resources"),
                           .newMarket = true};
    std::filesystem::path dataFolder = realm::defaultDataFolder() / "server";
    int port = kDefaultPort;
    bool showSave = false;
    bool listAside = false;
    int restoreEntry = 0;
};

// Takes one of the options of the world that the realm serves; false when the next argument is none of them.
bool takeWorldOption(realm::CommandLine& arguments, realm::Options& options) {
    if (arguments.accept("--tables"))
        options.tablesFolder = arguments.value();
    else if (arguments.accept("--zones"))
        options.zoneCount = realm::parseNumber(arguments.value(), 1, realm::kMaxZones);
    else if (arguments.accept("--seed"))
        options.seed = static_cast<std::uint64_t>(realm::parseNumber(arguments.value(), 0, INT32_MAX));
    else if (arguments.accept("--notice"))
        options.notice = arguments.value();
    else if (arguments.accept("--old-market"))
        options.newMarket = false;
    else if (arguments.accept("--events")) {
        options.events = true;
        options.eventCalendar = arguments.optionalValue().value_or("");
    } else if (arguments.accept("--skip-tutorial"))
        options.skipFirstTutorial = true;
    else if (arguments.accept("--new-accounts-per-minute"))
        options.newAccountsPerMinute = realm::parseNumber(arguments.value(), 0, INT32_MAX);
    else
        return false;
    return true;
}

// Takes one option; false when the next argument is none of them. The world's are apart, so that neither function
// is a long chain of branches.
bool takeOption(realm::CommandLine& arguments, Choices& chosen) {
    if (arguments.accept("--port"))
        chosen.port = realm::parseNumber(arguments.value(), 0, UINT16_MAX);
    else if (arguments.accept("--data-dir"))
        chosen.dataFolder = arguments.value();
    else if (arguments.accept("--show-save"))
        chosen.showSave = true;
    else if (arguments.accept("--set-aside"))
        chosen.listAside = true;
    else if (arguments.accept("--restore"))
        chosen.restoreEntry = realm::parseNumber(arguments.value(), 1, INT32_MAX);
    else
        return takeWorldOption(arguments, chosen.options);
    return true;
}

int run(realm::CommandLine arguments) {
    Choices chosen;
    while (!arguments.done()) {
        if (arguments.accept("--help"))
            return !(std::cout << kUsage);
        if (arguments.accept("--version"))
            return !(std::cout << "orrimund-realm " ORRIMUND_VERSION "\n");
        if (!takeOption(arguments, chosen))
            arguments.reject();
    }
    realm::Options& options = chosen.options;
    const std::filesystem::path& dataFolder = chosen.dataFolder;
    options.saveFile = dataFolder / realm::kSaveFileName;
    // Many players share this realm: after a command the store looks only at what it reached.
    options.lookAtEverything = false;
    if (chosen.listAside) {
        for (const std::string& line : realm::listSetAside(options.saveFile))
            std::cout << line << '\n';
        return 0;
    }
    if (chosen.restoreEntry > 0) {
        std::cout << realm::restoreSetAside(options.saveFile, chosen.restoreEntry) << '\n';
        return 0;
    }
    if (chosen.showSave) {
        const std::optional<std::string> lines = realm::describeSave(options.saveFile);
        if (!lines)
            throw std::runtime_error("there is no intact save in " + dataFolder.string());
        std::cout << *lines;
        return 0;
    }

    // The server's threads mostly take turns under one lock, so one pool of memory serves them all. With a pool each,
    // the world read on this thread and changed on the socket thread leaves its old blocks held in one pool while its
    // new ones grow another, and the realm's memory grows for as long as it runs.
    mallopt(M_ARENA_MAX, 1);

    // Each player holds a connection to each server: the usual thousand descriptors would serve some five hundred.
    rlimit descriptors{};
    if (getrlimit(RLIMIT_NOFILE, &descriptors) == 0 && descriptors.rlim_cur < descriptors.rlim_max) {
        descriptors.rlim_cur = descriptors.rlim_max;
        setrlimit(RLIMIT_NOFILE, &descriptors);
    }

    // Blocked before the server's threads start, so that only the wait below hears them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const realm::Server server(std::move(options), chosen.port, {}, realm::PaceLog::EachMinute);
    std::cout << "The realm is open at 127.0.0.1:" << server.port() << std::endl;
    int signal = 0;
    return sigwait(&stopSignals, &signal);
}

} // namespace

int main(int argc, char** argv) try { return run({argc, argv}); } catch (const realm::Unservable& error) {
    std::cerr << "orrimund-realm: " << error.what() << '\n';
    return 2;
} catch (const std::exception& error) {
    std::cerr << "orrimund-realm: " << error.what() << '\n';
    return 1;
}
