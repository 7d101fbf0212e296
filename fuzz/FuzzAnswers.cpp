// Plays a signed-in game against a server that answers anything at all. The game taps about its screens, and what it
// sends is answered with whatever the bytes make of it: a result of any code, a body of any shape, with the request's
// own echo or another. It may complain; it must neither crash nor hang.
#include "core/Assert.h"
#include "core/Globals.h"
#include "engine/system/Log.h"
#include "fuzz/WireValues.h"
#include "hosts/headless/HeadlessGame.h"
#include "messages/RootViewController.h"
#include "messages/Routes.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_CityHeader.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "wire/NSData.h"

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr int kMostSteps = 24;
constexpr int kRecentRequests = 8;

bool inCity() {
    return g_nGameMode == GameMode::InGame && g_Country && currentCity() && g_GameScene && !isLoginMode();
}

// One game for the whole run, brought back to its city whenever an answer has thrown it out; the realm beside it is
// silent, so that only the fuzzer's answers reach the game.
class Player {
public:
    Player() {
        setLogSink([](LogSeverity, std::string_view) {});
        setAssertHandler([](const std::source_location&) {});
        commands_ = Routes::all().commands();
        enterCity();
    }
    // The game quits before the application that it runs in is destroyed at the exit.
    void quit() { game_.reset(); }

    HeadlessGame& game() {
        if (!inCity())
            enterCity();
        return *game_;
    }

    std::string_view anyCommand(std::uint8_t chosen) const { return commands_[chosen % commands_.size()]; }

    // What the game has sent lately, and the values of those requests, which answers name again.
    std::vector<const HeadlessHost::Request*> recent() const {
        std::vector<const HeadlessHost::Request*> requests;
        const auto& sent = game_->host().sent();
        for (auto request = sent.rbegin(); request != sent.rend() && requests.size() < kRecentRequests; ++request)
            requests.push_back(&*request);
        return requests;
    }

    std::vector<SFSDataWrapper> named() const {
        std::vector<SFSDataWrapper> values;
        if (g_Country)
            values.push_back(Long(g_Country->id));
        for (const HeadlessHost::Request* request : recent())
            if (const SFSArray* body = request->envelope.getSFSArray("body"))
                for (const SFSDataWrapper& value : *body)
                    if (value.isNumber() || (value.type() == SFSDataType::UtfString && value.text().size() < 64))
                        values.push_back(value);
        return values;
    }

    std::vector<std::array<std::int64_t, 2>> openings() const {
        std::vector<std::array<std::int64_t, 2>> values;
        if (g_Country && g_Country->cities)
            for (const OM_City& city : *g_Country->cities)
                values.push_back({g_Country->id, city.id});
        return values;
    }

private:
    void enterCity() {
        if (game_) {
            game_->host().setMuted(false);
            game_->restart();
        } else {
            game_ = std::make_unique<HeadlessGame>();
        }
        try {
            game_->play("enter-city");
        } catch (const std::exception&) {
            // A launch that cannot reach the city from what the last one left starts afresh.
            game_.reset();
            game_ = std::make_unique<HeadlessGame>();
            game_->play("enter-city");
        }
        game_->host().setMuted(true);
    }

    std::unique_ptr<HeadlessGame> game_;
    std::vector<std::string_view> commands_;
};

// Mostly a success; else a refusal with its code, or a result the game asks the server about again.
SFSObject envelopeOf(WireValues& values, SFSDataWrapper ps) {
    const std::uint8_t shape = values.byte();
    SFSObject envelope{{"time", Utf("")}, {"ps", std::move(ps)}};
    switch (shape % 8) {
    case 0:
        envelope.put("r_cd", Byte(1));
        envelope.put("e_cd", Byte(values.byte() % 32));
        break;
    case 1: envelope.put("r_cd", Byte(values.byte() % 9)); break;
    default: envelope.put("r_cd", Byte(0)); break;
    }
    envelope.put("body", shape & 8 ? values.value(0) : SFSDataWrapper(values.body()));
    return envelope;
}

// The header that a request of the game carries, with echoes of any values.
SFSArray madeUpPs(WireValues& values) {
    SFSArray ps{Int(values.byte() << 8), Int(static_cast<std::int8_t>(values.byte())), Int(-1)};
    for (int count = values.byte() % 6; count > 0 && !values.done(); --count)
        ps.add(values.value(1));
    return ps;
}

void deliver(std::string_view command, const SFSObject& envelope) {
    RootViewController::onExtensionResponse(command, envelope.toBinary().bytes());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Player& player = []() -> Player& {
        static Player only;
        std::atexit([] { only.quit(); });
        return only;
    }();
    HeadlessGame& game = player.game();
    WireValues values({data, size});
    for (int step = 0; step < kMostSteps && !values.done(); ++step) {
        values.know(player.named(), player.openings());
        switch (values.byte() % 8) {
        case 0: {
            const float x = static_cast<float>(values.byte()) / 256;
            const float y = static_cast<float>(values.byte()) / 256;
            game.tap({x * 1280, y * 720});
            break;
        }
        case 1: game.pressBack(); break;
        case 2:
        case 3:
        case 4:
        case 5:
            if (const auto recent = player.recent(); !recent.empty()) {
                const HeadlessHost::Request& request = *recent[values.byte() % recent.size()];
                deliver(request.command, envelopeOf(values, request.envelope.at("ps")));
            }
            break;
        case 6: {
            const std::string_view command = player.anyCommand(values.byte());
            deliver(command, envelopeOf(values, madeUpPs(values)));
            break;
        }
        default: game.wait(static_cast<double>(values.byte() % 64) / 30); break;
        }
        game.wait(1.0 / 30);
    }
    return 0;
}
