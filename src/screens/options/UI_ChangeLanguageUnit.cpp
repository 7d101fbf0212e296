/*
 * Lays out a language's icon, name and select button, and carries out the choice. A tap closes the
 * list and drops choices that would change nothing. Over the login the language then changes on
 * the device at once; in other modes a request for texts goes to the server, with the chosen type
 * kept in a slot.
 */
#include "screens/options/UI_ChangeLanguageUnit.h"

#include "core/Format.h"
#include "core/Globals.h"
#include "core/Slots.h"
#include "model/OM_User.h"
#include "model/local/AccountRecords.h"
#include "scene/CallIf.h"
#include "scene/Navigation.h"
#include "scene/Requests.h"
#include "screens/options/OptionMode.h"
#include "screens/options/OptionsDoor.h"
#include "tables/OM_BaseTable.h"
#include "widgets/UI_Common.h"

namespace {

constexpr Size kMissingIconSize{40, 40};
constexpr float kButtonWidth = 220;

// The tables' texts come from the server, and the language changes once they are here.
void askForTexts(int languageType) {
    // The user's own language type is not touched here; the slot holds the choice while the
    // request is under way.
    setTSlotValue(TSlot::ChosenLanguage, languageType);
    send("user.ver", MsgFlags::Busy | MsgFlags::WithTexts, {Byte(languageType)});
}

void changeOnDevice(int languageType) {
    // The calls below are not given the type, so the user must hold it before they run.
    g_User->setLanguageType(languageType);
    saveUserInfoFile(true);
    UI_Common::setLanguage();
    if (isLoginMode())
        refreshLanguageForLogin();
}

} // namespace

UI_ChangeLanguageUnit* UI_ChangeLanguageUnit::allocUI_ChangeLanguageUnit(bool lowest, int mode, int languageType,
                                                                         std::string_view name) {
    return makeInit(&UI_ChangeLanguageUnit::initUI_ChangeLanguageUnit, lowest, mode, languageType, name);
}

void UI_ChangeLanguageUnit::initUI_ChangeLanguageUnit(bool lowest, int mode, int languageType, std::string_view name) {
    mode_ = mode;

    // Without an icon the block still gets a size of 40 by 40, so the name beside it keeps its
    // column.
    Sprite* icon = Sprite::fromFrame(formatText("icon_lang_%d.png", languageType), IfMissing::StayQuiet);
    Node* block = makeNode(icon ? icon->contentSize() : kMissingIconSize);
    placeInside(block, icon, kAnchorCentre);
    UI_Common::addLabel(block, name, kAnchorLeft, block->contentSize().at(kAnchorRight) + Point{kMargin, 0},
                        {.size = 24, .colour = kStatColour});

    // The tag carries the language type to the handler, which reads it back from the sender.
    UI_Button* button = UI_Button::allocUI_ButtonStretching(
        ButtonLook::Small, kButtonWidth, {this, &UI_ChangeLanguageUnit::selectorChangeLanguage},
        {.textKey = "tButtonTextSelectLanguage", .fontSize = 22, .tag = languageType});
    // The current language keeps its button, only hidden, so that each row is laid out from the
    // same parts.
    button->setVisible(languageType != callIf(g_User, &OM_User::getLanguageType));
    layOut(block, button, 2 * kMargin, lowest);
}

void UI_ChangeLanguageUnit::selectorChangeLanguage(Node* sender) {
    hideChangeLanguage();
    const int type = tagOf(sender);
    if (!g_User || type >= g_nMaxLanguageTypeCount || type == g_User->getLanguageType())
        return;
    callIf(g_BaseTable, &OM_BaseTable::cleanBaseTextVersion);
    if (mode_ == OptionMode::Login)
        changeOnDevice(type);
    else
        askForTexts(type);
}
