// The panel that slides in from the left and lists the city's running construction and training jobs.
// Building a page also sets the device's notification for the job of that page that ends first.
#pragma once

#include "scene/ScreenModes.h"
#include "screens/shared/animation/SideSlide.h"
#include "widgets/layers/ExLayer_ForClip.h"

#include <array>

class ExClippingScrollLayer;
class OM_City;
class UI_OMBadge;
class UI_TabBG;

class UI_CityQueueInfo : public ExLayer_ForClip {
public:
    static UI_CityQueueInfo* allocUI_CityQueueInfo();

    void setOriginPos(Point position);
    Point getOriginPos() const { return origin_; }
    void showCityQueueInfo(QueueKind kind);
    void show();
    void hide();
    bool isShowed() const { return shown_; }
    bool isAnimationProgress() const { return slide_.isSliding(); }

    void refresh(QueueKind kind);
    int getQueueCount(QueueKind kind) const { return pages_[static_cast<int>(kind)].rowCount; }
    void cleanAllQueueInfo();
    void stopActionQueueInfo(QueueKind kind);
    void stopActionQueueInfoAll();

private:
    struct Page {
        Weak<ExClippingScrollLayer> list; // null until the page is first needed
        Weak<UI_OMBadge> badge;
        Weak<Node> emptyNote; // says that nothing is under way
        int rowCount = 0;

        void addRow(Node* row);
    };

    void initUI_CityQueueInfo();
    Page& pageOf(QueueKind kind) { return pages_[static_cast<int>(kind)]; }
    void setPage(QueueKind kind);
    void listConstructions(Page& page, OM_City& city);
    void listTrainings(Page& page, OM_City& city);
    void refreshBadge(QueueKind kind);
    void switchTab(QueueKind kind);
    void showPage(QueueKind kind);
    void selectorTab(Node* sender);

    void selectorShowFinished();
    void selectorHideFinished();

    std::array<Page, 2> pages_;
    Rect pageArea_;
    Weak<UI_TabBG> tabs_;
    QueueKind currentTab_ = QueueKind::Construction;
    Point origin_;
    bool shown_ = false;
    SideSlide slide_;
};
