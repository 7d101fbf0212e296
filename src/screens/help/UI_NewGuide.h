// One chapter of the guide, or the list of them. The base layer opens and closes both.
#pragma once

#include "engine/Weak.h"
#include "widgets/layers/ExLayer.h"

class ExClippingScrollLayer;

class UI_NewGuide : public ExLayer {
public:
    // Null for a guide that does not exist.
    static UI_NewGuide* allocUI_NewGuide(int guide);
    static UI_NewGuide* allocUI_NewGuideList();

    // The rows of the list, and the title of a guide.
    enum RowState { Title = 0, Open = 1, Locked = 2 };
    Node* addNewGuideTitle(int guide, int state, float width, Node* parent, Point anchor, Point position);

    void showNewGuideFromList(Node* sender);
    // 0 in the list.
    int getNewGuideID() const { return guide_; }

private:
    bool initUI_NewGuide(int guide);
    bool initUI_NewGuideList();
    // The dimmed layer and the guide's box, whose node is returned; null when the layer cannot be made.
    Node* initFrame();
    void addCharacterAndClose(Node* box);

    Weak<ExClippingScrollLayer> scroll_;
    int guide_ = 0;
};
