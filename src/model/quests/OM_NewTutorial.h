// How far the player is in each chapter of the new tutorial.
#pragma once

#include "model/OM_LinkedList.h"

class OM_NewTutorial final : public OM_LinkedNode {
public:
    enum class Col { TutorialId, Step };
    static constexpr int kCompleteStep = -1;

    static int keyOf(Row row) { return row.getInt(Col::TutorialId); }
    int key() const { return tutorialID; }

    void setData(Row row);
    void setTutorialComplete() { step = kCompleteStep; }

    int tutorialID = 0;
    int step = 0; // 1 or more while the chapter is in progress
};

class OM_NewTutorialHeader final : public OM_LinkedList<OM_NewTutorial> {
public:
    void setData(Rows rows);

    OM_NewTutorial* getTutorialInfo(int tutorialID) const { return find(tutorialID); }
    OM_NewTutorial* getOnGoingTutorialInfo() const;
    bool isCompletedTutorial(int tutorialID) const;
    void setTutorialComplete(int tutorialID);
};

// Null until the server has sent the progress for this zone.
extern std::unique_ptr<OM_NewTutorialHeader> g_pNewTutorialHeader;
