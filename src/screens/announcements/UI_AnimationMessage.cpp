/*
 * Builds a framed announcement and runs it step by step until it has faded. The factories set the
 * hold and card flags first; makeMessageView then builds the frame, stacks the text above the
 * content and picks a step plan from those flags and the text's height. For an ordinary
 * announcement onEnter starts doAnimation, which advances stepIndex, dims the frame once the
 * plan's opaque steps are over and finally sets finished, which selectorWaitForResult answers by
 * ending the wait. A touch can release a held announcement, while a card does not get these steps
 * from onEnter and stays open.
 */
#include "screens/announcements/UI_AnimationMessage.h"

#include "core/FontMetrics.h"
#include "core/Globals.h"
#include "core/TheAudioCode.h"
#include "engine/Engine.h"
#include "engine/render/PictureCaches.h"
#include "model/OM_Country.h"
#include "scene/SceneRefs.h"
#include "screens/heroes/HeroDoor.h"
#include "screens/shared/rows/UI_HeroCardInfo.h"
#include "widgets/UI_Common.h"
#include "widgets/layers/ExNode_ForClip.h"

#include <algorithm>

namespace {

// Each plan has four steps between its last opaque step and its end, so a fade takes off 4 * 50 =
// 200 before the announcement finishes.
constexpr int kFadeStep = 50;
constexpr double kOneLineExtraInterval = 0.07;
constexpr float kTextMargin = 40;
// The close button's lower left corner, from the upper right corner piece's.
constexpr Point kCloseButtonOffset{-60, 10};

} // namespace

UI_AnimationMessage* UI_AnimationMessage::allocUI_AnimationMessage(std::string_view text, const AnimationSetup& setup) {
    auto* message = make<UI_AnimationMessage>();
    message->initUI_Animation(setup, TouchPriority::Alert);
    message->makeMessageView(text, FrameStyle::Fading, nullptr);
    return message;
}

UI_AnimationMessage* UI_AnimationMessage::allocUI_AnimationMessageWithContentNode(Node* content, bool holdForTouch,
                                                                                  const AnimationSetup& setup) {
    auto* message = make<UI_AnimationMessage>();
    message->initUI_Animation(setup, TouchPriority::Alert);
    message->setTouchEnabled(true);
    // Must be set before the view is made, because chooseStepPlan reads it there.
    message->holdForTouch_ = holdForTouch;
    message->makeMessageView(std::nullopt, FrameStyle::Fading, content);
    return message;
}

UI_AnimationMessage* UI_AnimationMessage::allocUI_AnimationMessageWithContentNode(Node* content, int touchPriority,
                                                                                  MenuHandler close) {
    auto* message = make<UI_AnimationMessage>();
    message->initCard(touchPriority);
    message->contentNode_ = content;
    // Without content the card is still returned, but it has neither a frame nor a close button.
    if (content) {
        message->makeMessageView(std::nullopt, FrameStyle::Equipment, content);
        message->addCloseButton(std::move(close));
    }
    return message;
}

void UI_AnimationMessage::initCard(int touchPriority) {
    initUI_Animation({.colour = kDialogDim}, touchPriority);
    setTouchEnabled(true);
    holdForTouch_ = true;
    // Keeps onEnter from starting the steps and makes onTouchBegan claim each touch, so that
    // nothing below the card reacts to it.
    cardMode_ = true;
}

// --- The view ---

std::array<Weak<Sprite>*, UI_AnimationMessage::PieceCount> UI_AnimationMessage::framePieces() {
    return {&cornerUpperLeft_, &cornerUpperRight_, &cornerLowerLeft_, &cornerLowerRight_, &sideLeft_, &sideRight_};
}

void UI_AnimationMessage::makeMessageView(std::optional<std::string_view> text, FrameStyle style, Node* content) {
    addMessageFrame(style);
    Node* frame = messageFrame_.get();
    const float contentHeight = content ? content->contentHeight() : 0;
    // Text and content are stacked so that the pair is centred as a whole. With a text height of
    // 40 and a content height of 100 the text's centre is 50 above the middle, the content hangs
    // from 30 above it to 70 below it, and the frame's inner height is 140.
    const Point textCentre = centre() + Point(0, contentHeight / 2);

    float textHeight = 0;
    if (text) {
        // The corner pictures meet at the centre, so one of them is half the frame's width: 300
        // gives the text 2 * (300 - 40) = 520.
        const float halfWidth = cornerUpperLeft_->contentWidth();
        const LabelOptions look{
            .size = 24, .colour = kStatColour, .width = 2 * (halfWidth - kTextMargin), .align = Align::Centre};
        textHeight = heightOf(UI_Common::addLabel(frame, *text, kAnchorCentre, textCentre, look));
    }
    place(frame, content, kAnchorTop, textCentre - Point(0, textHeight / 2), 1);

    chooseStepPlan(textHeight, content != nullptr);
    layOutFramePieces(textHeight + contentHeight);
}

void UI_AnimationMessage::addMessageFrame(FrameStyle style) {
    auto* frame = ExNode_ForClip::create();
    frame->setContentSize(contentSize());
    messageFrame_ = placeInside(this, frame, kAnchorCentre);

    const bool fading = style == FrameStyle::Fading;
    const auto corner = fading ? "Scene/message/Fadeout_Popup_upper.png" : "Scene/message/ui_equipPopup_upper.png";
    const auto side = fading ? "Scene/message/Fadeout_Popup_Middle.png" : "Scene/message/ui_equipPopup_middle.png";
    const std::array pieces = framePieces();
    // framePieces lists the corners first, so the index alone decides which picture a piece gets.
    // Its order has to stay that of Piece.
    for (int piece = 0; piece < PieceCount; ++piece) {
        auto* sprite = make<Sprite>();
        sprite->showFile(piece < CornerCount ? corner : side);
        frame->addChild(sprite);
        *pieces[piece] = sprite;
    }
}

// One picture is the upper left quarter of the frame's rim, the other its left half in between.
void UI_AnimationMessage::layOutFramePieces(float innerHeight) {
    const auto scale = static_cast<float>(gfScaleForTmxMap);
    const std::array pieces = framePieces();
    for (int piece = 0; piece < PieceCount; ++piece) {
        Sprite* sprite = pieces[piece]->get();
        const bool right = piece == UpperRight || piece == LowerRight || piece == Right;
        // Left pieces end at the centre line and right ones begin there, so the halves meet.
        const float anchorX = right ? 0 : 1;
        sprite->setFlippedX(right);
        sprite->setScale(scale);
        if (piece < CornerCount) {
            const bool lower = piece == LowerLeft || piece == LowerRight;
            sprite->setFlippedY(lower);
            // Upper corners stand on the top edge of the inner area and lower ones hang from its
            // bottom edge.
            sprite->setAnchor({anchorX, lower ? 1 : 0});
            sprite->setPosition(centre() + Point(0, (lower ? -innerHeight : innerHeight) / 2));
        } else {
            sprite->setAnchor({anchorX, 0.5f});
            sprite->setPosition(centre());
            // Has to follow setScale, which would overwrite it. The lower bound of 1 avoids a
            // division by zero for a picture without height.
            sprite->setScaleY(innerHeight / std::max(sprite->contentHeight(), 1.0f));
        }
    }
}

// The more there is to read, the longer it stays.
void UI_AnimationMessage::chooseStepPlan(float textHeight, bool hasContent) {
    // Text alone of two to under four lines matches no branch and keeps the default, kUsualPlan.
    // With a line of 30, a height of 50 is short, 90 usual and 120 long.
    const auto line = static_cast<float>(g_nFontHeight_26);
    if (holdForTouch_) {
        plan_ = kUsualPlan;
    } else if (hasContent || textHeight >= 4 * line) {
        plan_ = kLongPlan;
    } else if (textHeight < 2 * line) {
        plan_ = kShortPlan;
        stepInterval_ += kOneLineExtraInterval;
    }
}

void UI_AnimationMessage::addCloseButton(MenuHandler close) {
    // Needs the frame to be laid out already, since the button is placed from the corner's final
    // position. The corner is anchored at its left, so adding its width gives its right edge.
    const Node* corner = cornerUpperRight_.get();
    UI_Common::addButton(messageFrame_.get(), "ui_equipPopup_closeBtn", std::move(close), kAnchorBottomLeft,
                         corner->position() + Point(widthOf(corner) + kCloseButtonOffset.x, kCloseButtonOffset.y),
                         {.priority = touchPriority()});
}

Node* UI_AnimationMessage::addNewPopupTitle(std::string_view title, Node* parent, Point anchor, Point position) {
    Node* group = makeNode();
    Sprite* leftBar = Sprite::fromFrame("ui_divide_title_half.png");
    const Node* label =
        UI_Common::addLabel(group, title, kAnchorBottomLeft, {0, heightOf(leftBar)}, {.size = 24, .colour = kYellow});

    // The two halves of the bar meet under the label's middle. The group's size counts only the
    // label, so a longer bar sticks out evenly on both sides.
    const Point middle{widthOf(label) / 2, 0};
    place(group, leftBar, kAnchorBottomRight, middle);
    if (Sprite* rightBar = addSprite(group, "ui_divide_title_half.png", kAnchorBottomLeft, middle))
        rightBar->setFlippedX(true);

    group->setContentSize({widthOf(label), topOf(label)});
    return place(parent, group, anchor, position);
}

// Does nothing while contentNode_ is empty, as it is for an announcement made with the
// holdForTouch factory.
void UI_AnimationMessage::setTitleNode(const std::optional<std::string>& title) {
    if (title && contentNode_)
        addNewPopupTitle(*title, contentNode_.get(), kAnchorCentre, contentNode_->contentSize().at(kAnchorTop));
}

void UI_AnimationMessage::setFrameGray() {
    for (const Weak<Sprite>& corner : {cornerUpperLeft_, cornerUpperRight_, cornerLowerLeft_, cornerLowerRight_})
        if (corner)
            corner->setColor(kGrey);
}

ExNode_ForClip* UI_AnimationMessage::getFrameNode() const {
    return messageFrame_.get();
}

UI_HeroCardInfo* UI_AnimationMessage::getHeroCardInfoUI() const {
    return heroCard_.get();
}

// --- The steps ---

void UI_AnimationMessage::onEnter() {
    // A card stays until it is closed.
    if (soldierCapacityMode_ && !cardMode_)
        startActionForSoldierCapacityUp();
    else if (!cardMode_)
        startAction({this, &UI_AnimationMessage::doAnimation});
    UI_AnimationControlBase::onEnter();
}

// The frame's pictures are files of their own, which nothing else shows.
void UI_AnimationMessage::onExit() {
    // The corners share one texture and the sides another, so one piece of each kind is enough
    // here.
    for (const Weak<Sprite>& picture : {cornerUpperLeft_, sideLeft_, cardBack_})
        if (picture)
            textureCache().remove(picture->texture());
    UI_AnimationControlBase::onExit();
}

void UI_AnimationMessage::doAnimation() {
    if (stepIndex == 0) {
        playEffect(SoundEffect::Victory);
        startWaitAction();
    }
    // Stops stepIndex at fadeStartStep, still at full opacity, until a touch clears the flag.
    if (holdForTouch_ && stepIndex >= plan_.fadeStartStep)
        return;

    if (stepIndex == plan_.stepCount) {
        finished = true;
    } else if (stepIndex > plan_.fadeStartStep) {
        // With kUsualPlan step 10 is still opaque, steps 11 to 14 dim the frame and step 15
        // finishes.
        frameOpacity_ = std::max(frameOpacity_ - kFadeStep, 0);
        messageFrame_->setOpacity(static_cast<Opacity>(frameOpacity_));
    }
    ++stepIndex;
}

// The switch is freed before the callback runs, which may send a request that takes it again.
void UI_AnimationMessage::selectorWaitForResult() {
    waiting_ = !finished;
    if (finished) {
        endWait();
        selectorStopAllAction();
    }
}

bool UI_AnimationMessage::onTouchBegan(const Touch& touch) {
    if (cardMode_) {
        if (finished && g_GameScene)
            hideAnimationForHeroHire();
        else
            UI_AnimationControlBase::onTouchBegan(touch);
        return true;
    }
    if (!holdForTouch_)
        return false;
    // An earlier touch is swallowed without effect, so the announcement cannot be dismissed before
    // its opaque steps have run. Once the flag is cleared, later touches pass through.
    if (stepIndex >= plan_.fadeStartStep)
        holdForTouch_ = false;
    return true;
}
