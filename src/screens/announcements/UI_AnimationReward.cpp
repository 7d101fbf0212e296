/*
 * Builds a reward bar just below the window's bottom edge and plays a single rise, stay and sink
 * on it. The init method runs the whole chain in a fixed order: the size is set first because
 * makeMessageView lays everything out from it, and the bar is built before startAction, which
 * reads its height for the distance to move. The bar is then reached through a weak reference, and
 * the last step of the sequence calls endAction.
 */
#include "screens/announcements/UI_AnimationReward.h"

#include "core/Globals.h"
#include "engine/Actions.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "screens/items/ItemDoor.h"
#include "widgets/layout/Layout.h"

namespace {

constexpr float kMargin = 8;
constexpr float kRowsWidth = 550;
constexpr Color4B kBarColour{0, 0, 0, 175};
constexpr float kRiseSeconds = 0.5f;
constexpr float kStaySeconds = 2.0f;

} // namespace

UI_AnimationReward* UI_AnimationReward::allocUI_AnimationReward(Rows rewards, int layout, Size size, Color4B colour,
                                                                MenuHandler closed) {
    return makeInit(&UI_AnimationReward::initUI_AnimationReward, rewards, layout, size, colour, std::move(closed));
}

void UI_AnimationReward::initUI_AnimationReward(Rows rewards, int layout, Size size, Color4B colour,
                                                MenuHandler closed) {
    initUI_Animation({.colour = colour, .closed = std::move(closed)}, TouchPriority::Alert);
    setContentSize(size);
    setTouchEnabled(false);
    makeMessageView(rewards, layout);
    startAction();
}

void UI_AnimationReward::makeMessageView(Rows rewards, int layout) {
    const auto s = static_cast<float>(gfMultiply);
    const float margin = kMargin * s;
    const Size window = contentSize();
    Node* bar = makeNode();
    Node* rows = makeNode();
    const float rowsHeight = addRewardAry(rewards, layout, rows, {margin, margin});
    rows->setContentSize({kRowsWidth * s, rowsHeight});

    Sprite* picture = Sprite::fromFrame("ui_gainings_image.png");
    // Without a picture the height counts as 0, and the reward rows alone decide how tall the bar
    // is.
    const float pictureHeight = picture ? picture->contentHeight() : 0;
    // The taller of the two sets the height: at scale 1, a picture of 100 and rows of 60 give 100
    // + 16 = 116.
    const float height = std::max(pictureHeight, rowsHeight) + 2 * margin;
    auto* dark = make<ColorLayer>(kBarColour, Size{window.width, height});
    place(bar, dark, kAnchorBottomLeft, {});
    place(bar, rows, kAnchorTop, {window.width / 2, height - margin});
    // The picture's right edge ends one margin left of the centred rows: at scale 1 in a window
    // 1000 wide, 500 - 275 - 8 = 217.
    place(bar, picture, kAnchorTopRight, {window.width / 2 - widthOf(rows) / 2 - margin, height - margin}, 1);
    bar->setContentSize({window.width, height});
    // With its top edge at y 0 the bar starts wholly out of view, so a rise by exactly its own
    // height rests it on the window's bottom edge.
    bar_ = place(this, bar, kAnchorTop, {window.width / 2, 0});
}

// Up for half a second, two seconds in view, and down again.
void UI_AnimationReward::startAction() {
    Node* bar = bar_.get();
    const float height = heightOf(bar);
    // endAction runs after 0.5 + 2 + 0.5 = 3 seconds, when the bar is out of view again.
    bar->runAction(sequence(moveBy(kRiseSeconds, {0, height}), delay(kStaySeconds), moveBy(kRiseSeconds, {0, -height}),
                            call(this, &UI_AnimationReward::endAction)));
}

void UI_AnimationReward::endAction() {
    if (bar_)
        bar_->setVisible(false);
    selectorStopAllAction();
}
