// The hero popup's line of the kingdom's rented set: what is lent, the time left, and the button that extends it.
#include "core/Texts.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/TextLabel.h"
#include "hosts/headless/HeadlessGame.h"
#include "widgets/time/UI_RemainTime.h"

#include <gmock/gmock.h>

#include <type_traits>

namespace {

class RentedSetLine : public testing::TestWithParam<SurfaceSize> {
protected:
    HeadlessGame game_{{.size = GetParam()}};
};

Rect boxOfText(const std::string& text) {
    for (Node* node : director().runningScene()->descendants())
        if (auto* label = dynamic_cast<TextLabel*>(node); label && label->isVisibleInTree() && label->text() == text)
            return label->worldBox();
    return {};
}

template <class T>
Rect boxOf(std::string_view picture = {}) {
    for (Node* node : director().runningScene()->descendants())
        if (auto* found = dynamic_cast<T*>(node); found && found->isVisibleInTree()) {
            if constexpr (std::is_same_v<T, Sprite>) {
                if (found->pictureName() != picture)
                    continue;
            }
            return found->worldBox();
        }
    return {};
}

// The caption reads with the time it names, and the mark stands apart from it, not as one phrase with it.
TEST_P(RentedSetLine, TheCaptionReadsWithItsTimeAndTheMarkStandsApart) {
    game_.play("enter-city\n"
               "tap-picture ui_basic_menu_1D_manage.png\n"
               "tap-picture ui_basic_menu_2D_herose.png\n"
               "until tTabTitleStatus\n"
               "wait 1\n"
               "tap tTabTitleEquipment\n"
               "wait 1");
    const Rect mark = boxOfText(getStringForIPhone("tString_EquipmentRentalMark"));
    const Rect caption = boxOfText(getStringForIPhoneWithColon("tRemain"));
    const Rect time = boxOf<UI_RemainTime_HHMMSS>();
    const Rect apply = boxOf<Sprite>("ui_apply_Btn.png");
    ASSERT_GT(mark.width, 0);
    ASSERT_GT(caption.width, 0);
    ASSERT_GT(time.width, 0);
    ASSERT_GT(apply.width, 0);

    EXPECT_NEAR(time.centre().y, caption.centre().y, 1) << "on the caption's row";
    EXPECT_GT(time.x, caption.right()) << "after the caption";
    EXPECT_LT(time.x - caption.right(), caption.height) << "close after it";
    EXPECT_GT(apply.x, time.right()) << "the button after the time";
    EXPECT_GE(mark.y, caption.top() - 0.5f) << "the mark above the caption, not before it on its row";
    EXPECT_THAT(game_.takeFaults(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, RentedSetLine, testing::Values(SurfaceSize{1280, 720}, SurfaceSize{1024, 768}));

} // namespace
