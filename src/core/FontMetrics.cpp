/*
 * Turns measureText results into whole numbers by cutting off fractions, and keeps seven line
 * heights in globals that are 0 until setupFontHeight fills them.
 */
#include "core/FontMetrics.h"

#include "core/GlobalReset.h"
#include "core/Globals.h"
#include "engine/TextLabel.h"

int g_nFontHeight_14 = 0;
int g_nFontHeight_16 = 0;
int g_nFontHeight_18 = 0;
int g_nFontHeight_20 = 0;
int g_nFontHeight_22 = 0;
int g_nFontHeight_24 = 0;
int g_nFontHeight_26 = 0;
static const GlobalReset reset(g_nFontHeight_14, g_nFontHeight_16, g_nFontHeight_18, g_nFontHeight_20, g_nFontHeight_22,
                               g_nFontHeight_24, g_nFontHeight_26);

void setupFontHeight() {
    // Reads gfMultiply at the time of the call, so it must be set before; a later change needs a
    // new call. With 1.5, nominal size 14 is measured at 21.
    const auto heightAt = [](int nominalSize) { return getFontHeight(static_cast<int>(nominalSize * gfMultiply)); };
    g_nFontHeight_14 = heightAt(14);
    g_nFontHeight_16 = heightAt(16);
    g_nFontHeight_18 = heightAt(18);
    g_nFontHeight_20 = heightAt(20);
    g_nFontHeight_22 = heightAt(22);
    g_nFontHeight_24 = heightAt(24);
    g_nFontHeight_26 = heightAt(26);
}

// The sample mixes a capital and ascenders with descenders, so the height covers both.
int getFontHeight(int size) {
    return getLabelHeight("Rqhygi", 0, size);
}

int getLabelHeight(std::string_view text, int width, int size) {
    return static_cast<int>(measureText(text, static_cast<float>(size), static_cast<float>(width)).height);
}

int getStringWidthForLabel(std::string_view text, int size) {
    return static_cast<int>(measureText(text, static_cast<float>(size)).width);
}
