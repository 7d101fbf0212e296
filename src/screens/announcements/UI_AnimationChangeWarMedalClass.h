// The kingdom's old war-medal emblem gives way to the new one, which then flies to the country panel.
#pragma once

#include "screens/announcements/UI_AnimationControlBase.h"
#include "wire/Row.h"

class UI_AnimationChangeWarMedalClass : public UI_AnimationControlBase {
public:
    static UI_AnimationChangeWarMedalClass* allocUI_Animation(Color4B colour, Row newClass, Row previousClass);
};
