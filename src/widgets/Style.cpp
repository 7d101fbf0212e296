/*
 * Chooses between two font sizes by one global language flag.
 */
#include "widgets/Style.h"

#include "core/Globals.h"

int fontSizeByLanguage(int normal, int whenTextsAreLong) {
    return g_bLanguageLengthStyleIsNormal ? normal : whenTextsAreLong;
}
