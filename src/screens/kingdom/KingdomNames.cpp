// New names for the kingdom and its cities: the confirmation that asks for one, and the checks made before the
// name goes to the server.
#include "core/Format.h"
#include "core/Texts.h"
#include "host/HostCalls.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/kingdom/KingdomDoor.h"
#include "screens/kingdom/UI_KingdomInformation.h"
#include "screens/kingdom/UI_KingdomInformationCityUnit.h"
#include "tables/Settings.h"
#include "widgets/dialogs/UI_ConfirmWithTitle.h"

#include <algorithm>

namespace {

// What differs between renaming the kingdom and renaming a city. The lengths are held as setting
// keys, not numbers, so each check reads the limit in force at that moment.
struct NameRules {
    Setting shortest;
    Setting longest;
    int tooShortError;
    std::string_view tooLongKey;
    std::string_view titleKey;
};

constexpr NameRules kKingdomRules{Setting::MinKingdomNameLength, Setting::MaxKingdomNameLength, 16,
                                  "tError_TooLongCountryName", "tConfirmTitleForChangeKingdomName"};
constexpr NameRules kCityRules{Setting::MinCityNameLength, Setting::MaxCityNameLength, 20, "tError_TooLongCityName",
                               "tConfirmTitleForChangeCityName"};
// The same-name error is shared by both kinds, which is why it stands outside NameRules.
constexpr int kErrorSameName = 18;

const NameRules& rulesOf(NameKind kind) {
    return kind == NameKind::Kingdom ? kKingdomRules : kCityRules;
}

// Works byte by byte, for comparison only; the name sent keeps its own case. The unsigned char
// parameter matters, because toupper is undefined for the negative values that a plain char can
// hold.
std::string upperCased(std::string_view text) {
    std::string upper(text);
    std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

} // namespace

// The dialog only collects the name. Confirming runs `send`, the caller's sendChangeName, which
// reads the text back through renameContent_; cancelling runs selectorCloseConfirm.
void KingdomPane::openRename(NameKind kind, int iconType, std::string_view currentName, MenuHandler send) {
    if (!g_GameScene)
        return;
    const NameRules& rules = rulesOf(kind);
    auto* content = UI_ChangeName::allocUI_ChangeName(kind, iconType, setting(rules.longest), currentName);
    const std::string title = getStringForIPhone(rules.titleKey);
    content->setHint(formatText("%s(%s)", title, getStringForIPhone("kStringNewHeroName")));
    UI_ConfirmWithTitle* confirmation =
        showConfirmWithTitle(title, content, std::move(send), {this, &KingdomPane::selectorCloseConfirm});
    if (!confirmation)
        return;
    // The text field can be tied to its dialog only now, since the content has to exist before the
    // confirmation that holds it. The two members are set last, so they refer only to a dialog
    // that was really shown.
    content->setViewControlTargetForTextField(confirmation);
    content->resetTextFieldPosition();
    renameContent_ = content;
    confirmation_ = confirmation;
}

// The first change of a name is free; after that, or with no dialog content held, the price comes
// from the settings.
int KingdomPane::renameCost() const {
    return renameContent_ && renameContent_->isFirstChangeName() ? 0 : setting(Setting::RenameJewelCost);
}

// The price is tested before the name, so a player short of jewels sees the shop whatever was
// typed. A free rename, cost 0, passes that test with 0 jewels.
std::optional<std::string> KingdomPane::checkedName(std::string_view currentName, int cost) const {
    if (!g_Country || !renameContent_)
        return std::nullopt;
    if (g_Country->jewels < cost) {
        selectorMenu_BuyJewel();
        return std::nullopt;
    }
    const NameRules& rules = rulesOf(renameContent_->getMode());
    std::string name = renameContent_->getValue();
    const int length = lengthWithJavaJNI(name);
    // Both limits are inclusive: with 3 and 12 as the settings, lengths 3 to 12 pass. An empty
    // name is refused even if the shortest length were 0. The last test ignores case, so "Avalon"
    // to "AVALON" counts as the same name.
    if (const int shortest = setting(rules.shortest); name.empty() || length < shortest)
        showAlert(formatText(getErrorMsg(rules.tooShortError), shortest));
    else if (const int longest = setting(rules.longest); length > longest)
        showAlert(formatText(getStringForIPhone(rules.tooLongKey), longest));
    else if (upperCased(name) == upperCased(currentName))
        showAlert(getErrorMsg(kErrorSameName));
    else
        return name;
    return std::nullopt;
}

void UI_KingdomInformation::selectorChangeKingdomName() {
    if (g_Country)
        openRename(NameKind::Kingdom, g_Country->countryType, g_Country->name,
                   {this, &UI_KingdomInformation::sendChangeName});
}

void UI_KingdomInformation::sendChangeName() {
    if (!g_Country)
        return;
    // Read once, so that the cost checked against the jewels is also the cost sent.
    const int cost = renameCost();
    if (const auto name = checkedName(g_Country->name, cost))
        renameKingdom(*name, cost);
}

Rename UI_KingdomInformation::getAddParams(int cost) const {
    return {.name = renameContent_ ? renameContent_->getValue() : std::string(), .jewels = cost};
}

void UI_KingdomInformationCityUnit::selectorChangeCityName() {
    if (city_)
        openRename(NameKind::City, static_cast<int>(city_->cityType), city_->name,
                   {this, &UI_KingdomInformationCityUnit::sendChangeName});
}

// The city is tested again here because time passes between opening the dialog and confirming it.
void UI_KingdomInformationCityUnit::sendChangeName() {
    if (!g_Country || !city_)
        return;
    const int cost = renameCost();
    if (const auto name = checkedName(city_->name, cost))
        renameCity(city_->id, *name, cost);
}

Rename UI_KingdomInformationCityUnit::getAddParams(int cost) const {
    return {city_ ? city_->id : -1, renameContent_ ? renameContent_->getValue() : std::string(), cost};
}
