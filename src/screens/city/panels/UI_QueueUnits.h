// The rows of the queue panel: a running job, its time left and the button that speeds it up.
#pragma once

#include "engine/Node.h"
#include "scene/ScreenModes.h"
#include "widgets/actions/Ticker.h"

#include <optional>

class OM_BuildingOfCity;
class OM_SoldierFactoryOfCity;
class UI_RemainTime;

class UI_QueueUnitBase : public Node {
public:
    // Forgets the job, whose record is about to change. The row is idle until its page is rebuilt.
    virtual void stopActionQueueInfo() = 0;

protected:
    static constexpr float kMargin = 4;

    void initUI_QueueUnitBase(QueueKind kind, float width, bool withDivider);
    // The right end of the room for texts, on the row's centre line.
    Point textEnd() const { return textEnd_; }
    void addName(std::string_view name, float width);
    void registAction();

    // None once the job is forgotten.
    virtual std::optional<std::int64_t> secondsLeft() const = 0;
    virtual void selectorSpeedUp() = 0;

private:
    void refreshRemainTime();

    QueueKind kind_ = QueueKind::Construction;
    Weak<UI_RemainTime> remainTime_;
    Point textEnd_;
    Ticker ticker_;
};

class UI_QueueBuildingUnit : public UI_QueueUnitBase {
public:
    static UI_QueueBuildingUnit* allocUI_QueueBuildingUnit(OM_BuildingOfCity* building, float width, bool withDivider);

    OM_BuildingOfCity* getBuildingOfCity() const;
    void stopActionQueueInfo() override;

private:
    void initUI_QueueBuildingUnit(OM_BuildingOfCity* building, float width, bool withDivider);
    std::optional<std::int64_t> secondsLeft() const override;
    void selectorSpeedUp() override;

    Weak<OM_BuildingOfCity> building_;
};

class UI_QueueTrainingUnit : public UI_QueueUnitBase {
public:
    static UI_QueueTrainingUnit* allocUI_QueueTrainingUnit(OM_SoldierFactoryOfCity* slot, float width,
                                                           bool withDivider);

    OM_SoldierFactoryOfCity* getSoldierFactoryOfCity() const;
    void stopActionQueueInfo() override;

private:
    void initUI_QueueTrainingUnit(OM_SoldierFactoryOfCity* slot, float width, bool withDivider);
    std::optional<std::int64_t> secondsLeft() const override;
    void selectorSpeedUp() override;

    Weak<OM_SoldierFactoryOfCity> slot_;
};
