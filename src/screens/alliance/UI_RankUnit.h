// One row of a ranking or of the join-alliance list: a kingdom or an alliance with its rank, and a detail button
// whose information object is the row, so that its handler finds the row's target.
#pragma once

#include "engine/Callback.h"
#include "engine/Node.h"

#include <cstdint>

class OM_Alliance;
class OM_Country;

class UI_RankUnit : public Node {
public:
    static UI_RankUnit* allocUI_RankUnitForKingdom(OM_Country* entry, float width, Node* target, MenuHandler detail,
                                                   bool own);
    void initUI_RankUnitForKingdom(OM_Country* entry, float width, Node* target, MenuHandler detail, bool own);
    static UI_RankUnit* allocUI_RankUnitForAlliance(const OM_Alliance* entry, float width, Node* target,
                                                    MenuHandler detail, bool own);
    void initUI_RankUnitForAlliance(const OM_Alliance* entry, float width, Node* target, MenuHandler detail, bool own);

    // The kingdom or alliance the row shows; -1 for none.
    std::int64_t getTargetID() const { return targetId_; }

private:
    // The background, the rank mark and the detail button; returns the x where the lines start.
    float addFrame(int rank, float width, MenuHandler detail);

    std::int64_t targetId_ = -1;
};
