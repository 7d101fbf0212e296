// The fields of every form of two fields or more, tapped in turn and typed into with no pause between: the tap on a
// field takes the keys from the field before it, so that each keeps what was typed into it and no more. Also for a
// letter opened from the chat while its line was still being typed into.
#include "core/Globals.h"
#include "hosts/common/Screen.h"
#include "hosts/headless/HeadlessGame.h"
#include "scene/GameScene.h"
#include "scene/ScreenModes.h"
#include "screens/hud/UILayer.h"
#include "screens/market/UI_MarketRegistResource.h"
#include "widgets/text/UI_TextField.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

UILayer& hud() {
    return *g_GameScene->getuiLayer();
}

struct Form {
    const char* name;
    std::function<void(HeadlessGame&)> open;
    int fields; // that take typing
    bool numbers = false;
};

std::ostream& operator<<(std::ostream& out, const Form& form) {
    return out << form.name;
}

const Form kForms[] = {
    {"a letter", [](HeadlessGame&) { hud().showFullPopupComposeMail("", -1); }, 3},
    // The chat's line keeps the keys while the letter opens over it; the addressee is the speaker's, and fixed.
    {"a letter to a speaker of the chat",
     [](HeadlessGame& game) {
         game.play("tap-picture icon_chatt_world1.png\nuntil \"Peace for now, war after the harvest.\"\nwait 1\n"
                   "tap-field \"Peace for now, war after the harvest.\"\ntype \"Hello\"\n"
                   "tap-picture ui_chatting_userinfo\nuntil tButtonTextMail\ntap tButtonTextMail\n"
                   "until tTitleTextComposeMail");
     },
     2},
    {"founding an alliance", [](HeadlessGame&) { hud().showFullPopupCreateAlliance(); }, 2},
    {"the market's search", [](HeadlessGame&) { hud().showFullPopupMarketTrade(MarketPage::Equipment); }, 2, true},
    {"an offer of resources",
     [](HeadlessGame&) {
         g_GameScene->showConfirmWithTitle("Offer", UI_MarketRegistResource::allocUI_MarketRegistResource(), {}, {});
     },
     2, true},
};

class FormFields : public testing::TestWithParam<Form> {
protected:
    static Point centreOf(const Node* node) { return node->toWorld(node->contentSize().centre()); }

    HeadlessGame game;
};

TEST_P(FormFields, ATapOnAFieldMovesTheTypingThere) {
    const Form& form = GetParam();
    game.play("enter-city");
    form.open(game);
    game.wait(1);

    std::vector<UI_TextField*> typedInto;
    std::vector<std::string> kept;
    for (Node* node : visibleTextFields()) {
        auto* field = dynamic_cast<UI_TextField*>(node);
        game.tap(centreOf(field));
        game.wait(0.2);
        if (g_uiTextField.get() != field)
            continue; // one that takes no typing, such as a reply's addressee
        ASSERT_TRUE(game.host().isTextFieldVisible());
        const std::string word =
            form.numbers ? std::to_string(typedInto.size() + 2) : "Word" + std::to_string(typedInto.size());
        for (int n = 0; n < 12; ++n)
            game.host().eraseCharacter();
        game.type(word);
        game.wait(0.2);
        typedInto.push_back(field);
        kept.push_back(field->getInputString());
        EXPECT_EQ(kept.back(), word);
    }
    game.host().dismissKeyboard();
    game.wait(0.5);
    ASSERT_EQ(std::ssize(typedInto), form.fields);
    // A count is then brought within its bounds, which may depend on the other's.
    for (std::size_t index = 0; index < typedInto.size() && !form.numbers; ++index)
        EXPECT_EQ(typedInto[index]->getInputString(), kept[index]) << "field " << index;
    EXPECT_THAT(game.takeFaults(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Forms, FormFields, testing::ValuesIn(kForms));

} // namespace
