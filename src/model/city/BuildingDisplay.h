// What a building's record asks of the object that draws it on the city map.
#pragma once

struct Color3B;

class BuildingDisplay {
public:
    virtual void setSelectedSpriteColor(Color3B colour) = 0;
    virtual void setSelectedSpriteVisible(bool visible) = 0;
    virtual void setSelOpacity(int opacity) = 0;
    virtual void runHighlightAction() = 0;
    // False when there is nothing to highlight, or the highlight already runs.
    virtual bool runHighlightActionForBuildingStatus() = 0;
    virtual void stopHighlightAction() = 0;

    // The animating... operations step one frame and tell whether the picture changed.
    virtual bool animatingConstruct() = 0;
    virtual void stopConstructingAnimation() = 0;
    virtual bool animatingProducing() = 0;
    virtual void stopProducingAnimation() = 0;
    virtual void startTrainingAnimation() = 0;
    virtual void stopTrainingAnimation() = 0;
    virtual void startHelperAnimation() = 0;
    virtual bool animatingHelper() = 0;
    virtual void hideHelperMark() = 0;

protected:
    ~BuildingDisplay() = default;
};
