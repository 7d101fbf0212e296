/*
 * Drives an ExSlider with touches and checks what it reports, through posted notifications and
 * through its value handler. addSlider places a slider in the scene and collects the texts of its
 * notifications in the fixture's events, which the tests compare with what a gesture should post.
 */
#include "tests/widgets/WidgetTest.h"

#include "engine/system/NotificationCentre.h"
#include "widgets/layers/Clipping.h"
#include "widgets/menus/ExSlider.h"

using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

class SliderTest : public WidgetTest {
protected:
    ExSlider* addSlider(const std::optional<std::string>& key = {}) {
        ExSlider* slider = ExSlider::sliderWithBackgroundSpriteFrameName(
            "ui_amountGauge_back_02.png", "ui_amountGauge_btn.png", "ui_amountGauge_color2.png");
        slider->setTag(12);
        if (key)
            slider->setValueKey(*key);
        // The key doubles as the name of the notification, with "value" standing in when no key is
        // set, so the observer has to use the same name as the slider.
        notificationCentre().observe(slider, key.value_or("value"), [this](const Notification& note) {
            EXPECT_EQ(ExSlider::tagOf(note), 12);
            events.push_back(note.text);
        });
        return place(scene, slider, kAnchorCentre, {400, 300});
    }
};

TEST_F(SliderTest, WhatIsPostedDependsOnTheKey) {
    const std::string released = "1." + std::string(60, '0');
    // Without a key the press, both drags and the release are posted. "soldiers" leaves out the
    // press, and "value_5000" posts the release alone. Moves carry two decimals and the release
    // sixty. No list has "0.30", so setValue posts nothing.
    const std::pair<std::optional<std::string>, std::vector<std::string>> cases[] = {
        {std::nullopt, {"0.50", "0.00", "1.00", released}},
        {"soldiers", {"0.00", "1.00", released}},
        {"value_5000", {released}},
    };
    for (const auto& [key, posted] : cases) {
        ExSlider* slider = addSlider(key);
        slider->setValue(0.3);
        press({400, 300});
        drag({10, 300});
        drag({900, 300});
        lift({900, 300});
        EXPECT_THAT(takeEvents(), ElementsAreArray(posted));
        // The old slider leaves before the next one takes the same spot, so that the touches reach
        // one slider only.
        slider->removeFromParent();
        wait(0.02);
    }
}

TEST_F(SliderTest, IgnoresTouchesWhenDisabledClippedOrHidden) {
    ExSlider* slider = addSlider();
    float heard = -1;
    slider->setValueHandler([&](float value) { heard = value; });

    slider->setEnabled(false);
    tap(slider);
    slider->setEnabled(true);
    // The rectangle covers y from 320 to 520, so the slider's centre at y 300 lies outside it.
    slider->setClippingRect(toScissorUnits({0, 320, 960, 200}));
    tap(slider);
    slider->setClippingRect({});
    scene->setVisible(false);
    tap(slider);
    EXPECT_THAT(events, IsEmpty());

    scene->setVisible(true);
    tap(slider);
    EXPECT_NEAR(heard, 0.5, 1e-4);
}

} // namespace
