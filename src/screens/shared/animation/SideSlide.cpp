/*
 * Grants a window its slide while neither it nor another side window is moving; end() must follow,
 * or later slides are refused.
 */
#include "screens/shared/animation/SideSlide.h"

#include "engine/Node.h"
#include "scene/Navigation.h"

bool SideSlide::isOtherWindowMoving(SubWindow asker) {
    return isSubWindowAnimationProgress(asker);
}

bool SideSlide::begin(Node& window, SubWindow asker) {
    if (sliding_ || isOtherWindowMoving(asker))
        return false;
    sliding_ = true;
    window.stopAllActions();
    window.setVisible(true);
    return true;
}
