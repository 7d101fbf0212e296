// The game's scene past its splashes, with an account, but with servers that never answer and no city layers.
#pragma once

#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "tests/support/FakeHost.h"
#include "tests/support/Tables.h"

#include <gmock/gmock.h>

class GameScene;

class SceneTest : public testing::Test {
protected:
    static constexpr int64_t kCountryId = 7001;
    static constexpr int64_t kCityId = 9001;

    SceneTest();
    ~SceneTest() override;

    // Makes the scene the game scene, of a logged-in country with one city.
    OM_City& enterGame();
    OM_City& addCity(CityType type);

    // Runs frames; the host's clock keeps pace.
    void wait(double seconds);
    void pressBack();
    // Taps the button with the text of this key.
    void tapButton(std::string_view captionKey);

    // The bodies of the requests of this command, as they went on the wire; it forgets all requests.
    std::vector<SFSArray> takeSent(std::string_view command);
    // Empty without an alert.
    std::string alertText() const;
    // The host's calls that begin so; it forgets all of them.
    std::vector<std::string> takeCalls(std::string_view prefix);

    class Host : public FakeHost {
    public:
        void showExitPopup() override { calls.emplace_back("exit"); }
        void selectorSendNewLog(std::string_view data, std::string_view page) override {
            calls.push_back(formatText("post %s %s", page, data));
        }
    };

    Host host;
    GameScene* scene = nullptr;

private:
    double partOfSecond_ = 0;
};
