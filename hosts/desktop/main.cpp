// orrimund: the game in a window.
#include "engine/system/Log.h"
#include "engine/system/Resources.h"
#include "hosts/common/Script.h"
#include "hosts/desktop/DesktopHost.h"
#include "hosts/desktop/OwnRealm.h"
#include "hosts/desktop/Speakers.h"
#include "hosts/desktop/Window.h"
#include "hosts/desktop/WindowGame.h"
#include "realm/Folders.h"

#include <malloc.h>

#include <csignal>
#include <fstream>
#include <iostream>
#include <mutex>

namespace {

constexpr int kMostJewels = 1'000'000;

constexpr const char* kUsage = R"(Usage: orrimund [OPTION]...
Rule a kingdom. Click and drag as a finger would; the wheel scrolls a list or zooms, Escape goes back.

  --size WxH          the window's size (default 1280x720)
  --server HOST:PORT  play on that realm, and start no practice realm
  --data-dir DIR      where preferences, the practice kingdom and the log orrimund.log are kept
  --resources DIR     other pictures, texts and sounds
  --old-market        the practice realm runs the market without opening hours, priced in gold, instead of the
                      market of opening hours priced in items
  --events [FILE]     the practice realm runs the events of FILE, a calendar in the layout of
                      content/tables/R_Event.tsv, instead of its own; a script's realm runs none without this
  --no-events         the practice realm runs no events
  --notice TEXT       a notice that the practice realm shows every player
  --jewels COUNT      the jewels that a new practice kingdom starts with
  --skip-tutorial     a new practice kingdom begins past the first tutorial
  --veteran           a new practice kingdom's first hero is a veteran who leads an army strong enough for the
                      Shrouded Isle
  --help, --version

For tests:
  --play SCRIPT       plays the script in the window, on the practice realm or the --server's, and leaves at its end;
                      its taps and keys are real mouse clicks and key presses, which needs X. The steps are those of
                      orrimund-drive --help, less those that make the realm misbehave, and on a --server those that
                      move the clock; waits take real time, and as much of the game's own, which a busy
                      machine puts behind.
  --shots DIR         where the script's screenshots go (default: here)
  --tutorial          a new practice kingdom plays the first tutorial, which a script otherwise takes as done
  --chapters          a script's new practice kingdom begins the later tutorials, as after the first one
  --two-training-slots
                      the practice realm's training buildings each train in two wide slots, in place of four
  --frame-count FILE  keeps in FILE, once a second, the frames drawn so far and the moment: "FRAMES SECONDS"
)";

struct Settings {
    SurfaceSize size;
    std::filesystem::path dataFolder = realm::defaultDataFolder();
    std::filesystem::path resources = realm::bundledFolder("resources");
    std::string serverAddress = "127.0.0.1";
    int serverPort = 0; // none: the practice realm
    std::filesystem::path script;
    std::filesystem::path shots;
    bool newMarket = true;
    std::optional<bool> events; // none: a player meets the events, a script does not
    std::filesystem::path eventCalendar;
    std::optional<std::string> notice;
    std::optional<int> jewels;
    bool tutorial = false;
    bool skipTutorial = false;
    bool chapters = false;
    bool veteran = false;
    bool twoTrainingSlots = false;
    std::filesystem::path frameCount;

    // The practice realm's, when there is one.
    realm::Options practiceRealm() const {
        return {.tablesFolder = realm::bundledFolder("tables"),
                .siteFolder = realm::bundledFolder("site"),
                .picturesFolder = resources,
                .saveFile = dataFolder / realm::kSaveFileName,
                .notice = notice,
                .newMarket = newMarket,
                .twoTrainingSlots = twoTrainingSlots,
                .events = events.value_or(script.empty()),
                .eventCalendar = eventCalendar,
                .changedFromOutside = false, // only the game's commands change its world
                .jewels = jewels,
                // A new player begins with the tutorial; a script only where it asks for it.
                .skipFirstTutorial = skipTutorial || (!script.empty() && !tutorial),
                .beginLaterTutorials = chapters,
                .veteranHero = veteran};
    }

    void setServer(const std::string& text) {
        const ServerAddress server = ServerAddress::parse(text);
        serverAddress = server.host;
        serverPort = server.port;
    }
};

// What the game logs goes to orrimund.log in the data folder, written afresh at each start; its warnings and errors
// also to the terminal.
class LogFile {
public:
    explicit LogFile(const std::filesystem::path& folder) {
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        file_.open(folder / "orrimund.log", std::ios::trunc);
        setLogSink([this](LogSeverity severity, std::string_view line) { write(severity, line); });
    }
    ~LogFile() { setLogSink({}); }
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

private:
    void write(LogSeverity severity, std::string_view line) {
        const std::string_view prefix = severity == LogSeverity::Error     ? "error: "
                                        : severity == LogSeverity::Warning ? "warning: "
                                                                           : "";
        const std::scoped_lock lock(mutex_);
        file_ << prefix << line << '\n' << std::flush;
        if (severity == LogSeverity::Warning || severity == LogSeverity::Error || !file_)
            std::cerr << prefix << line << '\n';
    }

    std::mutex mutex_;
    std::ofstream file_;
};

void play(const Settings& settings) {
    const LogFile log(settings.dataFolder);
    setResourceFolders({settings.resources});
    if (listResources("Text/en.lproj").empty())
        throw std::runtime_error("the game's resources are not in " + settings.resources.string());

    std::ifstream script;
    if (!settings.script.empty()) {
        script.open(settings.script);
        if (!script)
            throw std::runtime_error("cannot read the script \"" + settings.script.string() + '"');
    }

    Window window(settings.size);
    if (!settings.frameCount.empty())
        window.countFramesInto(settings.frameCount);
    Speakers speakers;
    if (script.is_open()) {
        const auto played = [&](WindowGame&& game) {
            runScript(game, script, {.name = settings.script.string(), .screenshotFolder = settings.shots});
        };
        if (settings.serverPort != 0)
            played(WindowGame(window, settings.dataFolder,
                              WindowGame::Server{settings.serverAddress, settings.serverPort}));
        else
            played(WindowGame(window, settings.dataFolder, settings.practiceRealm()));
        return;
    }

    std::optional<OwnRealm> practiceRealm;
    if (settings.serverPort == 0)
        practiceRealm.emplace(settings.practiceRealm(), OwnRealm::Play::ByHand);

    const std::unique_ptr<DesktopHost> host =
        practiceRealm ? practiceRealm->host(settings.dataFolder)
                      : std::make_unique<DesktopHost>(settings.dataFolder, settings.serverAddress, settings.serverPort);
    window.run(*host);
}

// Takes one of the practice realm's options; false when the next argument is none of them.
bool takePracticeRealmOption(realm::CommandLine& arguments, Settings& settings) {
    if (arguments.accept("--old-market"))
        settings.newMarket = false;
    else if (arguments.accept("--events")) {
        settings.events = true;
        settings.eventCalendar = arguments.optionalValue().value_or("");
    } else if (arguments.accept("--no-events"))
        settings.events = false;
    else if (arguments.accept("--notice"))
        settings.notice = arguments.value();
    else if (arguments.accept("--jewels"))
        settings.jewels = realm::parseNumber(arguments.value(), 0, kMostJewels);
    else if (arguments.accept("--tutorial"))
        settings.tutorial = true;
    else if (arguments.accept("--skip-tutorial"))
        settings.skipTutorial = true;
    else if (arguments.accept("--chapters"))
        settings.chapters = true;
    else if (arguments.accept("--veteran"))
        settings.veteran = true;
    else if (arguments.accept("--two-training-slots"))
        settings.twoTrainingSlots = true;
    else
        return false;
    return true;
}

// Takes one option; false when the next argument is none of them. The practice realm's are apart, so that neither
// function is a long chain of branches.
bool takeOption(realm::CommandLine& arguments, Settings& settings) {
    if (arguments.accept("--size"))
        settings.size = SurfaceSize::parse(arguments.value());
    else if (arguments.accept("--server"))
        settings.setServer(arguments.value());
    else if (arguments.accept("--data-dir"))
        settings.dataFolder = arguments.value();
    else if (arguments.accept("--resources"))
        settings.resources = arguments.value();
    else if (arguments.accept("--play"))
        settings.script = arguments.value();
    else if (arguments.accept("--shots"))
        settings.shots = arguments.value();
    else if (arguments.accept("--frame-count"))
        settings.frameCount = arguments.value();
    else
        return takePracticeRealmOption(arguments, settings);
    return true;
}

int run(realm::CommandLine arguments) {
    // A picture is decoded into a block of some megabytes that goes as soon as it is uploaded. Left to itself, the
    // allocator raises the size that it maps on its own after the first such block is freed, and the later ones come
    // from the heap, whose holes the window then keeps for as long as it runs (some 20 MB idle in the city). With the
    // size fixed at the allocator's own start, every large block is handed back when it is freed.
    mallopt(M_MMAP_THRESHOLD, 128 << 10);
    Settings settings;
    while (!arguments.done()) {
        if (arguments.accept("--help"))
            return !(std::cout << kUsage);
        if (arguments.accept("--version"))
            return !(std::cout << "orrimund " ORRIMUND_VERSION "\n");
        if (!takeOption(arguments, settings))
            arguments.reject();
    }
    std::signal(SIGPIPE, SIG_IGN);
    play(settings);
    return 0;
}

} // namespace

int main(int argc, char** argv) try { return run({argc, argv}); } catch (const std::exception& error) {
    std::cerr << "orrimund: " << error.what() << '\n';
    return 1;
}
