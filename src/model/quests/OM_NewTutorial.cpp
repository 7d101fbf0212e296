/*
 * Keeps the player's step in each tutorial chapter, replaced whole by the server's rows and
 * changed here when a chapter is completed. A step above 0 is in progress and -1 is complete.
 */
#include "model/quests/OM_NewTutorial.h"

#include "core/GlobalReset.h"

std::unique_ptr<OM_NewTutorialHeader> g_pNewTutorialHeader;
static const GlobalReset reset(g_pNewTutorialHeader);

void OM_NewTutorial::setData(Row row) {
    if (!row)
        return;
    tutorialID = row.getInt(Col::TutorialId);
    step = row.getInt(Col::Step);
}

void OM_NewTutorialHeader::setData(Rows rows) {
    freeList();
    updateByKey(rows);
}

OM_NewTutorial* OM_NewTutorialHeader::getOnGoingTutorialInfo() const {
    return findIf([](const OM_NewTutorial& tutorial) { return tutorial.step > 0; });
}

bool OM_NewTutorialHeader::isCompletedTutorial(int tutorialID) const {
    const OM_NewTutorial* tutorial = getTutorialInfo(tutorialID);
    return tutorial && tutorial->step == OM_NewTutorial::kCompleteStep;
}

void OM_NewTutorialHeader::setTutorialComplete(int tutorialID) {
    OM_NewTutorial* known = getTutorialInfo(tutorialID);
    // A chapter not in the list yet is added, so completing an unlisted chapter 5 still makes
    // isCompletedTutorial(5) true.
    OM_NewTutorial& tutorial = known ? *known : addNew();
    tutorial.tutorialID = tutorialID;
    tutorial.setTutorialComplete();
}
