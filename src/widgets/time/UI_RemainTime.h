// Durations drawn with digit pictures. Their owners keep them up to date, usually from a Ticker.
#pragma once

#include "engine/Node.h"

#include <cstdint>
#include <string>

class AtlasLabel;
class Sprite;

// A row of numbers, each followed by the picture of its unit.
class TimeDigits : public Node {
public:
    void setColor(Color3B colour) override;
    void setOpacity(Opacity opacity) override;

protected:
    struct Style {
        Color3B numberColour = kWhite;
        Color3B unitColour = kWhite;
        float numberScale = 1;
        float unitScale = 1;
    };

    struct Field {
        Weak<AtlasLabel> number;
        Weak<Sprite> unit;

        // A unit of 0 hides the field.
        void show(std::int64_t value, char unitLetter, int digits = 2) const;
        void setVisible(bool visible) const;
    };

    // Grows the widget to the right by the gap and one field.
    Field appendField(int digits, char unitLetter, float gap, const Style& style);
};

// The two largest units of a duration; up to a minute, the seconds alone. Its size never changes.
class UI_RemainTime : public TimeDigits {
public:
    static UI_RemainTime* allocUI_RemainTime(std::int64_t seconds);
    static UI_RemainTime* allocUI_RemainTimeForCompetition(std::int64_t seconds, Color3B numberColour,
                                                           Color3B unitColour, float numberScale, float unitScale);

    void setTime(std::int64_t seconds);
    // The same as text: "2h 5m".
    static std::string getRemainTimeString(std::int64_t seconds);

private:
    void initUI_RemainTime(std::int64_t seconds);
    void initUI_RemainTimeForCompetition(std::int64_t seconds, const Style& style);

    Field first_;
    Field second_;
};

// How long a list row may wait before it draws its countdown again: the less time is left, the sooner.
double getDelayTimeForRefreshTime(std::int64_t secondsLeft);

// Hours (at most 999), minutes and seconds side by side.
class UI_RemainTime_HHMMSS : public TimeDigits {
public:
    static UI_RemainTime_HHMMSS* allocUI_RemainTime(std::int64_t seconds);

    void setTime(std::int64_t seconds);
    static std::string getRemainTimeString(std::int64_t seconds);

private:
    void initUI_RemainTime(std::int64_t seconds);

    Field hours_;
    Field minutes_;
    Field seconds_;
};
