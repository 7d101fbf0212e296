/*
 * Builds the dialog that offers a moment for sharing and records what the player does with it. The
 * init method lays out the box and takes the share's id, then refresh checks the page's address,
 * opens it and adds the button and reward; a moment that fails a check is dropped and isShowOK
 * stays false. Sharing and closing both write the local histories, and the share's state also goes
 * into globals that outlive the view. Closing hides the page at once and leaves the removal of the
 * view to a short delayed action.
 */
#include "screens/social/UI_FacebookShareView.h"

#include "app/GameApplication.h"
#include "core/FontMetrics.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/Strings.h"
#include "core/Texts.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/events/OM_EventDaily.h"
#include "model/local/Histories.h"
#include "scene/CallIf.h"
#include "screens/shared/popups/UI_WebViewLayer.h"
#include "screens/social/SocialDoor.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/CommonColumns.h"
#include "tables/columns/QuestColumns.h"
#include "widgets/UI_Common.h"

namespace {

using View = UI_FacebookShareView;

constexpr float kMargin = 20;
constexpr float kCloseOutside = 24;
constexpr float kTitleShare = 0.75f;
constexpr float kTitleLeft = 52;
constexpr float kTextIndent = 36;
constexpr float kButtonLift = 8;
constexpr float kCaptionLeft = 44;
constexpr float kWideCaption = 120;
constexpr float kRewardScale = 0.5f;
constexpr float kCloseDelay = 0.05f;
constexpr int kMissionTypeColumn = 3;
constexpr int kHeroHired = 46;
constexpr int kHeroSynthesis = 47;
constexpr ButtonFrames kShareButton{"ui_Btn_facebook_share", "ui_Btn_facebook_share_sel",
                                    "ui_Btn_facebook_share_disable"};

// The caption's room is counted in font heights for Korean and the short languages, and is fixed
// for the rest. With a font height of 20 the widths are 44 + 80 = 124, 44 + 40 + 8 = 92 and 44 +
// 120 = 164.
float shareButtonWidth() {
    const float font = static_cast<float>(g_nFontHeight_18);
    if (g_User && g_User->getLanguageType() == static_cast<int>(Language::Korean))
        return kCaptionLeft + 4 * font;
    if (g_User && g_User->isShortLanguageType())
        return kCaptionLeft + 2 * font + 8;
    return kCaptionLeft + kWideCaption;
}

} // namespace

View* UI_FacebookShareView::allocUI_FacebookShareView(Row share, int rewardFlag) {
    return makeInit(&View::initUI_FacebookShareView, share, rewardFlag);
}

void UI_FacebookShareView::initUI_FacebookShareView(Row share, int rewardFlag) {
    initModal(kDialogDim, TouchPriority::Dialog);
    const Size window = windowSize();
    Node* box = UI_Common::makeVerticalBox("ui_noticeBox", window.height - 100);
    place(this, box, kAnchorCentre, window.centre() - Point(0, kMargin / 2));
    const float width = widthOf(box);
    const float height = heightOf(box);

    // The window's right edge in the box's own coordinates keeps the close button on the screen.
    // For a box 600 wide with that edge at 610, the button's corner goes to 610 and not to 624.
    const float windowRight = box->toLocal({window.width, 0}).x;
    const UI_Button* close = UI_Common::addButton(
        box, "ui_varyPop_closeBtn", {this, &View::selectorClose}, kAnchorTopRight,
        {std::min(width + kCloseOutside, windowRight), height + kCloseOutside}, {.priority = TouchPriority::Dialog});
    // Leaves room for the close button above and the share button below. With a box 600 high and a
    // close button of 60, the well is 600 - 60 - 40 - 60 = 440 high and hangs from 520, so it ends
    // at 80: the button area of 60 and one margin.
    Node* well = UI_Common::makeVerticalBox("ui_1Dpop_contentBox",
                                            height - heightOf(close) - 2 * kMargin - buttonAreaHeight_, kMirrored);
    place(box, well, kAnchorTop, {width / 2, height - heightOf(close) - kMargin});
    // Kept in world coordinates, because refresh places the description and the page on the view
    // itself and not in the box. It has to be set before refresh runs.
    contentBox_ = well->worldBox();
    setContentArea(
        {contentBox_.x, contentBox_.y - buttonAreaHeight_, contentBox_.width, contentBox_.height + buttonAreaHeight_});

    // The title: the service's mark and the moment's title on a ribbon above the box.
    shareID_ = share.getInt(FacebookShareCol::Id);
    Node* title = UI_Common::makeHorizonBox("ui_varyPop_title", kTitleShare * width);
    Sprite* mark =
        addSprite(title, "ui_basic_social_servicemark_facebook.png", kAnchorLeft, {kTitleLeft, heightOf(title) / 2}, 1);
    UI_Common::addLabel(title, shareText(shareID_, TextCol::Name), kAnchorLeft,
                        {kTitleLeft + widthOf(mark) + 4, heightOf(title) / 2},
                        {.size = 22,
                         .width = kTitleShare * width - kTitleLeft - widthOf(mark) - 2 * kMargin,
                         .height = heightOf(title),
                         .shrinkToFit = true});
    place(box, title, kAnchorTopLeft, {40, height + kMargin});
    UI_Common::addDecoWing(box, kAnchorTopLeft, {2, title->position().y + 26});

    refresh(share, rewardFlag);
}

void UI_FacebookShareView::refresh(Row share, int rewardFlag) {
    // Clears the outcome of an earlier share, so that it is not taken for this one's. The reward
    // flag is set again below only if a reward is shown.
    g_bFacebookShareSuccess = false;
    g_nFacebookShareRewardFlag = 0;
    const Row shareArray = share;
    std::string address = shareArray.getUtfString(FacebookShareCol::Address);
    // Only a page of the web is shown and shared; any other scheme could run or read something on the device.
    if (!UI_WebViewLayer::isWebAddress(address))
        return dropShare();

    // Stays -1 when the tables are not loaded or hold no quest for the mission.
    missionType_ = -1;
    const int mission = shareArray.getInt(FacebookShareCol::Mission);
    if (const Row quest = g_BaseTable ? g_BaseTable->getBaseMissionQuestInfo(mission) : Row())
        missionType_ = quest.getInt(kMissionTypeColumn);
    // These two kinds of mission show a hero, so the address in the row is only the start of the
    // picture's address. Hero 12 adds "12_hero portrait_FBshare.jpg", whose space is one reason
    // for the escaping below.
    if (missionType_ == kHeroHired || missionType_ == kHeroSynthesis) {
        const int heroImage = getFacebookShareHeroImageID(shareID_);
        // Without a known hero the address would lead to no picture, so the moment is dropped.
        if (heroImage == -1)
            return dropShare();
        address += formatText("%d_hero portrait_FBshare.jpg", heroImage);
    }
    // Escaped as an address, so that the page still opens; a query's escaping would hide its scheme.
    shareLink_ = urlEscaped(address);

    // The description fills the box's top; the page lies under it, down to the box's bottom.
    const float left = contentBox_.x + kTextIndent;
    const float textWidth = contentBox_.width - 2 * kTextIndent;
    Node* description = makeLabel(shareText(shareID_, TextCol::Description), {.size = 20, .width = textWidth});
    place(this, description, kAnchorTopLeft, {left, contentBox_.y + contentBox_.height - kMargin});
    const float pageBottom = contentBox_.y + kMargin;
    const float pageTop = bottomOf(description) - kMargin;
    // A long description may use up the whole box; the page is then left out, webView_ stays empty
    // and the rest of the dialog is still built.
    if (pageTop > pageBottom) {
        // The page's rectangle is measured from the window's top, the view's from its bottom. In a
        // window 640 high, a page from 150 up to 400 gets a top of 640 - 400 = 240 and a height of
        // 250.
        const Rect fromTop{left, windowSize().height - pageTop, textWidth, pageTop - pageBottom};
        webView_ = place(this,
                         UI_WebViewLayer::openWebPage(fromTop, shareLink_, {this, &View::selectorClose},
                                                      {this, &View::finishedLoading}),
                         kAnchorBottomLeft, {});
    }

    const float centre = windowSize().width / 2;
    UI_Button* button =
        addFBShareButton(this, {this, &View::selectorShare}, kAnchorBottom,
                         {centre, contentBox_.y - buttonAreaHeight_ + kButtonLift}, TouchPriority::Dialog);
    // The reward is drawn when the caller's flag asks for it or while the share event is on, and
    // the global flag is raised along with it, so the two agree.
    if (button && (rewardFlag != 0 || isShareEventOn())) {
        const RewardInfo reward{.kind = shareArray.get<RewardKind>(FacebookShareCol::RewardKind),
                                .id = shareArray.getInt(FacebookShareCol::RewardId),
                                .quantity = shareArray.getInt(FacebookShareCol::Amount)};
        UI_Common::addRewardUnitOnlyIconAndQtyBox(
            this, reward, kAnchorRight, {leftOf(button) - 8, bottomOf(button) + heightOf(button) / 2}, kRewardScale);
        g_nFacebookShareRewardFlag = 1;
    }
    // Reached only when no check has dropped the moment; the early returns leave the flag at its
    // first value, false.
    shareShowOK_ = true;
}

UI_WebViewLayer* UI_FacebookShareView::webView() const {
    return webView_.get();
}

// Relies on shareID_ being set already, which is why the init method reads it before calling
// refresh.
void UI_FacebookShareView::dropShare() {
    deleteFacebookShareMomentHistory(shareID_);
    addFacebookShareViewHistory(shareID_);
}

UI_Button* UI_FacebookShareView::addFBShareButton(Node* parent, MenuHandler handler, Point anchor, Point position,
                                                  int touchPriority) {
    UI_Button* button = UI_Common::addButtonStretching_DBFirst(
        parent, kShareButton, shareButtonWidth(), std::move(handler), anchor, position,
        {.textKey = "tButtonText_FacebookShare", .fontSize = 18, .priority = touchPriority});
    callIf(button, &UI_Button::setButtonTextPosition, kAnchorLeft, Point(kCaptionLeft, heightOf(button) / 2));
    return button;
}

// The host's view leaves with the view, which its layer sees to (UI_WebViewLayer::removeUIView).

// The row is looked up again: the design tables may have been loaded anew since the view opened.
void UI_FacebookShareView::selectorShare() {
    addFacebookShareViewHistory(shareID_);
    const Row share = g_BaseTable ? g_BaseTable->getBaseFacebookShareWithShareID(shareID_) : Row();
    // The id and the mission type are put in the globals before the post is started, so they are
    // in place whenever its outcome is handled. The link posted is the one refresh built, with the
    // hero's picture, and not the row's bare address.
    g_nFacebookShareID = shareID_;
    g_nFacebookShareMissionType = missionType_;
    addFacebookShareMomentHistory(shareID_, missionType_);
    application().FBPostStoriesWithFBShareInfo(share.array(), shareLink_);
}

// Serves both the close button and the web page. Unlike dropShare it marks the moment as seen but
// adds it to those waiting, so that it can still be shared later.
void UI_FacebookShareView::selectorClose() {
    g_bFacebookShareSuccess = false;
    g_nFacebookShareRewardFlag = 0;
    addFacebookShareViewHistory(shareID_);
    shareShowOK_ = false;
    // Hidden here because the view itself stays for kCloseDelay more.
    callIf(webView_, &UI_WebViewLayer::showWebView, false);
    addFacebookShareMomentHistory(shareID_, missionType_);
    closeShareViewAfter(this, kCloseDelay);
}

// The web page calls this when it has loaded; until then its content is not asked to show.
void UI_FacebookShareView::finishedLoading() {
    setVisible(true);
    callIf(webView_, &UI_WebViewLayer::showWebView, true);
}
