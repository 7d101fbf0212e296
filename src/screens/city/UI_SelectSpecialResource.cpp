/*
 * Builds the dialog's rows from the bottom up, the message above them, and keeps one choice
 * marked. A tap area carries its row's index as tag; selectorSelResource reads it back and select
 * repaints the rows. The index is turned into a resource type only when one is asked for.
 */
#include "screens/city/UI_SelectSpecialResource.h"

#include "core/Format.h"
#include "core/Texts.h"
#include "engine/Engine.h"
#include "tables/OM_BaseTable.h"
#include "widgets/UI_Common.h"
#include "widgets/icons/UI_ResourceIcon.h"

namespace {

constexpr float kWidth = 640;
constexpr float kIconColumn = 60;
constexpr float kGap = 8;
constexpr float kTextGap = 16;
constexpr int kFontSize = 24;

Color3B getLabelColor(bool marked) {
    return marked ? kWhite : kLightGrey;
}

} // namespace

UI_SelectSpecialResource* UI_SelectSpecialResource::allocUI_SelectSpecialResource() {
    return makeInit(&UI_SelectSpecialResource::initUI_SelectSpecialResource);
}

void UI_SelectSpecialResource::initUI_SelectSpecialResource() {
    float y = kGap;
    // Runs from the last choice to the first because y grows upwards, so choice 0 ends on top. The
    // index is signed since the loop ends at -1.
    for (int index = static_cast<int>(choices_.size()) - 1; index >= 0; --index)
        y += addChoice(index, y);
    const Node* message =
        UI_Common::addLabel(this, getStringForIPhone("tConfirmMsg_SelectSpecialty"), kAnchorBottom, {kWidth / 2, y},
                            {.size = kFontSize, .width = kWidth, .align = Align::Centre});
    setContentSize({kWidth, topOf(message) + kGap});
    // Comes last: select reaches into the icon and labels of each row, so the rows must be there.
    select(0);
}

// Returns the row's height.
float UI_SelectSpecialResource::addChoice(int index, float y) {
    const int resource = getSpecialResourceType(index);
    auto& [icon, name, description] = choices_[index];
    name = UI_Common::addLabel(this, baseTable().getResourceTypeText(resource), kAnchorBottom, {kIconColumn, y},
                               {.size = kFontSize});
    icon = UI_Common::addBoxedResourceIcon(this, resource, kAnchorBottom, {kIconColumn, topOf(name)});
    const Point textAt{rightOf(icon) + kTextGap, topOf(name) + heightOf(icon) / 2};
    description = UI_Common::addLabel(this, getStringForIPhone(formatText("tStringSpecialResourceDesc_%d", resource)),
                                      kAnchorLeft, textAt, {.width = kWidth - textAt.x});

    // Beside the icon, not in it: the icon is rebuilt with every choice.
    Node* area = place(this, makeNode({kWidth - leftOf(icon), std::max(heightOf(icon), heightOf(description))}),
                       kAnchorLeft, {leftOf(icon), textAt.y});
    UI_Common::addTapArea(area, {this, &UI_SelectSpecialResource::selectorSelResource}, {.tag = index});
    // The taller column decides: an icon of 60 over a name of 30 makes 60 + 30 + 16 = 106, more
    // than a description of 80 with its 8.
    return std::max(heightOf(icon) + heightOf(name) + kTextGap, heightOf(description) + kGap);
}

// Relies on the special resources following one another in Resource: index 0 is Steel, index 2 is
// two places after it.
int UI_SelectSpecialResource::getSpecialResourceType(int index) {
    return static_cast<int>(Resource::Steel) + index;
}

void UI_SelectSpecialResource::selectorSelResource(Node* sender) {
    select(tagOf(sender));
}

void UI_SelectSpecialResource::select(int index) {
    selected_ = index;
    for (int row = 0; row < std::ssize(choices_); ++row) {
        const auto& [icon, name, description] = choices_[row];
        icon->refresh(getSpecialResourceType(row), row == index);
        name->setColor(getLabelColor(row == index));
        description->setColor(getLabelColor(row == index));
    }
}
