// The guide's speech boxes, the captions at the foot and the head of the screen, and the letter over a background.
#include "core/Format.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "core/UiScale.h"
#include "engine/Actions.h"
#include "model/OM_User.h"
#include "model/quests/OM_ScriptInterpreter.h"
#include "scene/CallIf.h"
#include "scene/Script.h"
#include "screens/shared/animation/FrameNodeAni.h"
#include "screens/tutorial/ScriptTurn.h"
#include "screens/tutorial/TutorialDoor.h"
#include "screens/tutorial/Tutorial_Text.h"
#include "widgets/UI_Common.h"
#include "widgets/layers/ExNode_ForClip.h"

#include <algorithm>

namespace {

// Both kinds of caption share the tags 100 and 104: the one at the foot is a label and its pane,
// the one at the head two labels. That lets removeBGText and goNextBGText handle either without
// knowing which is up.
enum ChildTag { kCaption = 100, kCaptionPane = 104, kSpeechBox = 103, kLetter = 500 };
// This tags an action on the layer itself, not a child, so that removeBGText can cancel it by
// number.
constexpr int kCaptionOnAction = 114;

constexpr std::string_view kTextTable = "ScriptText";
constexpr std::string_view kGuide = "char_infoexplain.png";
constexpr std::string_view kBox = "box_guidegirl";

constexpr Opacity kDim = 125;
// The lengths from here to kPictureOverlap are unscaled; the code multiplies them by uiScale()
// where it uses them.
constexpr float kBoxWidth = 750;
constexpr float kTextInset = 50;
constexpr float kBoxPadding = 10;
constexpr float kBoxMinHeight = 150;
constexpr float kPictureOverlap = 20;
// This and the next three are in seconds, while the hold time that showBGText receives is in
// milliseconds.
constexpr float kCaptionFade = 1;
constexpr float kHeadCaptionFadeIn = 0.5f;
constexpr float kCaptionTapAfter = 0.2f;
constexpr float kAfterCaption = 0.2f;
constexpr float kHeadCaptionTop = 10;
constexpr float kLetterRight = 324;
constexpr float kLetterInset = 100;

std::string scriptText(std::string_view key) {
    return getStringForIPhone_Table_DBFirst(key, kTextTable);
}

// The smaller size needs both a user and a language flagged as not of normal length. The product
// is cut to a whole number: at a scale of 1.25, 22 gives 27.5 and so 27.
Length boxFontSize() {
    return static_cast<int>((g_User && !g_bLanguageLengthStyleIsNormal ? 20 : 22) * uiScale());
}

// At a scale of 1, a text 100 high needs 120 and gets the minimum of 150, while a text 200 high
// gets 220.
float boxHeightFor(const Node* label) {
    return std::max(kBoxMinHeight * uiScale(), label->contentHeight() + 2 * kBoxPadding * uiScale());
}

// The box, the text in it and the picture beside it, centred on the layer; the picture overlaps the box's left edge.
Node* buildSpeechBox(Node* picture, Size pictureSize, float overlap, const std::string& text) {
    auto* container = make<Node>();
    auto* textNode = make<Node>();
    // With a picture 300 wide and an overlap of 20 at a scale of 1, the box starts at 280 and its
    // text at 330. Without a picture the box starts at 0 and its text at 50.
    const float boxX = pictureSize.width - overlap;
    ExLabelTTF* label =
        UI_Common::addLabel(textNode, text, kAnchorLeft, {boxX + kTextInset * uiScale(), pictureSize.height / 2},
                            {.size = boxFontSize(), .width = kBoxWidth * uiScale() - 2 * kTextInset * uiScale()});
    // The label has to exist before the box, because the box takes its height from the wrapped
    // text.
    const Size box = UI_Common::addVerticalStretchingBox(textNode, kBox, boxHeightFor(label), kMirrored, kAnchorLeft,
                                                         {boxX, pictureSize.height / 2});

    // The width runs from the picture's left edge to the box's right edge, so the overlap is not
    // counted twice: a box 750 wide that starts at 280 gives 1030.
    const Size size{box.width + boxX, std::max(pictureSize.height, box.height)};
    textNode->setContentSize(size);
    textNode->setAnchor(kAnchorCentre);
    textNode->setPosition(size.at(kAnchorCentre));
    container->setContentSize(size);
    // The text node goes in before the picture, because showSpeechBox takes the container's front
    // child as the part with the words.
    container->addChild(textNode);
    if (picture)
        container->addChild(picture);
    return container;
}

} // namespace

// --- Speech boxes ---

void Tutorial_Text::showBoxText(int, int, const std::string& key) {
    Sprite* guide = Sprite::fromFrame(kGuide);
    if (guide)
        guide->setAnchor(kAnchorBottomLeft);
    // Without the guide's frame the size is zero, which puts the box at the container's left edge
    // with nothing beside it.
    const Size size = guide ? guide->contentSize() : Size();
    showSpeechBox(guide, size, 0, key);
}

void Tutorial_Text::showBoxFText(int, int picture, const std::string& key) {
    // A picture that is not there leaves the box alone on the screen.
    Sprite* image = Sprite::fromFile(formatText("BigBG/image_%d.png", picture));
    Size size;
    if (image) {
        const auto scale = mapPictureScale();
        image->setAnchor(kAnchorBottomLeft);
        image->setScale(scale);
        size = {image->contentWidth() * scale, image->contentHeight()};
    }
    // The overlap applies just when there is a picture; with a zero width it would push the box to
    // a negative position.
    showSpeechBox(image, size, image ? kPictureOverlap * uiScale() : 0, key);
}

void Tutorial_Text::showSpeechBox(Node* picture, Size pictureSize, float overlap, const std::string& key) {
    // This has to come before the dimming, since hideBoxText also sets the layer's opacity back to
    // 0.
    hideBoxText();
    setOpacity(kDim);
    Node* container =
        buildSpeechBox(picture, pictureSize, overlap, scriptText(formatText("kText_%s", std::string_view(key))));
    container->setAnchor(kAnchorCentre);
    container->setPosition(contentSize().at(kAnchorCentre));
    addChild(container, 0, kSpeechBox);

    // A box that follows another keeps the guide still and only renews the words.
    const bool follows = !g_ScriptHeader || g_ScriptHeader->textBoxShown;
    // The front child is the node with the box and its text. When it alone is animated, the
    // picture beside it stays as it is. A missing script header counts as a box that follows.
    Node* popping = follows ? container->children().front() : container;
    // The script's next turn is handed to the animation instead of being taken here.
    showFrameNodeAni(popping, tutorialScene(), nextScriptForThisCommand());
}

void Tutorial_Text::hideBoxText() {
    removeChildByTag(kSpeechBox);
    setOpacity(0);
}

// --- Captions ---

void Tutorial_Text::showBGText(int text, int holdMilliseconds) {
    removeBGText();
    const float inset = kTextInset * uiScale();
    // The label gets no position yet: the pane's height depends on the label, and the label's
    // place depends on the pane. It is set once the pane stands.
    ExLabelTTF* label = UI_Common::addLabel(this, scriptText(formatText("kText_%d", text)), kAnchorLeft, {},
                                            {.size = boxFontSize(), .width = kBoxWidth * uiScale() - inset});
    label->setTag(kCaption);

    ExNode_ForClip* pane = ExNode_ForClip::node();
    const Size box = UI_Common::addVerticalStretchingBox(pane, kBox, boxHeightFor(label), kMirrored);
    pane->setPosition({contentWidth() / 2, box.height / 2}, kAnchorCentre);
    addChild(pane, 0, kCaptionPane);
    // In a layer 1000 wide at a scale of 1, a box 750 wide is centred at 500, so its left edge is
    // at 125 and the text starts at 175.
    label->setPosition({pane->position().x - box.width / 2 + inset, box.height / 2});

    // The cast comes before the division so that fractions survive: 1500 milliseconds become 1.5
    // seconds, not 1.
    const auto hold = static_cast<float>(holdMilliseconds) / 1000;
    // The delay runs on the layer, apart from the fades on the label and the pane, so stopping
    // those leaves it alone; removeBGText cancels it by its tag.
    runAction(sequence(delay(kCaptionTapAfter), call(this, &Tutorial_Text::setBGTextOn)), kCaptionOnAction);
    label->setOpacity(0);
    pane->setOpacity(0);
    // A hold of 1500 milliseconds makes 1 + 1.5 + 1 = 3.5 seconds until the script is taken on.
    // The pane keeps the same times but has no call at its end, so the caption ends once.
    label->runAction(sequence(fadeIn(kCaptionFade), delay(hold), fadeOut(kCaptionFade),
                              call(this, &Tutorial_Text::doNextScript_RemoveBGText)));
    pane->runAction(sequence(fadeIn(kCaptionFade), delay(hold), fadeOut(kCaptionFade)));
}

void Tutorial_Text::showBGText(int firstText, int secondText, int holdMilliseconds) {
    removeBGText();
    const LabelOptions look{.size = static_cast<int>((gbIPad ? 26 : 30) * uiScale()),
                            .width = contentWidth() - 2 * kTextInset * uiScale()};
    // The first label hangs from this height and the second starts where the first ends, however
    // many lines it wraps to. In a layer 700 high at a scale of 1, a first label 40 high puts them
    // at 690 and 650.
    const float top = contentHeight() - kHeadCaptionTop * uiScale();
    ExLabelTTF* first = UI_Common::addLabel(this, scriptText(formatText("kText_%d", firstText)), kAnchorTop,
                                            {contentWidth() / 2, top}, look);
    first->setTag(kCaption);
    ExLabelTTF* second = UI_Common::addLabel(this, scriptText(formatText("kText_%d", secondText)), kAnchorTop,
                                             {contentWidth() / 2, top - first->contentHeight()}, look);
    // The second label stands under the pane's tag, as this caption has no pane.
    second->setTag(kCaptionPane);

    const auto hold = static_cast<float>(holdMilliseconds) / 1000;
    runAction(sequence(delay(kCaptionTapAfter), call(this, &Tutorial_Text::setBGTextOn)), kCaptionOnAction);
    first->setOpacity(0);
    second->setOpacity(0);
    first->runAction(sequence(fadeIn(kHeadCaptionFadeIn), delay(hold), fadeOut(kCaptionFade)));
    // The call sits on one of the two labels, so that the pair takes the script on once. A hold of
    // 1500 milliseconds ends after 0.5 + 1.5 + 1 = 3 seconds.
    second->runAction(sequence(fadeIn(kHeadCaptionFadeIn), delay(hold), fadeOut(kCaptionFade),
                               call(this, &Tutorial_Text::doNextScript_RemoveBGText)));
}

// Whichever comes first, the player's tap or the caption's own end, takes the script on; the other finds the flag
// cleared.
void Tutorial_Text::doNextScript_RemoveBGText(Node*) {
    if (!bgTextOn_)
        return;
    bgTextOn_ = false;
    removeBGText();
    // The pause runs on the scene, so it does not depend on the labels that were just removed.
    // Without a tutorial scene no further turn is scheduled.
    if (Node* scene = tutorialScene())
        scene->runAction(sequence(delay(kAfterCaption), callNextScriptForThisCommand()));
}

void Tutorial_Text::goNextBGText() {
    if (!bgTextOn_)
        return;
    // Stopping the fades first keeps the label's own closing call from running after the tap has
    // ended the caption. The second tag finds the pane or the second label.
    for (const int tag : {kCaption, kCaptionPane})
        if (Node* part = childByTag(tag))
            part->stopAllActions();
    doNextScript_RemoveBGText();
}

void Tutorial_Text::removeBGText() {
    // A call left pending from an earlier caption would otherwise reach the next one before its
    // own 0.2 seconds are over.
    stopActionByTag(kCaptionOnAction);
    removeChildByTag(kCaption);
    removeChildByTag(kCaptionPane);
}

// --- The letter ---

void Tutorial_Text::showLetterText(int text, int rgb) {
    if (const Node* background = childByTag(backgroundTag_)) {
        const Size shown = background->scaledSize();
        removeLetterText();
        // At a scale of 1 a background 1000 wide leaves 1000 - 424 = 576 for the text. One
        // narrower than 424 would give a negative width, so it is held at 0.
        const float width = std::max(0.0F, shown.width - (kLetterRight + kLetterInset) * uiScale());
        // The right edge is measured from the layer, the top from a background taken as centred in
        // height: a layer 700 high with a background 600 high puts the top at 350 + 300 - 100 =
        // 550.
        ExLabelTTF* letter =
            UI_Common::addLabel(this, scriptText(formatText("kText_%d", text)), kAnchorTopRight,
                                {contentWidth() - kLetterRight * uiScale(),
                                 contentHeight() / 2 + shown.height / 2 - kLetterInset * uiScale()},
                                {.size = static_cast<int>(24 * uiScale()), .colour = ::rgb(rgb), .width = width});
        letter->setTag(kLetter);
    }
    // The script goes on at once and the letter stays up until removeLetterText or the next
    // letter. Without a background no letter appears, but the script still advances.
    doNextScript();
}

void Tutorial_Text::removeLetterText() {
    removeChildByTag(kLetter);
}
