// The bottom row of a busy building's popup: the job, its time left, a gauge and the speed-up button.
#pragma once

#include "engine/Callback.h"
#include "engine/Node.h"
#include "widgets/actions/Ticker.h"

class Gauge;
class OM_BuildingOfCity;
class UI_Button;
class UI_RemainTime;

class UI_BuildingPopupProgress : public Node {
public:
    // The speed-up button carries the row as its info.
    static UI_BuildingPopupProgress* allocUI_BuildingPopupProgress(OM_BuildingOfCity& building, float width,
                                                                   MenuHandler speedUp);

    OM_BuildingOfCity* getBuildingOfCity() const;
    UI_Button* getSpeedupButton() const;
    // Of the speed-up button, within the row; zero without it.
    Size getSpeedupButtonSize() const;
    Point getSpeedupButtonPosition() const;

private:
    void initUI_BuildingPopupProgress(OM_BuildingOfCity& building, float width, MenuHandler speedUp);
    void registAction();
    void refreshRemainTime();
    // False when no time is left.
    bool showRemainTime();
    void setProgressBar(double ratio);

    Weak<OM_BuildingOfCity> building_;
    Weak<Gauge> gauge_;
    Weak<UI_RemainTime> remainTime_;
    Weak<UI_Button> speedUpButton_;
    bool firstTick_ = true;
    Ticker ticker_;
};
