// A modal titled box around a scrolling list, in which each row offers one choice: a world, or a language.
#pragma once

#include "engine/Callback.h"
#include "widgets/layers/ExLayer.h"

class ExClippingScrollLayer;

class ListDialog : public ExLayer {
public:
    static constexpr float kListWidth = 640;

protected:
    void initListDialog(std::string_view title, float listHeight, MenuHandler close);
    // Replaces the rows, which are given from the top down.
    void setRows(const std::vector<Node*>& rows);

private:
    Weak<Node> well_;
    Weak<ExClippingScrollLayer> list_;
};

// A row of that list: what is offered on the left, its button on the right.
class ListDialogRow : public Node {
protected:
    static constexpr float kMargin = 8;

    // The lowest row has no divider under it.
    void layOut(Node* description, Node* button, float padding, bool lowest);
};
