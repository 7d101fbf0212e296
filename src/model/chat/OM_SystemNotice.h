// The server's scrolling notices. Five stored slots remember, across runs, when each was last shown.
#pragma once

#include "model/OM_LinkedList.h"

#include <string>

class OM_SystemNotice final : public OM_LinkedNode {
public:
    enum class Col { Id, EndTime, Interval, Duration, Message };

    int key() const { return id; }
    void setData(Row row);

    // Whether it is due to be shown now.
    bool isNoticeValid() const;
    void setLastShowTime() const;

    int id = 0;
    int slotIndex = -1; // a notice without a slot is never shown
    std::int64_t endTime = 0;
    int interval = 0; // seconds between showings
    int duration = 0; // seconds on screen
    std::string message;
};

class OM_SystemNoticeHeader final : public OM_LinkedList<OM_SystemNotice> {
public:
    void setData(Rows rows);
    OM_SystemNotice* getSystemNotice(int id) const { return find(id); }
};

extern std::unique_ptr<OM_SystemNoticeHeader> g_pSystemNoticeHeader;

void setSystemNotice(Rows rows);
void clearSystemNotice();
