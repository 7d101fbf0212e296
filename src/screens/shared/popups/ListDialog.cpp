/*
 * Lays out a modal box with a sunken well and fills it with a clipped, scrolling stack of rows.
 * initListDialog must run before setRows, which measures the well to place the list. Each setRows
 * call builds a new stack and list.
 */
#include "screens/shared/popups/ListDialog.h"

#include "widgets/UI_Common.h"
#include "widgets/layout/RowStack.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"

namespace {

constexpr float kAboveList = 6 + 48;
constexpr float kBelowList = 26;
constexpr float kListInset = 10;

} // namespace

void ListDialog::initListDialog(std::string_view title, float listHeight, MenuHandler close) {
    initModal(kDialogDim, TouchPriority::Dialog);
    Node* box = UI_Common::addBoxWithTitle(this, title, kAboveList + listHeight + kBelowList, std::move(close));
    well_ =
        placeInside(box, UI_Common::makeVerticalBox("ui_2Dpop_contentBox", listHeight), kAnchorBottom, {0, kBelowList});
}

void ListDialog::setRows(const std::vector<Node*>& rows) {
    RowStack* stack = RowStack::create(kListWidth);
    for (Node* row : rows)
        stack->addCentred(row);

    removeChild(list_);
    // The list is a child of the dialog and not of the well, so its corner is converted through
    // world coordinates.
    const Point origin = toLocal(well_->toWorld({(well_->contentWidth() - kListWidth) / 2, kListInset}));
    const Rect window{origin, Size{kListWidth, well_->contentHeight() - 2 * kListInset}};
    list_ = ExClippingScrollLayer::addList(this, stack, window, touchPriority() - 1);
}

void ListDialogRow::layOut(Node* description, Node* button, float padding, bool lowest) {
    constexpr float kWidth = ListDialog::kListWidth;
    Point floor{kMargin / 2, 0};
    if (!lowest)
        UI_Common::addReportSimpleLine(this, floor, kWidth - kMargin);

    // The taller of the two sets the height: a description of 40 and a button of 60 with padding
    // 16 give 76, and both are centred 38 above the floor.
    const float height = std::max(heightOf(description), heightOf(button)) + padding;
    const float middle = floor.y + height / 2;
    place(this, description, kAnchorLeft, {2 * kMargin, middle});
    place(this, button, kAnchorRight, {kWidth - 2 * kMargin, middle}, 1);
    setContentSize({kWidth, floor.y + height});
}
