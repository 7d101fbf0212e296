// A soldier type's face in its frame, with its class mark and, if wanted, a count.
#pragma once

#include "engine/Node.h"
#include "widgets/icons/IconOptions.h"

#include <string_view>

class AtlasLabel;
class ExSprite_ForZZZAni;
class UI_Button;

class UI_SoldierIcon : public Node {
public:
    static UI_SoldierIcon* allocUI_SoldierIcon(IdOf<SoldierType> type, const SoldierIconOptions& options = {});
    // Null for a class without a mark.
    static ExSprite_ForZZZAni* addSoldierClassMark(Node* parent, IdOf<SoldierClass> soldierClass, Point anchor,
                                                   Point position, float scale, bool animated = true);

    // Draws everything anew. SoldierType::None empties the frame and keeps the remembered type.
    void refresh(IdOf<SoldierType> type, const SoldierIconOptions& options = {});
    SoldierType getSoldierType() const { return type_; }

    // None of these does anything to an icon without a count.
    void setCount(int count);
    void setCountString(std::string_view digits);
    void setColorCountValue(Color3B colour);
    void fadeInCountValue(float seconds);
    void fadeOutCountValue(float seconds);

    // The button lies beside the icon, in the icon's parent.
    void setHelpButton(UI_Button* button);
    UI_Button* getHelpButton() const;
    void setScaleWithRepositionHelp(float scale);

private:
    void addFace(bool grey);
    void addCount(IdOf<SoldierType> type, int count, Color3B colour);

    SoldierType type_ = SoldierType::None;
    Weak<AtlasLabel> countLabel_;
    Weak<UI_Button> helpButton_;
};
