// The presents popup when the statue's list changes under it.
#include "core/FontMetrics.h"
#include "core/Texts.h"
#include "engine/TextLabel.h"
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

// The givers' names, and the notice of none, stand on the line just under the boxes.
TEST_F(Presents, NamesAndTheNoticeOfNoneStandOnTheLineUnderTheBoxes) {
    const float labelLine = 2.0f * static_cast<float>(g_nFontHeight_22) - 8;
    const auto bottomOf = [](const Node* root, std::string_view text) {
        for (const Node* node : root->descendants())
            if (const auto* label = dynamic_cast<const TextLabel*>(node); label && label->text() == text)
                return label->position().y - label->anchor().y * label->contentHeight();
        return -1.0f;
    };
    g_Country->setPresentInfo(presentRows({{11, "Galhold"}}));
    EXPECT_FLOAT_EQ(bottomOf(UI_FullPopupGiftList::allocUI_FullPopupGiftList(nullptr, {}), "Galhold"), labelLine);
    g_Country->setPresentInfo(SFSArray{});
    EXPECT_FLOAT_EQ(
        bottomOf(UI_FullPopupGiftList::allocUI_FullPopupGiftList(nullptr, {}), getStringForIPhone("tStringNoPresent")),
        labelLine);
}

} // namespace
