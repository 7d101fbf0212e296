// An alliance's members.
#pragma once

#include "widgets/popups/UI_FullPopup.h"

class UI_FullPopupAllianceMember : public UI_FullPopup {
public:
    static constexpr int kOwnAllianceMode = 1;
    static constexpr int kJoinListMode = 2;
    static constexpr int kShortcutMode = 5;

    void setMode(int mode);
    void refresh(std::int64_t memberId);
    void refreshWaitingListCountBadge();
};
