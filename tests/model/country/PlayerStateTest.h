// An account and an empty country, with a scene that only takes notes.
#pragma once

#include "core/GameTime.h"
#include "core/MsgFlags.h"
#include "model/ModelListener.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/city/OM_CityHeader.h"
#include "tests/support/FakeHost.h"
#include "tests/support/Tables.h"

#include <gmock/gmock.h>

#include <deque>

using testing::ElementsAre;
using testing::IsEmpty;

// Records calls for the tests to compare. Messages are kept whole in requests, quest progress
// keeps only the latest send, and the other void callbacks leave a short text in notes, in the
// order of the calls.
class NoteTakingScene : public ModelListener {
public:
    struct Request {
        std::string command;
        SFSArray params;
        MsgFlags flags = MsgFlags::None;
    };

    bool hasGameScene() const override { return true; }
    bool isGameClientConnected() const override { return connected; }

    void sendMessage(std::string_view command, const SFSArray& params, MsgFlags flags) override {
        requests.push_back({std::string(command), params, flags});
    }
    void sendQuestAchievement(const SFSArray* dailyRows, const SFSArray* missionRows) override {
        // Daily rows win if both are given. Without them the mission rows are dereferenced, so one
        // of the two must not be null.
        questProgress = dailyRows ? *dailyRows : *missionRows;
    }
    void reportAchievementWithID(std::string_view id, int percentage) override { note(id, percentage); }
    void sendDebugCall(std::string_view page) override { notes.emplace_back(page); }
    void showEventWithIndex(int index, bool) override { note("event", index); }
    void showSpecialOfferNode(int index) override { note("offer", index); }
    void showSpecialOfferList() override { notes.emplace_back("offers"); }
    void checkNewCityStatus() override { notes.emplace_back("city status"); }
    void makeCityListView() override { notes.emplace_back("city list"); }
    void requestCompInfo() override { notes.emplace_back("competitions"); }

    bool connected = false;
    std::vector<Request> requests;
    SFSArray questProgress;
    std::vector<std::string> notes;

private:
    void note(std::string_view what, int number) { notes.push_back(std::string(what) + " " + std::to_string(number)); }
};

class PlayerStateTest : public testing::Test {
protected:
    static constexpr std::int64_t kOwnId = 20'000;

    PlayerStateTest() {
        setModelListener(&scene);
        country.id = kOwnId;
    }

    OM_City& addCity(std::int64_t id, CityType type) {
        OM_City& city = ensure(country.cities).addNew();
        city.id = id;
        city.cityType = type;
        return city;
    }

    // Returns a copy, because the list that toRows makes is gone after this statement.
    static SFSArray row(const Cells& cells) { return *toRows({cells}).getSFSArray(0); }

    // The date text so many seconds from now. It lives as long as the test.
    const char* in(std::int64_t seconds) {
        return dates_.emplace_back(getServerDateString(host.now + seconds)).c_str();
    }

    // Keeps the order of the list, so a test can check sorting as well as content.
    template <class List>
    static std::vector<std::int64_t> keysOf(const List& list) {
        std::vector<std::int64_t> keys;
        for (const auto& record : list)
            keys.push_back(static_cast<std::int64_t>(record.key()));
        return keys;
    }

    // Members are built in this order: the fake host exists before the account is created, and
    // g_Country is read after that.
    NoteTakingScene scene;
    FakeHost host;
    OM_User& user = *OM_User::newInstance();
    OM_Country& country = ensure(g_Country);

private:
    // A deque, because adding at its end leaves the earlier strings in place. A vector would move
    // them as it grows and break the pointers that in() has handed out.
    std::deque<std::string> dates_;
};
