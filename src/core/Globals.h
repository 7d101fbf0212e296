// The game's plain flags and counters. A global that points at an object lives in the folder of its type.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// Connection and login
enum class GameMode { StartUp = 0, Login = 1, InGame = 2 };
extern GameMode g_nGameMode;
extern int g_ServerPort;
extern bool g_bConnected; // a server connection is wanted
extern int g_nCheckNReconnectionCount;
extern int g_nShowSpinnerCount;
extern bool g_bFromConnectionProcess;
extern bool g_bCheckAuthenticateDone;
extern bool g_bGameCenterLoginMode_FromUI;
extern bool g_bOnGoingRequestFromMainMenu;
extern bool g_bIapInfoFirst;
extern bool g_bSendAttendInfo;
extern std::optional<std::string> g_pSelectedCity; // the city's id as text

// Version information, downloads and logs
enum class VersionCheckMode { ContentPack = 0, AtStart = 1, BeforeLogin = 2 };
extern VersionCheckMode g_nVersionCheckMode;
extern bool g_bCheckVersionInfo;
extern bool g_bNeedContentsUpdate;
extern bool g_bNeedEventUpdate;
extern int g_nDownloadPercent;
extern int g_nLogLevel;
extern std::optional<std::string> g_strLogBase;
extern int g_nMaxLanguageTypeCount;
extern int g_nMaxLanguageTypeCountExceptDB;

// Foreground and background
extern bool g_bInBackground;
extern bool applicationIsActive;

// Display
extern float gfScaleForClipping; // pixels a point
extern bool gbIPad;
extern double gfMultiply;
extern double gfScaleForRainbow;
extern double gfScaleForTmxMap;
extern double gfScaleForRetinaLumbermill;
extern double gfScaleForRetinaParticle;
extern bool g_bShowGreyBG;
extern bool g_bLanguageLengthStyleIsNormal;
extern bool g_bKeyboardTouch;
extern bool g_bNewLandUILoaded;

// The game tick
extern int g_nAnimateBuildingCounter;
extern int g_nPeroidOfRefreshBasicInfo;
extern bool g_bRequestPeriodic;
extern bool g_bCheckBuffFinish;
extern bool g_bMonitoringQuestGuide;

// Tutorials and guides; -1 is none
extern bool g_bTutorial;
extern bool g_bTutorialTimerStopped;
extern bool g_bNewTutorial;
extern bool g_bCheckStartNewTutorial;
extern int g_nCurrentTutorialID;
extern int g_nCurrentTutorialStep;
extern int g_nDForNewTutorial;
extern int g_nFirstScreenGuide;
extern int g_nQuestGuide;
extern int g_nQuickQuestGuideNumber;
extern bool g_bGoingQuickQuestGuide;
extern std::array<bool, 15> g_bNewGuideOpen;
extern int g_nCurrentNewGuideOpenCount;
extern int g_nPrevNewGuideOpenCount;
extern bool g_bShowedHelpSimpleForHeroStatFactor;

// The city
extern int g_nPathBuildingType;
extern int g_nMaxSoldierFactorySlotCount;
extern bool g_bReturnKingdomMode;
extern int g_nAcademySynthesisEnabled; // -1 until first computed

// The time dungeon that the hero popup works on
enum class TimeDungeonMode { Closed = -1, Idle = 0, Training = 1, Finished = 2 };
extern TimeDungeonMode g_nTimeDungeonMode;
// A training runs in the time dungeon, or has ended and waits for its hero to be taken out.
inline bool isTimeDungeonInUse() {
    return g_nTimeDungeonMode == TimeDungeonMode::Training || g_nTimeDungeonMode == TimeDungeonMode::Finished;
}
extern int g_nTimeDungeonBuildingID;
extern int g_nTimeDungeonBuildingType;
extern int g_nTimeDungeonMinLevel;
extern int g_nTimeDungeonMaxLevel;

// Battle replays
extern bool g_bOnAnimationAttack;
extern bool g_bReplayForDungeonBattle;
extern bool g_bBattleShareReplayMode;
extern std::optional<std::string> g_strSharerName;
extern std::int64_t g_nSharerCountryID;
extern double g_nReplaySpeed;
extern double g_nMaxReplaySpeed;
extern double g_nInitReplaySpeed;
extern bool g_bStopReplay;

// The social network; -1 is none
extern bool g_bFacebookAllowed;
extern bool g_bFacebookFirstUser;
extern std::int64_t g_uPlayerFBID;
extern int g_nFacebookShareID;
extern int g_nFacebookShareMissionType;
extern bool g_bFacebookShareSuccess;
extern int g_nFacebookShareRewardFlag;

void resetFacebookShareState();
