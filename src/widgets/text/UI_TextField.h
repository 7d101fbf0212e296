// The text or number entry field of every screen. A tap on it opens the host's editor.
#pragma once

#include "engine/Callback.h"
#include "widgets/layers/ExLayer.h"

#include <functional>
#include <string>

class ExLabelTTF;
class TextInput;

// What a text input posts whenever its text changes, with itself as the sender.
inline constexpr std::string_view kTextFieldTextDidChange = "UITextFieldTextDidChangeNotification";

// The host chooses its keyboard by the mode.
enum class InputMode { Number = 0, Text = 1, LongText = 3, Account = 4, Password = 5, ChatLine = 6 };

struct TextFieldOptions {
    Length fontSize = 20;          // text fields only
    Length keyboardOffset = 0;     // how far a number field lifts its scroll target while the keyboard shows
    bool showDefaultLabel = false; // number fields only
};

class UI_TextField : public ExLayer {
public:
    static constexpr float kTextInset = 8;

    // The scroll target is the node lifted above the keyboard. Without a host view the scene makes one.
    static UI_TextField* allocUI_TextField(Node* scrollTarget = nullptr, ColorLayer* hostView = nullptr);
    // The same, sized like a box node and laid over it in the box's parent.
    static UI_TextField* addOverBox(Node* box, Node* scrollTarget = nullptr, ColorLayer* hostView = nullptr);
    void initUI_TextField(Node* scrollTarget, ColorLayer* hostView);

    // The handler runs when editing ends and whenever the host refreshes the text, with this field as its sender.
    void setTextFieldWithString(std::string_view text, Rect area, int maxLength, MenuHandler onEnd = {},
                                const TextFieldOptions& options = {});
    // Here it also runs once at once, so that the owner applies the first value.
    void setTextFieldWithNumber(int value, Rect area, int maxLength, MenuHandler onEnd = {},
                                const TextFieldOptions& options = {});
    // The input rectangle over a box, in window space with its origin at the top left.
    static Rect getTextFieldRect(const Node* box);

    // A number field then moves nothing itself: the handler gets the position when the keyboard opens and (0, 0)
    // when it closes. It is not called once its owner is gone.
    void setListPosition(Node* owner, std::function<void(Point)> handler, Point position);
    void setViewControlTargetForTextField(Node* scrollTarget) { scrollTarget_ = scrollTarget; }
    void setKeyboardOffset(float offset) { keyboardOffset_ = offset; }
    void setMode(InputMode mode);
    InputMode getMode() const { return mode_; }
    void setSingleline(bool singleLine);
    bool getSingleline() const { return singleLine_; }
    void setHint(std::string_view hint) { hint_ = hint; }
    const std::string& getHint() const { return hint_; }
    // Whether the handler also runs on every change of the text, and when the keyboard hides.
    void setChangeTextFieldInvoke(bool invoke) { invokeOnChange_ = invoke; }
    void setInvokeOnHide(bool invoke) { invokeOnHide_ = invoke; }
    // Leaves room for as many characters as this value has.
    void setTextFieldMaxInputLength(int largestValue);
    int getMaxLength() const { return maxLength_; }

    void setTextFieldText(std::string_view text);
    void setPlaceHolder(std::string_view text);
    std::string getInputString() const;
    // The leading digits of the text; the last value read when there is no text.
    int getInputValue();

    // The label that is drawn in place of the input while the keyboard is closed.
    ExLabelTTF* getDefaultTextFielLabel() const;
    void showDefaultString(bool show);
    std::string getDefaultString() const;
    void setDefaultString(std::string_view text);

    void setEnable(bool enabled);
    void resetTextFieldPosition();
    ColorLayer* getUIView() const { return hostView_; }
    // In scissor units: the part of the window in which the field can be tapped.
    void setBoundsUIView(Rect scissor);
    Rect getVisibleRect() const { return visibleRect_; }

    bool isKeyboardHidden() const { return keyboardHidden_; }
    // Undoes what was moved for the keyboard.
    void hideKeyPad();

    // What the text input reports.
    bool textFieldShouldBeginEditing();
    void textFieldDidEndEditing();
    bool textFieldShouldReturn() const { return false; } // the return key is left to close the editor
    // From the field's set-up until it goes, it hears of its input's changes.
    void registerForKeyboardNotifications();
    void removeForKeyboardNotifications();
    // A change of some input's text; only the field's own counts.
    void textFieldChange(const RefObject* sender);
    void keyboardWillShow();
    void keyboardWillHide();

    void onExit() override;
    void onCleanUp() override;

private:
    void setUp(InputMode mode, TextInput* input, ExLabelTTF* label, int maxLength, float keyboardOffset);
    void showLabelOrInput();
    void runEndHandler();
    bool callListHandler(Point position);
    void liftAboveKeyboard();
    void selectorSetPosition();
    void lockScrollTarget(bool locked);
    void moveHostViewChildren(float distance);
    void destroyTextField();

    Ref<TextInput> input_;
    Ref<ExLabelTTF> defaultLabel_;
    Ref<ColorLayer> hostView_;
    bool ownsHostView_ = false;
    bool labelWanted_ = false;
    Rect visibleRect_;

    InputMode mode_ = InputMode::Number;
    std::string hint_;
    bool singleLine_ = true;
    int maxLength_ = 0;
    int lastValue_ = 0;

    MenuHandler onEnd_;
    bool invokeOnChange_ = false;
    bool invokeOnHide_ = false;

    bool keyboardHidden_ = true;
    bool moved_ = false;
    bool targetLifted_ = false;
    float keyboardOffset_ = 0;
    Weak<Node> scrollTarget_;
    Weak<Node> listOwner_;
    std::function<void(Point)> listHandler_;
    Point listPosition_;
};

// The field being edited, and the one that the keyboard served last.
extern Weak<UI_TextField> g_uiTextField;
extern Weak<UI_TextField> g_uiTextFieldTarget;
