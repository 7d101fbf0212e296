// What the widgets ask of the running scene. Without a scene every request is ignored.
#pragma once

#include "engine/Callback.h"
#include "engine/Geometry.h"

class ColorLayer;
class Row;
struct Touch;

// What a tapped help area explains, and how its item names the thing.
enum class HelpTopic {
    Resource, // by its tag
    Item,     // by its tag
    SoldierByTag,
    Soldier,       // by its info, a soldier icon
    Monster,       // by its info, a soldier icon
    Trap,          // by its info, an equipment icon
    HeroSkills,    // by its info, the hero's card
    CountryType,   // by its tag
    WarMedalClass, // by its tag
    PremiumPoints,
    CommonText, // by its tag
};

class WidgetListener {
public:
    WidgetListener() = default;
    WidgetListener(const WidgetListener&) = delete;
    WidgetListener& operator=(const WidgetListener&) = delete;
    virtual ~WidgetListener();

    // The back key asks to close an alert that has no handler for it.
    virtual void onAlertDismissed() {}
    // A finger leaves a menu, just before its item is activated: the running quest guide may end.
    virtual void onMenuReleased() {}
    // A finger comes down while a scroll list is listening: the quick quest guide stops.
    virtual void onScrollListTouched() {}
    // The help tooltip goes on both; the second-level main menus are lowered when the keyboard opens.
    virtual void onKeyboardShown() {}
    virtual void onKeyboardHidden() {}

    // The open full-screen popup, which a number field lifts above the keyboard when it follows no list.
    virtual Node* nodeLiftedByKeyboard() { return nullptr; }
    // Makes and registers a window-sized host view for a text field that was given none.
    virtual ColorLayer* initUITextField() { return nullptr; }
    virtual void removeUIViewForTextField(ColorLayer* /*view*/) {}

    // Help
    virtual void showHelp(HelpTopic /*topic*/, Node* /*sender*/) {}
    virtual void onTouchOutsideHelpBubble(const Touch& /*touch*/) {}

    // Icons
    virtual int cityImageIndex(int cityType) { return cityType; }
    // The emblem of a row of the war-medal classes, centred on the position.
    virtual Node* addWarMedalClass(Node* /*parent*/, const Row& /*classRow*/, float /*scale*/, Point /*position*/) {
        return nullptr;
    }

    // The buttons of the full-screen popups
    virtual void onFullPopupHome() {}
    virtual void onFullPopupHelp() {}
    virtual void onFullPopupGuideList() {}
    virtual void onDungeonEquipBonus() {}
    virtual void onDungeonSpeedupBuff() {}
    virtual void refreshAllianceHeroInfoButton(bool /*shown*/) {}
    virtual void refreshDailyEventBadge() {}

    // The city list's countdown to the next monsters
    virtual void onRegenTick() {}
    virtual void setRegenAlarm(bool /*on*/) {}
    virtual void requestCityNewRegen(int /*cityType*/) {}
};

// Never null. A listener that is destroyed stops listening by itself.
WidgetListener& widgetListener();
void setWidgetListener(WidgetListener* listener);

// The handler of a help area or help button.
MenuHandler helpHandler(HelpTopic topic);
