/*
 * Runs a text script against a game, one step a line, and reports what went wrong by script name
 * and line number. runScript cuts the input into lines, wraps each in a Words that hands out its
 * arguments in order, and passes it to a single Player, which tries the waiting and looking steps
 * first and the acting ones second. A step fails by throwing std::runtime_error through require,
 * which ends the run, while faults collected from the game are gathered and thrown together at the
 * end. Arguments are consumed as they are read, so the order of reads in each step is the order of
 * the words on its line. Searches for something to tap mostly go through settled, which waits for
 * the find to stand still before its centre is used.
 */
#include "hosts/common/Script.h"

#include "app/NativeEntry.h"
#include "core/Texts.h"
#include "engine/AtlasLabel.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/TextLabel.h"
#include "engine/Weak.h"
#include "hosts/common/Landmarks.h"
#include "hosts/common/Monkey.h"
#include "hosts/common/Screen.h"
#include "hosts/common/ScriptedGame.h"
#include "hosts/common/StandInHost.h"
#include "hosts/common/TutorialPlay.h"
#include "model/OM_Country.h"
#include "model/quests/OM_ScriptInterpreter.h"
#include "realm/CommandLine.h"
#include "scene/GameScene.h"
#include "screens/announcements/AnnouncementsDoor.h"
#include "widgets/scrolling/ScrollList.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <ctime>
#include <iomanip>
#include <iostream>
#include <optional>
#include <sstream>
#include <tuple>
#include <type_traits>

// The step names below are matched as plain strings in waitOrLook and act, so a step that is
// renamed or added there needs its line here changed by hand.
const char* const kScriptHelp =
    R"(A script has one step a line; # starts a comment. TEXT is a text key or a "quoted literal" and means a
visible label that contains it. X and Y are points of the scene, from its bottom left.

  enter-city                from launch to the idle city
  restart                   quit and launch again with the same data folder
  wait SECONDS              skip SECONDS moves the clocks only
  clock DAY HH:MM           moves the clocks on to the coming DAY (monday to sunday, or a day of the month from
                            1 to 28) at HH:MM UTC; not at all when they read that minute already
  until TEXT                until-sent COMMAND looks at what was sent since its last match
  until-shown NAME          until the picture shows at its full strength: a blinking arrow between its blinks
  until-gone NAME           until the picture no longer shows: a replay's stop button once the replay is over
  until-tap-asked           until a tutorial's or a guide's words, popped up, or a warning over the city, slid in,
                            wait for the tap that moves them on; expect-no-tap-asked: nothing waits for one
  until-replayed            until no battle replay shows: played out or stopped, and its result gone from the report
  expect TEXT               expect-no TEXT; these two and until also read amounts drawn in digits
  expect-about N SPREAD ["TEXT"]  a label or digits that read a number within SPREAD of N, then the TEXT
  tap TEXT                  tap X Y, tap-picture NAME, tap-building TYPE [LEVEL]; a button's picture names it also
                            while it is disabled, and of several a live one comes before a disabled one
  tap-tile X Y               taps a tile of the city, counted from the top corner of its buildable area
  scroll-to TEXT            drags the topmost list until the label shows
  tap-row TEXT TEXT         taps the second TEXT nearest to the first: a button on a list's row
  tap TEXT beside TEXT      of several, the one on the level of the second label; tap-picture NAME beside TEXT the picture nearest to the label
                            (below TEXT: the nearest of those under it, as a list's row puts its buttons under its title);
                            on a list's row, one of the row's own, dragged into view if the list's frame hides it
  tap-picture NAME near NAME  the picture nearest to another: a city's button by the mark it bears; under NAME the
                            nearest of those under it, the row below a marked one
  tap-field TEXT            taps the text field nearest to the label: the input of a form
  double tap ...            a double tap where tap, tap-picture, tap-row or tap-field would tap once
  drag X Y X Y              pinch FACTOR, back, type "...", background, foreground
  drag-building DX DY       drags the selected building DX tiles down to the right and DY down to the left (or back)
  texts                     prints the visible labels; sent prints the commands so far
  shot FILE.png
  realm drop [COMMAND]      ends the connections, now or when COMMAND is next sent
  realm restart             ends the connections and starts the realm again from its save, which keeps no keys
  realm mute                answers nothing; realm refuse takes no connections; realm mend ends both, and garble
  realm slow SECONDS        answers at once, but each answer reaches the game SECONDS later; 0 or mend ends it
  realm fail COMMAND CODE   refuses the next COMMAND
  realm garble SEED         damages answers from now on; until mended only a crash or a hang fails the run
  monkey SEED COUNT [doubles]  random play; doubles makes one tap in four a double tap, and leaves the seed's
                            moves as they are
  play-tutorial [astray|back]  plays a running tutorial to its end by its own taps alone: where its arrow points,
                            or anywhere when its words ask for a tap; fails at a step that waits in vain. Astray, every
                            other button on the screen is tapped first at each step that points, and must change
                            nothing of the step; back, the back key is pressed first at each step, and staying when
                            asked to leave must leave the step as it was
  until-idle                until no request waits on its answer and no spinner shows
)";

namespace {

// Both arguments are evaluated before the call, so the message is built even when the condition
// holds and must not depend on what is being checked. A null pointer passed as the condition
// counts as false, which lets callers check a find and then use it.
void require(bool condition, const std::string& otherwise) {
    if (!condition)
        throw std::runtime_error(otherwise);
}

// The arguments of one step.
class Words {
public:
    // The line is copied into the stream, but the options are held by reference and must outlive
    // this object. runScript makes a new one for each line, so a stream that failed on one line
    // does not affect the next.
    Words(const std::string& line, const ScriptOptions& options) : in_(line), options_(options) {}

    // A # counts as a comment only where an argument would start: in "tap A#1" it belongs to the
    // word, and inside quotes it is plain text.
    bool done() { return peek() == EOF || peek() == '#'; }
    // Looks at one character without consuming it, so the caller can still read the argument as a
    // number or as a word. A minus sign is no digit, so "tap -5 10" is read as a text and not as a
    // point.
    bool atNumber() { return std::isdigit(peek()) != 0; }

    std::string word() {
        require(!done(), "an argument is missing");
        std::string text;
        // std::quoted takes a quoted argument with its blanks and escaped quotes as one word, and
        // reads an unquoted one up to the next blank, so file names and texts share this one
        // reader.
        in_ >> std::quoted(text);
        return text;
    }

    float number() {
        float value = 0;
        require(static_cast<bool>(in_ >> value), "a number is missing");
        return value;
    }

    // Allows 0 to INT32_MAX only. A step that takes negative counts, as drag-building does, calls
    // parseNumber on the word with its own range.
    int integer() { return realm::parseNumber(word(), 0, INT32_MAX); }
    // The braces matter: a braced list is evaluated from left to right, so X is read before Y. As
    // arguments of an ordinary function call the two reads could happen in either order.
    Point point() { return {number(), number()}; }

    TextPattern text() {
        // The quote has to be seen before word() is called, since word() strips it and a key could
        // then no longer be told from a literal.
        if (peek() != '"')
            return TextPattern::fromFormat(getStringForIPhone_DBFirst(word()));
        std::string literal = word();
        // The translator is optional, and it may also decline a literal by giving nothing. In both
        // cases the literal itself is what is looked for.
        auto translated = options_.translate ? options_.translate(literal) : std::nullopt;
        return translated ? std::move(*translated) : TextPattern::literal(std::move(literal));
    }

private:
    // Skips blanks before looking, so the stream moves on but no argument is lost. At the end of
    // the line it gives EOF, also when asked again.
    int peek() { return (in_ >> std::ws).peek(); }

    std::istringstream in_;
    const ScriptOptions& options_;
};

// Carries out the steps. One object serves the whole script because two things outlast a call:
// whether taps are doubled, and how far until-sent has read in the list of sent commands.
class Player {
public:
    Player(ScriptedGame& game, const ScriptOptions& options) : game_(game), options_(options) {}

    void perform(Words& words) {
        const std::string step = words.word();
        // act is asked only if waitOrLook did not know the step. Both return false before reading
        // an argument, so the second starts with the same words as the first.
        require(waitOrLook(step, words) || act(step, words), "there is no such step");
        // This is checked after the step has run, as only the step knows how many words it takes.
        // A line with a surplus argument therefore fails with its effect already made.
        require(words.done(), "too many arguments");
    }

private:
    // Returns whether it knows the step; a step that it knows but that fails throws instead. The
    // until steps ask through waitUntil and the expect steps through settle. Arguments are read
    // into the lambda's captures once, when it is made, because the lambda may be called many
    // times and a second read would take the next word.
    bool waitOrLook(const std::string& step, Words& words) {
        if (step == "wait")
            game_.wait(words.number());
        else if (step == "skip")
            game_.skip(words.number());
        else if (step == "clock")
            moveClockOn(words);
        else if (step == "until")
            require(game_.waitUntil([text = words.text()] { return findText(text); }), "it never showed");
        else if (step == "until-sent")
            waitUntilSent(words.word());
        else if (step == "until-shown")
            require(game_.waitUntil([name = words.word()] {
                // A picture that is there but still fading does not count, and of several with the
                // name one at full opacity is enough.
                return std::ranges::any_of(visiblePictures(name),
                                           [](const Sprite* picture) { return picture->opacity() == kOpaque; });
            }),
                    "it never showed");
        else if (step == "until-gone")
            require(game_.waitUntil([name = words.word()] { return visiblePictures(name).empty(); }), "it never went");
        else if (step == "until-replayed")
            require(game_.waitUntil([] { return !g_GameScene || !g_GameScene->isAnimationAttack(); }),
                    "the replay never ended");
        else if (step == "until-tap-asked")
            require(game_.waitUntil(isTapAsked), "no tap was asked for");
        else if (step == "expect-no-tap-asked")
            require(game_.settle([] { return !isTapAsked(); }), "a tap is asked for");
        else if (step == "until-idle")
            untilIdle();
        else if (step == "expect")
            require(game_.settle([text = words.text()] { return findText(text); }), "it is not on the screen");
        else if (step == "expect-no")
            require(game_.settle([text = words.text()] { return !findText(text); }), "it is on the screen");
        else if (step == "expect-about")
            expectAbout(words);
        else if (step == "texts")
            printLabels();
        else if (step == "sent")
            printSent();
        else if (step == "shot")
            game_.saveScreenshot(options_.screenshotFolder / words.word());
        else
            return false;
        return true;
    }

    // Returns whether it knows the step, as waitOrLook does. doubleTap calls it a second time for
    // the step named after "double", so a branch here must read its arguments from the words as
    // they stand and not assume that it is at the start of the line.
    bool act(const std::string& step, Words& words) {
        if (step == "enter-city")
            require(enterCity(game_), "the city was not reached");
        else if (step == "restart")
            restart();
        else if (step == "tap")
            tap(words.atNumber() ? pointOnTheScene(words) : centreOf(labelToTap(words)));
        else if (step == "double")
            doubleTap(words);
        else if (step == "scroll-to")
            scrollTo(words.text());
        else if (step == "tap-field")
            tapField(words);
        else if (step == "tap-row")
            tapInRow(words);
        else if (step == "tap-picture")
            tap(centreOf(pictureToTap(words)));
        else if (step == "tap-building")
            tapBuildingOfType(words);
        else if (step == "tap-tile")
            tapTileAt(words);
        else if (step == "drag-building")
            dragBuilding(words);
        else if (step == "drag")
            drag(words);
        else if (step == "drag-picture")
            dragPicture(words);
        else if (step == "pinch")
            pinch(words.number());
        else if (step == "back")
            game_.pressBack();
        else if (step == "type")
            type(words.word());
        else if (step == "background")
            nativeOnPause();
        else if (step == "foreground")
            nativeOnResume();
        else if (step == "realm")
            misbehave(words);
        else if (step == "monkey")
            monkey(words);
        else if (step == "play-tutorial")
            playTutorial(words);
        else
            return false;
        return true;
    }

    // The one place where a tap is turned into a double tap. Steps that reach the game by another
    // way, such as tap-building and tap-tile, do not look at twice_.
    void tap(Point at) { twice_ ? game_.doubleTap(at) : game_.tap(at); }

    // The scene is as high as the window's shape makes it (640 points on a wide one, 720 on 4:3), so a point that
    // lies on it at one size may lie past its edge at the other, where the tap would reach nothing and prove nothing.
    static Point pointOnTheScene(Words& words) {
        const Point at = words.point();
        require(Rect{Point(), windowSize()}.contains(at), "the point lies outside the scene");
        return at;
    }

    // The tap of the step that follows, made twice as quickly as a player's double tap.
    void doubleTap(Words& words) {
        const std::string step = words.word();
        // These four end in tap(), which reads twice_. Any other step would run as if "double"
        // were not there, so it is refused. A new step may join the list only if it taps through
        // tap().
        require(step == "tap" || step == "tap-picture" || step == "tap-row" || step == "tap-field",
                "double takes tap, tap-picture, tap-row or tap-field");
        twice_ = true;
        act(step, words);
        twice_ = false;
    }

    void playTutorial(Words& words) {
        if (words.done())
            return playTutorialToItsEnd(game_);
        const std::string how = words.word();
        require(how == "astray" || how == "back", "play-tutorial goes only astray or back");
        how == "astray" ? playTutorialAstray(game_) : playTutorialBackingOut(game_);
    }

    void misbehave(Words& words) {
        // The game may offer no controls over its realm, in which case the pointer is null and
        // every realm step fails here.
        RealmControls* realm = game_.realmControls();
        require(realm, "this realm cannot be told to misbehave");
        RealmControls& host = *realm;
        const std::string how = words.word();
        if (how == "drop") {
            words.done() ? host.dropConnections() : host.dropAt(words.word());
        } else if (how == "restart") {
            host.restartRealm();
        } else if (how == "mute") {
            host.setMuted(true);
        } else if (how == "refuse") {
            host.setRefusingConnections(true);
        } else if (how == "slow") {
            host.setAnswerDelay(words.number());
        } else if (how == "mend") {
            // Undoes mute, slow, refuse and garble, whichever were set. No call is made here for a
            // drop or a refusal that still waits for its command.
            host.setMuted(false);
            host.setAnswerDelay(0);
            host.setRefusingConnections(false);
            host.stopGarbling();
        } else if (how == "fail") {
            // The command is read into a variable first because the order in which call arguments
            // are evaluated is not fixed; with both reads inside the call the code could be taken
            // for the command.
            const std::string command = words.word();
            host.failNext(command, words.integer());
        } else {
            require(how == "garble", "the realm cannot do that");
            host.garble(words.integer());
        }
    }

    // The clocks of the game and the realm, not the machine's; they never go back.
    void moveClockOn(Words& words) {
        static constexpr std::array<std::string_view, 7> kDays = {"monday", "tuesday",  "wednesday", "thursday",
                                                                  "friday", "saturday", "sunday"};
        constexpr double kDay = 86'400;
        constexpr double kWeek = 7 * kDay;
        constexpr double kMinute = 60;
        constexpr int kThursday = 3; // the first day of 1970, counted from Monday

        // Has to be asked before the word is read. It decides between the two meanings of the
        // first argument: digits are a day of the month, anything else must be one of the weekday
        // names.
        const bool ofTheMonth = words.atNumber();
        const std::string dayName = words.word();
        const auto day = std::ranges::find(kDays, dayName);
        require(ofTheMonth || day != kDays.end(), "there is no day \"" + dayName + '"');
        // Every month has its 28th, so that the day comes within a month.
        const int dayOfMonth = ofTheMonth ? realm::parseNumber(dayName, 1, 28) : 0;
        const std::string time = words.word();
        const std::size_t colon = time.find(':');
        require(colon != std::string::npos, "a time is written like 09:30");
        const int hours = realm::parseNumber(time.substr(0, colon), 0, 23);
        const int minutes = realm::parseNumber(time.substr(colon + 1), 0, 59);

        const double now = static_cast<double>(game_.host().getCurrentTimeMills()) / 1000;
        // Whole days since the start of 1970 in UTC. Every day counts 86,400 seconds in this
        // clock, so multiplying back gives today's midnight exactly.
        const double days = std::floor(now / kDay);
        if (ofTheMonth) {
            // Day by day up to the first midnight that starts that day of a month, then on to the minute.
            const double wanted = hours * 3600 + minutes * kMinute;
            double start = days * kDay;
            // Today counts if its day fits and the wanted minute is not over. At 09:00:30 on the
            // 10th, "clock 10 09:00" comes here and skipTo does nothing, as the moment lies 30
            // seconds back. At 12:00 the same step goes on to the loop.
            if (monthDay(start) == dayOfMonth && now < start + wanted + kMinute)
                return skipTo(start + wanted, now);
            // Moves on at least one day before it looks, so that a day whose minute has passed is
            // not found again: from 12:00 on 10 March, "clock 10 09:00" ends at 09:00 on 10 April.
            do
                start += kDay;
            while (monthDay(start) != dayOfMonth);
            return skipTo(start + wanted, now);
        }
        // Seconds since Monday's midnight. Day 0 gives 3, a Thursday, and day 4 gives (4 + 3) mod
        // 7 = 0, a Monday. The second part adds the time since today's midnight.
        const double intoWeek = std::fmod(days + kThursday, 7) * kDay + (now - days * kDay);
        // The position in kDays counts from Monday as intoWeek does, so the two can be subtracted.
        // It is used only for a weekday name, as the branch for days of the month has returned by
        // now.
        const double wanted = static_cast<double>(day - kDays.begin()) * kDay + hours * 3600 + minutes * kMinute;
        // A week is added so that the remainder is not negative. From Friday 12:00 (388,800) to
        // Monday 08:00 (28,800) the difference is -360,000, and with 604,800 added it is 244,800
        // seconds: two days and 20 hours.
        const double ahead = std::fmod(wanted - intoWeek + kWeek, kWeek);
        // A distance of almost a whole week means that the wanted minute is running now. At
        // 10:00:30, asking for 10:00 of the same day gives 604,770, which is above 604,740, and
        // the clocks stay.
        if (ahead < kWeek - kMinute)
            game_.skip(ahead);
    }

    // gmtime_r gives the day in UTC whatever the machine's time zone, in keeping with the
    // midnights that moveClockOn counts, and fills the caller's own structure instead of a shared
    // one.
    static int monthDay(double seconds) {
        const auto time = static_cast<std::time_t>(seconds);
        std::tm date{};
        gmtime_r(&time, &date);
        return date.tm_mday;
    }

    void skipTo(double moment, double now) {
        if (moment > now)
            game_.skip(moment - now);
    }

    // For amounts that grow with the clock, which in a real window may have run a second more or less.
    void expectAbout(Words& words) {
        const int amount = words.integer();
        const int spread = words.integer();
        const std::string rest = words.done() ? "" : words.word();
        // Reads the leading number and requires what follows to equal the rest exactly. For 1200 5
        // "/5000", the label "1203/5000" matches: it is 3 away and "/5000" is left. "1,203" does
        // not, because the number read is 1 and ",203" remains. With no third argument nothing may
        // follow the number.
        const auto near = [&](std::string_view text) {
            int number = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
            return error == std::errc() && std::abs(number - amount) <= spread &&
                   std::string_view(end, text.data() + text.size()) == rest;
        };
        const auto shown = [&] {
            const std::vector<TextLabel*> labels = visibleLabels();
            const std::vector<AtlasLabel*> digits = visibleDigits();
            return std::ranges::any_of(labels, [&](const TextLabel* label) { return near(label->text()); }) ||
                   std::ranges::any_of(digits, [&](const AtlasLabel* amount) { return near(amount->text()); });
        };
        require(game_.settle(shown), "no such amount is on the screen");
    }

    // Gives null when no label matches, and leaves it to centreOf to fail the step. Without
    // "beside" the choice is findLabel's; with it the labels are ranked here, since findLabel
    // knows nothing of a second label.
    TextLabel* labelToTap(Words& words) {
        const TextPattern wanted = words.text();
        if (words.done())
            return settled([&] { return findLabel(wanted); });
        require(words.word() == "beside", "tap TEXT takes only \"beside TEXT\"");
        const TextPattern beside = words.text();
        const TextLabel* row = settled([&] { return findLabel(beside); });
        require(row, "the label beside it is not on the screen");
        // A button's caption comes first, then one that says nothing else, as in findLabel: neither a title nor a
        // toast that holds the word is what is meant.
        const auto rank = [&, level = centreOf(row).y](const TextLabel* label) {
            // The smallest tuple wins and false sorts before true, so height decides only among
            // labels equal in the first two. A caption on a button 200 points away from the level
            // beats a title that lies right on it. Only the difference in height counts, not how
            // far to the side the label is.
            return std::tuple(!isOnButton(label), label->text() != wanted.pieces.front(),
                              std::abs(centreOf(label).y - level));
        };
        TextLabel* nearest = nullptr;
        for (TextLabel* label : visibleLabels())
            if (label != row && wanted.matches(label->text()) && (!nearest || rank(label) < rank(nearest)))
                nearest = label;
        return nearest;
    }

    // The second argument is a text for "beside" and "below" and a picture's name for "near" and
    // "under". "below" and "under" take only pictures whose middle is lower than the mark's. With
    // a text, the label's own list row is tried first, and the whole screen only if that gives
    // nothing.
    const Node* pictureToTap(Words& words) {
        const std::string name = words.word();
        if (words.done())
            return settled([&] { return findPictureToTap(name); });
        const std::string how = words.word();
        require(how == "beside" || how == "near" || how == "below" || how == "under",
                "tap-picture NAME takes only \"beside TEXT\", \"below TEXT\", \"near NAME\" or \"under NAME\"");
        const Node* mark = nullptr;
        if (how == "near" || how == "under") {
            // The mark must show inside its list's frame, as the picture tapped must.
            mark = settled([other = words.word()]() -> const Sprite* {
                const std::vector<Sprite*> marks = visiblePictures(other);
                // The list is in drawing order, so its last entry is the topmost picture.
                return marks.empty() ? nullptr : marks.back();
            });
            require(mark, "the picture near it is not on the screen");
        } else {
            const TextLabel* label = settled([beside = words.text()] { return findLabel(beside); });
            require(label, "the label beside it is not on the screen");
            // Comes before the search over the screen because a picture of the neighbouring row
            // may lie nearer to the label than the row's own, or be the only one in view while the
            // right one is hidden by the frame.
            if (const Sprite* own = pictureOfRow(name, *label, how == "below"))
                return own;
            mark = label;
        }
        const Point at = centreOf(mark);
        const auto rank = [at](const Sprite* sprite) { return distance(centreOf(sprite), at); };
        const Sprite* nearest = nullptr;
        // This looks at the screen once, without waiting: the mark was found through settled, so
        // the screen has had its time to come to rest.
        for (const Sprite* sprite : picturesToTap(name))
            if ((how == "beside" || how == "near" || centreOf(sprite).y < at.y) &&
                (!nearest || rank(sprite) < rank(nearest)))
                nearest = sprite;
        return nearest;
    }

    // A row of a list holds its own pictures, and the frame may hide them while the row's label shows, as a kingdom's
    // cities under its name at the list's lower edge: the picture nearest to the label among the row's own, those that
    // show before those that the frame hides, and one that it hides is first dragged into view. The row is the
    // label's nearest holder of such a picture within the list. Null where the label lies in no list, or its row
    // holds none.
    const Sprite* pictureOfRow(std::string_view name, const TextLabel& label, bool below) {
        const ScrollList* list = label.nearestAncestor<ScrollList>();
        if (!list)
            return nullptr;
        const Point at = centreOf(&label);
        // Climbs from the label's parent and stops short of the list. The first holder with a
        // fitting picture ends the climb, since a wider one could bring in pictures of other rows.
        for (const Node* row = label.parent(); row && row != list; row = row->parent()) {
            std::vector<Sprite*> pictures = picturesWithin(*row, name);
            // Heights grow upwards, so a picture that is level with the label or higher is dropped
            // for "below". This is done before the test for emptiness, so that a holder with
            // pictures only above the label does not end the climb.
            std::erase_if(pictures, [&](const Sprite* picture) { return below && centreOf(picture).y >= at.y; });
            if (pictures.empty())
                continue;
            const auto rank = [at](const Sprite* picture) {
                // A picture in view 80 points away comes before a hidden one 30 points away, as
                // (false, 80) sorts before (true, 30). The list is dragged only when no fitting
                // picture of the row shows.
                return std::pair(!showsInItsList(picture), distance(centreOf(picture), at));
            };
            Sprite* nearest = *std::ranges::min_element(pictures, {}, rank);
            return bringIntoView(nearest);
        }
        return nullptr;
    }

    static bool showsInItsList(const Node* node) {
        // Both tests are needed: a node may lie inside its list's frame while its middle is
        // outside the window, where a tap would not reach it.
        return !isScrolledAway(node) && Rect{Point(), windowSize()}.contains(centreOf(node));
    }

    // Drags the picture's list, a step at a time, until the picture's middle lies inside the list's frame.
    const Sprite* bringIntoView(Sprite* picture) {
        constexpr int kMostDrags = 40;
        // Held weakly because the picture may be destroyed while its list is dragged. It is
        // fetched anew on each round, and a lost one fails the step instead of being followed.
        const Weak<Sprite> held(picture);
        for (int drags = 0; drags < kMostDrags; ++drags) {
            const Sprite* now = held.get();
            require(now, "the row went while its list was dragged");
            // Once dragged, where it comes to rest.
            if (showsInItsList(now))
                return drags == 0 ? now : settled([&held] { return held.get(); });
            const ScrollList* list = now->nearestAncestor<ScrollList>();
            require(list, "it left its list");
            const Rect frame = list->getBoundaryRect();
            // The picture's middle is turned from world coordinates into those of the list's
            // parent, in which the frame is given, so that the two heights can be compared. Lower
            // than the frame means a later row, which an upward drag brings in.
            const float height = list->parent()->toLocal(centreOf(now)).y;
            require(height < frame.y || height > frame.top(), "it lies beside the list's frame, not above or below it");
            dragList(*list, height < frame.y);
        }
        require(false, "its list never brought it into view");
        return nullptr;
    }

    // Half the frame's height, about its middle: onwards draws the list's later rows up into the frame.
    void dragList(const ScrollList& list, bool onwards) {
        const Rect frame = list.getBoundaryRect();
        const Point centre = list.parent()->toWorld(frame.centre());
        // The difference of two world points, so the parent's position cancels out and only its
        // scale and rotation remain. With a frame 400 high in an unscaled parent the finger goes
        // from 100 below the centre to 100 above it.
        const Point quarter = list.parent()->toWorld(frame.centre() + Point(0, frame.height / 4)) - centre;
        onwards ? game_.drag(centre - quarter, centre + quarter) : game_.drag(centre + quarter, centre - quarter);
    }

    // What the search finds once the screen has settled, or null. In a real window a popup may still be gliding in
    // when its button first shows, so the node must also have stood still from one frame to the next; where the
    // clock is stepped nothing moves between looks, and the first find is taken as it is.
    template <class Find>
    std::invoke_result_t<const Find&> settled(const Find& find) {
        constexpr float kStill = 0.5f;
        decltype(find()) found = nullptr;
        std::optional<Point> seenAt;
        game_.settle([&] {
            // found and seenAt carry the last look over to this one. Both start empty, so the
            // first look never counts as still, and a find that changes to another node starts the
            // comparison over. What settle answers is not used: the result is whatever the last
            // look found.
            const decltype(found) now = find();
            const std::optional<Point> at = now ? std::optional(centreOf(now)) : std::nullopt;
            const bool still = now && now == found && seenAt && distance(*at, *seenAt) <= kStill;
            found = now;
            seenAt = at;
            return still;
        });
        return found;
    }

    static Point centreOf(const Node* node) {
        // This is also where a search that found nothing fails its step, so callers may pass a
        // null find straight in. They check it themselves where a more telling message is wanted.
        require(node, "it is not on the screen");
        return node->toWorld(node->contentSize().centre());
    }

    void restart() {
        game_.restart();
        // until-sent starts again from the first command after a restart, so that none sent by the
        // relaunched game is passed over.
        sentSeen_ = 0;
    }

    // A finger stays on the glass: a drag that would leave the screen says so, on every host alike.
    void dragOnScreen(Point from, Point to) {
        const Rect screen{Point(), windowSize()};
        require(screen.contains(from) && screen.contains(to), "the drag leaves the screen");
        game_.drag(from, to);
    }

    void drag(Words& words) {
        // Taken out before the call for the sake of order: two point() reads as arguments of one
        // call could swap the start and the end of the drag.
        const Point from = words.point();
        dragOnScreen(from, words.point());
    }

    // Drags a picture, a slider's thumb say, by so many points across and up.
    void dragPicture(Words& words) {
        const Point from = centreOf(settled([name = words.word()] { return findPicture(name); }));
        const Point by = words.point();
        dragOnScreen(from, {from.x + by.x, from.y - by.y});
    }

    // Drags the topmost list up, a quarter of its height at a time, until the label shows inside its frame.
    void scrollTo(const TextPattern& text) {
        constexpr int kMostDrags = 40;
        for (int drags = 0; drags < kMostDrags; ++drags) {
            // findLabel may also return a label that the list's frame hides, hence the second
            // test: the label must show where a later tap can reach it.
            if (const TextLabel* label = findLabel(text); label && !isScrolledAway(label))
                return;
            const ScrollList* list = topmostList();
            require(list, "there is no list to scroll");
            dragList(*list, true);
        }
        require(false, "it never came into view");
    }

    // Of the buttons with the caption, the one nearest to the label: the one on its row. A caption that says
    // nothing else is preferred, as in findLabel.
    void tapInRow(Words& words) {
        const Node* row = settled([text = words.text()] { return findLabel(text); });
        require(row, "the row is not on the screen");
        const TextPattern caption = words.text();
        const Point at = centreOf(row);
        const auto rank = [&](const TextLabel* label) {
            // Unlike labelToTap this measures the full distance, not just the height, and gives no
            // preference to captions on buttons. The exact text comes first: for "Go", a label
            // "Go" farther off beats "Go home" close by.
            return std::pair(label->text() != caption.pieces.front(), distance(centreOf(label), at));
        };
        const TextLabel* nearest = nullptr;
        for (const TextLabel* label : visibleLabels())
            if (caption.matches(label->text()) && (!nearest || rank(label) < rank(nearest)))
                nearest = label;
        tap(centreOf(nearest));
    }

    static float distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

    void tapField(Words& words) {
        const Node* caption = settled([text = words.text()] { return findLabel(text); });
        require(caption, "the caption is not on the screen");
        const Point at = centreOf(caption);
        // A field beside its caption comes before one below it.
        const auto rank = [&](const Node* field) {
            // The field's lower and upper edge in world coordinates. With a caption at height 300,
            // a field from 280 to 320 is beside it and comes before one from 240 to 270, even if
            // the lower one's centre is nearer.
            const Point low = field->toWorld({});
            const Point high = field->toWorld(field->contentSize().at({1, 1}));
            return std::pair(at.y < low.y || at.y > high.y, distance(centreOf(field), at));
        };
        const Node* nearest = nullptr;
        for (const Node* field : visibleTextFields())
            if (!nearest || rank(field) < rank(nearest))
                nearest = field;
        require(nearest, "there is no text field on the screen");
        tap(centreOf(nearest));
    }

    void tapBuildingOfType(Words& words) {
        const int type = words.integer();
        const std::optional<int> level = words.done() ? std::nullopt : std::optional(words.integer());
        require(tapBuilding(game_, type, level), "no such building can be reached");
    }

    void tapTileAt(Words& words) {
        // Read before the call so that the column is sure to take the first number and the row the
        // second.
        const int column = words.integer();
        require(tapTile(game_, column, words.integer()), "the tile is not on the screen");
    }

    void dragBuilding(Words& words) {
        // Either way along each axis, a city at most across.
        constexpr int kMostTiles = 100;
        const int columns = realm::parseNumber(words.word(), -kMostTiles, kMostTiles);
        const int rows = realm::parseNumber(words.word(), -kMostTiles, kMostTiles);
        require(dragSelectedBuilding(game_, columns, rows), "no building is selected");
    }

    void pinch(float factor) {
        require(factor > 0, "the factor must be above 0");
        game_.pinch(factor);
    }

    // The field that a tap opened for editing; in a real window the tap may take a moment to reach it.
    void type(const std::string& text) {
        require(game_.settle([this] { return game_.host().isTextFieldVisible(); }), "no text field is being edited");
        game_.type(text);
    }

    void monkey(Words& words) {
        const int seed = words.integer();
        const int steps = words.integer();
        MonkeyHabits habits;
        if (!words.done()) {
            require(words.word() == "doubles", "monkey takes only doubles after its count");
            habits.doubleTaps = true;
        }
        playLikeAMonkey(game_, seed, steps, habits);
    }

    // A tap on a tutorial's words moves them on only once they have popped up and the script waits for it, or while
    // a caption shows; one that comes sooner is lost. A warning over the city takes every tap, and the first moves it
    // on once it has slid in.
    static bool isTapAsked() {
        // While the warning is up it alone decides, and a script that waits behind it is not
        // looked at.
        if (g_GameScene && g_GameScene->isAnimationHelp())
            return isTappedWarningWaitingForTap();
        const OM_ScriptHeader* script = g_ScriptHeader.get();
        // A paused script counts as having no current command, so it asks for no tap.
        const OM_Script* command = script && !script->paused ? script->currentScript : nullptr;
        return command && (command->is("TAP") || command->is("BGTEXT") || command->is("BGTEXT2"));
    }

    void untilIdle() {
        if (game_.waitUntil([this] { return !game_.showsSpinner() && !isWaitingOnAnswer(); }))
            return;
        // Reached when the wait ran out. The spinner is named first; otherwise the message lists
        // the positions of the switches still on, such as "(switch 3 17)", to show which requests
        // are stuck.
        require(!game_.showsSpinner(), "the spinner still shows");
        std::string held;
        for (int position = 0; position < kMsgSwitchCount; ++position)
            if (g_Country && g_Country->isStartedMsgSwitch(position))
                held += ' ' + std::to_string(position);
        require(false, "a request still waits on its answer (switch" + held + ')');
    }

    void waitUntilSent(const std::string& command) {
        const auto wasSent = [&] {
            while (sentSeen_ < game_.sentCount())
                if (game_.sentCommand(sentSeen_++) == command)
                    return true;
            return false;
        };
        require(game_.waitUntil(wasSent), "it was never sent");
    }

    static void printLabels() {
        const auto print = [](const Node& node, const std::string& text) {
            // Prints the box's corner, its size and the text, as in: 100 40 80x20 "Build". The
            // quotes and escapes are those that Words reads, so the text can be copied into a
            // script.
            const Rect box = node.worldBox();
            std::cout << std::lround(box.x) << ' ' << std::lround(box.y) << ' ' << std::lround(box.width) << 'x'
                      << std::lround(box.height) << ' ' << std::quoted(text) << '\n';
        };
        for (const TextLabel* label : visibleLabels())
            print(*label, label->text());
        for (const AtlasLabel* digits : visibleDigits())
            print(*digits, digits->text());
    }

    void printSent() {
        for (std::size_t index = 0; index < game_.sentCount(); ++index)
            std::cout << game_.sentCommand(index) << '\n';
    }

    ScriptedGame& game_;
    const ScriptOptions& options_;
    // True only while the step after "double" runs; read by tap().
    bool twice_ = false;
    // The index of the first sent command that until-sent has not looked at yet.
    std::size_t sentSeen_ = 0;
};

} // namespace

void runScript(ScriptedGame& game, std::istream& lines, const ScriptOptions& options) {
    Player player(game, options);
    std::string report;
    std::string line;
    // Empty and comment lines are counted too, so the number in a report is the one an editor
    // shows.
    for (int number = 1; std::getline(lines, line); ++number) {
        Words words(line, options);
        if (words.done())
            continue;

        std::string failure;
        try {
            // Only std::runtime_error counts as a failed step; any other exception leaves
            // runScript at once. The failure is kept rather than passed on here, so that the
            // faults of the same step can go into the report ahead of it.
            player.perform(words);
        } catch (const std::runtime_error& error) {
            failure = error.what();
        }

        // A fault does not stop the script, so that one run shows them all.
        const std::string where = options.name + ':' + std::to_string(number) + ": " + line + ": ";
        // Taken after every step, whether it failed or not, so that each fault is reported under
        // the step during which it arose.
        const std::set<std::string> faults = game.takeFaults();
        // While answers are being damaged, failed steps and faults are both dropped and the script
        // goes on. The faults have been taken already, so they do not turn up under a later step.
        // The test follows the step, so the garble line itself is covered as well.
        if (const RealmControls* realm = game.realmControls(); realm && realm->isGarbling())
            continue;
        for (const std::string& fault : faults)
            report += where + fault + '\n';
        // A failed step ends the script, because later steps build on the state it should have
        // reached. The message holds the earlier faults first and this failure last.
        if (!failure.empty())
            throw std::runtime_error(report.append(where).append(failure));
    }
    if (!report.empty())
        throw std::runtime_error(report.substr(0, report.size() - 1));
}
