// The login panel that shows a bar and a tip while the city is loaded, and runs the stages of entering it.
#pragma once

#include "screens/login/UI_LoginBase.h"

class Gauge;

class UI_LoginConnectProgressbar final : public UI_LoginBase {
public:
    static UI_LoginConnectProgressbar* allocUI_LoginConnectProgressbar(int startPercent, int targetPercent);
    void initUI_LoginConnectProgressbar(int startPercent, int targetPercent);

    // The bar jumps to the target it had and fills on from there.
    void setNextTargetP(int percent);
    int getPercent() const { return percent_; }

    void setDoActionStepForProgressBar(int step) { step_ = step; }
    void initSelectorDoActionCityInfoGeneral() { armed_ = true; }
    // The city has arrived: back to step 0, and armed for the repeating call below.
    void armCityEntryStages();
    // Runs the next stage, unless one is running.
    void selectorDoActionCityInfoGeneral_New();

private:
    void setupPage();
    void addTip(Node* tipBox);
    void registProgressBarAnimationAction();
    void refreshProgressbar();
    void selectorDoActionCityInfoGeneral();
    static void handOver();

    Weak<Gauge> bar_;
    int percent_ = 0;
    int target_ = 0;
    int step_ = 0;
    bool armed_ = false;
    bool fullLogin_ = false;
};
