// The pictured item of every button: it clicks when activated and can zoom while pressed.
#pragma once

#include "engine/Menu.h"
#include "widgets/menus/ButtonInfo.h"

class ExMenuItemSprite : public SpriteMenuItem, public ButtonInfoHolder {
public:
    // The selected and disabled images may be null.
    static ExMenuItemSprite* itemFromNormalSprite(Node* normal, Node* selected, Node* disabled, MenuHandler handler,
                                                  IntValue tag = -1);
    static ExMenuItemSprite* itemFromNormalSprite(Node* normal, Node* selected, MenuHandler handler, IntValue tag = -1);
    // Without images; the caller gives it some, or a content size.
    static ExMenuItemSprite* itemWithTarget(MenuHandler handler);
    // Without images, over a node beside it: as large as the node and where it stands, added to the menu.
    static ExMenuItemSprite* addItemOver(Node* menu, const Node* over, MenuHandler handler, int tag,
                                         const ButtonInfo& info);
    void initFromNormalSprite(Node* normal, Node* selected, Node* disabled, MenuHandler handler, IntValue tag = -1);

    void setZoomAction(bool zoom);
    void setZoomScale(double factor) { zoomFactor_ = static_cast<float>(factor); }
    // The selected image is then drawn over the normal one, not in its place, and the item never zooms.
    void setNormalAlwaysOn(bool on) { normalAlwaysOn_ = on; }
    Node* getSelectedImage() const { return selectedImage(); }

    // Each applies to all the images that exist.
    void setVisibleImage(bool visible);
    void setFlipX(bool flip);
    void setFlipY(bool flip);
    void setImageScale(float scale);

    void setOriginPos(Point position) { setPosition(position); }
    // The name is without ".png"; the selected image takes its "_sel" frame.
    void replaceImage(std::string_view name);
    void replaceNormalImage(std::string_view name);

    void activate() override;
    void selected() override;
    void unselected() override;

protected:
    void showCurrentImage() override;

private:
    std::vector<Node*> images() const;
    void zoomTo(float scale);

    bool imagesHidden_ = false;
    bool zoomOnPress_ = false;
    bool normalAlwaysOn_ = false;
    float zoomBaseScale_ = 1.0f;
    float zoomFactor_ = 1.2f;
};
