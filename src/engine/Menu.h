// Buttons: a Menu tracks one touch over its MenuItem children and activates the one it ends on.
#pragma once

#include "engine/Layer.h"

#include <initializer_list>

inline constexpr int kMenuTouchPriority = -128;

// By itself an invisible hit area of its content size.
class MenuItem : public Node {
public:
    explicit MenuItem(MenuHandler handler = {});

    const MenuHandler& handler() const { return handler_; }
    void setHandler(MenuHandler handler) { handler_ = std::move(handler); }

    // Calls the handler, if enabled.
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    virtual bool isSelected() const { return selected_; }
    virtual bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);

private:
    MenuHandler handler_;
    bool selected_ = false;
    bool enabled_ = true;
};

// Shows one of three nodes; the normal one gives the size and stands in for a missing other.
class SpriteMenuItem : public MenuItem {
public:
    SpriteMenuItem() = default;
    SpriteMenuItem(Node* normal, Node* selected, Node* disabled = nullptr, MenuHandler handler = {});

    Node* normalImage() const { return normalImage_; }
    Node* selectedImage() const { return selectedImage_; }
    Node* disabledImage() const { return disabledImage_; }
    // Each image becomes a child with its anchor at (0, 0), in place of the one before.
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    bool hasColorAndOpacity() const override { return true; }
    // Both pass to the three images.
    void setOpacity(Opacity opacity) override;
    void setColor(Color3B color) override;

protected:
    virtual void showCurrentImage();

private:
    void replaceImage(Weak<Node>& slot, Node* image);

    Weak<Node> normalImage_;
    Weak<Node> selectedImage_;
    Weak<Node> disabledImage_;
};

enum class MenuState { Waiting, Tracking };

// Starts window-sized at (0, 0), swallowing touches at kMenuTouchPriority.
class Menu : public Layer {
public:
    explicit Menu(std::initializer_list<MenuItem*> items = {});
    explicit Menu(MenuItem* item) : Menu({item}) {}

    MenuState menuState() const { return state_; }
    void setMenuState(MenuState state) { state_ = state; }
    MenuItem* selectedItem() const { return selectedItem_; }
    // Only stores the item; it calls neither selected() nor unselected().
    void setSelectedItem(MenuItem* item) { selectedItem_ = item; }
    // A disabled menu claims nothing.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    // The first visible, enabled item under the touch.
    virtual MenuItem* itemForTouch(const Touch& touch);
    // Unselects the selected item, forgets it and waits.
    void stopTracking();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    void setTouchEnabled(bool enabled) override;
    void onExit() override;

private:
    void abandonTouch();

    MenuState state_ = MenuState::Waiting;
    Weak<MenuItem> selectedItem_;
    bool enabled_ = true;
};
