// Where most screen tests begin: a headless game played into the player's city.
#pragma once

#include "hosts/headless/HeadlessGame.h"

#include <gtest/gtest.h>

class InCity : public testing::Test {
protected:
    void SetUp() override { game.play("enter-city"); }

    HeadlessGame game;
};
