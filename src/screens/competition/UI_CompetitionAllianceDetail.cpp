/*
 * Builds a modal popup in two stages: a header stacked upward from its divider, then a scrolling
 * list in the space left under it. The init method stores the part, the kind and the competition's
 * id first, because the section and member methods read them instead of taking them as arguments.
 * Section methods take a y and return the y above what they drew, so the order of calls decides
 * what stands higher. The frame and the list are held weakly, and setPage can be called again to
 * replace the list.
 */
#include "screens/competition/UI_CompetitionAllianceDetail.h"

#include "core/Format.h"
#include "core/Texts.h"
#include "engine/Sprite.h"
#include "model/OM_Country.h"
#include "model/alliance/OM_Alliance.h"
#include "model/events/OM_Competition.h"
#include "scene/CallIf.h"
#include "screens/competition/CompetitionDoor.h"
#include "screens/competition/CompetitionLayout.h"
#include "screens/competition/UI_Competition.h"
#include "widgets/UI_Common.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"

#include <algorithm>

using namespace CompetitionLayout;

namespace {

constexpr float kMemberHeight = 40;
constexpr float kBarWidth = 240;
// Widths kept free, before scaling, when the icon or the arrow is not drawn, so that what follows
// still starts at a sensible x.
constexpr float kNoIconWidth = 34;
constexpr float kNoArrowWidth = 22;
constexpr float kValueRoom = 88;
// Column index in the progress row, which addProgressInfo reads.
enum ProgressCol { AllianceProgress = 2 };

} // namespace

// --- Shared drawing ---

float UI_CompetitionAllianceDetail::addProgressValue(int value, Node* parent, Point position, int part,
                                                     const OM_Competition* competition) {
    // Without a competition the target type is -1. The icon may come back null, and the next line
    // then reserves a fixed width for it.
    const int type = competition ? competition->part(part).effectiveTargetType() : -1;
    Sprite* icon = UI_Competition::addCompetitionTargetIcon(type, parent, kAnchorLeft, position, kIconScale);
    float x = position.x + (icon ? widthOf(icon) : kNoIconWidth * kIconScale) + kMargin;
    if (value != 0) {
        Sprite* arrow =
            UI_Competition::addProgressArrow(value > 0 ? "ui_Full_inven_arrow_inc.png" : "ui_Full_inven_arrow_dec.png",
                                             parent, kAnchorLeft, {x, position.y}, kArrowScale);
        x += arrow ? widthOf(arrow) : kNoArrowWidth * kArrowScale;
    } else {
        // A zero has no direction, so no arrow is drawn, but its room is kept and the digits don't
        // slide left.
        x += kNoArrowWidth * kArrowScale;
    }
    // The end returned below ignores how many digits were drawn. That lets addMember start its
    // bars at an x that does not shift with the size of the number.
    UI_Competition::addProgressValue(value, parent, kAnchorLeft, {x, position.y}, kDigitScale);
    return x + kValueRoom;
}

float UI_CompetitionAllianceDetail::addPercentValue(int value, Node* parent, Point position) {
    // The position is the seam between the two: digits grow leftward from it and the sign starts
    // there, so 5 and 100 keep their sign at the same x.
    AtlasLabel* digits = UI_Common::addNumberWithString(parent, formatText("%d", value), kAnchorRight, position);
    digits->setScale(kDigitScale);
    Sprite* sign = addSprite(parent, "num_dragonlv_percent.png", kAnchorLeft, {position.x, position.y - 2});
    return sign ? rightOf(sign) : position.x;
}

// --- The popup ---

UI_CompetitionAllianceDetail*
UI_CompetitionAllianceDetail::allocUI_CompetitionAllianceDetail(int part, OM_Competition* competition, int kind,
                                                                Rows progressRow, Rows memberRows) {
    return makeInit(&UI_CompetitionAllianceDetail::initUI_CompetitionAllianceDetail, part, competition, kind,
                    progressRow, memberRows);
}

void UI_CompetitionAllianceDetail::initUI_CompetitionAllianceDetail(int part, OM_Competition* competition, int kind,
                                                                    Rows progressRow, Rows memberRows) {
    // These must be set before the header is built, since the section methods read them. Only the
    // competition's id is kept; later drawing looks the object up again through
    // g_pCompetitionHeader and has to cope with null.
    part_ = part;
    kind_ = kind;
    competitionId_ = competition ? competition->id : -1;
    initModal(kDialogDim, TouchPriority::Dialog);
    Node* frame = UI_Competition::addDialogFrame(this);
    frame_ = frame;
    const float width = widthOf(frame);

    // The header, built upward from its divider.
    auto [header, y] = UI_Competition::makeDividedHeader(width);
    // Drawn first, so it ends up lowest, with the alliance name above it and the title on top. For
    // other parts the name section sits directly on the divider.
    if (part_ == kAllianceCompetition)
        y = addProgressInfo(y + kMargin, header, progressRow);
    y = addAllianceNameInfo(y + kMargin, header);
    if (const std::optional<std::string> title = UI_Competition::getTitleText(part_, competition)) {
        Node* text = UI_Common::addLabel(header, *title, kAnchorBottom, {widthOf(header) / 2, y + kMargin},
                                         {.size = 24, .colour = kTitleColour});
        y = topOf(text);
    }
    // The height is known only after the last section, and the top anchor used for placing depends
    // on it, so sizing comes before place.
    header->setContentSize({widthOf(header), y});
    place(frame, header, kAnchorTop, {width / 2, heightOf(frame) - kMargin}, 1);

    UI_Common::addButton(frame, "ui_varyPop_closeBtn", {this, &UI_CompetitionAllianceDetail::hideSelf}, kAnchorTopRight,
                         {width + 24, heightOf(frame) + 24}, {.priority = TouchPriority::Dialog});
    const float listTop = bottomOf(header) - kMargin;
    // With a margin of 5 and a header bottom at 300, listTop is 295 and the height 280, so the
    // list covers y 15 to 295. setPage needs this area and frame_, hence it is called last.
    listArea_ = {kMargin, 10 + kMargin, width - 2 * kMargin, listTop - 10 - kMargin};
    setPage(false, memberRows);
}

float UI_CompetitionAllianceDetail::addProgressInfo(float y, Node* parent, Rows progressRow) {
    UI_Competition::addTitleLabel(getStringForIPhone("tLabel_CompetitionProgress"), parent, {kTitleX, y});
    const Row row(progressRow.array()); // the progress row itself
    // An empty progress row counts as a progress of 0, and the gauge is still drawn.
    const int value = row ? row.getInt(AllianceProgress) : 0;
    OM_Competition* competition =
        g_pCompetitionHeader ? g_pCompetitionHeader->getCompetitionWithID(competitionId_) : nullptr;
    const float end = addProgressValue(value, parent, {kValueX, y + kLine}, part_, competition);
    UI_Competition::addCompetitionGauge(value, UI_Competition::getCompetitionGoal(part_, competition), parent,
                                        kAnchorLeft, {end, y + kLine}, 1.0f);
    return UI_Competition::closeSection(parent, y);
}

float UI_CompetitionAllianceDetail::addAllianceNameInfo(float y, Node* parent) {
    Sprite* picture = addSprite(parent, "ui_basic_menu_1D_alliance.png", kAnchorLeft, {kTitleX, y + kLine});
    // Scales the picture to the section's height; the check on the height keeps the division from
    // hitting zero.
    if (picture && picture->contentHeight() > 0)
        picture->setScale(kSectionHeight / picture->contentHeight());
    std::string name;
    // The kind is checked against 0 and 1 before it is used as an index into the enemy slots.
    // Other kinds, or an alliance that isn't there, leave the name empty.
    if (kind_ == -1 && g_Country)
        name = g_Country->allianceName;
    else if ((kind_ == 0 || kind_ == 1) && g_pEnemyAlliance[kind_])
        name = g_pEnemyAlliance[kind_]->name;
    UI_Common::addLabel(parent, name, kAnchorLeft, {kValueX, y + kLine}, {.size = 20});
    return UI_Competition::closeSection(parent, y);
}

// The first member on top.
void UI_CompetitionAllianceDetail::setPage(bool, Rows memberRows) {
    Node* frame = frame_.get();
    if (!frame)
        return;
    Node* page = makeNode({listArea_.width, 0});
    float y = 0;
    memberCount_ = memberRows.size();
    // y grows upward, so rows are added from last to first. With three rows, index 2 sits at 0,
    // index 1 at 40 and index 0 at 80, and the page becomes 120 high.
    for (int index = memberRows.size() - 1; index >= 0; --index)
        y = addMember(y, page, memberRows[index]);
    page->setContentSize({listArea_.width, y});
    // A list from an earlier call is taken off before the new one goes in, otherwise both would
    // lie in the same area.
    if (scroll_)
        scroll_->removeFromParent();
    scroll_ = ExClippingScrollLayer::addList(frame, page, listArea_, TouchPriority::Alert);
    if (scroll_)
        scroll_->setZOrder(1);
}

float UI_CompetitionAllianceDetail::addMember(float y, Node* parent, Row row) {
    const float middle = y + kMemberHeight / 2;
    UI_Common::addLabel(parent, row.getUtfString(MemberCol::Name), kAnchorLeft, {kMargin, middle},
                        {.size = 16, .width = kNameWidth, .height = 20, .shrinkToFit = true});
    const int progress = row.getInt(MemberCol::Progress);
    OM_Competition* competition =
        g_pCompetitionHeader ? g_pCompetitionHeader->getCompetitionWithID(competitionId_) : nullptr;
    const float barAt = addProgressValue(progress, parent, {kMargin + kNameWidth, middle}, part_, competition);

    // Own members against the goal; an enemy's against the player's alliance.
    const int base = kind_ == -1 ? UI_Competition::getCompetitionGoal(part_, competition)
                                 : UI_Competition::getCompetitionProgress(kAllianceCompetition);
    // The cast drops any fraction, so the bar and the digits show the same whole number.
    const int percent = static_cast<int>(UI_Competition::getPercentage(progress, base));
    Node* bar = UI_Common::makeHorizonBox("ui_Full_hero_EXP_gaugeback.png", kBarWidth);
    place(parent, bar, kAnchorLeft, {barAt, middle});
    if (Sprite* fill = addSprite(bar, "ui_Full_enhance_EXP_gauge.png", kAnchorLeft, {4, heightOf(bar) / 2}, 1)) {
        const float full = kBarWidth - 8;
        // The scale is worked out from the uncropped width, so it has to come before the crop
        // below. For a texture 116 wide it is 232 / 116 = 2; at 25 per cent the crop leaves 29,
        // drawn 58 wide, a quarter of 232. The max avoids dividing by zero.
        fill->setScaleX(full / std::max(fill->contentWidth(), 1.0f));
        Rect shown = fill->textureRect();
        shown.width = shown.width * static_cast<float>(percent) / 100;
        fill->setTextureRect(shown);
    }
    // The 48 leaves room for the digits, which extend to the left from this point.
    addPercentValue(percent, parent, {rightOf(bar) + 48, middle});
    return y + kMemberHeight;
}

void UI_CompetitionAllianceDetail::hideSelf() {
    ::hideCompetitionAllianceDetail();
}

void UI_CompetitionAllianceDetail::moveClippingRect(Point offset) {
    // The list clips its own content, so an offset given to this layer has to be handed on to it.
    callIf(scroll_, &ExClippingScrollLayer::moveClippingRect, offset);
}
