// The scene's half of a text field: it shows the text, opens the host's editor on a tap, mirrors what the editor
// reports and passes the editing events on to the UI_TextField that holds it.
#pragma once

#include "engine/Layer.h"
#include "engine/input/TextField.h"

class UI_TextField;

// Watches the touches on one area and keeps its text clear of the keyboard.
class KeyboardNotificationLayer : public Layer, public KeyboardListener {
public:
    explicit KeyboardNotificationLayer(Size area);

    void keyboardWillShow(const Rect& keyboardFrame) override;
    void keyboardWillHide() override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onExit() override;

protected:
    // A tap that began on the area, and whether it also ended there.
    virtual void onClickTrackNode(bool clicked) = 0;
    virtual bool isEditing() const = 0;

    UI_TextField* owner() const;

private:
    void liftBy(float distance);

    float lift_ = 0;
};

class TextInput : public KeyboardNotificationLayer, public TextFieldDelegate {
public:
    static TextInput* createTextInput(Size area, float fontSize, TextAlign align);
    TextInput(Size area, float fontSize, TextAlign align);

    const std::string& getText() const { return text_->value(); }
    void setText(std::string_view text) { text_->setValue(text); }
    // The owner's own text, in place of what was typed.
    void replaceText(std::string_view text);
    void setTextColor(Color3B colour) { text_->setColor(colour); }
    void setTextVisible(bool visible) { text_->setVisible(visible); }
    void setPasswordMode(bool on) { text_->setSecure(on); }
    void setMultiLine(bool multiLine);

    // A message that the host shows whenever editing begins.
    void setToastMsg(std::string_view text) { toast_ = text; }
    void showToastMsg() const;

    bool onTextFieldAttachWithIME(TextField* field) override;
    bool onTextFieldDetachWithIME(TextField* field) override;
    bool onTextFieldInsertText(TextField* field, const std::string& text) override;
    void reflashTextField(TextField* field) override;

private:
    void onClickTrackNode(bool clicked) override;
    bool isEditing() const override { return text_->isEditing(); }
    bool onReturnKey();
    TextEditorRequest editorRequest(const UI_TextField& field) const;

    Ref<TextField> text_;
    std::string toast_;
};
