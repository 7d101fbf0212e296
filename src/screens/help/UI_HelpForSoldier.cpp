/*
 * Lays out the popup for one soldier type in a single pass: the portrait goes into a fixed box at
 * the lower left, the name and a link stand above it, and the stats, a divider and the counts run
 * down a column to its right. refresh() builds all of this on one container whose origin is the
 * portrait's lower left corner, then centres that container in the frame's content area.
 */
#include "screens/help/UI_HelpForSoldier.h"

#include "core/Texts.h"
#include "scene/HelpTips.h"
#include "screens/shared/rows/UI_SoldierUnitForTransfer.h"
#include "screens/troops/TroopDoor.h"
#include "tables/OM_BaseTable.h"
#include "tables/PictureNames.h"
#include "widgets/UI_Common.h"
#include "widgets/icons/UI_SoldierIcon.h"
#include "widgets/sprites/ExSprite_ForZZZAni.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSoldiersPage = 33;
constexpr float kGap = 8;
constexpr float kInset = 14;
constexpr Size kPortraitBox{266, 364};
constexpr float kPortraitShare = 0.8f;
constexpr float kStillMarkScale = 0.7f;
constexpr int kNameSize = 26;
constexpr int kLinkSize = 18;
constexpr Color3B kLinkColour{125, 167, 236};
constexpr int kNoSoldier = 255;

// Marks run from 1 to 4; with other values, 0 included, no class mark is drawn.
bool hasClassMark(int mark) {
    return mark >= 1 && mark <= 4;
}

} // namespace

UI_HelpForSoldier* UI_HelpForSoldier::allocUI_HelpForSoldier(SoldierType type) {
    return makeInit(&UI_HelpForSoldier::initUI_HelpForSoldier, static_cast<int>(type));
}

void UI_HelpForSoldier::initUI_HelpForSoldier(int type) {
    initUI_HelpBase();
    refresh(type);
}

void UI_HelpForSoldier::refresh(int type) {
    // Only the low byte counts, so -1 becomes 255, which is kNoSoldier.
    type &= 0xff;
    const Rect area = contentArea();
    const float width = std::floor(area.width) - kInset;
    Node* container = makeNode();

    int mark = 0;
    std::string file = ::getSoldierPortraitFileNameWithSoldierType(type, &mark);
    Sprite* portrait = Sprite::fromFile(file, IfMissing::StayQuiet);
    // A type without a picture gets the picture of kNoSoldier, and the mark is cleared so that
    // neither class mark is drawn for it.
    if (!portrait) {
        portrait = Sprite::fromFile(::getSoldierPortraitFileNameWithSoldierType(kNoSoldier, &mark));
        mark = 0;
    }
    const Size box{kPortraitBox.width * kPortraitShare, kPortraitBox.height * kPortraitShare};
    if (portrait) {
        // The mark is added before the scaling, in the portrait's own units, so it shrinks along
        // with the picture.
        if (hasClassMark(mark))
            UI_SoldierIcon::addSoldierClassMark(portrait, mark, kAnchorTopLeft,
                                                {kGap, portrait->contentHeight() - kGap}, 1);
        // The smaller ratio keeps the whole picture in the box: one of 532 by 364 gives min(0.5,
        // 1) * 0.8 = 0.4 and is drawn 212.8 by 145.6.
        portrait->setScale(kPortraitShare * std::min(kPortraitBox.width / portrait->contentWidth(),
                                                     kPortraitBox.height / portrait->contentHeight()));
        portrait_ = place(container, portrait, kAnchorBottomLeft, {});
    }

    const float titleY = kGap + box.height;
    float nameX = 0;
    if (hasClassMark(mark))
        if (const Node* still = UI_SoldierIcon::addSoldierClassMark(container, mark, kAnchorBottomLeft, {0, titleY},
                                                                    kStillMarkScale, false))
            nameX = rightOf(still) + kGap;
    const Node* name = UI_Common::addLabel(container, baseTable().getSoldierTypeText(type), kAnchorBottomLeft,
                                           {nameX, titleY}, {.size = kNameSize, .colour = kStatColour});
    container->setContentSize({width, titleY + heightOf(name)});

    Node* link = makeLabel(getStringForIPhone("tStringHelp_More"), {.size = kLinkSize, .colour = kLinkColour});
    UI_Common::addTapArea(link, {this, &UI_HelpForSoldier::selectorMore});
    place(container, link, kAnchorBottomLeft, {width - kGap - widthOf(link), titleY});

    const float right = box.width + kInset;
    Node* info = place(container, makeSoldierInfoForHelp(type, 0, width - kGap - widthOf(portrait)), kAnchorTopLeft,
                       {right, box.height});
    Node* divider = makeNode();
    UI_Common::addHorizonStretchingBox(divider, "ui_1Dpop_contentBox_divider.png",
                                       std::floor(width - kInset - box.width));
    place(container, divider, kAnchorBottomLeft, {right, bottomOf(info) - 16});
    const Node* counts = place(container, UI_SoldierUnitForTransfer::makeSoldierCountInfo(type, mark), kAnchorTopLeft,
                               {right, bottomOf(divider) - kGap});

    // The right column may hang below the container's origin. Half of the overhang is added to the
    // position, so that the visible whole is centred: with the counts ending at -40, the container
    // goes up by 20.
    const float low = std::min(bottomOf(counts), 0.0f);
    place(this, container, kAnchorCentre, {contentLeft() + area.width / 2, contentBottom() + area.height / 2 - low / 2},
          1);
}

void UI_HelpForSoldier::selectorMore() {
    showHelpForWebView(kSoldiersPage);
}
