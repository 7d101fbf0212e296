// The login screens' door to the game: the title's background, the way from the login into the city and what follows
// it. Each does nothing while there is no running scene; starting the tutorial and the event button, while there is no
// scene of the game.
#pragma once

#include <optional>
#include <string>

class UI_LoginConnectProgressbar;

// The steps of the way from the login into the city, one a tick of the progress bar.
inline constexpr int kCityEntryStages = 6;

void addLoginBG();
void cleanLoginBG();
void showLoginSelectCountryType();
void selectorDoActionCityInfoGeneral(int stage, bool fromLogin);
void sendUserCountry();
void sendNewLog_FTE(int step);
void checkShowAttendance();
void resetEventButton();
void startTutorial();
// A new country's first tutorial: the running scene becomes the scene of the game, and the tutorial begins.
void enterFirstTutorial();
void initIAP();
// The store's products, asked as the country first comes in.
void initIAPWithFirst();
// The country's score on the game service's board.
void submitScoreToGameCenter(int score, const std::string& leaderboard);
// The bar of the way into the city, while the login shows it.
UI_LoginConnectProgressbar* getUILoginProgress();
// The login's progress bar, when it is shown, runs the way into the city: it goes to that percent, then takes one
// stage at each interval. False when there is no bar, for the caller to take the stages itself.
bool startCityEntryStages(int firstStagePercent, double interval);
void startConnectProgressbar();
void sendNewLog_Session(const std::optional<std::string>& session, int mode);

// --- Worlds, servers and the account's saved data ---

void showLoginSelectZone();
void setLoginMode();
void connectServer();
void connectGameServer(const std::string& host, int port);
void disconnectEntryServer();
void selectorTryAgainDownloadContents();
void saveDataConfirm();
void loadDataConfirm_LoginEntry();

// --- From the zone into the game ---

void stopTaggedActionForGame();
void startTaggedActionForGame();
void startChattingRefreshAction();
void resetProductBuildingStatus();
void cleanAllQueueInfo();
void cleanChat();
void rebuildBattleMenu();
// Everything else that the city needs of the server once the zone has taken the player in.
void requestRemainingInformation();
// The buildings' animation on the game tick starts over, as after a visit.
void restartBuildingAnimation();
// The options of the running scene close, whether or not the game has begun.
void hideGameOptions();
// The running scene's texts in the language just loaded: the login's screens, or the game's options, queues and
// main menu.
void refreshSceneLanguage();
