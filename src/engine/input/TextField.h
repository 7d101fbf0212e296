// Text entry. Text is typed in the host's own editor; a TextField shows what that editor reports.
#pragma once

#include "engine/TextLabel.h"

#include <string>
#include <vector>

class TextField;

struct TextEditorRequest {
    int inputMode = 0;
    int maxLength = 0;
    Rect frame;
    float fontSize = 0;
    std::string hint;
    bool singleLine = true;
    std::string defaultText;
    // Filled in by the field.
    std::string text;
    bool secure = false;
};

// The host's editor. It answers through keyboard().
class TextEditor {
public:
    virtual ~TextEditor() = default;
    virtual void open(const TextEditorRequest& request) = 0;
    virtual void close() = 0;
};

// The questions are answered with true to accept.
class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;
    virtual bool onTextFieldAttachWithIME(TextField*) { return true; }
    virtual bool onTextFieldDetachWithIME(TextField*) { return true; }
    // The editor's whole text, which then replaces the field's; or "\n", which then closes the editor.
    virtual bool onTextFieldInsertText(TextField*, const std::string&) { return true; }
    virtual void reflashTextField(TextField*) {}
    virtual void didDetachWithIME() {}
};

// A label that shows a placeholder while it is empty, and stars when it is secure.
class TextField : public TextLabel {
public:
    TextField(std::string_view placeholder, float fontSize, Size box = {}, TextAlignment align = TextAlignment::Left);

    const std::string& value() const { return value_; }
    void setValue(std::string_view value);
    bool isSecure() const { return secure_; }
    void setSecure(bool secure);
    // The delegate must outlive the field, as its parent does, or unset itself.
    void setDelegate(TextFieldDelegate* delegate) { delegate_ = delegate; }

    // Takes the editor from whichever field has it. False when either delegate refuses.
    bool openEditor(TextEditorRequest request = {});
    bool closeEditor();
    bool isEditing() const;

    void onExit() override;

protected:
    Color3B inkColor() const override;

private:
    friend class Keyboard;
    void insert(const std::string& typed);
    void showValue();

    std::string value_;
    std::string placeholder_;
    bool secure_ = false;
    TextFieldDelegate* delegate_ = nullptr;
};

// Hears of the soft keyboard for as long as it lives.
class KeyboardListener {
public:
    KeyboardListener();
    KeyboardListener(const KeyboardListener&) = delete;
    KeyboardListener& operator=(const KeyboardListener&) = delete;
    virtual ~KeyboardListener();

    // The keyboard's final rectangle, in scene space.
    virtual void keyboardWillShow(const Rect&) {}
    virtual void keyboardWillHide() {}
};

// Where the host reports on its editor; passes that on to the field being edited.
class Keyboard {
public:
    void setEditor(TextEditor* editor) { editor_ = editor; }
    TextField* editedField() const { return field_; }

    // The editor's whole text, or "\n" for the return key.
    void insertText(const std::string& text);
    void refreshField();
    void reportShown(const Rect& frame);
    // Also ends the editing.
    void reportHidden();

private:
    friend class TextField;
    friend class KeyboardListener;
    void tellListeners(const std::function<void(KeyboardListener&)>& tell);

    TextEditor* editor_ = nullptr;
    Weak<TextField> field_;
    std::vector<KeyboardListener*> listeners_;
};

Keyboard& keyboard();
