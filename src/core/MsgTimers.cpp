/*
 * Tracks pending requests in a table of send times, each with the message switch it is tied to.
 * getEmptyMsgTimerID claims an entry and setMsgTimerIDFree gives it back, while cleanMsgTimer
 * empties the table and releases the switches. The entry kConnectionTimer is kept apart for the
 * connection.
 */
#include "core/MsgTimers.h"

#include "core/GameTime.h"
#include "core/GlobalReset.h"
#include "core/PlayerLink.h"

namespace {

template <class T>
constexpr std::array<T, kMsgTimerCount> allTimers(T value) {
    std::array<T, kMsgTimerCount> timers{};
    timers.fill(value);
    return timers;
}

} // namespace

std::array<std::int64_t, kMsgTimerCount> g_nMsgTimerSendTime = allTimers(kMsgTimerFree);
std::array<std::uint8_t, kMsgTimerCount> g_nMsgTimer_Switch = allTimers<std::uint8_t>(kTimerWithoutSwitch);
static const GlobalReset reset(g_nMsgTimerSendTime, g_nMsgTimer_Switch);

void initMsgTimerID() {
    // Frees no message switches, unlike cleanMsgTimer.
    g_nMsgTimerSendTime.fill(kMsgTimerFree);
}

int getEmptyMsgTimerID(int switchId) {
    // Stops above kConnectionTimer, so a request never gets that entry.
    for (int timer = kMsgTimerCount - 1; timer > kConnectionTimer; --timer) {
        if (g_nMsgTimerSendTime[timer] == kMsgTimerFree) {
            g_nMsgTimerSendTime[timer] = serverNow();
            g_nMsgTimer_Switch[timer] = static_cast<std::uint8_t>(switchId);
            return timer;
        }
    }
    return kNoMsgTimer;
}

void setMsgTimerIDFree(int timer) {
    if (timer > kConnectionTimer && timer < kMsgTimerCount)
        g_nMsgTimerSendTime[timer] = kMsgTimerFree;
}

int getMsgTimerID_MsgSwitch(int timer) {
    return timer >= 0 && timer < kMsgTimerCount ? g_nMsgTimer_Switch[timer] : kTimerWithoutSwitch;
}

void cleanMsgTimer() {
    for (int timer = kMsgTimerCount - 1; timer >= 0; --timer) {
        // A freed entry keeps its old switch number, so the send time has to be checked too, or a
        // switch would be released again.
        if (g_nMsgTimerSendTime[timer] != kMsgTimerFree && g_nMsgTimer_Switch[timer] != kTimerWithoutSwitch)
            playerLink().freeMsgSwitch(g_nMsgTimer_Switch[timer]);
        g_nMsgTimerSendTime[timer] = kMsgTimerFree;
    }
}

void startConnectionTimer() {
    // Uses the host's clock without the server offset, so adjust2ServerTime can't shift a running
    // measurement.
    g_nMsgTimerSendTime[kConnectionTimer] = getNowTime(0);
}

void stopConnectionTimer() {
    g_nMsgTimerSendTime[kConnectionTimer] = kMsgTimerFree;
}
