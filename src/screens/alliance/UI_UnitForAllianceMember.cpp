/*
 * Builds the row of one alliance member in one of two layouts and handles its buttons. The old
 * style is stacked upwards from the bottom and its height is the sum of its parts; the new style
 * is a box of fixed height with its contents along one line. Which actions a row offers follows
 * from comparing the member with g_Country and its alliance detail. Promotion, kick and succession
 * first ask in an alert, and the answer yes sends the request. Folding and expanding change a flag
 * on the member and have the owning popup refresh. In the expanded new style a city has to be
 * picked before its visit button appears.
 */
#include "screens/alliance/UI_UnitForAllianceMember.h"

#include "core/FontMetrics.h"
#include "core/Format.h"
#include "core/GameStatus.h"
#include "core/GameTime.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/alliance/OM_Alliance.h"
#include "model/alliance/OM_AllianceMember.h"
#include "model/city/OM_CityHeader.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/Navigation.h"
#include "scene/Requests.h"
#include "scene/SceneRefs.h"
#include "screens/alliance/AllianceDoor.h"
#include "screens/alliance/UI_FullPopupAllianceMember.h"
#include "screens/hud/HudDoor.h"
#include "screens/mail/MailDoor.h"
#include "screens/shared/rows/UI_KingdomCityUnit.h"
#include "screens/targets/TargetDoor.h"
#include "widgets/UI_Common.h"
#include "widgets/menus/ButtonInfo.h"
#include "widgets/menus/ExMenuItem.h"

namespace {

using Unit = UI_UnitForAllianceMember;

constexpr float kRowWidth = 886;
constexpr float kGap = 8;
// Comes to 86.4, the width the old style leaves for the country icon.
constexpr float kIconColumn = 108 * 0.8f;
constexpr float kTrophyOffset = 300;
constexpr float kFlagAfterMedals = 100;
constexpr float kOldButtonWidth = 144;
constexpr float kMiniButtonWidth = 144;
constexpr float kNameBoxWidth = 250;
constexpr float kExpandedNameBoxWidth = 150;
// Comes to 26.4, the width the new style leaves for the role mark.
constexpr float kRoleRoom = 28 * 0.8f + 4;
constexpr float kMarkScale = 0.8f;
constexpr float kFlagScale = 0.8f;
constexpr float kTrophyScale = 0.5f; // to the height of a name
constexpr float kVisitShift = 33;
constexpr Opacity kDimmed = 200;
constexpr Opacity kFlagShade = 125;
constexpr int kMailFromMembers = 26; // Back from the composer reopens the member list
constexpr Color3B kOwnColour{255, 255, 0};

} // namespace

// With bottom set the row gets no divider at its lower edge.
Unit* UI_UnitForAllianceMember::allocUI_UnitForAllianceMember(Node* owner, bool bottom, OM_AllianceMember* member,
                                                              bool manageableView, bool checkRights) {
    return makeInit(&UI_UnitForAllianceMember::initUI_UnitForAllianceMember, owner, bottom, member, manageableView,
                    checkRights);
}

Unit* UI_UnitForAllianceMember::allocUI_UnitForAllianceMemberNewStyle(Node* owner, OM_AllianceMember* member,
                                                                      bool manageableView, bool checkRights) {
    return makeInit(&UI_UnitForAllianceMember::initUI_UnitForAllianceMemberNewStyle, owner, member, manageableView,
                    checkRights);
}

// --- What the viewer may do ---

bool UI_UnitForAllianceMember::isOwnRow() const {
    return g_Country && member_ && member_->countryId == g_Country->id;
}

// True for another member of the player's alliance, not for the player. These rows show the last
// login.
bool UI_UnitForAllianceMember::isFellowMember() const {
    return g_Country && member_ && member_->allianceId == g_Country->allianceId && !isOwnRow();
}

// Without checkRights, or without a country or member to compare, the default rights are returned.
Unit::Rights UI_UnitForAllianceMember::viewerRights(bool checkRights) const {
    if (!checkRights || !g_Country || !member_)
        return {};
    const OM_Alliance* detail = g_Country->allianceDetail.get();
    // As long as no alliance detail is loaded, the flags on the player's country decide.
    if (!detail)
        return {.master = g_Country->allianceOwner, .manager = g_Country->allianceManager};
    // Both the member and the loaded detail must belong to the player's alliance. The detail may
    // be that of another alliance, and its owner's id alone would not make the player master of
    // this member.
    const bool ownAlliance = member_->allianceId == g_Country->allianceId && detail->id == g_Country->allianceId;
    // On the player's own row the manager flag is read from the member entry, on the others from
    // the detail.
    return {.master = ownAlliance && detail->ownerId == g_Country->id,
            .manager = isOwnRow() ? member_->manager : detail->manager};
}

// The new style's buttons and city tap areas take the priority of the list they scroll in. The
// owner is not bound to be the member popup, so another owner gets the common one for scroll
// lists.
int UI_UnitForAllianceMember::listPriority() const {
    const auto* popup = dynamic_cast<const UI_FullPopupAllianceMember*>(owner_.get());
    return popup ? popup->getScrollLayerTouchPriority() : TouchPriority::ScrollList;
}

// The owner's mark wins over the manager's. A plain member gets null, which the old style uses to
// leave the name where it is. Needs member_ to be set.
Sprite* UI_UnitForAllianceMember::addRoleMark(Point anchor, Point position, float scale) {
    const OM_AllianceMember& member = *member_;
    if (!member.owner && !member.manager)
        return nullptr;
    return addScaledSprite(this, member.owner ? "ui_alliance_member_master.png" : "ui_alliance_member_admin.png", scale,
                           anchor, position, 1);
}

// The position is the right middle of the text, so a longer time grows to the left. Needs member_
// to be set.
void UI_UnitForAllianceMember::addLastLogin(Point position) {
    const std::string since = getRemainDateString(convert2TimeSec(member_->getLastLoginTime()), true);
    UI_Common::addLabel(this, formatText(getStringForIPhone("tStringLately"), since), kAnchorRight, position,
                        {.size = 16});
}

// --- The old style ---

void UI_UnitForAllianceMember::initUI_UnitForAllianceMember(Node* owner, bool bottom, OM_AllianceMember* member,
                                                            bool manageableView, bool checkRights) {
    owner_ = owner;
    member_ = member;
    manageableView_ = manageableView;
    // The width is set before the check, so a row without a member still has its width and takes
    // no height.
    setContentSize({kRowWidth, 0});
    if (!member)
        return;

    // y is the bottom of the next piece. Each part below adds its height to it, so the order of
    // the code is the order on the screen from the bottom up.
    float y = 0;
    if (!bottom) {
        Node* divider = UI_Common::addFullPopupListDivider(this, kRowWidth);
        y = heightOf(divider);
    }
    y += kGap;
    // The cities come first and therefore stand lowest in an expanded row, under the points, the
    // buttons and the name.
    if (member->expanded)
        y = addCityInfo(y, 24, kRowWidth, 754);
    const Rights rights = viewerRights(checkRights);
    // The left edge of points, buttons and name, clear of the icon column: 8 + 86.4 + 8 = 102.4.
    float x = kGap + kIconColumn + kGap;

    // An expanded member may not have a country yet, as it is requested only on expanding; the
    // points line is then left out.
    if (member->expanded && member->getCountry()) {
        const Size label = UI_Common::addStatLabel(this, getStringForIPhoneWithColon("tCountryPoints"),
                                                   kAnchorBottomLeft, {x, y}, kWhite);
        UI_Common::addNumberWithValue(this, member->getCountry()->score, kAnchorLeft,
                                      {x + label.width + kGap, y + label.height / 2});
        y += label.height + 12;
    }

    // The buttons of the actions, left to right.
    const ButtonOptions buttonLook{.fontSize = 18, .priority = TouchPriority::Default};
    float buttonX = x;
    float buttonHeight = 0;
    // Adds a button and moves buttonX behind it. With buttons 144 wide the first stands at 102.4
    // and the second at 102.4 + 144 + 8 = 254.4.
    const auto button = [&](std::string_view textKey, void (Unit::*handler)()) {
        UI_Button* added = UI_Common::addNewButton(this, textKey, ButtonLook::Small, kOldButtonWidth, {this, handler},
                                                   kAnchorBottomLeft, {buttonX, y}, buttonLook);
        buttonX = rightOf(added) + kGap;
        buttonHeight = heightOf(added);
        return added;
    };
    // The mail button is made on the player's own row too and then hidden. It gives buttonHeight
    // its value, so that row keeps the same space for the buttons.
    UI_Button* mail = button("tButtonTextMail", &Unit::selectorMail);
    if (isOwnRow()) {
        mail->setVisible(false);
    } else {
        // A manager may act on plain members but not on the owner or another manager, so the text
        // here can be fixed to promotion.
        if (rights.manager && !member->owner && !member->manager) {
            button("tButtonTextPromotion", &Unit::selectorPromotion);
            button("tButtonTextKick", &Unit::selectorKick);
        }
        // Succession is tested apart from the manager's actions, so a viewer with both rights gets
        // all the buttons.
        if (rights.master)
            button("tButtonTextSuccession", &Unit::selectorSuccession);
    }
    y += buttonHeight + kGap;

    // The name line.
    Sprite* trophy =
        addScaledSprite(this, "ui_ranking_trophy.png", kTrophyScale, kAnchorBottomLeft, {x + kTrophyOffset, y}, 1);
    const float trophyMiddle = y + (trophy ? heightOf(trophy) / 2 : 0);
    // Without a trophy picture the medals start from where it would have stood, and the flag keeps
    // its distance from them.
    const float medalsX = (trophy ? rightOf(trophy) : x + kTrophyOffset) + kGap;
    UI_Common::addNumberWithValue(this, member->warMedals, kAnchorLeft, {medalsX, trophyMiddle});
    if (const int flag = member->getFlagIndex(); flag >= 0)
        addScaledSprite(this, formatText("flag_%03d.png", flag), kFlagScale, kAnchorLeft,
                        {medalsX + kFlagAfterMedals, trophyMiddle}, 1);
    if (isFellowMember())
        addLastLogin({kRowWidth - kGap, trophyMiddle});
    // The mark takes its width from the front of the name line, and the name moves right only when
    // there is one.
    if (Sprite* mark = addRoleMark(kAnchorBottomLeft, {x, y}, 1))
        x += widthOf(mark) + kGap;
    ExLabelTTF* name = UI_Common::addLabel(this, member->countryName, kAnchorBottomLeft, {x, y},
                                           {.size = 22,
                                            .colour = isOwnRow() ? kOwnColour : kWhite,
                                            .width = std::max(1.0f, x + kTrophyOffset - x),
                                            .height = static_cast<float>(g_nFontHeight_22),
                                            .shrinkToFit = true});
    // The taller of the name and the trophy sets the top of the line; a trophy that was not made
    // counts as 0.
    y += std::max(heightOf(name), trophy ? heightOf(trophy) : 0);

    // The icon hangs from the top of the name line, so it can be placed only now that y is known.
    UI_Common::addCountryIcon(this, member->countryType, kAnchorTopLeft, {0, y},
                              {.warMedals = member->warMedals, .priority = TouchPriority::Default});
    UI_Common::addFoldExpandButton(this, member->expanded, {this, &Unit::selectorFold}, {this, &Unit::selectorExpand},
                                   {kRowWidth - 20, y - 54});
    // The final height replaces the 0 from the start; the row has to be complete before a list can
    // measure it.
    setContentSize({kRowWidth, y + kGap});
}

float UI_UnitForAllianceMember::addCityInfo(float y, float x, float width, float innerWidth) {
    OM_Country* country = member_ ? member_->getCountry() : nullptr;
    const OM_CityHeader* cities = country ? country->cities.get() : nullptr;
    if (!cities)
        return y;
    const int kind = manageableView_ ? 1 : UI_KingdomCityUnit::kWaitingListMode;
    for (OM_City* city = cities->getValidLastNode(); city; city = cities->getValidPrevNode(city)) {
        UI_KingdomCityUnit* line =
            UI_KingdomCityUnit::allocUI_KingdomCityUnit(owner_.get(), x, width, innerWidth, country, city, kind);
        place(this, line, kAnchorBottom, {width / 2, y});
        y += heightOf(line);
    }
    return y;
}

void UI_UnitForAllianceMember::selectorFold() {
    if (!member_)
        return;
    // The flag is kept on the member, not on the row, so it outlives the row when the list is
    // built anew.
    member_->expanded = false;
    callIf(dynamic_cast<UI_FullPopupAllianceMember*>(owner_.get()), &UI_FullPopupAllianceMember::refresh,
           member_->countryId);
}

void UI_UnitForAllianceMember::selectorExpand() {
    if (!member_)
        return;
    // Set before the country is looked for, so a row built after the answer has arrived comes out
    // expanded. With the country at hand a refresh is enough; otherwise it is asked for by id and
    // nothing is refreshed here.
    member_->expanded = true;
    if (member_->getCountry())
        callIf(dynamic_cast<UI_FullPopupAllianceMember*>(owner_.get()), &UI_FullPopupAllianceMember::refresh,
               member_->countryId);
    else
        requestKingdomForBattleWithID(member_->countryId, MsgFlags::TargetList | MsgFlags::Busy);
}

// --- The new style ---

void UI_UnitForAllianceMember::initUI_UnitForAllianceMemberNewStyle(Node* owner, OM_AllianceMember* member,
                                                                    bool manageableView, bool checkRights) {
    owner_ = owner;
    member_ = member;
    manageableView_ = manageableView;
    // Without a member the row stays empty and no size is set for it.
    if (!member)
        return;

    Node* background = UI_Common::makeHorizonBox("ui_smallsize_contents_BG", kRowWidth);
    place(this, background, kAnchorBottomLeft, {kGap, 4});
    const float boxHeight = heightOf(background);
    // The common middle of the contents stands 20 above the middle of the box, which leaves room
    // below for the visit button. In a box 80 high the line is at 60 and the button's top at 36.
    const float line = boxHeight / 2 + 20;
    const Rights rights = viewerRights(checkRights);
    const int priority = listPriority();

    const Size icon = UI_Common::addCountryIcon(this, member->countryType, kAnchorLeft, {kGap, line},
                                                {.scale = 0.6f, .warMedals = member->warMedals, .priority = -128});
    float x = kGap + icon.width + 4;
    addRoleMark(kAnchorLeft, {x, line}, kMarkScale);
    // Added with or without a mark, so the names of plain members line up with those of the owner
    // and managers.
    x += kRoleRoom;

    const bool own = isOwnRow();
    // An expanded row narrows the name box by 100 to make room for the cities to the right of it.
    const float boxWidth = member->expanded ? kExpandedNameBoxWidth : kNameBoxWidth;
    UI_Common::addHorizonStretchingBox(this, own ? "ui_contents_brown_mine_resource" : "ui_contents_brown_resource",
                                       boxWidth, kMirrored, kAnchorLeft, {x, line});
    // Stays 0 without a flag or when its frame is missing, and the name then gets that width as
    // well.
    float flagRoom = 0;
    if (const int flag = member->getFlagIndex(); flag >= 0) {
        if (Sprite* picture = Sprite::fromFrame(formatText("flag_%03d.png", flag), IfMissing::StayQuiet)) {
            // The flag's right edge stands kGap inside the box, and its centre half its drawn
            // width further left. With x at 100, a box of 250 and a flag drawn 40 wide that is 100
            // + 250 - 8 - 20 = 322.
            const Point centre{x + boxWidth - kGap - widthOf(picture) * kFlagScale / 2, line};
            if (own)
                UI_Common::addBlackBoxWithWidth(
                    this, {(widthOf(picture) + kGap) * kFlagScale, heightOf(picture) * kFlagScale}, kFlagShade,
                    kAnchorCentre, centre, 1);
            picture->setScale(kFlagScale);
            place(this, picture, kAnchorRight, {x + boxWidth - kGap, line}, 1);
            flagRoom = widthOf(picture) * kFlagScale + kGap;
        }
    }
    // The name gets what the flag leaves: with a flag room of 48 in the wide box, 250 - 48 - 16 =
    // 186. The lower limit of 1 keeps the width positive.
    UI_Common::addLabel(this, member->countryName, kAnchorLeft, {x + kGap, line},
                        {.size = 18,
                         .colour = own ? kOwnColour : kWhite,
                         .width = std::max(1.0f, boxWidth - flagRoom - 16),
                         .height = static_cast<float>(g_nFontHeight_18),
                         .shrinkToFit = true});

    const float right = kRowWidth - kGap;
    // Shared by both states of the row: folded it is added just for members of other alliances,
    // expanded it is added for all.
    const auto addMailButton = [&] {
        return UI_Common::addButton(this, "ui_basic_menu_1D_mail", {this, &Unit::selectorMail}, kAnchorRight,
                                    {right, line}, {.priority = priority});
    };
    if (!member->expanded) {
        Sprite* trophy =
            addScaledSprite(this, "ui_ranking_trophy.png", kTrophyScale, kAnchorLeft, {icon.width + 316, line}, 1);
        if (AtlasLabel* medals = UI_Common::addNumberWithValue(
                this, member->warMedals, kAnchorLeft, {(trophy ? rightOf(trophy) : icon.width + 316) + kGap, line}))
            medals->setScale(0.9f);
        // The right end of a folded row holds the last login of a fellow member or the mail button
        // of a stranger. On the player's own row it stays empty.
        if (isFellowMember())
            addLastLogin({kRowWidth - 24, line});
        else if (!own)
            addMailButton();
    } else {
        const float citiesX = x + boxWidth + 4;
        addNewCityInfoForAllianceMember({citiesX, line});
        UI_Button* visit = UI_Common::addNewButton(this, "tButtonTextVisit", ButtonLook::Mini, kMiniButtonWidth,
                                                   {this, &Unit::selectorVisitMember}, kAnchorTop,
                                                   {citiesX + kVisitShift, line - 24}, {.priority = priority});
        // Hidden until selectCity shows it and moves it under the chosen city, since there is
        // nothing to visit before that.
        visit->setVisible(false);
        visitButton_ = visit;
        UI_Button* mail = addMailButton();
        // Its right edge reaches kGap into the mail button's frame, so the two stand close
        // together.
        UI_Button* manage = UI_Common::addButton(this, "ui_Btn_alliance_manage", {this, &Unit::selectorShowOtherMenu},
                                                 kAnchorRight, {leftOf(mail) + kGap, line}, {.priority = priority});
        // Hidden from viewers without rights and on the owner's row. A manager who is not the
        // master cannot manage another manager, while the master can.
        const bool hidden = (!rights.master && !rights.manager) || member->owner ||
                            (rights.manager && !rights.master && member->manager);
        manage->setVisible(!hidden);
        if (!hidden) {
            Node* pane = makeNode();
            float height = 0;
            // Stacks the buttons upwards, so the first one added is the lowest. Three buttons 30
            // high stand at 0, 30 and 60 and make the pane 90 high.
            const auto action = [&](std::string_view textKey, void (Unit::*handler)()) {
                UI_Button* added =
                    UI_Common::addNewButton(pane, textKey, ButtonLook::Mini, kMiniButtonWidth, {this, handler},
                                            kAnchorBottomLeft, {0, height}, {.priority = priority});
                height += heightOf(added);
            };
            // The master gets all three actions, and the last is worded by the member's present
            // role. In the other branch the member is a plain one, as the test for hidden has
            // ruled out owner and managers, so promotion is the only wording needed.
            if (rights.master) {
                action("tButtonTextSuccession", &Unit::selectorSuccession);
                action("tButtonTextKick", &Unit::selectorKick);
                action(member->manager ? "tButtonTextDemote" : "tButtonTextPromotion", &Unit::selectorPromotion);
            } else {
                action("tButtonTextKick", &Unit::selectorKick);
                action("tButtonTextPromotion", &Unit::selectorPromotion);
            }
            // The size must be set before the pane is placed: it hangs by its top centre from the
            // manage button, and the anchor is worked out from the size. It stays hidden until
            // that button is tapped.
            pane->setContentSize({kMiniButtonWidth, height});
            pane->setVisible(false);
            actionPane_ = place(this, pane, kAnchorTop, {(leftOf(manage) + rightOf(manage)) / 2, bottomOf(manage)}, 3);
        }
    }
    // Comes before the cover, which is stretched to contentHeight().
    setContentSize({kRowWidth, boxHeight + kGap});

    // A dark sheet over the whole row, shown by selectMember while another member is selected. If
    // its picture is missing, dimCover_ is null and the row is never dimmed.
    Sprite* cover = addSprite(this, "blackblock.png", kAnchorBottomLeft, {}, 2);
    if (cover) {
        cover->setOpacity(kDimmed);
        stretchTo(cover, {kRowWidth + 16, contentHeight()});
        cover->setVisible(false);
    }
    dimCover_ = cover;
}

// Lays the cities from left to right, first to last, starting at the given left middle. They are
// added to the row itself, because selectCity looks for them among its children and takes their x
// for the visit button.
void UI_UnitForAllianceMember::addNewCityInfoForAllianceMember(Point start) {
    OM_Country* country = member_ ? member_->getCountry() : nullptr;
    const OM_CityHeader* cities = country ? country->cities.get() : nullptr;
    if (!cities)
        return;
    float x = start.x;
    for (OM_City* city = cities->getValidFirstNode(); city; city = cities->getValidNextNode(city)) {
        UI_KingdomCityUnit* button =
            UI_KingdomCityUnit::allocUI_KingdomCityUnitForAllianceMemberList(member_.get(), country, city);
        place(this, button, kAnchorLeft, {x, start.y}, 1);
        // The city's own unit is the information of its tap area; selectCity reads it back from
        // the sender.
        UI_Common::addTapArea(button, {this, &Unit::selectCity},
                              {.info = ButtonInfo(button), .priority = listPriority()});
        x += widthOf(button);
    }
}

// A dimmed row cannot be selected. One that has no cover counts as selectable.
bool UI_UnitForAllianceMember::isSelectable() const {
    return !dimCover_ || !dimCover_->isVisible();
}

// Dims the row when another member is selected. Null means that no one is, and takes the cover
// away.
void UI_UnitForAllianceMember::selectMember(const OM_AllianceMember* selected) {
    if (dimCover_)
        dimCover_->setVisible(selected && selected != member_.get());
}

void UI_UnitForAllianceMember::selectCity(Node* sender) {
    UI_KingdomCityUnit* city = buttonInfoOf<UI_KingdomCityUnit>(sender);
    // A second tap on the chosen city changes nothing; it does not clear the choice.
    if (!city || city == selectedCity_.get())
        return;
    selectedCity_ = city;
    if (UI_Button* visit = visitButton_.get()) {
        visit->setVisible(true);
        // Only x follows the city, and y stays as it was laid out. A city at x 300 puts the button
        // at 333.
        visit->setPosition({city->position().x + kVisitShift, visit->position().y});
    }
    // Goes through all the city units, so that marking the new one also clears the old one.
    for (Node* child : children())
        if (auto* unit = dynamic_cast<UI_KingdomCityUnit*>(child))
            unit->selectCityForAllianceMemberList(unit == city);
}

void UI_UnitForAllianceMember::selectorVisitMember() {
    const UI_KingdomCityUnit* unit = selectedCity_.get();
    OM_Country* country = unit ? unit->getCountry() : nullptr;
    const OM_City* city = unit ? unit->getCity() : nullptr;
    // The player's own kingdom cannot be visited this way, and nothing happens before a city has
    // been picked.
    if (!g_Country || !g_GameScene || !country || !city || country->id == g_Country->id)
        return;
    // Stores where to return to. During a visit that is the kingdom and city being visited now, so
    // going from A to B notes A; otherwise it is the player's own kingdom and current city. It
    // must happen before setCurrentVisitCountry replaces the visited country.
    if (hasGameStatus(GameStatus::Visiting) && g_Country->visitedCountry) {
        setTSlot64Value(TSlot64::ReturnCountry, g_Country->visitedCountry->id);
        if (const OM_City* visited = g_Country->getCurrentVisitCity())
            setTSlot64Value(TSlot64::ReturnCity, visited->id);
    } else {
        setTSlot64Value(TSlot64::ReturnCountry, g_Country->id);
        if (const OM_City* own = currentCity())
            setTSlot64Value(TSlot64::ReturnCity, own->id);
    }
    // The ids are copied first, so the request no longer needs the row's country and city after
    // the screen has been changed.
    const std::int64_t countryId = country->id;
    const std::int64_t cityId = city->id;
    g_Country->setCurrentVisitCountry(country);
    selectorHome(false);
    requestVisitCityInfo(countryId, cityId);
}

// Opens the pane that was built with the row. It exists just where the manage button is visible.
void UI_UnitForAllianceMember::selectorShowOtherMenu() {
    callIf(actionPane_, &Node::setVisible, true);
}

// --- The actions ---

void UI_UnitForAllianceMember::selectorMail() {
    if (!g_GameScene || !member_)
        return;
    // Name and id are copied before the popup is hidden, because the row and its member may go
    // with it.
    const std::string name = member_->countryName;
    const std::int64_t id = member_->countryId;
    hideFullPopupAllianceMembers();
    // Set before the composer opens, so that the origin is in place when it is needed.
    setTSlotValue(TSlot::MailComposerOrigin, kMailFromMembers);
    showFullPopupComposeMail(name, id);
}

// Serves both promotion and demotion; the member's manager flag picks the question. Nothing is
// sent until the player answers yes.
void UI_UnitForAllianceMember::selectorPromotion() {
    if (!g_Country || !g_GameScene || !member_)
        return;
    const std::string text = formatText(
        getStringForIPhone(member_->manager ? "tConfirmMsg_Demotion" : "tConfirmMsg_Promotion"), member_->countryName);
    showAlert(text, AlertButtons::yesNo({this, &Unit::requestPromotion}, {this, &Unit::hideAlert}));
}

void UI_UnitForAllianceMember::selectorKick() {
    if (!g_Country || !g_GameScene || !member_)
        return;
    showAlert(formatText(getStringForIPhone("tConfirmMsg_Kick"), member_->countryName),
              AlertButtons::yesNo({this, &Unit::requestKick}, {this, &Unit::hideAlert}));
}

void UI_UnitForAllianceMember::selectorSuccession() {
    if (!g_Country || !g_GameScene || !member_)
        return;
    // The question takes two names, the member's first and then the player's kingdom.
    showAlert(formatText(getStringForIPhone("tConfirmMsg_Succession"), member_->countryName, g_Country->name),
              AlertButtons::yesNo({this, &Unit::requestSuccession}, {this, &Unit::hideAlert}));
}

// The last value sent is the member's present state: 1 for a manager, who is to be demoted, and 0
// for a member to be promoted.
void UI_UnitForAllianceMember::requestPromotion() {
    hideAlert();
    if (g_Country && member_)
        sendForCountry("guild.admin.manager", MsgFlags::Busy,
                       {Long(member_->allianceId), Long(member_->countryId), Int(member_->manager ? 1 : 0)});
}

void UI_UnitForAllianceMember::requestKick() {
    // The alert is closed before the check, so it goes away even when there is no longer a member
    // to act on.
    hideAlert();
    if (g_Country && member_)
        sendForCountry("guild.admin.expel", MsgFlags::Busy, {Long(member_->allianceId), Long(member_->countryId)});
}

// Names the alliance and the member who is to own it. Nothing changes locally here.
void UI_UnitForAllianceMember::requestSuccession() {
    hideAlert();
    if (g_Country && member_)
        sendForCountry("guild.admin.owner", MsgFlags::Busy, {Long(member_->allianceId), Long(member_->countryId)});
}

// Lets the alert's answer be bound to the row like the other handlers. The leading :: is needed,
// as without it the method would call itself without end.
void UI_UnitForAllianceMember::hideAlert() {
    ::hideAlert();
}
