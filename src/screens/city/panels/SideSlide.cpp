/*
 * Guards the start of a window's slide: begin() refuses while this window or another one is
 * moving, and otherwise marks the slide as running and makes the window visible.
 */
#include "screens/city/panels/SideSlide.h"

#include "engine/Node.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"

bool SideSlide::isOtherWindowMoving(SubWindow asker) {
    return callIf(g_GameScene, &GameScene::isSubWindowAnimationProgress, asker);
}

bool SideSlide::begin(Node& window, SubWindow asker) {
    if (sliding_ || isOtherWindowMoving(asker))
        return false;
    sliding_ = true;
    window.stopAllActions();
    window.setVisible(true);
    return true;
}
