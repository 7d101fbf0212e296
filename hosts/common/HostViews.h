// What a phone would show with widgets of its own, drawn over the running scene instead.
#pragma once

#include "engine/Node.h"

#include <string>

struct HostButton {
    std::string caption;
    std::function<void()> action;
};

// Modal. Any button closes it.
Node* showHostDialog(std::string_view text, const std::vector<HostButton>& buttons);
void showHostToast(std::string_view text);
