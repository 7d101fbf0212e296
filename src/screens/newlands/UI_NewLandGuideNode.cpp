/*
 * Shows a dimmed layer over the whole window with a titled box that names and describes one land.
 * The box is sized from its text, so the text is built and measured first. Closing and the button
 * both go through hidePopup; the button then opens the battle page.
 */
#include "screens/newlands/UI_NewLandGuideNode.h"

#include "core/Format.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "engine/Director.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/newlands/NewLandDoor.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/CommonColumns.h"
#include "widgets/UI_Common.h"

#include <cmath>

namespace {

constexpr Color4B kDim{0, 0, 0, 175};
// The layer uses -131 and its button one less, -132; deriving one from the other keeps them a step
// apart.
constexpr int kPriority = -131;
constexpr float kContentWidth = 640;
constexpr float kMargin = 8;
// Adds 140 to the content's height: 54 above it and 86 below, the latter equal to kContentBottom.
// A change to one needs the other.
constexpr float kBoxExtra = 48 + 6 + 60 + 26;
constexpr float kContentBottom = 86;
constexpr float kButtonBottom = 26;

} // namespace

UI_NewLandGuideNode* UI_NewLandGuideNode::allocUI_NewLandGuideNode(int cityType) {
    return makeInit(&UI_NewLandGuideNode::initUI_NewLandGuideNode, cityType);
}

void UI_NewLandGuideNode::initUI_NewLandGuideNode(int cityType) {
    if (!initWithColor(kDim, kPriority))
        return;
    setTouchEnabled(true);
    const auto land = static_cast<CityType>(cityType);
    // The translated format has to take the land's name first and its description second.
    const std::string body =
        formatText(getStringForIPhone("tFormatString_NewLandGuide"), baseTable().getCityTypeText(land, TextCol::Name),
                   baseTable().getCityTypeText(land, TextCol::Description));
    Node* content = makeNode();
    ExLabelTTF* text = UI_Common::addLabel(content, body, kAnchorBottom, {kContentWidth / 2, 32},
                                           {.size = 18, .width = kContentWidth - 3 * kMargin, .align = Align::Centre});
    // Leaves 32 above and below the text: a text 100 high makes a content of 164 and a box of 304.
    content->setContentSize({kContentWidth, (text ? heightOf(text) : 0) + 64});

    Node* box = UI_Common::addBoxWithTitle(this, getStringForIPhone("tTitleForNewLandBattleGuide"),
                                           std::floor(heightOf(content) + kBoxExtra),
                                           MenuHandler{this, &UI_NewLandGuideNode::hidePopup});
    if (!box)
        return;
    const Size size = box->contentSize();
    place(box, content, kAnchorCentre, {size.width / 2, kContentBottom + heightOf(content) / 2}, 1);
    UI_Common::addNewButton(box, "tButtonTextGotoNewLandBattle", ButtonLook::Small, 240,
                            {this, &UI_NewLandGuideNode::gotoNewLandBattle}, kAnchorBottom,
                            {size.width / 2, kButtonBottom}, {.priority = kPriority - 1});
    const Size window = windowSize();
    box->setAnchor(kAnchorCentre);
    box->setPosition(window.centre());
    setContentSize(window);
}

void UI_NewLandGuideNode::hidePopup(Node*) {
    hideNewLandGuide();
}

// The guide is gone before the battle popup opens.
void UI_NewLandGuideNode::gotoNewLandBattle(Node* sender) {
    // Hiding may end this layer's life, so nothing after this call should touch a member.
    hidePopup(sender);
    selectorMenu_MyCity_Battle(BattlePage::NewLands);
}
