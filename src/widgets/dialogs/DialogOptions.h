// What alerts and confirmations are made from. Light enough for any header that declares a way to show one.
#pragma once

#include "engine/Callback.h"
#include "engine/IntValue.h"
#include "widgets/Style.h"
#include "widgets/menus/ButtonInfo.h"

#include <optional>
#include <string>
#include <vector>

enum class AlertKind { Close = 0, YesNo = 1, Download = 2, TryAgain = 3 };

struct DialogButton {
    std::string textKey{};
    MenuHandler handler{};
};

// The buttons along the bottom of an alert, left to right, and what the device's back key does in their place.
struct AlertButtons {
    enum class BackKey { Ignored, Closes, PressesFirst };

    // The back key presses the button. An unknown kind has none; with YesNo, "No" has no handler.
    static AlertButtons ofKind(AlertKind kind, MenuHandler handler);
    static AlertButtons close(MenuHandler handler) { return ofKind(AlertKind::Close, std::move(handler)); }
    // The back key closes the alert without an answer.
    static AlertButtons yesNo(MenuHandler yes, MenuHandler no);
    // One to three. The back key presses a single button, closes an alert with two and is ignored with three.
    static AlertButtons named(std::vector<DialogButton> buttons);

    std::vector<DialogButton> buttons{};
    BackKey backKey = BackKey::Ignored;
    bool isStandard = false; // a standard pair stands apart, near the edges of the box
};

struct AlertOptions {
    Align align = Align::Auto;
    IntValue tag = 0; // tag and information come back to the handler with the pressed button
    ButtonInfo info{};
};

struct ConfirmOptions {
    bool closeButton = true; // a corner button cancels; otherwise "Cancel" stands beside the confirm button
    std::string confirmTextKey = "tButtonTextConfirm";
    std::string cancelTextKey = "tButtonTextCancel"; // of the button beside the confirm button
    std::optional<std::string> buttonImage{};        // by default the jewel look when the content is paid with jewels
    ButtonInfo info{};
};
