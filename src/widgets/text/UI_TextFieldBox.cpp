/*
 * Builds a stretched frame as a node's content and hands the node's colour on to its sprites.
 */
#include "widgets/text/UI_TextFieldBox.h"

#include "widgets/UI_Common.h"

UI_TextFieldBox* UI_TextFieldBox::allocUI_TextFieldBox(float width, std::string_view prefix) {
    return makeInit(&UI_TextFieldBox::initUI_TextFieldBox, width, prefix);
}

void UI_TextFieldBox::initUI_TextFieldBox(float width, std::string_view prefix) {
    UI_Common::addHorizonStretchingBox(this, prefix, width, kMirrored);
}

void UI_TextFieldBox::setColor(Color3B colour) {
    Node::setColor(colour);
    // Children that are not sprites, such as labels, keep their own colour.
    for (Node* child : children())
        if (dynamic_cast<Sprite*>(child))
            child->setColor(colour);
}
