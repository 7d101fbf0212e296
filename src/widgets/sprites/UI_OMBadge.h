// The count badge on tabs, buttons and rows.
#pragma once

#include "engine/Node.h"

#include <optional>
#include <string_view>

class ExLabelTTF;
class Sprite;

class UI_OMBadge : public Node {
public:
    // Its size is that of its first mark. Without a text it has no mark yet.
    static UI_OMBadge* allocUI_OMBadge(std::optional<std::string_view> text = {});

    // A text that needs the other size of mark replaces the mark, which ends its pulse.
    void refreshBadge(std::string_view text);
    // Shows the number, or hides the badge when there is nothing to count.
    void showCount(int count);

    void startAni();
    void stopAni();

private:
    void doAnimationZZZ();

    Weak<Sprite> mark_;
    Weak<ExLabelTTF> label_;
    bool longMark_ = false;
    int step_ = 0;
};
