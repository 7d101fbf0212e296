/*
 * Shows a single notice in a full popup as two stacked blocks, a title block above a text block.
 * The frame has to exist before anything else, and the notice and the margin are stored before the
 * page is laid out, because both block builders read them. The title block is built first, since
 * its measured height decides how much is left for the text. The notice is held weakly, so each
 * builder fetches it anew and still draws its background when it is gone.
 */
#include "screens/mail/UI_FullPopupNoticeDetail.h"

#include "core/GameTime.h"
#include "core/Texts.h"
#include "engine/Sprite.h"
#include "model/mail/OM_Mail.h"
#include "model/mail/OM_MailBox.h"
#include "widgets/UI_Common.h"
#include "widgets/layout/Layout.h"
#include "widgets/time/AgoLabel.h"

namespace {

constexpr float kGap = 8;
constexpr Color3B kTitleColour{255, 232, 104};

} // namespace

UI_FullPopupNoticeDetail* UI_FullPopupNoticeDetail::allocUI_FullPopupNoticeDetail(OM_Notice* notice,
                                                                                  MenuHandler close) {
    return makeInit(&UI_FullPopupNoticeDetail::initUI_FullPopupNoticeDetail, notice, std::move(close));
}

void UI_FullPopupNoticeDetail::initUI_FullPopupNoticeDetail(OM_Notice* notice, MenuHandler close) {
    initUI_FullPopup(getStringForIPhone("tTitleTextNotice"), std::move(close));
    if (!frameNode())
        return;
    notice_ = notice;
    const Sprite* pageButton = Sprite::fromFrame("ui_Full_inven_page_btn.png");
    // A page button 60 wide gives a margin of 88; without the sprite it is just 28.
    margin_ = (pageButton ? widthOf(pageButton) : 0) + 28;
    initPage();
}

void UI_FullPopupNoticeDetail::initPage() {
    const float top = popupHeight();
    const float width = frameNode()->contentSize().width;
    Node* title = setTitle();
    place(frameNode(), title, kAnchorBottomLeft, {(width - widthOf(title)) / 2, top - heightOf(title)});
    // The text block gets what the title leaves: 800 high with a title of 100 makes 692, standing
    // on the bottom edge with the gap above it.
    Node* body = setBody(top - heightOf(title) - kGap);
    place(frameNode(), body, kAnchorBottomLeft, {(width - widthOf(body)) / 2, 0});
}

Node* UI_FullPopupNoticeDetail::setTitle() {
    Node* block = makeNode();
    Node* background = makeNode();
    block->addChild(background);
    const OM_Notice* notice = notice_.get();
    float height = 0;
    if (notice) {
        const float width = frameNode()->contentSize().width;
        ExLabelTTF* time = UI_Common::addLabel(block, notice->getRecordTime_xxxAgo(), kAnchorBottomLeft,
                                               {margin_, kGap}, {.size = 20});
        // Captures the converted time and not the notice, so the label can go on counting after
        // the notice is gone.
        AgoLabel::keepTelling(time, [at = convert2TimeSec(notice->timeText)] { return receivedAgoText(at); });
        Node* title =
            UI_Common::addLabel(block, notice->title, kAnchorBottomLeft, {margin_, kGap + heightOf(time) + kGap},
                                {.size = 24, .colour = kTitleColour, .width = width - 2 * margin_});
        // The 24 is three gaps of 8: under the time, between the two labels and above the title.
        height = heightOf(title) + heightOf(time) + 24;
    } else {
        const Sprite* pageButton = Sprite::fromFrame("ui_Full_inven_page_btn.png");
        height = 16 + (pageButton ? heightOf(pageButton) : 0);
    }
    // Filled in last because the height depends on the labels, yet added to the block before them
    // so that it lies behind.
    UI_Common::addFullPopupListBG(background, height);
    block->setContentSize({widthOf(background), height});
    return block;
}

Node* UI_FullPopupNoticeDetail::setBody(float height) {
    Node* body = makeNode();
    UI_Common::addFullPopupListBG(body, height);
    if (const OM_Notice* notice = notice_.get(); notice && notice->body)
        UI_Common::addLabel(body, *notice->body, kAnchorTopLeft, {margin_, height - 20},
                            {.size = 24, .width = widthOf(body) - 2 * margin_});
    return body;
}
