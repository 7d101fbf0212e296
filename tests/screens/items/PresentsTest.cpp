// The presents popup when the statue's list changes under it.
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_Country.h"
#include "screens/items/UI_FullPopupGiftList.h"
#include "wire/Row.h"

#include <gmock/gmock.h>

using testing::IsEmpty;

namespace {

SFSArray presentRows(std::initializer_list<std::pair<std::int64_t, const char*>> givers) {
    SFSArray rows;
    for (const auto& [giver, name] : givers)
        rows.add(SFSArray{Long(0), Long(giver), Utf(name), Int(0)});
    return rows;
}

class Presents : public testing::Test {
protected:
    void SetUp() override { game.play("enter-city"); }

    // The giver that the last "present.open" asked for.
    std::int64_t openedGiver() {
        const auto& sent = game.host().sent();
        for (auto request = sent.rbegin(); request != sent.rend(); ++request)
            if (request->command == "present.open")
                return Row(request->envelope.getSFSArray("body")).getLong(2);
        return -1;
    }

    HeadlessGame game;
};

// A quiet refill of the list between the page and the tap must not open another giver's present.
TEST_F(Presents, ABoxOpensThePresentItShowsAfterTheListIsRefilled) {
    g_Country->setPresentInfo(presentRows({{11, "Galhold"}, {22, "Eldreach"}}));
    auto* popup = UI_FullPopupGiftList::allocUI_FullPopupGiftList(nullptr, {});
    g_Country->setPresentInfo(presentRows({{22, "Eldreach"}, {11, "Galhold"}}));

    auto* box = make<Node>();
    box->setTag(0);
    popup->selectorOpen(box);
    EXPECT_EQ(openedGiver(), 11);

    g_Country->setPresentInfo(presentRows({{22, "Eldreach"}}));
    const std::size_t before = game.host().sent().size();
    popup->selectorOpen(box);
    EXPECT_EQ(game.host().sent().size(), before) << "the box's present is gone";
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

} // namespace
