/*
 * Draws one friend as an icon that can be tapped: the picture's frame with an optional name, the
 * kingdom's name beneath, a highlight and a mark for a gift already given. The layout is built
 * once from a copy of the friend's data. After that the selection, the picture and the gift mark
 * can each be changed on their own and as often as needed, as each change replaces or keeps the
 * earlier state and does not add to it.
 */
#include "screens/social/UI_NewFacebookFriendIconUnit.h"

#include "core/FontMetrics.h"
#include "engine/render/Texture.h"
#include "model/OM_Country.h"
#include "model/social/OM_FBUserInfo.h"
#include "widgets/UI_Common.h"

namespace {

using Icon = UI_NewFacebookFriendIconUnit;

constexpr std::string_view kPictureFrame = "ui_Btn_facebook_friendsList_picBlack.png";
constexpr float kSideRoom = 24;
constexpr float kGap = 8;
constexpr float kPictureWidth = 78;
constexpr float kSelectedScale = 1.05f;
constexpr float kGiftMarkScale = 0.5f;
constexpr float kGiftMarkLeft = 34;
constexpr int kNameSize = 16;

// A countryId of -1 stands for no kingdom and gives an empty line. The label's height is fixed, so
// the icon keeps its layout.
std::string kingdomName(const OM_FBUserInfo& person) {
    return person.countryId == -1 ? std::string() : person.countryName;
}

// One line of white text, centred in a box of the width.
ExLabelTTF* makeNameLine(std::string_view text, float width) {
    return makeLabel(text, {.size = kNameSize,
                            .width = width,
                            .height = static_cast<float>(g_nFontHeight_16),
                            .align = Align::Centre,
                            .shrinkToFit = true});
}

} // namespace

UI_NewFacebookFriendIconUnit::UI_NewFacebookFriendIconUnit() = default;
// Defined where OM_FBUserInfo is a complete type, which the owning pointer needs to destroy it.
UI_NewFacebookFriendIconUnit::~UI_NewFacebookFriendIconUnit() = default;

Icon* UI_NewFacebookFriendIconUnit::allocUI_NewFacebookFriendIconUnit(MenuHandler onTap, bool withName,
                                                                      const OM_FBUserInfo& person) {
    return makeInit(&Icon::initUI_NewFacebookFriendIconUnit, std::move(onTap), withName, person);
}

void UI_NewFacebookFriendIconUnit::initUI_NewFacebookFriendIconUnit(MenuHandler onTap, bool withName,
                                                                    const OM_FBUserInfo& person) {
    // The icon keeps its own copy, so the caller's record need not outlive it. setData takes only
    // three of the fields; the kingdom's two are copied after it, and showAlreadyGiveSprite needs
    // the id.
    friend_ = std::make_unique<OM_FBUserInfo>();
    friend_->setData(person.name, person.friendId, person.listIndex);
    friend_->countryId = person.countryId;
    friend_->countryName = person.countryName;

    // All widths follow from the picture's frame: one of 86 gives an icon of 110 and a highlight
    // of 118, which stands out 4 on each side.
    const float width = widthOf(Sprite::fromFrame(kPictureFrame)) + kSideRoom;
    Node* kingdomLabel = makeNameLine(kingdomName(*friend_), width);
    place(this, kingdomLabel, kAnchorBottom, {width / 2, 0});
    const float boxBottom = heightOf(kingdomLabel) + kGap;

    Node* frame = UI_Common::makeHorizonBox("ui_Btn_facebook_friendsList", width);
    frame_ = place(this, frame, kAnchorBottom, {width / 2, boxBottom});
    // A child of the frame, drawn behind it, so it grows with the frame when selected.
    highlight_ = placeInside(frame, UI_Common::makeHorizonBox("ui_Btn_facebook_friendsList_sel", width + kGap),
                             kAnchorCentre, {}, -1);
    pictureFrame_ = addSprite(frame, kPictureFrame, kAnchorTop, {widthOf(frame) / 2, heightOf(frame) - kGap});
    if (withName)
        place(frame, makeNameLine(friend_->name, width - kGap), kAnchorTop,
              {widthOf(frame) / 2, bottomOf(pictureFrame_.get()) - kGap});

    // Set before the gift mark is shown, because the mark is placed by the icon's size.
    setContentSize({width, boxBottom + heightOf(frame)});
    // The icon passes itself along with the tap, so one handler can serve many icons.
    UI_Common::addTapArea(this, std::move(onTap), {.info = this});
    showAlreadyGiveSprite();
    setSelected(false);
}

void UI_NewFacebookFriendIconUnit::setSelected(bool selected) {
    if (frame_)
        frame_->setScale(selected ? kSelectedScale : 1);
    if (highlight_)
        highlight_->setVisible(selected);
}

bool UI_NewFacebookFriendIconUnit::isSelected() const {
    // The highlight's visibility is the only record of the selection; hiding it by other means
    // would also deselect the icon.
    return highlight_ && highlight_->isVisible();
}

void UI_NewFacebookFriendIconUnit::setPlayerThumbnailImage(const std::shared_ptr<Image>& image) {
    // The old picture goes before the new one is checked, so passing no image clears the icon.
    if (picture_)
        picture_->removeFromParent();
    picture_ = nullptr;
    // An image without width would make the scale below divide by zero.
    if (!image || image->width < 1 || image->height < 1 || !pictureFrame_)
        return;
    Sprite* picture = Sprite::fromTexture(make<Texture>(*image, "friend picture"));
    // Scaled by width alone, with the proportions kept: an image of 200 by 300 gets 0.39 and is
    // drawn 78 by 117.
    picture->setScale(kPictureWidth / static_cast<float>(image->width));
    picture_ = placeInside(pictureFrame_.get(), picture, kAnchorCentre);
}

void UI_NewFacebookFriendIconUnit::showAlreadyGiveSprite() {
    // Without a kingdom of the player's own, no gift counts as given.
    const bool given =
        g_Country && g_Country->isAlreadyGive(friend_->countryId, static_cast<std::int64_t>(friend_->friendId));
    // The mark is taken away again when the gift no longer counts, so this can be called after any
    // change.
    if (!given) {
        if (giftMark_)
            giftMark_->removeFromParent();
        giftMark_ = nullptr;
        return;
    }
    // A mark already there stays, so repeated calls do not stack marks.
    if (giftMark_)
        return;
    Sprite* mark = addSprite(this, "ui_basic_present.png", kAnchorCentre,
                             {contentWidth() / 2 - kGiftMarkLeft, contentHeight() + 2}, 2);
    mark->setScale(kGiftMarkScale);
    giftMark_ = mark;
}
