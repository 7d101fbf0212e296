// Renaming the hero of a card in the hero popup, for jewels.
#include "core/Format.h"
#include "core/Strings.h"
#include "core/Texts.h"
#include "host/HostCalls.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "scene/Alerts.h"
#include "scene/Navigation.h"
#include "scene/Requests.h"
#include "screens/shared/popups/UI_ChangeName.h"
#include "screens/shared/rows/UI_HeroCardInfo.h"
#include "tables/Settings.h"
#include "widgets/dialogs/UI_ConfirmWithTitle.h"
#include "widgets/text/ExLabelTTF.h"

#include <algorithm>

namespace {

constexpr int kErrorSameName = 18;

// Works byte by byte. The unsigned char parameter matters: a negative char passed to toupper would
// be undefined behaviour.
std::string upperCased(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

} // namespace

// Opens the dialog with the present name filled in. The content is remembered because
// sendChangeHeroName reads the typed name from it.
void UI_HeroCardInfo::selectorChangeHeroName() {
    OM_HeroOfCity* hero = cityHero_.get();
    if (!hero)
        return;
    auto* content = UI_ChangeName::allocUI_ChangeName(NameKind::Hero, kNoNameIcon, setting(Setting::MaxHeroNameLength),
                                                      hero->getName());
    UI_ConfirmWithTitle* confirmation = showConfirmWithTitle(getStringForIPhone_DBFirst("tST_20150421_001"), content,
                                                             {this, &UI_HeroCardInfo::sendChangeHeroName},
                                                             {this, &UI_HeroCardInfo::selectorCloseConfirm});
    if (!confirmation)
        return;
    content->setViewControlTargetForTextField(confirmation);
    content->resetTextFieldPosition();
    renameContent_ = content;
    renameConfirmation_ = confirmation;
}

// Checks run from the text to the price, and each failure returns before anything is sent. The
// card's label is left alone here; refreshHeroNameOfHeroCard updates it.
void UI_HeroCardInfo::sendChangeHeroName() {
    const OM_HeroOfCity* hero = cityHero_.get();
    if (!g_Country || !hero || !renameContent_)
        return;
    const std::string name = renameContent_->getValue();
    // Trimming serves this test only; the length check and the message use the name as typed.
    if (trimmed(name).empty())
        return;
    const int longest = setting(Setting::MaxHeroNameLength);
    if (lengthWithJavaJNI(name) > longest)
        return showAlert(formatText(getStringForIPhone_DBFirst("tST_20150421_002"), longest));
    // Case is ignored, so changing "Anna" to "ANNA" counts as the same name and is refused.
    if (upperCased(name) == upperCased(hero->getName()))
        return showAlert(getErrorMsg(kErrorSameName));
    const int cost = setting(Setting::HeroRenameJewelCost);
    // Owning exactly the cost is enough; one jewel less leads to the purchase menu.
    if (g_Country->jewels < cost)
        return selectorMenu_BuyJewel();
    if (!currentCity())
        return;
    // The jewel use is logged only if the request reports success.
    if (sendForCity("hero.name", MsgFlags::Busy, {Long(hero->id), Utf(name), Int(cost)}))
        sendNewLog_UseJewel("hero.name", cost, -1);
}

// Clearing the content also makes a late sendChangeHeroName return without sending.
void UI_HeroCardInfo::selectorCloseConfirm() {
    hideConfirmWithTitle();
    renameConfirmation_ = nullptr;
    renameContent_ = nullptr;
}

// Does nothing for another hero's id, so a card reacts only to its own hero.
void UI_HeroCardInfo::refreshHeroNameOfHeroCard(std::int64_t heroId) {
    const OM_HeroOfCity* hero = cityHero_.get();
    ExLabelTTF* label = nameLabel_.get();
    if (!hero || hero->id != heroId || !label)
        return;
    label->setText(hero->getName());
    // The label's tag holds the widest allowed width. With 200 allowed and a name 250 wide the
    // scale is 0.8; a fitting name, or a tag of 0, gives 1. The text is set first so that the new
    // name is measured.
    const float widest = static_cast<float>(label->tag());
    const float width = label->contentSize().width;
    label->setScale(widest > 0 && width > widest ? widest / width : 1);
    renameConfirmation_ = nullptr;
    renameContent_ = nullptr;
}
