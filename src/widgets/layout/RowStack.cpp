/*
 * Grows a node row by row. The add methods turn their nodes into cells, and addRow finds the
 * tallest one, lifts the rows already there through addSpace and places the new cells along the
 * bottom. The content height is the running total, so it must change together with the rows'
 * positions.
 */
#include "widgets/layout/RowStack.h"

#include "widgets/UI_Common.h"

#include <algorithm>

RowStack* RowStack::create(float width, float gap, float margin) {
    return makeInit(&RowStack::initRowStack, width, gap, margin);
}

void RowStack::initRowStack(float width, float gap, float margin) {
    setContentSize({width, 0});
    gap_ = gap;
    margin_ = margin;
}

void RowStack::addPair(Node* name, Node* value) {
    addRow({{name, 0.0f, margin_}, {value, 1.0f, contentWidth() - margin_}});
}

void RowStack::addSideBySide(std::initializer_list<Node*> nodes, float spacing) {
    std::vector<Cell> cells;
    float x = 0;
    for (Node* node : nodes) {
        if (!node)
            continue;
        cells.push_back({node, 0.0f, x});
        x += widthOf(node) + spacing;
    }
    // After the loop x holds one spacing too many. Nodes 30 and 50 wide with a spacing of 10 leave
    // x at 100, so the group is 90 wide and starts at 55 in a stack 200 wide.
    const float left = (contentWidth() - (x - spacing)) / 2;
    for (Cell& cell : cells)
        cell.x += left;
    addRow(cells);
}

void RowStack::addDivider() {
    Node* divider = UI_Common::addFullPopupListDivider(this, contentWidth());
    // The helper has already added the divider to the stack. Left there, it would count as a row
    // and be raised by addSpace before addRow places it.
    divider->removeFromParent();
    addRow({{divider, 0.0f, 0.0f}});
}

// The stack's origin is its bottom edge, so making room below means raising every row.
void RowStack::addSpace(float height) {
    for (Node* row : children())
        row->setPositionY(row->position().y + height);
    setContentSize({contentWidth(), contentHeight() + height});
}

void RowStack::clear() {
    removeAllChildren();
    setContentSize({contentWidth(), 0});
}

void RowStack::addRow(const std::vector<Cell>& cells) {
    if (std::ranges::none_of(cells, [](const Cell& cell) { return cell.node != nullptr; }))
        return;

    float rowHeight = 0;
    for (const Cell& cell : cells)
        rowHeight = std::max(rowHeight, heightOf(cell.node));
    // The first row gets no gap. With a gap of 5, rows 20 and 30 high make the stack 20 + 35 = 55
    // high, and the first row moves up by 35.
    addSpace(childCount() > 0 ? gap_ + rowHeight : rowHeight);

    for (const Cell& cell : cells) {
        // The cell's x means the left end, middle or right end of the node, which holds only if
        // the anchor counts for its position.
        if (cell.node)
            cell.node->setPositionedByAnchor(true);
        place(this, cell.node, {cell.anchorX, 0.5f}, {cell.x, rowHeight / 2});
    }
}
