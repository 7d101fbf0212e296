// The content of a confirmation with a message and a warning under it.
#pragma once

#include "engine/Node.h"

class UI_ConfirmWithTwoMsg final : public Node {
public:
    static UI_ConfirmWithTwoMsg* allocUI_ConfirmWithTwoMsg(std::string_view message, int messageSize,
                                                           std::string_view warning, int warningSize);

private:
    void initUI_ConfirmWithTwoMsg(std::string_view message, int messageSize, std::string_view warning, int warningSize);
};
