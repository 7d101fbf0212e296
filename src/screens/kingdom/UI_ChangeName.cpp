/*
 * Builds the form for a new name, with an input box, its field and a label above them showing the
 * current name and any cost. Whether this is the first change is settled once, from the current
 * name, while the form is built. The field is held weakly, so the methods that reach it allow for
 * its being gone, and getValue tidies what was typed by the kind of name.
 */
#include "screens/kingdom/UI_ChangeName.h"

#include "core/Format.h"
#include "core/Texts.h"
#include "host/HostCalls.h"
#include "scene/CallIf.h"
#include "screens/heroes/UI_ChangePremiumHeroName.h"
#include "widgets/UI_Common.h"
#include "widgets/text/UI_TextField.h"
#include "widgets/text/UI_TextFieldBox.h"

namespace {

constexpr float kWidth = 640;
constexpr float kSideMargin = 24;
constexpr float kGap = 12;
constexpr float kInputWidth = 360;
// The limit handed to the field when the caller sets none, so "unbounded" comes to 100 in
// practice.
constexpr int kUnbounded = 100;

// By NameKind, less one.
constexpr std::array kCurrentKeys{"tStringCurrentCityName", "tStringCurrentKingdomName", "tStringCurrentHeroName"};

} // namespace

UI_ChangeName* UI_ChangeName::allocUI_ChangeName(NameKind kind, int cost, int longest, std::string_view currentName) {
    auto* content = make<UI_ChangeName>();
    content->initUI_ChangeName(kind, cost, longest, currentName);
    return content;
}

bool UI_ChangeName::isDefaultName(NameKind kind, int longest, std::string_view name) {
    // The comparison is strict: with a longest of 10, a name of 11 counts as given by the game and
    // one of 10 does not.
    return kind != NameKind::Hero && lengthWithJavaJNI(name) > longest;
}

void UI_ChangeName::initUI_ChangeName(NameKind kind, int cost, int longest, std::string_view currentName) {
    kind_ = kind;
    firstChange_ = isDefaultName(kind, longest, currentName);
    Node* box =
        place(this, UI_TextFieldBox::allocUI_TextFieldBox(kInputWidth), kAnchorLeft, {(kWidth - kInputWidth) / 2, 40});
    field_ = UI_TextField::addOverBox(box);
    field_->setHint(getStringForIPhone("kStringNewHeroName"));
    field_->setTextFieldWithString("", UI_TextField::getTextFieldRect(box), longest > 0 ? longest : kUnbounded);

    // Kinds count from 1 and the keys from 0, so Kingdom (2) takes entry 1. The clamp keeps an
    // unexpected kind inside the array.
    const auto index = std::clamp(static_cast<int>(kind) - 1, 0, static_cast<int>(kCurrentKeys.size()) - 1);
    std::string text = formatText(getStringForIPhone_DBFirst(kCurrentKeys[index]), std::string(currentName));
    if (cost > 0)
        text += "\n" + formatText(getStringForIPhone_DBFirst("tStringRenameCost"), cost);
    // The label grows upwards from the box, so its top, known after layout, gives the content's
    // height below.
    const Node* label = UI_Common::addLabel(this, text, kAnchorBottomLeft, {kSideMargin, topOf(box) + kGap},
                                            {.size = 22, .width = kWidth - 2 * kSideMargin, .align = Align::Centre});
    setContentSize({kWidth, topOf(label) + kGap});
}

std::string UI_ChangeName::getValue() const {
    const std::string typed = field_ ? field_->getInputString() : std::string();
    // A hero's name is cleaned as the premium hero's is: spaces are part of it.
    if (kind_ == NameKind::Hero)
        return UI_ChangePremiumHeroName::cleanedName(typed);
    // Blank input gives an empty name. For "  Ab " the first kept index is 2 and the last 3, so 2
    // characters are taken.
    const auto first = typed.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return typed.substr(first, typed.find_last_not_of(" \t") - first + 1);
}

UI_TextField* UI_ChangeName::field() const {
    return field_.get();
}

void UI_ChangeName::setHint(std::string_view hint) {
    callIf(field_, &UI_TextField::setHint, hint);
}

void UI_ChangeName::setViewControlTargetForTextField(Node* scrollTarget) {
    callIf(field_, &UI_TextField::setViewControlTargetForTextField, scrollTarget);
}

void UI_ChangeName::resetTextFieldPosition() {
    callIf(field_, &UI_TextField::resetTextFieldPosition);
}

void UI_ChangeName::onCleanUp() {
    // The keypad is put away before the base class cleans up, while the field can still be
    // reached.
    callIf(field_, &UI_TextField::hideKeyPad);
    Node::onCleanUp();
}
