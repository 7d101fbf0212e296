// Pages that show the widgets as a player sees them. Each test fills the scene and calls savePage, which writes
// gallery-<name>.png into the tests' output folder; a missing picture fails it.
#pragma once

#include "engine/render/Image.h"
#include "tests/widgets/WidgetTest.h"

class OffscreenSurface;

class Gallery : public WidgetTest {
protected:
    static constexpr Color3B kBackdrop{38, 46, 62};

    Gallery();
    ~Gallery() override;

    // Lays the nodes side by side under the rows so far, after a heading.
    void addRow(std::string_view heading, const std::vector<Node*>& nodes, float spacing = 16);
    // A parent for the makers, whose widgets then move into a row.
    Node* scratch() const { return makeNode(); }

    void savePage(const std::string& name);
    // Of the page saved last, at a point of the scene.
    Color3B colourAt(Point location) const;

private:
    std::unique_ptr<OffscreenSurface> surface_;
    Image page_;
    float rowTop_ = kWindow.height - 12;
};
