// What a player could see on the screen right now, in drawing order: the last of a list is on top.
#pragma once

#include <span>
#include <string>
#include <vector>

class AtlasLabel;
class MenuItem;
class Node;
class ScrollList;
class Sprite;
class TextLabel;

// What a label must contain: these pieces, in this order.
struct TextPattern {
    std::vector<std::string> pieces;
    // Patterns that do as well, if it is not matched.
    std::vector<TextPattern> otherwise;

    static TextPattern literal(std::string text) { return {{std::move(text)}}; }
    // Each placeholder of the format matches anything.
    static TextPattern fromFormat(std::string_view format);

    bool matches(std::string_view text) const;
};

std::vector<TextLabel*> visibleLabels();
// Amounts drawn from a picture of digits.
std::vector<AtlasLabel*> visibleDigits();
std::vector<MenuItem*> liveButtons();
// The inputs of forms.
std::vector<Node*> visibleTextFields();

// Whether the node is a button's or a part of one: a caption rather than a title that says the same.
bool isOnButton(const Node* node);
// Of several, one on a button that can be pressed, then one that says nothing else, and of those the topmost.
TextLabel* findLabel(const TextPattern& pattern);
// The same for each pattern, in one look at the screen: null for one that no label matches.
std::vector<TextLabel*> findLabels(std::span<const TextPattern> patterns);
// A label, or else digits, that match.
Node* findText(const TextPattern& pattern);
// Whether the frame of the list that holds it hides it.
bool isScrolledAway(const Node* node);
// The topmost list on the screen that has a frame, or null.
ScrollList* topmostList();
// By frame name or file path, with or without ".png".
Sprite* findPicture(std::string_view name);
// Every one of that name that lies within a list's frame, if it is in one.
std::vector<Sprite*> visiblePictures(std::string_view name);
// What a tap by a picture's name may fall on: the pictures as visiblePictures finds them, and the faces of a button
// drawn from that picture while it is pressed or disabled, so that the tap is on the button named in whatever state.
std::vector<Sprite*> picturesToTap(std::string_view name);
// Of those, with the ones that a list's frame hides, one on a button that can be pressed, and of those the topmost.
Sprite* findPictureToTap(std::string_view name);
// Every one of that name in the node's tree that is drawn, also where a list's frame or the window's edge hides it,
// and a button's faces as picturesToTap takes them.
std::vector<Sprite*> picturesWithin(const Node& root, std::string_view name);
