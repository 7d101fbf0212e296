// A strip of text or picture tabs in the owner's frames. The owner moves the highlight.
#pragma once

#include "engine/Callback.h"
#include "engine/Node.h"
#include "widgets/Style.h"

#include <string>
#include <string_view>
#include <vector>

struct TabStripLook {
    static constexpr int kPictureTabs = -1;

    int fontSize = kPictureTabs; // picture tabs take their names as frame names
    Length rotation = 0;         // of the pictures
    std::string_view barPrefix{};
    std::string_view dividerFrame{};
    std::string_view selectedFrame{}; // stretched to the tab's width; it and the overlay may be left out
    std::string_view selectedOverlayFrame{};
};

class UI_TabBG : public Node {
public:
    // The tag of the handler's sender is the tab's index.
    static UI_TabBG* allocUI_TabBG(const std::vector<std::string>& names, int width, const TabStripLook& look,
                                   const MenuHandler& onTab);
    void initUI_TabBG(const std::vector<std::string>& names, int width, const TabStripLook& look,
                      const MenuHandler& onTab);

    virtual void setSelectedEffect(int index);
    // The last tab takes what the others leave.
    int getLastTabLength() const;

    // A picture that pulses over a picture tab, to signal news.
    void startFlashSprite(int index, std::string_view frameName);
    void stopFlashSprite(int index);

protected:
    bool isLastTab(int index) const { return index == tabCount_ - 1; }
    Node* highlight() const { return selectedNode_; }
    // The last tab's highlight is always scaled to fit.
    void moveHighlight(Node* node, int index, float scaleX) const;

private:
    float tabLeft(int index) const { return (tabWidth_ + dividerWidth_) * index; }
    void addFace(int index, const std::string& name, const TabStripLook& look);
    void addHighlight(const TabStripLook& look);

    int tabCount_ = 0;
    float tabWidth_ = 0;
    float dividerWidth_ = 0;
    Weak<Node> selectedNode_;
};

// The same with a highlight of its own for the last tab.
class UI_TabBG_2BG : public UI_TabBG {
public:
    // Adds it to the strip, hidden.
    void setLastTabHighlight(Node* node);
    void setSelectedEffect(int index) override;

private:
    Weak<Node> lastHighlight_;
};
