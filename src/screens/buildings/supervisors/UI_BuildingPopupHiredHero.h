// One supervisor slot of a building: its hero, a free place, or a lock.
#pragma once

#include "engine/Callback.h"
#include "engine/Node.h"

class OM_Building;
class OM_BuildingOfCity;
class OM_HeroOfCity;
class Sprite;
class TextLabel;

class UI_BuildingPopupHiredHero final : public Node {
public:
    enum class Place { Popup, Help };

    // An open slot calls the handler, with the slot as the sender's tag.
    static UI_BuildingPopupHiredHero* allocUI_BuildingPopupHiredHero(OM_Building& building, int slot,
                                                                     MenuHandler assign, Place where = Place::Popup);

    // The slots from this one on are locked, unless a hero sits there. The slot count when none is.
    static int firstLockedSlot(const OM_BuildingOfCity& building);

    // Null unless a quest guide is running.
    Sprite* getSpriteFaceFrame() const;
    void unlockHeroPannel();

private:
    void initUI_BuildingPopupHiredHero(OM_Building& building, int slot, MenuHandler assign, Place where);
    void addHero(const OM_HeroOfCity& hero);
    void addHeroMarks(const OM_HeroOfCity& hero);
    void addEmptyFace(Place where);
    void addLock();
    void addUnlockItem(int cost);
    void resetManagerFaceBtn(bool locked);

    void selectorUnlockSlot();
    void unLockAnimationStep1();
    void unLockAnimationStep2();
    void unLockAnimationStep3();
    void realUnlockHeroPannel();

    Weak<OM_Building> building_;
    int slot_ = 0;
    bool locked_ = false;
    MenuHandler assign_;
    Weak<Sprite> face_;
    Weak<TextLabel> emptyLabel_;
    Weak<Sprite> focusFrame_;
    Weak<Node> unlockItem_;
    Weak<Sprite> lock_;
    Weak<Node> tapArea_;
};
