/*
 * Draws a country's presents as a row of gift boxes with the givers' names, and sends the requests
 * to open or give one. setupPage rebuilds the whole page from g_Country, at first opening and on
 * each refresh. Boxes and names that can be tapped carry an index into givers_ as their tag, which
 * presentOf turns back into a present. When a refresh names a present just opened, its rewards are
 * stored, the light animation runs over its box, and showOpenBoxRewardInfo then shows them.
 */
#include "screens/items/UI_FullPopupGiftList.h"

#include "core/FontMetrics.h"
#include "core/GameStatus.h"
#include "core/Texts.h"
#include "model/OM_Country.h"
#include "model/country/OM_Present.h"
#include "scene/CallIf.h"
#include "scene/Navigation.h"
#include "scene/Requests.h"
#include "scene/Script.h"
#include "screens/buildings/BuildingsDoor.h"
#include "screens/items/ItemDoor.h"
#include "screens/kingdom/KingdomDoor.h"
#include "screens/shared/animation/UI_AnimationControlBase.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"
#include "widgets/UI_Common.h"

#include <algorithm>

namespace {

using Popup = UI_FullPopupGiftList;

constexpr int kMostPlaces = 5;
constexpr float kFirstBoxRight = 150;
// Counts from right edge to right edge, a box of 150 and a space of 30. Five places therefore end
// at 150, 330, 510, 690 and 870.
constexpr float kBoxStep = 150 + 30;
constexpr float kLabelBelowBox = 8;
constexpr float kMargin = 8;
constexpr float kGiveWidth = 290;
constexpr Color3B kNoPresentColour{201, 201, 201};
constexpr int kGiftListGuide = 22;
constexpr Point kLightOnBox{76, 116}; // from the box's top right
constexpr int kLightTag = 10;

} // namespace

Popup* UI_FullPopupGiftList::allocUI_FullPopupGiftList(Node*, MenuHandler back) {
    auto* popup = make<UI_FullPopupGiftList>();
    // The general init has to come first, since the second one uses the frame and the height of
    // the popup.
    popup->initUI_FullPopup(getStringForIPhone("tTitleText_GiftList"), std::move(back));
    popup->initUI_FullPopupGiftList();
    return popup;
}

void UI_FullPopupGiftList::initUI_FullPopupGiftList() {
    Node* background = makeNode();
    UI_Common::addFullPopupListBG(background, popupHeight());
    placeInside(frameNode(), background, kAnchorBottom);
    const Point origin = toLocal(background->toWorld({}));
    list_ = {origin.x, origin.y, widthOf(background), heightOf(background)};
    setupPage(false, -1, {});
    startFirstScreenGuide(kGiftListGuide);
}

void UI_FullPopupGiftList::refresh(bool opened, std::int64_t openedKey, Rows rewards) {
    setupPage(opened, openedKey, rewards);
}

void UI_FullPopupGiftList::setupPage(bool opened, std::int64_t openedKey, Rows rewards) {
    // Everything tied to the old page is dropped together, as its tags index the old givers_ and
    // its rewards belong to an earlier box. Without a country the popup then stays empty.
    hasRewards_ = false;
    rewards_ = {};
    givers_.clear();
    if (page_)
        page_->removeFromParent();
    if (!g_Country)
        return;

    Node* page = makeNode();
    const int places = std::min(setting(Setting::PresentCount), kMostPlaces);
    const float boxBottom = 2.0f * g_nFontHeight_22;
    const float labelLine = boxBottom - kLabelBelowBox;
    float x = kFirstBoxRight;
    float boxHeight = 0;
    int shown = 0;
    // x moves on only while another place follows, so after the last it is still that box's right
    // edge and serves as the page's width. Three places give 150, 330, 510, and x stays at 510.
    const auto step = [&] {
        if (++shown < places)
            x += kBoxStep;
    };

    const int count = g_Country->presents ? g_Country->presents->count() : 0;
    for (int index = 0; index < count; ++index) {
        const OM_Present* present = g_Country->getPresentWithIndex(index);
        if (!present)
            continue;
        // Taken from givers_ and not from index, because null presents are skipped: if present 0
        // is null, present 1 gets tag 0 and its giver is givers_[0].
        const int tag = static_cast<int>(givers_.size());
        givers_.push_back(present->giverId);
        Sprite* box = addSprite(page, present->opened ? "ui_giftBox_open.png" : "ui_giftBox_close.png",
                                kAnchorBottomRight, {x, boxBottom});
        if (box) {
            boxHeight = std::max(boxHeight, heightOf(box));
            // Only the box that this refresh was called for is animated. Others opened earlier
            // just show the open picture.
            if (present->opened && opened && present->giverId == openedKey) {
                // Has to be set before the animation starts, because doAnimation reads the box
                // from the popup.
                targetOpenBox_ = box;
                // The rewards are needed only when the animation calls back, after this method has
                // returned, so the popup keeps its own copy.
                rewards_ = rewards ? SFSArray(*rewards.array()) : SFSArray{};
                hasRewards_ = static_cast<bool>(rewards);
                showAnimationOpenGiftBox({this, &Popup::showOpenBoxRewardInfo});
            } else if (!present->opened && !isVisiting()) {
                UI_Common::addTapArea(box, {this, &Popup::selectorOpen}, {.tag = tag});
            }
        }
        if (!present->giverName.empty()) {
            // x is the box's right edge, so half its width is taken off to centre the name: a box
            // of 150 at 330 has its name at 255.
            Node* name = UI_Common::addLabel(page, present->giverName, kAnchorBottom, {x - widthOf(box) / 2, labelLine},
                                             {.size = 20});
            UI_Common::addTapArea(name, {this, &Popup::selectorVisitGuild}, {.tag = tag});
        }
        step();
    }
    // The places left over get a disabled box each, so two presents in five places are followed by
    // three of them.
    while (shown < places) {
        if (Sprite* box = addSprite(page, "ui_giftBox_disable.png", kAnchorBottomRight, {x, boxBottom}))
            boxHeight = std::max(boxHeight, heightOf(box));
        step();
    }

    // The size is known only after the last box, and the country's icon and name below are placed
    // by it.
    page->setContentSize({x, boxHeight + boxBottom + kMargin});
    if (count == 0 && !isVisiting())
        UI_Common::addLabel(page, getStringForIPhone("tStringNoPresent"), kAnchorBottom, {x / 2, labelLine},
                            {.size = 20, .colour = kNoPresentColour, .width = x, .align = Align::Centre});
    // A visitor gets the give button under the page. At home the country's icon and name stand
    // above it instead, provided the medal class table has rows.
    if (isVisiting()) {
        UI_Button* give = UI_Common::addNewButton(page, "tButtonTextGive", ButtonLook::Large, kGiveWidth,
                                                  {this, &Popup::selectorGive}, kAnchorTop, {x / 2, 0});
        give->setEnabled(g_Country->isPossibleToGiveAPresent());
    } else if (baseTable().hasRows(Table::BaseWarMedalClass)) {
        const Size icon =
            UI_Common::addCountryIcon(page, g_Country->countryType, kAnchorBottomLeft, {0, heightOf(page) + kMargin},
                                      {.warMedals = g_Country->warMedals, .priority = TouchPriority::Default});
        UI_Common::addLabel(page, g_Country->name, kAnchorLeft,
                            {icon.width + kMargin, heightOf(page) + kMargin + icon.height / 2}, {.size = 24});
    }
    page_ = place(this, page, kAnchorCentre, {list_.x + list_.width / 2, list_.y + list_.height / 2}, 1);
}

OM_Present* UI_FullPopupGiftList::presentOf(const Node* sender) const {
    const int tag = sender ? sender->tag() : -1;
    if (!g_Country || !g_Country->presents || tag < 0 || tag >= std::ssize(givers_))
        return nullptr;
    // Looks the present up by its giver and not by its position, so a tap still finds the right
    // one if the presents have changed order since the page was built. If it is gone, the result
    // is null.
    const std::int64_t giver = givers_[tag];
    return g_Country->presents->findIf([giver](const OM_Present& present) { return present.giverId == giver; });
}

void UI_FullPopupGiftList::selectorOpen(Node* sender) {
    const OM_Present* present = presentOf(sender);
    // Only asks for the opening; the box on the page changes when refresh builds it again.
    if (present)
        sendForCity("present.open", MsgFlags::Busy, {Long(present->giverId)});
}

void UI_FullPopupGiftList::selectorGive() {
    if (!g_Country)
        return;
    // On a visit the present goes to the visited country, which may be missing, hence the test
    // that follows.
    const OM_Country* target = isVisiting() ? g_Country->visitedCountry.get() : g_Country.get();
    if (target)
        sendForCountry("present.give", MsgFlags::Busy, {Long(target->id)});
}

// Only a member of an alliance visits a giver, and never itself.
void UI_FullPopupGiftList::selectorVisitGuild(Node* sender) {
    if (!g_Country || !g_Country->hasAlliance())
        return;
    const OM_Present* present = presentOf(sender);
    if (present && present->giverId != -1 && present->giverId != g_Country->id && !present->giverName.empty())
        showConfirmVisitOtherCountry(present->giverId, present->giverName);
}

void UI_FullPopupGiftList::showOpenBoxRewardInfo() {
    hideAnimation();
    // A rebuild of the page during the animation clears the flag, and then no reward is shown.
    if (hasRewards_)
        showConfirmReward(Rows(&rewards_), 0);
}

// --- The open box ---

void UI_AnimationOpenGiftBox::doAnimation(UI_AnimationControlBase& layer) {
    // Counted up first, so a layer that starts at 0 runs case 1 on the first call. Each call runs
    // one step.
    layer.stepIndex += 1;
    const auto* popup = dynamic_cast<const Popup*>(getUIFullPopup());
    // Another popup may be open by now. Box and light are then null and the steps still run
    // through to the end, just without the light.
    const Sprite* box = popup ? popup->getTargetOpenBox() : nullptr;
    auto* light = layer.childByTag<Sprite>(kLightTag);
    switch (layer.stepIndex) {
    case 1:
        if (box) {
            // Measured from the top right corner: on a box of 150 by 160 the light is centred at
            // 74, 44, then converted to the layer.
            const Point anchor = layer.toLocal(
                box->toWorld({box->contentWidth() - kLightOnBox.x, box->contentHeight() - kLightOnBox.y}));
            if (Sprite* added = addSprite(&layer, "ui_giftBox_light.png", kAnchorCentre, anchor, 1))
                added->setTag(kLightTag);
        }
        break;
    // The light grows in two steps, then the layer fills with white, and step 5 stops it.
    case 2: callIf(light, &Node::setScale, 1.6f); break;
    case 3: callIf(light, &Node::setScale, 4.3f); break;
    case 4: layer.setFill({255, 255, 255, 255}); break;
    case 5: layer.selectorStopAllAction(); break;
    default: break;
    }
}
