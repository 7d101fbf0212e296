// The push button of every screen: one menu with one item, and a caption, a number or a caption picture.
// Screens make theirs with the button makers of UI_Common. The handler's sender is the item.
#pragma once

#include "engine/Menu.h"
#include "widgets/menus/ButtonOptions.h"

class AtlasLabel;
class ExLabelTTF;
class ExMenu;
class ExMenuItemSprite;
class Sprite;

class UI_Button : public Node {
public:
    // The image is a frame name without ".png"; its "_sel" and "_disable" frames are used where they exist.
    static UI_Button* allocUI_Button(std::string_view image, MenuHandler handler, const ButtonOptions& options = {});
    static UI_Button* allocUI_Button(std::string_view image, int number, MenuHandler handler,
                                     const ButtonOptions& options = {});
    static UI_Button* allocUI_ButtonForMainMenu(std::string_view image, MenuHandler handler,
                                                const ButtonOptions& options = {});
    static UI_Button* allocUI_ButtonStretching(const ButtonFrames& frames, float width, MenuHandler handler,
                                               const ButtonOptions& options = {});
    static UI_Button* allocUI_ButtonStretching_DBFirst(const ButtonFrames& frames, float width, MenuHandler handler,
                                                       ButtonOptions options = {});
    // An empty frame of any size, without a caption.
    static UI_Button* allocUI_ButtonStretching(std::string_view prefix, Size size, MenuHandler handler,
                                               const ButtonOptions& options = {});
    void initUI_Button(std::string_view image, MenuHandler handler, const ButtonOptions& options);

    // The name of a main-menu button's caption picture in the player's language.
    static std::string getMenuTextResourceName(std::string_view image);

    // The text itself, not a key. Without an area it is centred on the button.
    void setButtonText(std::string_view text, int fontSize = 20, std::optional<Size> area = {});
    void setButtonTextPosition(Point anchor, Point position);
    void setButtonNumber(int number, std::optional<Size> area = {});
    static Point getLabelPosition(Size area);
    ExLabelTTF* getCaption() const;

    // Sprites that were added to the button grey out with it.
    void setEnabled(bool enabled);
    void setEnabled(bool enabled, Opacity opacity);
    void setIsEnabled(bool enabled) { setEnabled(enabled); }
    bool isEnabled() const;

    // These change only the look; no handler runs.
    void setSelected();
    void setUnslected();

    void setOpacity(Opacity opacity) override;
    void setFlipX(bool flip);
    void setVisibleImage(bool visible);
    void setImageScale(float scale);
    void replaceNormalImage(std::string_view image);
    void replaceImageForMainMenu(std::string_view captionImage);

    ExMenuItemSprite* getMenuItemSprite() const;
    void setConfirmButtonTag(int tag);
    void setButtonInfo(const ButtonInfo& info);
    void setClaimTouch(bool claim);
    void setCheckEndQuestGuide(bool check);

private:
    void addItem(ExMenuItemSprite* item, const ButtonOptions& options);
    void addCaption(const ButtonOptions& options);

    Ref<ExMenu> menu_;
    Ref<ExMenuItemSprite> item_;
    Weak<ExLabelTTF> caption_;
    Weak<AtlasLabel> number_;
    Weak<Sprite> captionImage_;
    Weak<Sprite> selectedCaptionImage_;
};

// The image that the new tutorial blinks on the button it points at.
extern Weak<Node> g_uiFocusBtnForNewTutorial;
