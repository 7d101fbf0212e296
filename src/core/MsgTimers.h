// When each request that waits for an answer was sent. The scene's watchdog reads this every second.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int kMsgTimerCount = 50;
inline constexpr int kConnectionTimer = 0; // holds device time; the others hold server time
inline constexpr int kNoMsgTimer = -1;
inline constexpr std::int64_t kMsgTimerFree = -1;
inline constexpr int kTimerWithoutSwitch = 255;

extern std::array<std::int64_t, kMsgTimerCount> g_nMsgTimerSendTime;
extern std::array<std::uint8_t, kMsgTimerCount> g_nMsgTimer_Switch;

void initMsgTimerID();
// Takes the highest free timer; kNoMsgTimer when all are in use.
int getEmptyMsgTimerID(int switchId);
void setMsgTimerIDFree(int timer);
int getMsgTimerID_MsgSwitch(int timer);
// Frees every timer, and the message switches that wait on them.
void cleanMsgTimer();

void startConnectionTimer();
void stopConnectionTimer();
