/*
 * Shows the host's own dialogs and toasts, built from the engine's nodes and added to the running
 * scene above the game's. A dialog is a tree under a dimming touch shield: panel, text and buttons
 * hang below it, so removing the shield closes the whole dialog. A toast is a bare panel without a
 * shield, which removes itself after a while. With no running scene, neither is shown.
 */
#include "hosts/common/HostViews.h"

#include "engine/Engine.h"

namespace {

constexpr int kAboveTheGame = 1'000'000;
constexpr int kBeforeTheGame = -1'000'000;

// As deep as the game's own alerts, so that a dialog of the phone looks no lighter than one of the game.
constexpr Color4B kDim{0, 0, 0, 175};
constexpr Color4B kPanel{38, 42, 56, 255};
constexpr Color4B kTrim{214, 172, 84, 255};
constexpr Color4B kButton{112, 74, 40, 255};
constexpr Color4B kButtonPressed{74, 48, 26, 255};

constexpr float kFontSize = 22;
constexpr float kMargin = 24;
constexpr float kTextWidth = 520;
constexpr Size kButtonSize{200, 56};

class TouchShield : public ColorLayer {
public:
    TouchShield() : ColorLayer(kDim) { listenForTouch(kBeforeTheGame, Swallow::Yes); }
    bool onTouchBegan(const Touch&) override { return true; }
};

Node* makePanel(Size size, Color4B fill) {
    constexpr float kTrimWidth = 2;
    auto* inside = make<ColorLayer>(fill, Size{size.width - 2 * kTrimWidth, size.height - 2 * kTrimWidth});
    inside->setPosition({kTrimWidth, kTrimWidth});
    auto* panel = make<ColorLayer>(kTrim, size);
    panel->setPositionedByAnchor(true);
    panel->addChild(inside);
    return panel;
}

void addAt(Node* parent, Node* child, Point centre) {
    child->setPosition(centre);
    parent->addChild(child);
}

TextLabel* makeText(std::string_view text, float width) {
    return make<TextLabel>(text, kFontSize, Size{width, 0}, TextAlignment::Centre);
}

void addButton(Node* panel, std::string_view caption, Point centre, const MenuHandler& handler) {
    auto* item =
        make<SpriteMenuItem>(makePanel(kButtonSize, kButton), makePanel(kButtonSize, kButtonPressed), nullptr, handler);
    addAt(item, makeText(caption, 0), kButtonSize.centre());
    item->setPosition(centre);

    auto* menu = make<Menu>(item);
    // One step ahead of the shield, which swallows the touches that reach it; at the shield's own
    // priority the buttons could lose theirs.
    menu->setTouchPriority(kBeforeTheGame - 1);
    panel->addChild(menu);
}

void showOverGame(Node* view) {
    if (Scene* scene = director().runningScene())
        scene->addChild(view, kAboveTheGame);
}

} // namespace

Node* showHostDialog(std::string_view text, const std::vector<HostButton>& buttons) {
    TextLabel* label = makeText(text, kTextWidth);
    // The four margins are one below the buttons and one and a half on either side of the text.
    // For a label 60 high the panel is 60 + 56 + 96 = 212, and 36 separate text and buttons.
    const Size size{kTextWidth + 2 * kMargin, label->contentHeight() + kButtonSize.height + 4 * kMargin};
    Node* panel = makePanel(size, kPanel);
    addAt(panel, label, {size.width / 2, size.height - 1.5f * kMargin - label->contentHeight() / 2});

    auto* shield = make<TouchShield>();
    const float pitch = kButtonSize.width + kMargin;
    // Centres the row: two buttons in a width of 568, with a pitch of 224, stand at 172 and 396.
    Point centre{(size.width - pitch * static_cast<float>(buttons.size() - 1)) / 2, kMargin + kButtonSize.height / 2};
    for (const HostButton& button : buttons) {
        addButton(panel, button.caption, centre, {shield, [shield, action = button.action] {
                                                      // The shield goes first, so that it no longer takes
                                                      // touches or covers what the action shows.
                                                      shield->removeFromParent();
                                                      if (action)
                                                          action();
                                                  }});
        centre.x += pitch;
    }
    addAt(shield, panel, windowSize().centre());
    showOverGame(shield);
    return shield;
}

void showHostToast(std::string_view text) {
    constexpr float kSecondsShown = 2.5f;
    TextLabel* label = makeText(text, kTextWidth);
    Node* panel = makePanel({kTextWidth + kMargin, label->contentHeight() + kMargin}, kPanel);
    addAt(panel, label, panel->contentSize().centre());
    panel->setPosition(windowSize().at({0.5f, 0.2f}));
    panel->runAction(sequence(delay(kSecondsShown), removeTarget()));
    showOverGame(panel);
}
