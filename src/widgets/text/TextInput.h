// The scene's half of a text field: it shows the text, opens the host's editor on a tap, mirrors what the editor
// reports and passes the editing events on to the UI_TextField that holds it. The TextInput is what the field places;
// its keyboard layer, a TextFieldTTFDefault, makes the text node and hears its editing events; and the
// KeyboardNotificationLayer that this derives from watches the touches on the area and the keyboard.
#pragma once

#include "engine/Layer.h"
#include "engine/input/TextField.h"

#include <optional>
#include <string>

class UI_TextField;

// Watches the touches on one area around the text node it tracks and keeps the text clear of the keyboard.
class KeyboardNotificationLayer : public Layer, public KeyboardListener {
public:
    explicit KeyboardNotificationLayer(Size area);

    // None while there is no tracked node.
    std::optional<std::string> getCurrentText() const;
    // Makes the tracked node first when there is none; none empties the text.
    void setCurrentText(std::optional<std::string_view> text);

    // The text node, made by initData.
    TextField* trackedNode() const { return trackedNode_.get(); }

    // A message that the host shows whenever editing begins.
    void setToastMsg(std::string_view text) { toast_ = text; }
    const std::string& getToastMsg() const { return toast_; }

    void keyboardWillShow(const Rect& keyboardFrame) override;
    void keyboardWillHide() override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onExit() override;

protected:
    // Makes the text node, adds it and tracks it.
    virtual void initData() = 0;
    // A tap that began on the area, and whether it also ended there.
    virtual void onClickTrackNode(bool clicked) = 0;

    void track(TextField* node) { trackedNode_ = node; }
    bool isEditing() const { return trackedNode_ && trackedNode_->isEditing(); }
    UI_TextField* owner() const;

private:
    void liftBy(float distance);

    Weak<TextField> trackedNode_;
    std::string toast_;
    float lift_ = 0;
};

// The keyboard layer of a TextInput: its text node, and what the host's editor reports about it.
// Final, since its constructor makes the text node through initData, which a derived class could not override there.
class TextFieldTTFDefault final : public KeyboardNotificationLayer, public TextFieldDelegate {
public:
    TextFieldTTFDefault(Size area, float fontSize, TextAlignment align);

    void initData() override;
    void setMultiLine(bool multiLine);
    void showToastMsg() const;
    // The text given again to an editor that is open, or the next key would bring back what it held.
    void reopenEditor();

    bool onTextFieldAttachWithIME(TextField* node) override;
    bool onTextFieldDetachWithIME(TextField* node) override;
    bool onTextFieldInsertText(TextField* node, const std::string& text) override;
    void reflashTextField(TextField* node) override;

private:
    void onClickTrackNode(bool clicked) override;
    bool onReturnKey();
    TextEditorRequest editorRequest(const UI_TextField& field) const;

    float fontSize_ = 0;
    TextAlignment align_ = TextAlignment::Left;
    bool multiLine_ = false;
};

class TextInput : public Layer {
public:
    static TextInput* createTextInput(Size area, float fontSize, TextAlignment align);
    TextInput(Size area, float fontSize, TextAlignment align);

    // Empty without a keyboard layer.
    std::string getText() const;
    void setText(std::string_view text);
    // The owner's own text, in place of what was typed, and in the editor if it is open.
    void replaceText(std::string_view text);
    void setTextColor(Color3B colour);
    void setTextVisible(bool visible);
    void setPasswordMode(bool on);
    void setMultiLine(bool multiLine);
    // The touches are the keyboard layer's.
    void setTouchEnabled(bool enabled) override;

    void setToastMsg(std::string_view text);
    void showToastMsg() const;

    // Keeps the layer, adds it and gives it the input's area.
    void addKeyboardNotificationLayer(TextFieldTTFDefault* layer);

private:
    // Null without a keyboard layer.
    TextField* textNode() const;

    Ref<TextFieldTTFDefault> keyboardLayer_;
};
