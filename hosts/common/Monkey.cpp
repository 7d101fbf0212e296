/*
 * Plays a given number of random moves on a scripted game, drawn from a generator seeded by the
 * caller. Each step rolls a percentage, reads the live buttons afresh and makes one move through
 * the game object. The moves share one stream, so adding or dropping a draw shifts what a seed
 * plays from there on.
 */
#include "hosts/common/Monkey.h"

#include "engine/Director.h"
#include "engine/Menu.h"
#include "hosts/common/Screen.h"

#include "hosts/common/ScriptedGame.h"
#include <algorithm>
#include <random>

void playLikeAMonkey(ScriptedGame& game, unsigned seed, int steps, MonkeyHabits habits) {
    std::mt19937 random(seed);
    const auto fraction = [&] { return static_cast<float>(random() % 1000) / 1000; };
    // Braces evaluate left to right, so x is drawn before y.
    const auto anywhere = [&] { return windowSize().at({fraction(), fraction()}); };
    // One tap in four, where it double-taps.
    constexpr unsigned kDoubleTapOneIn = 4;
    std::mt19937 doubles(~seed);
    const auto tap = [&](Point at) {
        if (habits.doubleTaps && doubles() % kDoubleTapOneIn == 0)
            game.doubleTap(at);
        else
            game.tap(at);
    };

    for (int step = 0; step < steps; ++step) {
        const auto percent = random() % 100;
        const std::vector<MenuItem*> buttons = liveButtons();
        // With no live button a low roll falls through, so a 30 becomes a stray tap; the emptiness
        // test also keeps the modulo below from dividing by zero.
        if (percent < 62 && !buttons.empty()) {
            const MenuItem* button = buttons[random() % buttons.size()];
            tap(button->toWorld(button->contentSize().centre()));
        } else if (percent < 82) {
            tap(anywhere());
        } else if (percent < 90) {
            const Point from = anywhere();
            game.drag(from, anywhere());
        } else if (percent < 92) {
            game.pinch(0.5f + fraction());
        } else if (percent < 94) {
            // A realm elsewhere keeps its own time, so the monkey only lingers there.
            const auto seconds = static_cast<double>(random() % 15);
            if (game.movesClock())
                game.skip(seconds);
            else
                game.wait(std::min(seconds, 1.0));
        } else {
            game.pressBack();
        }
    }
}
