/*
 * Lays out the heading from left to right, each part placed from the edge of the one before, and
 * records where the city's name belongs without drawing it.
 */
#include "screens/kingdom/UI_TrasferFromToTitle.h"

#include "core/FontMetrics.h"
#include "core/Texts.h"
#include "widgets/UI_Common.h"

UI_TrasferFromToTitle* UI_TrasferFromToTitle::allocUI_TrasferFromToTitle(TransferSide side, MenuHandler previous,
                                                                         MenuHandler next) {
    return makeInit(&UI_TrasferFromToTitle::initUI_TrasferFromToTitle, side, std::move(previous), std::move(next));
}

void UI_TrasferFromToTitle::initUI_TrasferFromToTitle(TransferSide side, MenuHandler previous, MenuHandler next) {
    constexpr auto kArrow = "ui_territory_rotateBtn";
    constexpr float kCaptionRight = 66;
    constexpr float kOverlap = 10;
    constexpr float kWidth = 338;
    constexpr float kCaptionGap = 2; // clear of the arrow

    setContentSize({kWidth, 2 * g_nFontHeight_22});
    const float middle = contentHeight() / 2;
    // The caption is anchored at its right end, at 66 - 10 - 2 = 54, so a longer text grows to the
    // left, away from the arrow that starts at 56.
    UI_Common::addLabel(this, getStringForIPhoneWithColon(side == TransferSide::From ? "tStringFrom" : "tStringTo"),
                        kAnchorRight, {kCaptionRight - kOverlap - kCaptionGap, middle}, {.colour = kLightGrey});

    const float nameLeft = rightOf(
        UI_Common::addButton(this, kArrow, std::move(previous), kAnchorLeft, {kCaptionRight - kOverlap, middle}));
    cityInfoPosition_ = {nameLeft + kCityNameWidth / 2, contentHeight()};
    // The same picture, mirrored. It starts 194 after nameLeft, reaching 10 into the 204 kept for
    // the name.
    UI_Common::addButton(this, kArrow, std::move(next), kAnchorLeft, {nameLeft - kOverlap + kCityNameWidth, middle})
        ->setFlipX(true);
}
