// The strip across the top of a full-screen popup: its title or a running event, the help button, and two columns
// for the popup's own buttons. The right column grows leftwards from the help button.
#pragma once

#include "engine/Callback.h"
#include "engine/Node.h"
#include "widgets/actions/Ticker.h"

#include <optional>
#include <string_view>

class ExMenu;
class OM_EventDaily;
class TextLabel;
class UI_Button;
class UI_RemainTime;
enum class DailyEventType;
struct Touch;

class UI_FullPopupTitleBar : public Node {
public:
    // An empty title means none. The help button keeps its room even when it is hidden.
    static UI_FullPopupTitleBar* allocUI_FullPopupTitleBar(std::string_view title, MenuHandler help, float width,
                                                           bool showHelp = true);

    void setTitleBarText(std::string_view title);
    void setVisibleTitleTextNode(bool visible);
    Point getTitleLabelLeftCenterPosition() const;

    // A popup puts the top right corner of its next button here, and then reserves the button's width.
    Point nextButtonCorner() const { return {rightAlignX_, getButtonTY()}; }
    void addTitleBarContentWidth(float width);
    // The next button of the right column, with the room it takes reserved.
    UI_Button* addRightColumnButton(std::string_view picture, MenuHandler handler);
    float getButtonX_LeftAlign() const { return leftAlignX_; }
    // A corner button pushed inward to stay in the window pushes the left column with it.
    void moveLeftColumn(float by) { leftAlignX_ += by; }
    float getButtonX_RightAlign() const { return rightAlignX_; }
    float getButtonX_RightAlignOrigin() const { return rightAlignOriginX_; }
    float getButtonCY() const { return buttonCenterY_; }
    float getButtonTY() const;

    // Takes the title's place, with the time that is left, until the event ends.
    void addEventTitle(std::string_view text, DailyEventType type, const OM_EventDaily* event);
    void addEventDecoOnly(Point anchor, Point position);
    void removeEventTitle();
    void startRefreshTimeForEventDaily();
    void stopRefreshTimeForEventDaily();

    void addDungeonEquipBonusButton();
    void addDungeonSpeedupBuffButton();
    // To be called when the city's speed-up buff has changed.
    void refreshDungeonSpeedupStatus();

    // Whether the touch is on an item of a menu that lies directly in the bar.
    bool checkMenuArea(const Touch& touch) const;
    // Whether the touch is on one of this menu's items.
    static bool checkMenuAreaInMenu(const ExMenu& menu, const Touch& touch);

private:
    void initUI_FullPopupTitleBar(std::string_view title, MenuHandler help, float width, bool showHelp);
    void addEventTimeLeft(const OM_EventDaily& event, Point position);
    void refreshRemainTimeForDailyEvent();
    void registActionForDungeonSpeedupBuff();
    void refreshRemainTimeForDungeonSpeedupBuff();
    void showUseSpeedupBuffItem();

    Weak<Node> titleLabel_;
    float leftAlignX_ = 0;
    float rightAlignX_ = 0;
    float rightAlignOriginX_ = 0;
    float buttonCenterY_ = 0;

    std::optional<DailyEventType> eventType_;
    Weak<Node> eventTitleNode_;
    Weak<UI_RemainTime> eventRemainTime_; // of an event between two dates
    Weak<TextLabel> eventRemainLabel_;    // of one with daily hours
    Ticker eventTicker_;

    Weak<UI_Button> speedupButton_;
    Weak<Node> speedupTimeNode_;
    Weak<UI_RemainTime> speedupRemainTime_;
    Ticker speedupTicker_;
};
