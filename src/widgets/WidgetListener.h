// What the widgets ask of the running scene. Without a scene every request is ignored.
#pragma once

class ColorLayer;
class Node;

class WidgetListener {
public:
    WidgetListener() = default;
    WidgetListener(const WidgetListener&) = delete;
    WidgetListener& operator=(const WidgetListener&) = delete;
    virtual ~WidgetListener();

    // The back key asks to close an alert that has no handler for it.
    virtual void onAlertDismissed() {}
    // A finger leaves a menu, just before its item is activated: the running quest guide may end.
    virtual void onMenuReleased() {}
    // A finger comes down while a scroll list is listening: the quick quest guide stops.
    virtual void onScrollListTouched() {}
    // The help tooltip goes on both; the second-level main menus are lowered when the keyboard opens.
    virtual void onKeyboardShown() {}
    virtual void onKeyboardHidden() {}

    // The open full-screen popup, which a number field lifts above the keyboard when it follows no list.
    virtual Node* nodeLiftedByKeyboard() { return nullptr; }
    // Makes and registers a window-sized host view for a text field that was given none.
    virtual ColorLayer* initUITextField() { return nullptr; }
    virtual void removeUIViewForTextField(ColorLayer* /*view*/) {}
};

// Never null. A listener that is destroyed stops listening by itself.
WidgetListener& widgetListener();
void setWidgetListener(WidgetListener* listener);
