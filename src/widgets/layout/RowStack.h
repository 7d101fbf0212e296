// Stacks rows from the top down in a node of a fixed width, whose height grows with them.
#pragma once

#include "engine/Node.h"

class RowStack : public Node {
public:
    // The gap lies between any two rows; the margin keeps left- and right-aligned rows off the edges.
    static RowStack* create(float width, float gap = 0, float margin = 0);

    // Each returns its argument. A null row takes no room.
    template <class T>
    T* addLeft(T* row, float indent = 0) {
        addRow({{row, 0.0f, margin_ + indent}});
        return row;
    }
    template <class T>
    T* addRight(T* row, float indent = 0) {
        addRow({{row, 1.0f, contentWidth() - margin_ - indent}});
        return row;
    }
    template <class T>
    T* addCentred(T* row) {
        addRow({{row, 0.5f, contentWidth() / 2}});
        return row;
    }

    // One row with a name at its left end and a value at its right.
    void addPair(Node* name, Node* value);
    // One row of nodes side by side, centred as a group.
    void addSideBySide(std::initializer_list<Node*> nodes, float spacing = 0);
    void addDivider();
    void addSpace(float height);
    void clear();

protected:
    void initRowStack(float width, float gap, float margin = 0);

private:
    struct Cell {
        Node* node = nullptr;
        float anchorX = 0;
        float x = 0;
    };

    void addRow(const std::vector<Cell>& cells);

    float gap_ = 0;
    float margin_ = 0;
};
