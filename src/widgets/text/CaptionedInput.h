// What the boxed inputs of forms share: a text field in a stretched box, with a grey caption.
#pragma once

#include "engine/Node.h"
#include "widgets/text/UI_TextField.h"

#include <optional>

class CaptionedInput : public Node {
public:
    // Closes the keyboard and gives the text.
    std::string getData();

    UI_TextField* textField() const { return textField_; }
    ColorLayer* getUIView() const { return textField_->getUIView(); }
    void setListPosition(Node* owner, std::function<void(Point)> handler, Point position);

protected:
    static Node* setHorizonTextBox(float width);
    static Node* setBigTextBox(float width);

    void addInput(Node* box, Point position, ColorLayer* host);
    // The handler keeps the box's text in step with the field's whenever editing ends.
    void startInput(std::string_view text, Rect area, int maxLength, MenuHandler changed);
    Node* addCaption(std::string_view caption, Point anchor, Point position);
    // Also gives the widget its size.
    void addCaptionAbove(std::string_view caption);

    void setText(std::string_view text);
    void setScrollTarget(Node* scrollLayer);
    // Takes the text typed into the sender, or into the field that the keyboard served last without one.
    void changedText(Node* sender);

private:
    Ref<UI_TextField> textField_;
    std::optional<std::string> inputText_;
};
