/*
 * Puts a count badge on each tab of a handle at the left edge and opens the queue panel on the tab
 * that was chosen. A tab's number is cast straight to QueueKind, so the pictures must be listed in
 * the order of that enum.
 */
#include "screens/city/panels/UI_CityQueueTabVertical.h"

#include "core/Globals.h"
#include "screens/city/CityDoor.h"
#include "widgets/layout/Layout.h"
#include "widgets/sprites/UI_OMBadge.h"

namespace {

// Each badge overhangs the handle's inner edge, a little way down its tab.
constexpr float kBadgeOverhang = 10;
constexpr int kBadgeDrop = 34;

} // namespace

UI_CityQueueTabVertical* UI_CityQueueTabVertical::allocUI_CityQueueTabVertical() {
    return makeInit(&UI_CityQueueTabVertical::initUI_CityQueueTabVertical);
}

void UI_CityQueueTabVertical::initUI_CityQueueTabVertical() {
    initSideTabHandle(Edge::Left, SubWindow::Queue,
                      {"ui_basic_queue_tap_construct.png", "ui_basic_queue_tap_training.png"});
    // The tabs hang down from the handle's origin.
    for (int tab = 0; tab < std::ssize(badges_); ++tab) {
        // The second badge sits half the handle's length below the first: with a kLength of 200
        // they lie at -34 and -134.
        const Point corner{contentHeight() + kBadgeOverhang, -kBadgeDrop - tab * kLength / 2};
        badges_[tab] = place(this, UI_OMBadge::allocUI_OMBadge("0"), kAnchorBottomRight, corner, 1);
        refreshBadge(static_cast<QueueKind>(tab));
    }
}

void UI_CityQueueTabVertical::refreshBadge(QueueKind kind) {
    // No jobs are counted during the tutorial, as on the panel's own badges.
    const int count = g_bTutorial ? 0 : getQueueCount(kind);
    badges_[static_cast<int>(kind)]->showCount(count);
}

void UI_CityQueueTabVertical::openWindow(int tab) {
    showCityQueueInfo(static_cast<QueueKind>(tab));
}
