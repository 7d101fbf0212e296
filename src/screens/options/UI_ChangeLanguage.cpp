/*
 * Fills a list dialog with one row per language type and hands each row the options' mode, which
 * later decides how a choice is carried out. The dialog's close handler goes through
 * hideChangeLanguage.
 */
#include "screens/options/UI_ChangeLanguage.h"

#include "core/Globals.h"
#include "core/Texts.h"
#include "model/OM_User.h"
#include "scene/CallIf.h"
#include "screens/options/OptionsDoor.h"
#include "screens/options/UI_ChangeLanguageUnit.h"
#include "screens/options/pages/UI_OptionUnitLanguage.h"

namespace {

constexpr float kListHeight = 490;

} // namespace

UI_ChangeLanguage* UI_ChangeLanguage::allocUI_ChangeLanguage(int mode) {
    return makeInit(&UI_ChangeLanguage::initUI_ChangeLanguage, mode);
}

void UI_ChangeLanguage::initUI_ChangeLanguage(int mode) {
    mode_ = mode;
    initListDialog(getStringForIPhone("tTitleTextChangeLanguage"), kListHeight,
                   {this, &UI_ChangeLanguage::selectorClose});
    setupPage();
}

void UI_ChangeLanguage::setupPage() {
    // The current type goes in first and the loop skips it, so no type is listed twice. With type
    // 2 current and a count of 4, the order is 2, 0, 1, 3.
    std::vector<int> languages{callIf(g_User, &OM_User::getLanguageType)};
    for (int type = 0; type < g_nMaxLanguageTypeCount; ++type)
        if (type != languages.front())
            languages.push_back(type);

    std::vector<Node*> rows;
    rows.reserve(languages.size());
    // The types are distinct, so comparing with the last one marks exactly one row as the lowest.
    for (const int type : languages)
        rows.push_back(UI_ChangeLanguageUnit::allocUI_ChangeLanguageUnit(
            type == languages.back(), mode_, type, UI_OptionUnitLanguage::getLanguageTypeString(type)));
    setRows(rows);
}

void UI_ChangeLanguage::selectorClose() {
    hideChangeLanguage();
}
