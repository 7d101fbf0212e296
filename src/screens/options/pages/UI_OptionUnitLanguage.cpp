/*
 * Shows the current language's name beside a button that opens the list of languages in the page's
 * mode. The naming function is static, so that the list's rows can use it too.
 */
#include "screens/options/pages/UI_OptionUnitLanguage.h"

#include "core/Globals.h"
#include "core/Texts.h"
#include "model/OM_User.h"
#include "scene/CallIf.h"
#include "screens/options/OptionsDoor.h"
#include "widgets/UI_Common.h"

UI_OptionUnitLanguage* UI_OptionUnitLanguage::allocUI_OptionUnitLanguage(std::string_view title, bool withDivider,
                                                                         int mode) {
    return makeInit(&UI_OptionUnitLanguage::initUI_OptionUnitLanguage, title, withDivider, mode);
}

void UI_OptionUnitLanguage::initUI_OptionUnitLanguage(std::string_view title, bool withDivider, int mode) {
    initUI_OptionUnitBase(withDivider);
    mode_ = mode;
    const UI_Button* button =
        addPageButton("tButtonTextChangeLanguage", {this, &UI_OptionUnitLanguage::selectorChangeLanguage});
    // The button is made first because the label is levelled with it.
    UI_Common::addLabel(this, getLanguageTypeString(callIf(g_User, &OM_User::getLanguageType)), kAnchorLeft,
                        {kSubLabelColumn, middleOf(button)}, {.size = 22});
    // With the 8 that finishPage adds, the page ends 24 above the button's top.
    cursor_ += heightOf(button) + kSpacingBelowButton;
    finishPage(title, button);
}

std::string UI_OptionUnitLanguage::getLanguageTypeString(int languageType) {
    // A type at or beyond the count is named English. Below it, a type 5 with no case of its own
    // would look up tCategoryLanguage_5.
    switch (languageType < g_nMaxLanguageTypeCount ? static_cast<Language>(languageType) : Language::English) {
    case Language::English: return getStringForIPhone("tCategoryLanguage_English");
    case Language::Korean: return getStringForIPhone("tCategoryLanguage_Korean");
    case Language::Japanese: return getStringForIPhone("tCategoryLanguage_Japanese");
    default: return getStringForIPhone(formatText("tCategoryLanguage_%d", languageType));
    }
}

void UI_OptionUnitLanguage::selectorChangeLanguage() {
    showChangeLanguage(mode_);
}
