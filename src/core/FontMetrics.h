// Measures of text for layout, in points.
#pragma once

#include <string_view>

// Line heights of the interface font at its nominal sizes, measured at launch.
extern int g_nFontHeight_14;
extern int g_nFontHeight_16;
extern int g_nFontHeight_18;
extern int g_nFontHeight_20;
extern int g_nFontHeight_22;
extern int g_nFontHeight_24;
extern int g_nFontHeight_26;

void setupFontHeight();
int getFontHeight(int size);
// Of the text wrapped to the width.
int getLabelHeight(std::string_view text, int width, int size);
int getStringWidthForLabel(std::string_view text, int size);
