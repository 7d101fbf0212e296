// The hero popup's line of the kingdom's rented set: what is lent, the time left, and the button that extends it.
#include "core/Globals.h"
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
T* shown(std::string_view picture = {}) {
    for (Node* node : director().runningScene()->descendants())
        if (auto* found = dynamic_cast<T*>(node); found && found->isVisibleInTree()) {
            if constexpr (std::is_same_v<T, Sprite>) {
                if (found->pictureName() != picture)
                    continue;
            }
            return found;
        }
    return nullptr;
}

template <class T>
Rect boxOf(std::string_view picture = {}) {
    const T* found = shown<T>(picture);
    return found ? found->worldBox() : Rect();
}

// One row: the mark, its caption just after it, the time after the caption and the button after the time, the row's
// right end where the title bar's help button ends.
TEST_P(RentedSetLine, TheMarkCaptionTimeAndButtonStandOnOneRow) {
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
    const Rect help = boxOf<Sprite>("ui_2Dpop_topBtn_help.png");
    ASSERT_GT(mark.width, 0);
    ASSERT_GT(caption.width, 0);
    ASSERT_GT(time.width, 0);
    ASSERT_GT(apply.width, 0);
    ASSERT_GT(help.width, 0);

    const float s = gfMultiply;
    EXPECT_NEAR(caption.centre().y, mark.centre().y, 1) << "the caption on the mark's row";
    EXPECT_NEAR(caption.x, mark.right() + 4 * s, 1) << "just after the mark";
    EXPECT_NEAR(time.centre().y, caption.centre().y, 1) << "the time on the caption's row";
    EXPECT_NEAR(time.x, caption.right() + 8 * s, 1) << "after the caption";
    EXPECT_NEAR(apply.centre().y, caption.centre().y, 1) << "the button on that row";
    EXPECT_NEAR(apply.x, time.right() + 8 * s, 1) << "after the time";
    EXPECT_NEAR(apply.right(), help.right(), 1) << "the row ends where the help button does";

    // Beside its taller caption the time is drawn smaller, by the ratio of the two heights.
    const float scale = shown<UI_RemainTime_HHMMSS>()->scale();
    const float unscaled = time.height / scale;
    ASSERT_GT(caption.height, unscaled) << "the caption is the taller";
    EXPECT_NEAR(scale, unscaled / caption.height, 0.01);
    EXPECT_THAT(game_.takeFaults(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, RentedSetLine, testing::Values(SurfaceSize{1280, 720}, SurfaceSize{1024, 768}));

} // namespace
