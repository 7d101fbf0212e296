/*
 * Builds a switch from two halves side by side, each with a background, a highlight, a tap area
 * and a label. The unit holds no on/off value: setOnOffSel lights one half and dims the other, and
 * the owner must call it after a tap.
 */
#include "screens/options/pages/UI_OptionOnOffUnit.h"

#include "core/Texts.h"
#include "scene/CallIf.h"
#include "widgets/UI_Common.h"

UI_OptionOnOffUnit* UI_OptionOnOffUnit::allocUI_OptionOnOffUnit(MenuHandler on, MenuHandler off, int tag,
                                                                float scaleX) {
    return makeInit(&UI_OptionOnOffUnit::initUI_OptionOnOffUnit, std::move(on), std::move(off), tag, scaleX);
}

void UI_OptionOnOffUnit::initUI_OptionOnOffUnit(MenuHandler on, MenuHandler off, int tag, float scaleX) {
    on_ = addHalf("tOption_ON", std::move(on), tag, scaleX);
    off_ = addHalf("tOption_OFF", std::move(off), tag, scaleX);
}

UI_OptionOnOffUnit::Half UI_OptionOnOffUnit::addHalf(std::string_view textKey, MenuHandler handler, int tag,
                                                     float scaleX) {
    // Each half starts at the width reached so far. With faces 100 wide, ON takes 0 to 100 and OFF
    // takes 100 to 200.
    Node* half = place(this, makeNode(), kAnchorBottomLeft, {contentWidth(), 0});
    const auto addFace = [&](std::string_view frame) {
        Sprite* face = addSprite(half, frame, kAnchorBottomLeft, {});
        // Only the width is scaled, and before the half is measured from its background.
        if (face)
            stretchTo(face, {face->contentWidth() * scaleX, face->contentHeight()});
        return face;
    };
    const Sprite* background = addFace("ui_options_on-off_back.png");
    Sprite* highlight = addFace("ui_options_on-off_back_sel.png");
    callIf(highlight, &Node::setVisible, false);
    // The tap area and the centred label come after this, since the label's position is taken from
    // the half's size.
    half->setContentSize({widthOf(background), heightOf(background)});
    setContentSize({rightOf(half), topOf(half)});

    UI_Common::addTapArea(half, std::move(handler), {.tag = tag});
    return {highlight, UI_Common::addLabel(half, getStringForIPhone(textKey), kAnchorCentre,
                                           half->contentSize().centre(), {.size = 22})};
}

void UI_OptionOnOffUnit::setOnOffSel(bool on) {
    on_.setChosen(on);
    off_.setChosen(!on);
}

void UI_OptionOnOffUnit::Half::setChosen(bool chosen) const {
    // The highlight's sprite can be null, so it is reached through callIf.
    callIf(highlight, &Node::setVisible, chosen);
    label->setColor(chosen ? kWhite : kLightGrey);
}
