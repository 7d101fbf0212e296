// How hero cards ask for the values of a hero's skills, and what they get back.
#pragma once

#include "engine/Weak.h"
#include "model/heroes/HeroSkillType.h"

#include <string>
#include <vector>

class Node;
class Sprite;

// Plus the skill's index: the tag of a raised number or description, and of every value box in a skill row.
inline constexpr int kSkillTagBase = 1000;
inline constexpr int kSkillRowTag = 1000;

struct SkillValueOptions {
    int bonusPercent = -1; // raises attack skills; when negative, the city's buff may supply it
    bool useCityBuff = false;
    bool useStoredStats = false; // those of the card, even for a hero who serves in a city
};

struct SkillValue {
    int value = -1;
    int bonusPercent = 0;
    Node* number = nullptr; // only from addSkillValueForIcon

    bool isRaised() const { return bonusPercent >= 1; }
};

struct SkillDesc {
    std::string text;
    bool raised = false;
    bool cardOnly = false; // whether it is the one-line form; the tables may have none
};

struct SkillRow {
    // A missing skill leaves its slot empty; skills without a value have no box.
    struct Slot {
        HeroSkillType type = HeroSkillType::None;
        int value = 0;
        Weak<Sprite> icon;
        Weak<Node> box;
        Weak<Node> valueLabel;
    };

    float height = 0;
    std::vector<Slot> slots;
};
