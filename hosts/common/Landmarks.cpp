#include "hosts/common/Landmarks.h"

#include "core/Globals.h"
#include "core/Texts.h"
#include "engine/Director.h"
#include "engine/TextLabel.h"
#include "hosts/common/Screen.h"
#include "hosts/common/ScriptedGame.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "scene/GameScene.h"
#include "scene/SceneLayout.h"
#include "screens/map/MapDoor.h"
#include "screens/shared/citymap/OM_Building.h"

namespace {

constexpr int kMostNotes = 8;
constexpr int kTicksBetweenGuideLooks = 10; // the game ticks ten times a second, and its quest guide looks once
constexpr int kMostDrags = 4;

// The first of these buttons that shows, tapped. Looked for on every frame of a wait, so in one look at the screen.
bool tapFirstShown(ScriptedGame& game, std::initializer_list<std::string_view> keys) {
    std::vector<TextPattern> captions;
    for (std::string_view key : keys)
        captions.push_back(TextPattern::literal(getStringForIPhone(key)));
    const std::vector<TextLabel*> labels = findLabels(captions);
    for (std::size_t index = 0; index < labels.size(); ++index)
        if (const TextLabel* label = labels[index]; label && label->text() == captions[index].pieces.front()) {
            game.tap(label->toWorld(label->contentSize().centre()));
            return true;
        }
    return false;
}

} // namespace

// Halfway between the footprint's bottom corner and its middle, in the scene. The middle is where the building's
// balloon stands, on its lower edge, and bobs up from: a tap there would be the balloon's or the building's by a
// fraction of a pixel and the moment of the bob.
std::optional<Point> placeOfBuilding(int type, std::optional<int> level) {
    OM_City* city = g_Country && g_GameScene ? g_Country->getCurrentVisitCity() : nullptr;
    const OM_BuildingOfCity* building = !city   ? nullptr
                                        : level ? city->getBuilding(type, BuildingPick::ExactLevel, *level)
                                                : city->getBuilding(type);
    if (!building || !building->display)
        return std::nullopt;
    const Point bottom = g_GameScene->getBuildingPositionWindowSpace(building->display, false);
    const Point middle = g_GameScene->getBuildingPositionWindowSpace(building->display, true);
    return (bottom + middle) * 0.5f;
}

bool isWaitingOnAnswer() {
    if (!g_Country)
        return false;
    for (int position = 0; position < kMsgSwitchCount; ++position)
        if (g_Country->isStartedMsgSwitch(position))
            return true;
    return false;
}

bool enterCity(ScriptedGame& game) {
    const bool arrived = game.waitUntil([&] {
        const bool asked = tapFirstShown(game, {"tButtonTextEnterToGameServer", "tStringLogin_ButtonTextChoose"});
        return !asked && g_GameScene && !g_GameScene->isLoginMode() &&
               !g_GameScene->childByTag(SceneChildTag::kLoginScreen) && !game.showsSpinner();
    });
    if (!arrived)
        return false;

    // The city greets the player: the attendance chart, the day's events, then a round of checks that shows one
    // warning or notice at a time, each of which would take the next tap wherever it fell. The greeting is over when
    // that round has run, or when a chart, a view, a popup or a tutorial waits on the player; and nothing sent waits
    // on its answer. A warning put away ends the quest guide, which the city takes up again at the round's end.
    int notes = 0;
    const bool greeted = game.waitUntil([&] {
        GameScene* scene = g_GameScene;
        if (!scene)
            return false;
        if (scene->isAnimationHelp() && notes < kMostNotes) {
            ++notes;
            scene->hideAndNextCityStatus();
            return false;
        }
        const bool waitsOnPlayer = g_bTutorial || g_bNewTutorial || scene->isAttendanceChartShown() ||
                                   scene->isEventViewShown() || scene->isPopupOpened();
        return (scene->hasCheckedCityStatus() || waitsOnPlayer) && !game.showsSpinner() && !isWaitingOnAnswer();
    });
    // The quest guide that the round took up again shows its quest at the game tick's next look.
    const int greetedAt = g_nAnimateBuildingCounter;
    return greeted && game.waitUntil([&] {
        return !g_bMonitoringQuestGuide || g_nAnimateBuildingCounter - greetedAt >= kTicksBetweenGuideLooks ||
               g_nAnimateBuildingCounter < greetedAt;
    });
}

bool tapBuilding(ScriptedGame& game, int type, std::optional<int> level) {
    // The HUD takes the edges of the screen.
    const Size window = windowSize();
    const Rect inReach{window.at({0.2f, 0.25f}), Size{window.width * 0.6f, window.height * 0.5f}};
    const Point centre = window.centre();

    std::optional<Point> place;
    game.settle([&] { return (place = placeOfBuilding(type, level)).has_value(); });
    for (int drags = 0; place && !inReach.contains(*place) && drags < kMostDrags; ++drags) {
        const Point way = centre - *place;
        game.drag(centre, centre + Point{std::clamp(way.x, -centre.x / 2, centre.x / 2),
                                         std::clamp(way.y, -centre.y / 2, centre.y / 2)});
        place = placeOfBuilding(type, level);
    }
    if (!place || !Rect{Point(), window}.contains(*place))
        return false;
    game.tap(*place);
    return true;
}

bool dragSelectedBuilding(ScriptedGame& game, int columns, int rows) {
    game.settle([] { return g_BuildingSelected != nullptr; });
    OM_Building* building = g_BuildingSelected;
    // Tiles count down to the right (x) and down to the left (y).
    const std::optional<Point> origin = mapPointInWindow(positionAt({}));
    const std::optional<Point> end =
        mapPointInWindow(positionAt({static_cast<float>(columns), static_cast<float>(rows)}));
    if (!building || !origin || !end)
        return false;
    const Point way = *end - *origin;
    const Point from = g_GameScene->getBuildingPositionWindowSpace(building, true);
    game.drag(from, from + way);
    return true;
}

bool tapTile(ScriptedGame& game, int column, int row) {
    const Point tile = getOrigin() + Point{static_cast<float>(column), static_cast<float>(row)};
    // From the top corner of the tile's diamond down to its middle.
    const std::optional<Point> place = mapPointInWindow(positionAt(tile) - Point{0, getTileSize().height / 2});
    if (!place || !Rect{Point(), windowSize()}.contains(*place))
        return false;
    game.tap(*place);
    return true;
}
