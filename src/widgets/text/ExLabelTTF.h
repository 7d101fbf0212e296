// The text label of every screen, and makeLabel, which builds one from a few options.
#pragma once

#include "engine/TextLabel.h"
#include "widgets/Style.h"

class AtlasLabel;

class ExLabelTTF : public TextLabel {
public:
    using TextLabel::TextLabel;

    static ExLabelTTF* labelWithString(std::string_view text, float fontSize);
    // Centred vertically in its dimensions; a width or height of 0 is unlimited.
    static ExLabelTTF* labelWithString(std::string_view text, Size dimensions, Align align, float fontSize);
};

struct LabelOptions {
    Length size = 20;
    Color3B colour = kWhite;
    Length width = 0;  // the text wraps at this width; 0 keeps each line whole
    Length height = 0; // 0 or less: as high as the text needs
    Align align = Align::Left;
    bool shrinkToFit = false; // in a box with a height: one line, scaled down when it is wider than the box
};

ExLabelTTF* makeLabel(std::string_view text, const LabelOptions& options = {});

inline constexpr std::string_view kDigitAtlas = "LabelAtlas/ui_basic_infobox_number-hd.png";

// Digits and "+,-./" in the game's number font.
AtlasLabel* makeNumber(std::string_view digits, Color3B colour = kWhite, std::string_view atlas = kDigitAtlas);
AtlasLabel* makeNumber(std::int64_t value, Color3B colour = kWhite);
