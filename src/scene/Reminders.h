// The short forms in which features set and take back the local notifications that the host shows while the app is
// away. A city has one notification of each kind: a later one replaces the earlier.
#pragma once

#include "core/Slots.h"

#include <cstdint>
#include <string>
#include <string_view>

class OM_City;
enum class NotificationKind;

// The end of a city's job, in the words of the text, when the player wants to hear of it.
void announceJob(Preference wanted, NotificationKind kind, std::string_view textKey, const OM_City* city,
                 const std::string& jobName, int64_t seconds);

// The words of a reminder that is not about a job.
std::string reminderText(NotificationKind kind);

// Takes back the city's notification of that kind, or the player's with a city of -1.
void cancelReminder(NotificationKind kind, int64_t cityId);
