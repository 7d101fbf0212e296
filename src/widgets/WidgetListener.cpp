/*
 * Keeps one current listener and hands out a do-nothing base object when none is set. Help
 * handlers look the listener up at tap time, so they outlive a change of listener.
 */
#include "widgets/WidgetListener.h"

#include "core/GlobalReset.h"

namespace {
WidgetListener* currentListener = nullptr;
const GlobalReset reset(currentListener);
} // namespace

WidgetListener::~WidgetListener() {
    // Only the current listener clears the pointer, so destroying an older one leaves its
    // successor in place.
    if (currentListener == this)
        currentListener = nullptr;
}

WidgetListener& widgetListener() {
    static WidgetListener deaf;
    return currentListener ? *currentListener : deaf;
}

void setWidgetListener(WidgetListener* listener) {
    currentListener = listener;
}

MenuHandler helpHandler(HelpTopic topic) {
    return MenuHandler::untargeted([topic](Node* sender) { widgetListener().showHelp(topic, sender); });
}
