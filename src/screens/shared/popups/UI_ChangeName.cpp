/*
 * Builds the form for renaming a hero, a city or a kingdom and answers what the confirmation needs
 * from it: the typed name and the price in jewels. The kind and whether this is a first change are
 * settled at creation and later decide the price. The text field is held weakly, so the methods
 * that use it check that it still exists.
 */
#include "screens/shared/popups/UI_ChangeName.h"

#include "core/Format.h"
#include "core/Strings.h"
#include "core/Texts.h"
#include "host/HostCalls.h"
#include "scene/CallIf.h"
#include "tables/Settings.h"
#include "widgets/UI_Common.h"
#include "widgets/icons/IconOptions.h"
#include "widgets/text/UI_TextField.h"
#include "widgets/text/UI_TextFieldBox.h"

namespace {

constexpr float kWidth = 640;
constexpr float kGap = 12;
constexpr float kInputWidth = 320;
// Used as the length limit when the caller gives none, that is, when longest is zero or less.
constexpr int kUnbounded = 100;
constexpr float kCityIconScale = 1.3f;
// The switch that lets a kingdom's name take letters of any script.
constexpr Setting kLongInputForKingdomNames = Setting::ChatBase64Names;

} // namespace

UI_ChangeName* UI_ChangeName::allocUI_ChangeName(NameKind kind, int iconType, int longest,
                                                 std::string_view currentName) {
    return makeInit(&UI_ChangeName::initUI_ChangeName, kind, iconType, longest, currentName);
}

bool UI_ChangeName::isDefaultName(NameKind kind, int longest, std::string_view name) {
    // A name counts as a default one when it is longer than a player may type. With a limit of 10,
    // a name of 12 characters is a default and one of exactly 10 is not. Heroes never count as
    // having one.
    return kind != NameKind::Hero && lengthWithJavaJNI(name) > longest;
}

// From the bottom up: the warning, the new name's field, the current name; the icon at the top left.
void UI_ChangeName::initUI_ChangeName(NameKind kind, int iconType, int longest, std::string_view currentName) {
    kind_ = kind;
    // This is judged from the name before the change, so what is typed later does not affect the
    // price.
    firstChange_ = isDefaultName(kind, longest, currentName);
    const bool hero = kind == NameKind::Hero;
    const Node* warning = UI_Common::addLabel(
        this, getStringForIPhone_DBFirst(hero ? "tST_20150421_004" : "tWarningMsg_Prohibition_Name"), kAnchorBottomLeft,
        {}, {.size = 20, .width = kWidth});

    const Node* newLabel = UI_Common::addLabel(this, getStringForIPhoneWithColon("tStringNew"), kAnchorBottomLeft,
                                               {0, topOf(warning) + kGap}, {.size = 24});
    Node* box = place(this, UI_TextFieldBox::allocUI_TextFieldBox(kInputWidth), kAnchorLeft,
                      {rightOf(newLabel) + kGap, bottomOf(newLabel) + heightOf(newLabel) / 2});
    field_ = UI_TextField::addOverBox(box);
    field_->setHint(getStringForIPhone("kStringNewHeroName"));
    field_->setTextFieldWithString("", UI_TextField::getTextFieldRect(box), longest > 0 ? longest : kUnbounded,
                                   {this, &UI_ChangeName::changedTextField}, {.fontSize = 20});
    // Cities and heroes get the long text mode whatever the setting says; for a kingdom the
    // setting must be above zero.
    if (kind != NameKind::Kingdom || setting(kLongInputForKingdomNames) > 0)
        field_->setMode(InputMode::LongText);

    // The box is centred on the label and either may be the taller, so the next row starts above
    // whichever reaches higher.
    const float rowTop = std::max(topOf(newLabel), topOf(box));
    const Node* current = UI_Common::addLabel(
        this, formatText("%s %s", getStringForIPhoneWithColon("tStringCurrent"), std::string(currentName)),
        kAnchorBottomLeft, {0, rowTop + kGap}, {.size = 20, .width = kWidth});
    float top = topOf(current);

    if (iconType != kNoNameIcon) {
        Node* icon = nullptr;
        if (kind == NameKind::City) {
            icon = Sprite::fromFrame(kIconBoxFrame);
            if (icon)
                UI_Common::addCityTypeIcon(icon, iconType, kAnchorCentre, icon->contentSize().centre(), kCityIconScale);
        } else {
            icon = makeNode();
            // The plain node takes the size of the drawn icon, since its top edge sets the height
            // of the whole content below.
            icon->setContentSize(UI_Common::addCountryIcon(icon, iconType, kAnchorBottomLeft, {}));
        }
        // The icon stands above the rows, at the left.
        top = topOf(place(this, icon, kAnchorBottomLeft, {0, top + kGap}));
    }
    setContentSize({kWidth, top});
}

std::optional<ConfirmContent::JewelCost> UI_ChangeName::confirmJewelCost() const {
    // The hero test comes first, so a hero's rename has its own price each time. For the other
    // kinds a first change returns no cost at all, which differs from a cost of zero.
    if (kind_ == NameKind::Hero)
        return JewelCost{setting(Setting::HeroRenameJewelCost)};
    if (firstChange_)
        return std::nullopt;
    return JewelCost{setting(Setting::RenameJewelCost)};
}

void UI_ChangeName::changedTextField(Node* sender) {
    auto* field = dynamic_cast<UI_TextField*>(sender);
    if (!field)
        field = field_.get();
    // Text is copied only when it comes from a different field, so the form's own field is not
    // rewritten by its own change. The bounds and length limit are passed again unchanged.
    if (field && field_ && field != field_.get())
        field_->setTextFieldWithString(field->getInputString(), field_->boundingBox(), field_->getMaxLength());
}

std::string UI_ChangeName::getValue() const {
    callIf(field_, &UI_TextField::hideKeyPad);
    const std::string typed = field_ ? field_->getInputString() : std::string();
    // A hero's name is cleaned as the premium hero's is: spaces are part of it.
    if (kind_ == NameKind::Hero)
        return stringByTrimmingCharactersInSet(typed);
    const auto first = typed.find_first_not_of(" \t");
    // A name of blanks alone, or an empty one, ends here as an empty string; substr would throw if
    // it were given npos as its start.
    if (first == std::string::npos)
        return {};
    // Only the ends are trimmed: a tab, "Abc d" and a space give first 1 and last 5, so 5
    // characters are kept, with the inner space among them.
    return typed.substr(first, typed.find_last_not_of(" \t") - first + 1);
}

UI_TextField* UI_ChangeName::field() const {
    return field_.get();
}

void UI_ChangeName::setHint(std::string_view hint) {
    callIf(field_, &UI_TextField::setHint, hint);
}

// connectTextField calls this first and resetTextFieldPosition after it, so the target is known
// when the position is reset.
void UI_ChangeName::setViewControlTargetForTextField(Node* scrollTarget) {
    callIf(field_, &UI_TextField::setViewControlTargetForTextField, scrollTarget);
}

void UI_ChangeName::resetTextFieldPosition() {
    callIf(field_, &UI_TextField::resetTextFieldPosition);
}

void UI_ChangeName::onCleanUp() {
    // The keypad is dismissed while the field can still be reached, before the base class cleans
    // up.
    callIf(field_, &UI_TextField::hideKeyPad);
    Node::onCleanUp();
}
