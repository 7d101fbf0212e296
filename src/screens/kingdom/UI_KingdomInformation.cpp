/*
 * Builds the information block of one kingdom, the player's own or another's. The init method adds
 * its parts in a fixed order, cities first and the name line last, each taking its height from
 * addLine, so the order of the calls is the layout. The own flag decides between the buttons for
 * renaming and changing the flag and the one for writing a mail. Buttons open other popups through
 * the selectors at the end.
 */
#include "screens/kingdom/UI_KingdomInformation.h"

#include "core/Slots.h"
#include "core/Texts.h"
#include "model/OM_Country.h"
#include "model/city/OM_CityHeader.h"
#include "scene/CallIf.h"
#include "scene/FullPopupKind.h"
#include "scene/SceneRefs.h"
#include "screens/alliance/AllianceDoor.h"
#include "screens/kingdom/KingdomDoor.h"
#include "screens/kingdom/UI_KingdomInformationCityUnit.h"
#include "screens/mail/MailDoor.h"
#include "screens/shared/popups/UI_FullPopupSystemContentsBase.h"
#include "tables/Settings.h"
#include "widgets/UI_Common.h"

namespace {

constexpr int kNoGrade = -1;
constexpr int kKingdomFlagMode = 0;
constexpr float kMaxNameWidth = 300;

// A negative index means that no flag is set and gives null, which addFlag uses to choose its
// button text. Index 7 gives flag_007.png.
Sprite* makeFlag(int index) {
    return index < 0 ? nullptr : Sprite::fromFrame(formatText("flag_%03d.png", index), IfMissing::StayQuiet);
}

} // namespace

UI_KingdomInformation* UI_KingdomInformation::allocUI_KingdomInformation(const UI_FullPopupSystemContentsBase& popup) {
    // The player's own kingdom may not be loaded yet; the overload below then returns null, so
    // callers must be ready for that.
    return allocUI_KingdomInformation(popup, g_Country.get(), true);
}

UI_KingdomInformation* UI_KingdomInformation::allocUI_KingdomInformation(const UI_FullPopupSystemContentsBase& popup,
                                                                         OM_Country* country, bool own) {
    if (!country)
        return nullptr;
    return makeInit(&UI_KingdomInformation::initUI_KingdomInformation, popup, *country, own);
}

void UI_KingdomInformation::initUI_KingdomInformation(const UI_FullPopupSystemContentsBase& popup, OM_Country& country,
                                                      bool own) {
    country_ = &country;
    // Has to be set before the lines are added, because the mail and flag buttons and the country
    // icon take their touch priority from it.
    buttonPriority_ = popup.getScrollLayerTouchPriority();

    addCityInfo(popup, own);
    addLine(kMargin);
    addAllianceLine();
    addPointsLine();
    addNameLine(own);
    // Placed by the content height as it is after the name line and before the closing margin, so
    // moving this call past the next one would change where the icon hangs.
    UI_Common::addCountryIcon(this, country.countryType, kAnchorTopLeft, {kMargin, contentHeight() - kMargin},
                              {.scale = 0.9, .warMedals = country.warMedals, .priority = buttonPriority_});
    addLine(kMargin);
}

void UI_KingdomInformation::addCityInfo(const UI_FullPopupSystemContentsBase& popup, bool own) {
    if (!country_->cities)
        return;
    const std::vector<OM_City*> cities = country_->cities->validCities();
    // Walked from the last city to the first, as the block is put together from its lower end.
    for (auto city = cities.rbegin(); city != cities.rend(); ++city) {
        auto* unit = UI_KingdomInformationCityUnit::allocUI_KingdomInformationCityUnit(popup, **city, own);
        place(this, unit, kAnchorCentre, {kWidth / 2, addLine(heightOf(unit))});
    }
}

void UI_KingdomInformation::addAllianceLine() {
    Point left = addCaption("tAlliance", {kFirstColumn, addLine()});
    const bool allied = country_->hasAlliance();
    // The shown country's grade stands only for a player in an alliance whose own grade is known.
    const bool playerGraded = g_Country && g_Country->hasAlliance() && g_Country->allianceGrade != kNoGrade;
    // The grade icon needs both alliances and both grades to be known. When it is shown, the name
    // starts 4 to the right of it; otherwise the name takes the icon's place.
    if (allied && playerGraded && country_->allianceGrade != kNoGrade)
        left.x += UI_Common::addAllianceGradeIcon(this, country_->allianceGrade, kAnchorLeft, left, 0.5f).width + 4;
    UI_Common::addLabel(this, allied ? country_->allianceName : getStringForIPhone("tStringAlliance_None"), kAnchorLeft,
                        left, {.size = 22});
}

void UI_KingdomInformation::addPointsLine() {
    const float y = addLine();
    UI_Common::addNumberWithValue(this, country_->score, kAnchorLeft, addCaption("tCountryPoints", {kFirstColumn, y}));
    Sprite* trophy = addSprite(this, "ui_ranking_trophy.png", kAnchorLeft, {kSecondColumn, y});
    // The trophy is fitted before its right edge is read, so that the medal count stands beside it
    // at its final size.
    shrinkToWidth(trophy, kLineHeight);
    UI_Common::addNumberWithValue(this, country_->warMedals, kAnchorLeft, {rightOf(trophy) + kMargin, y});
}

void UI_KingdomInformation::addNameLine(bool own) {
    const float y = addLine(kNameLineHeight);
    Node* name = UI_Common::addLabel(this, country_->name, kAnchorLeft, {kFirstColumn, y}, {.size = 24});
    // A long name is shrunk to 300 before the position beside it is worked out, which keeps the
    // button next to the name as shown.
    shrinkToWidth(name, kMaxNameWidth);

    const Point besideName{rightOf(name) + 2 * kMargin, y};
    // The mail button is offered only for a kingdom other than the player's. If the player's own
    // kingdom is shown with own false, neither button appears.
    if (own)
        addEditButton({this, &UI_KingdomInformation::selectorChangeKingdomName}, besideName, RenameGuide::Kingdom);
    else if (!g_Country || country_->id != g_Country->id)
        UI_Common::addNewButton(this, "tButtonTextMail", ButtonLook::Small, 144,
                                {this, &UI_KingdomInformation::selectorMail}, kAnchorLeft, besideName,
                                {.priority = buttonPriority_});

    // A negative cost leaves out the flag and its button altogether, while a cost of 0 still shows
    // them.
    if (settingOrMinus1(Setting::KingdomFlagJewelCost) >= 0)
        addFlag(y, own);
}

void UI_KingdomInformation::addFlag(float y, bool own) {
    Sprite* flag = makeFlag(country_->getFlagIndex());
    Point right{kWidth - 2 * kMargin, y};
    if (own) {
        const UI_Button* button = UI_Common::addNewButton_DBFirst(
            this, flag ? "tButtonText_ChangeKingdomFlag" : "tButtonText_SetKingdomFlag", ButtonLook::Small, 220,
            {this, &UI_KingdomInformation::selectorChangeKingdomFlag}, kAnchorRight, right,
            {.priority = buttonPriority_});
        // The button takes the right edge and the flag moves to its left; for another kingdom the
        // flag stands at the edge itself.
        right.x = leftOf(button) - kMargin;
    }
    place(this, flag, kAnchorRight, right);
}

void UI_KingdomInformation::selectorChangeKingdomFlag() {
    showFullPopupSelectFlag(kKingdomFlagMode);
}

void UI_KingdomInformation::selectorMail() {
    if (!g_GameScene || !country_)
        return;
    // The name and id are copied before the popup is hidden, so nothing after that call has to
    // read this node or its country. The origin is stored before the mail composer opens.
    const std::string name = country_->name;
    const std::int64_t id = country_->id;
    setTSlotValue(TSlot::MailComposerOrigin, FullPopupKind::KingdomInformationGeneral);
    hideFullPopupKingdomInformationGeneral();
    showFullPopupComposeMail(name, id);
}
