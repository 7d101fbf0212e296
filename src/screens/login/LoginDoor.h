// The login screens' door to the game: the title's background, the list of game servers, the way from the login into
// the city and what follows it. Each does nothing while there is no running scene; starting the tutorial and the
// event button, while there is no scene of the game.
#pragma once

// The steps of the way from the login into the city, one a tick of the progress bar.
inline constexpr int kCityEntryStages = 6;

void addLoginBG();
void cleanLoginBG();
void removePreviousUI();
void showSelectGameServer(int mode);
void hideSelectGameServer(bool restart);
void showLoginSelectCountryType();
void selectorDoActionCityInfoGeneral(int stage, bool fromLogin);
void sendUserCountry();
void sendNewLog_FTE(int step);
void checkShowAttendance();
void resetEventButton();
void startTutorial();
