// A switch of two halves, ON and OFF. It shows what it is told; a tap only calls that half's handler.
#pragma once

#include "engine/Callback.h"
#include "engine/Node.h"

#include <string_view>

class UI_OptionOnOffUnit final : public Node {
public:
    // The tag is that of the handlers' sender.
    static UI_OptionOnOffUnit* allocUI_OptionOnOffUnit(MenuHandler on, MenuHandler off, int tag, float scaleX = 1);

    void setOnOffSel(bool on);

private:
    struct Half {
        Weak<Node> highlight;
        Weak<Node> label;

        void setChosen(bool chosen) const;
    };

    void initUI_OptionOnOffUnit(MenuHandler on, MenuHandler off, int tag, float scaleX);
    Half addHalf(std::string_view textKey, MenuHandler handler, int tag, float scaleX);

    Half on_;
    Half off_;
};
