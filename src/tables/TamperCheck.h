// Confirms, before a request that depends on them, that the design tables are still as they were received.
#pragma once

class TamperListener {
public:
    virtual void showNeedUpdateBaseInfoDueToInvalidBase() = 0;

protected:
    ~TamperListener() = default;
};

// Set by the running scene; may be null.
extern TamperListener* g_TamperListener;

// False when a table has changed in memory. The listener has then been told, and the caller must send nothing.
[[nodiscard]] bool verifyBaseTables();
