// Operations of screens that are still to come.
#include "core/NotBuiltYet.h"
#include "screens/items/UI_ConfirmUseItem.h"
#include "screens/items/UI_UseItemUnit.h"

// Returns null and leaves the int behind the last pointer unwritten, so the caller must test the
// result and give that int a value beforehand.
UI_ConfirmUseItem* UI_ConfirmUseItem::allocUI_ConfirmUseItemForHeroSynthesis(const std::string&, int, const SFSArray&,
                                                                             const RowList&, OM_HeroOfCity*,
                                                                             OM_HeroOfCity*, int*) {
    notBuiltYet();
    return {};
}

// The three numbers are dropped and no hero changes, so a caller should not wait for an answer.
void UI_ConfirmUseItem::requestHeroSynthesis(int, int, int) {
    notBuiltYet();
}
