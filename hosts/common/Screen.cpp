#include "hosts/common/Screen.h"

#include "engine/AtlasLabel.h"
#include "engine/Engine.h"
#include "engine/Menu.h"
#include "model/OM_User.h"
#include "widgets/menus/UI_Button.h"
#include "widgets/popups/UI_FullPopup.h"
#include "widgets/scrolling/ScrollList.h"
#include "widgets/text/UI_TextField.h"

#include <algorithm>
#include <optional>
#include <type_traits>
#include <utility>

namespace {

bool isOnScreen(const Node& node) {
    return node.isVisibleInTree() && node.opacity() > 0 &&
           Rect{Point(), windowSize()}.contains(node.toWorld(node.contentSize().centre()));
}

struct Cover {
    std::size_t beneathPopup = 0; // how many of the nodes come before the topmost full popup
    Rect frame;                   // and its frame, in the window
};

// The scene's nodes in drawing order, and what covers them. A full popup dims the whole window, and its frame hides
// what it is drawn over: the HUD around the frame still shows, dimmed, but nothing under the frame does. A wait looks
// at every frame, so what it takes to tell (the popup, the labels among the nodes) is found once it is first needed.
class Walk {
public:
    explicit Walk(std::vector<Node*> nodes) : nodes(std::move(nodes)) {}

    bool isCovered(std::size_t index, Point at) const {
        const Cover& cover = this->cover();
        return index < cover.beneathPopup && cover.frame.contains(at);
    }
    bool isCovered(std::size_t index) const {
        const Node* node = nodes[index];
        return isCovered(index, node->toWorld(node->contentSize().centre()));
    }

    // The labels, with their places among the nodes.
    const std::vector<std::pair<std::size_t, TextLabel*>>& labels() const {
        if (!labels_) {
            labels_.emplace();
            for (std::size_t index = 0; index < nodes.size(); ++index)
                if (auto* label = dynamic_cast<TextLabel*>(nodes[index]))
                    labels_->emplace_back(index, label);
        }
        return *labels_;
    }

    std::vector<Node*> nodes;

private:
    const Cover& cover() const {
        if (cover_)
            return *cover_;
        Cover found;
        for (std::size_t index = nodes.size(); index-- > 0;)
            if (const auto* popup = dynamic_cast<const UI_FullPopup*>(nodes[index]);
                popup && popup->isVisibleInTree() && popup->frameNode()) {
                found = {index, popup->frameNode()->worldBox()};
                break;
            }
        return cover_.emplace(found);
    }

    mutable std::optional<Cover> cover_;
    mutable std::optional<std::vector<std::pair<std::size_t, TextLabel*>>> labels_;
};

Walk everyNode() {
    const Scene* scene = director().runningScene();
    return Walk{scene ? scene->descendants() : std::vector<Node*>()};
}

// Of the nodes that are wanted, which is cheap to tell, those that are on the screen, which is not.
template <class T, class Wanted>
std::vector<T*> onScreen(const Wanted& wanted, const Walk& walk = everyNode()) {
    std::vector<T*> found;
    const auto consider = [&](std::size_t index, T* match) {
        if (match && wanted(*match) && isOnScreen(*match) && !walk.isCovered(index))
            found.push_back(match);
    };
    if constexpr (std::is_same_v<T, TextLabel>)
        for (const auto& [index, label] : walk.labels())
            consider(index, label);
    else
        for (std::size_t index = 0; index < walk.nodes.size(); ++index)
            consider(index, dynamic_cast<T*>(walk.nodes[index]));
    // What a list's frame hides counts as lying under everything else.
    std::stable_partition(found.begin(), found.end(), isScrolledAway);
    return found;
}

template <class Label>
std::vector<Label*> onScreenWithText() {
    return onScreen<Label>([](const Label& label) { return !label.text().empty(); });
}

template <class Label>
std::vector<Label*> onScreenSaying(const TextPattern& pattern, const Walk& walk) {
    return onScreen<Label>([&](const Label& label) { return !label.text().empty() && pattern.matches(label.text()); },
                           walk);
}

bool isNamed(const Sprite& sprite, std::string_view wanted) {
    return sprite.pictureName() == wanted || sprite.pictureName() == std::string(wanted) + ".png";
}

// A button drawn from a picture shows another face while it is pressed or disabled ("..._disable.png"); a tap by the
// picture's name means the button all the same.
bool isFaceOfButtonNamed(const Sprite& sprite, std::string_view wanted) {
    const auto* button = dynamic_cast<const SpriteMenuItem*>(sprite.parent());
    if (!button || (&sprite != button->selectedImage() && &sprite != button->disabledImage()))
        return false;
    const auto* normal = dynamic_cast<const Sprite*>(button->normalImage());
    return normal && isNamed(*normal, wanted);
}

bool isToTapFor(const Sprite& sprite, std::string_view wanted) {
    return isNamed(sprite, wanted) || isFaceOfButtonNamed(sprite, wanted);
}

// The pictures that FIND gives for a name. A picture with its words drawn in has one for each language, numbered by
// it: the English one's name ("0_dungeonText_Btn_recommend") stands for the one of the language that the game speaks.
template <class Find>
std::vector<Sprite*> inAnyLanguage(std::string_view name, const Find& find) {
    std::vector<Sprite*> found = find(name);
    if (const int language = g_User ? g_User->getLanguageType() : 0;
        found.empty() && language != 0 && name.starts_with("0_"))
        found = find(std::to_string(language) + std::string(name.substr(1)));
    return found;
}

std::vector<Sprite*> picturesNamed(std::string_view name) {
    return inAnyLanguage(name, [](std::string_view wanted) {
        return onScreen<Sprite>([wanted](const Sprite& sprite) { return isNamed(sprite, wanted); });
    });
}

std::vector<Sprite*> picturesWithFacesNamed(std::string_view name) {
    return inAnyLanguage(name, [](std::string_view wanted) {
        return onScreen<Sprite>([wanted](const Sprite& sprite) { return isToTapFor(sprite, wanted); });
    });
}

} // namespace

bool isScrolledAway(const Node* node) {
    const auto* list = node->nearestAncestor<ScrollList>();
    return list && !list->getBoundaryRect().isZero() &&
           !list->getBoundaryRect().contains(list->parent()->toLocal(node->toWorld(node->contentSize().centre())));
}

// A list is longer than its frame, so it is its frame that must be on the screen.
ScrollList* topmostList() {
    ScrollList* topmost = nullptr;
    const Walk walk = everyNode();
    for (std::size_t index = 0; index < walk.nodes.size(); ++index)
        if (auto* list = dynamic_cast<ScrollList*>(walk.nodes[index]);
            list && list->isVisibleInTree() && !list->getBoundaryRect().isZero()) {
            const Point centre = list->parent()->toWorld(list->getBoundaryRect().centre());
            if (Rect{Point(), windowSize()}.contains(centre) && !walk.isCovered(index, centre))
                topmost = list;
        }
    return topmost;
}

TextPattern TextPattern::fromFormat(std::string_view format) {
    TextPattern pattern{{""}};
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%' || format.substr(i).starts_with("%%")) {
            pattern.pieces.back() += format[i];
            i += format[i] == '%';
            continue;
        }
        i = std::min(format.find_first_of("diusf@", i), format.size());
        pattern.pieces.emplace_back();
    }
    return pattern;
}

bool TextPattern::matches(std::string_view text) const {
    const std::string_view whole = text;
    for (const std::string& piece : pieces) {
        const std::size_t start = text.find(piece);
        if (start == std::string_view::npos)
            return std::ranges::any_of(otherwise, [whole](const TextPattern& other) { return other.matches(whole); });
        text.remove_prefix(start + piece.size());
    }
    return true;
}

std::vector<TextLabel*> visibleLabels() {
    return onScreenWithText<TextLabel>();
}

std::vector<AtlasLabel*> visibleDigits() {
    return onScreenWithText<AtlasLabel>();
}

// A field draws nothing itself, so only where it lies counts.
std::vector<Node*> visibleTextFields() {
    std::vector<Node*> fields;
    const Walk walk = everyNode();
    for (std::size_t index = 0; index < walk.nodes.size(); ++index)
        if (auto* field = dynamic_cast<UI_TextField*>(walk.nodes[index]);
            field && field->isVisibleInTree() &&
            Rect{Point(), windowSize()}.contains(field->toWorld(field->contentSize().centre())) &&
            !walk.isCovered(index))
            fields.push_back(field);
    return fields;
}

std::vector<MenuItem*> liveButtons() {
    return onScreen<MenuItem>([](const MenuItem& button) { return button.isEnabled(); });
}

namespace {

// A caption on a button that cannot be pressed, a greyed heal of a line without wounded say.
bool onDeadButton(const Node* node) {
    for (; node; node = node->parent()) {
        if (const auto* button = dynamic_cast<const UI_Button*>(node))
            return !button->isEnabled();
        if (const auto* item = dynamic_cast<const MenuItem*>(node))
            return !item->isEnabled();
    }
    return false;
}

} // namespace

bool isOnButton(const Node* node) {
    for (; node; node = node->parent())
        if (dynamic_cast<const UI_Button*>(node) || dynamic_cast<const MenuItem*>(node))
            return true;
    return false;
}

namespace {

TextLabel* findLabelAmong(const TextPattern& pattern, const Walk& walk) {
    const auto rank = [&](const TextLabel* label) {
        return std::pair(!onDeadButton(label), label->text() == pattern.pieces.front());
    };
    TextLabel* best = nullptr;
    for (TextLabel* label : onScreenSaying<TextLabel>(pattern, walk))
        if (!best || rank(label) >= rank(best))
            best = label;
    return best;
}

} // namespace

TextLabel* findLabel(const TextPattern& pattern) {
    return findLabelAmong(pattern, everyNode());
}

std::vector<TextLabel*> findLabels(std::span<const TextPattern> patterns) {
    const Walk walk = everyNode();
    std::vector<TextLabel*> found;
    for (const TextPattern& pattern : patterns)
        found.push_back(findLabelAmong(pattern, walk));
    return found;
}

// Looked for on every frame of a wait, so the scene is walked once for both kinds of label.
Node* findText(const TextPattern& pattern) {
    const Walk walk = everyNode();
    if (TextLabel* label = findLabelAmong(pattern, walk))
        return label;
    const std::vector<AtlasLabel*> digits = onScreenSaying<AtlasLabel>(pattern, walk);
    return digits.empty() ? nullptr : digits.front();
}

std::vector<Sprite*> visiblePictures(std::string_view name) {
    std::vector<Sprite*> found;
    for (Sprite* sprite : picturesNamed(name))
        if (!isScrolledAway(sprite))
            found.push_back(sprite);
    return found;
}

Sprite* findPicture(std::string_view name) {
    const std::vector<Sprite*> pictures = picturesNamed(name);
    return pictures.empty() ? nullptr : pictures.back();
}

std::vector<Sprite*> picturesToTap(std::string_view name) {
    std::vector<Sprite*> found;
    for (Sprite* sprite : picturesWithFacesNamed(name))
        if (!isScrolledAway(sprite))
            found.push_back(sprite);
    return found;
}

// One that shows before one that a list's frame hides, then, as findLabel does, a live button before a dead one, and
// of equals the topmost.
Sprite* findPictureToTap(std::string_view name) {
    const auto rank = [](const Sprite* sprite) { return std::pair(!isScrolledAway(sprite), !onDeadButton(sprite)); };
    Sprite* best = nullptr;
    for (Sprite* sprite : picturesWithFacesNamed(name))
        if (!best || rank(sprite) >= rank(best))
            best = sprite;
    return best;
}

std::vector<Sprite*> picturesWithin(const Node& root, std::string_view name) {
    return inAnyLanguage(name, [&root](std::string_view wanted) {
        std::vector<Sprite*> found;
        for (Node* node : root.descendants())
            if (auto* sprite = dynamic_cast<Sprite*>(node);
                sprite && isToTapFor(*sprite, wanted) && sprite->isVisibleInTree() && sprite->opacity() > 0)
                found.push_back(sprite);
        return found;
    });
}
