// What the two forms of the confirmation that sends out scouts have in common.
#pragma once

#include "engine/Node.h"

class ScoutDispatchContent : public Node {
public:
    virtual int getDispatchScouterForStanding() = 0;
    virtual int getDispatchScouterForTraining() = 0;
    // Notes what is lacking; kResourcesMissing when anything is.
    virtual int checkMissingResource() = 0;
    virtual void setViewControlTargetForTextField(Node* scrollTarget) = 0;
    virtual void resetTextFieldPosition() = 0;
};
