// A label that tells how long ago something happened, and goes on telling it while it stays on the screen.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class ExLabelTTF;

namespace AgoLabel {

// The text is made again once a second; it must hold only values, since what it tells of may be gone.
void keepTelling(ExLabelTTF* label, std::function<std::string()> text);

} // namespace AgoLabel
