/*
 * Defines the game's shared state in groups, each followed by a reset object that copies the
 * starting values when it is built. resetAllGlobals later writes those copies back, so the
 * initialisers here are the only place where the values of a fresh start are set for it. A reset
 * object has to stand below its group, and a new global has to join its list, or it would carry
 * its old value into a second start. Apart from that, resetFacebookShareState clears part of the
 * last group on its own.
 */
#include "core/Globals.h"

#include "core/GlobalReset.h"
#include "core/Texts.h"
#include "host/Deployment.h"

GameMode g_nGameMode = GameMode::StartUp;
int g_ServerPort = kDefaultEntryPort;
bool g_bConnected = false;
int g_nCheckNReconnectionCount = 0;
int g_nShowSpinnerCount = 0;
bool g_bFromConnectionProcess = false;
bool g_bCheckAuthenticateDone = false;
bool g_bGameCenterLoginMode_FromUI = false;
bool g_bOnGoingRequestFromMainMenu = false;
// Starts true, unlike the other flags of this group, so clearing them all to false by hand would
// not equal a fresh start.
bool g_bIapInfoFirst = true;
bool g_bSendAttendInfo = false;
// Unset is a state of its own here, distinct from an empty text, and a reset brings it back.
std::optional<std::string> g_pSelectedCity;
static const GlobalReset resetConnection(g_nGameMode, g_ServerPort, g_bConnected, g_nCheckNReconnectionCount,
                                         g_nShowSpinnerCount, g_bFromConnectionProcess, g_bCheckAuthenticateDone,
                                         g_bGameCenterLoginMode_FromUI, g_bOnGoingRequestFromMainMenu, g_bIapInfoFirst,
                                         g_bSendAttendInfo, g_pSelectedCity);

VersionCheckMode g_nVersionCheckMode = VersionCheckMode::ContentPack;
bool g_bCheckVersionInfo = false;
bool g_bNeedContentsUpdate = false;
bool g_bNeedEventUpdate = false;
int g_nDownloadPercent = 0;
int g_nLogLevel = 0;
std::optional<std::string> g_strLogBase;
// Both counts start from the same constant but are separate variables: changing one leaves the
// other as it was.
int g_nMaxLanguageTypeCount = kLanguageCount;
int g_nMaxLanguageTypeCountExceptDB = kLanguageCount;
static const GlobalReset resetDownloads(g_nVersionCheckMode, g_bCheckVersionInfo, g_bNeedContentsUpdate,
                                        g_bNeedEventUpdate, g_nDownloadPercent, g_nLogLevel, g_strLogBase,
                                        g_nMaxLanguageTypeCount, g_nMaxLanguageTypeCountExceptDB);

bool g_bInBackground = false;
bool applicationIsActive = false;
// Both flags start false, so at first the game is neither in the background nor active. One can't
// be derived by negating the other.
static const GlobalReset resetForeground(g_bInBackground, applicationIsActive);

// The scale factors start at 1, which leaves a product unchanged until the real scale is set.
float gfScaleForClipping = 1.0f;
bool gbIPad = false;
double gfMultiply = 1.0;
double gfScaleForRainbow = 1.0;
double gfScaleForTmxMap = 1.0;
double gfScaleForRetinaLumbermill = 1.0;
double gfScaleForRetinaParticle = 1.0;
bool g_bShowGreyBG = false;
bool g_bLanguageLengthStyleIsNormal = true;
bool g_bKeyboardTouch = false;
bool g_bNewLandUILoaded = false;
static const GlobalReset resetDisplay(gfScaleForClipping, gbIPad, gfMultiply, gfScaleForRainbow, gfScaleForTmxMap,
                                      gfScaleForRetinaLumbermill, gfScaleForRetinaParticle, g_bShowGreyBG,
                                      g_bLanguageLengthStyleIsNormal, g_bKeyboardTouch, g_bNewLandUILoaded);

int g_nAnimateBuildingCounter = 0;
int g_nPeroidOfRefreshBasicInfo = 0;
bool g_bRequestPeriodic = false;
bool g_bCheckBuffFinish = false;
bool g_bMonitoringQuestGuide = false;
static const GlobalReset resetTick(g_nAnimateBuildingCounter, g_nPeroidOfRefreshBasicInfo, g_bRequestPeriodic,
                                   g_bCheckBuffFinish, g_bMonitoringQuestGuide);

bool g_bTutorial = false;
bool g_bTutorialTimerStopped = false;
bool g_bNewTutorial = false;
bool g_bCheckStartNewTutorial = false;
// The id starts at -1 and the step at 0, so that 0 isn't taken for "none" in an id. The reset has
// to restore each to its own value.
int g_nCurrentTutorialID = -1;
int g_nCurrentTutorialStep = 0;
int g_nDForNewTutorial = 0;
int g_nFirstScreenGuide = -1;
int g_nQuestGuide = -1;
int g_nQuickQuestGuideNumber = -1;
bool g_bGoingQuickQuestGuide = false;
// The empty braces set all 15 entries to false; valid indexes are 0 to 14. The reset object copies
// and restores the array as a whole.
std::array<bool, 15> g_bNewGuideOpen{};
int g_nCurrentNewGuideOpenCount = 0;
int g_nPrevNewGuideOpenCount = 0;
bool g_bShowedHelpSimpleForHeroStatFactor = false;
static const GlobalReset resetGuides(g_bTutorial, g_bTutorialTimerStopped, g_bNewTutorial, g_bCheckStartNewTutorial,
                                     g_nCurrentTutorialID, g_nCurrentTutorialStep, g_nDForNewTutorial,
                                     g_nFirstScreenGuide, g_nQuestGuide, g_nQuickQuestGuideNumber,
                                     g_bGoingQuickQuestGuide, g_bNewGuideOpen, g_nCurrentNewGuideOpenCount,
                                     g_nPrevNewGuideOpenCount, g_bShowedHelpSimpleForHeroStatFactor);

int g_nPathBuildingType = 0;
int g_nMaxSoldierFactorySlotCount = 2;
bool g_bReturnKingdomMode = false;
// A reset restores -1, so a result computed before it can't pass for a current one afterwards.
int g_nAcademySynthesisEnabled = -1;
static const GlobalReset resetCity(g_nPathBuildingType, g_nMaxSoldierFactorySlotCount, g_bReturnKingdomMode,
                                   g_nAcademySynthesisEnabled);

// With Closed as the start value, isTimeDungeonInUse answers false until a mode is set, while the
// building's id and type are still -1.
TimeDungeonMode g_nTimeDungeonMode = TimeDungeonMode::Closed;
int g_nTimeDungeonBuildingID = -1;
int g_nTimeDungeonBuildingType = -1;
int g_nTimeDungeonMinLevel = 0;
int g_nTimeDungeonMaxLevel = 0;
static const GlobalReset resetTimeDungeon(g_nTimeDungeonMode, g_nTimeDungeonBuildingID, g_nTimeDungeonBuildingType,
                                          g_nTimeDungeonMinLevel, g_nTimeDungeonMaxLevel);

bool g_bOnAnimationAttack = false;
bool g_bReplayForDungeonBattle = false;
bool g_bBattleShareReplayMode = false;
std::optional<std::string> g_strSharerName;
std::int64_t g_nSharerCountryID = 0;
double g_nReplaySpeed = 1.0;
double g_nMaxReplaySpeed = 1.0;
double g_nInitReplaySpeed = 1.0;
bool g_bStopReplay = false;
static const GlobalReset resetReplay(g_bOnAnimationAttack, g_bReplayForDungeonBattle, g_bBattleShareReplayMode,
                                     g_strSharerName, g_nSharerCountryID, g_nReplaySpeed, g_nMaxReplaySpeed,
                                     g_nInitReplaySpeed, g_bStopReplay);

bool g_bFacebookAllowed = false;
bool g_bFacebookFirstUser = false;
// Signed in spite of its prefix, which is what lets it hold -1 for none.
std::int64_t g_uPlayerFBID = -1;
int g_nFacebookShareID = -1;
int g_nFacebookShareMissionType = -1;
bool g_bFacebookShareSuccess = false;
int g_nFacebookShareRewardFlag = 0;
// This covers the whole group, including the two user flags and the player's id, which
// resetFacebookShareState leaves alone.
static const GlobalReset resetSocial(g_bFacebookAllowed, g_bFacebookFirstUser, g_uPlayerFBID, g_nFacebookShareID,
                                     g_nFacebookShareMissionType, g_bFacebookShareSuccess, g_nFacebookShareRewardFlag);

// Ends one share without forgetting the user: only the four share variables change. The values
// repeat the initialisers above, so a change to one of those has to be made here as well.
void resetFacebookShareState() {
    g_nFacebookShareID = -1;
    g_nFacebookShareMissionType = -1;
    g_bFacebookShareSuccess = false;
    g_nFacebookShareRewardFlag = 0;
}
