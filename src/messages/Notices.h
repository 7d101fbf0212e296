// The ways in which handlers tell the player how a request went. They do nothing without a scene.
#pragma once

#include <string>

inline constexpr int kNoticeOrange = 0xff7f00;

// The short message that slides in from the top.
void showToast(std::string_view textKey);
// A longer one, which needs time to be read.
void showLongToast(const std::string& text, int colour);
void showAnnouncement(const std::string& text);
// A visit to an ally that went wrong ends in the player's own country. The end of the alliance is told with its code;
// any other error in the text of `otherKey`.
void endAlliedVisit(bool noLongerAllied, std::string_view otherKey);
