// The base layer of the scene, and every screen's service object (g_CurrentScene): requests, timed actions, dialogs,
// tooltips and the steps of the login. Each section is defined in a file of its own, OrrimundLayer_<Feature>.cpp.
#pragma once

#include "core/MsgFlags.h"
#include "engine/Layer.h"
#include "scene/SceneLayout.h"
#include "scene/SceneRefs.h"
#include "screens/announcements/Notifications.h"
#include "screens/items/ItemUse.h"
#include "widgets/PopupSlot.h"
#include "widgets/dialogs/DialogOptions.h"
#include "widgets/help/TroopStatLines.h"
#include "wire/Row.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Declares the object through which screens send requests, time actions, move through the login
// and open or close shared popups. A popup that the layer tracks has a slot member: show methods
// fill it, hide methods empty it, and the small query methods read it. The slots are protected, so
// a derived screen works on the same popups, while the troop help state, the watchdog count and
// the login pictures are private. Requests carry message flags, and some of them return a switch
// number that the answer later finishes. Several methods share a name and differ only in parameter
// types or order, so the arguments decide which one runs.
class Action;
class ColorLayer;
class ExMenuItem;
class OM_BuildingOfCity;
class OM_City;
class OM_Competition;
class OM_Equipment;
class OM_HeroOfCity;
class OM_Quest;
class OM_RemainTimeInfo;
class OM_Report;
class ParticleLayer;
class RowList;
class Sprite;
class TextLabel;
class Tutorial_FocusLayer;
class Tutorial_Text;
class UI_6thDungeonInfoPopup;
class UI_6thDungeonStatusBar;
class UI_AttendanceNode;
class UI_BuyJewel;
class UI_Competition;
class UI_CompetitionAllianceDetail;
class UI_CompetitionAllianceRewardShare;
class UI_ConfirmUseItem;
class UI_ConfirmWithTitle;
class UI_CustomAlert;
class UI_FullPopup;
class UI_HelpSimpleDesc;
class UI_LoginConnectProgressbar;
class UI_New6thLandUI;
class UI_NewGuide;
class UI_QuestDetailPopup;
class UI_RemainTime;
class UI_SetAllianceEnemy;
class UI_Spinner;
struct RewardInfo;
// These enums are declared without their values, which the language allows because a scoped enum
// has int as its underlying type unless told otherwise. A definition that names another underlying
// type would no longer match these lines and would not compile. Code that names a value, such as a
// caller of setGameMode's neighbour initGameMode, needs the full definition.
enum class GameMode;
enum class HelpBoxKind;
enum class HostAlert;
enum class NotificationKind;

class OrrimundLayer : public Layer {
public:
    // --- Lifecycle ---
    ~OrrimundLayer() override;
    // Overrides the engine's back key hook. Closing popups and stepping back are declared apart
    // from it, in doAndroidBack, closeTopmostPopup and backOutOfCity, so that code other than the
    // key event can run doAndroidBack too.
    void keyBackClicked() override;

    void initMyGameScene();
    void initGameMode(GameMode mode);
    void loadBaseUIAndMainUIResouce();
    void setLoginMode();
    void setGameMode();
    // Takes a view, which doesn't own its characters. A name that has to last until the next scene
    // is made must be copied into a string, or it would dangle once the caller's text is gone.
    void setNextSceneClass(std::string_view name);
    void enterTheDominion(int stage);
    bool isLoginMode() const { return loginMode_; }
    bool isShowNetworkStatusMode() const { return networkStatusMode_; }

    // --- Request road ---
    // scene/Requests.h has the short forms.
    void sendMessage(std::string_view command, const SFSArray& parameters, MsgFlags flags, int switchId = kNoMsgSwitch);

    // --- Timed actions ---
    static constexpr double kOnceActionDelay = 0.1;

    // This form has no parameter for the time, so a third argument is a tag even when it looks
    // like a delay. registOnceAction(node, callback, 2.5) would convert 2.5 to tag 2 and not wait
    // 2.5 seconds. To choose the wait, pass both values: registOnceAction(node, callback, 2.5,
    // SceneActionTag::kNone).
    static Action* registOnceAction(Node* node, NodeCallback callback, int tag = SceneActionTag::kNone);
    // Here the tag has no default, and that keeps the two forms apart: four arguments mean a
    // chosen delay, two or three mean the fixed one. Giving the tag a default would make a call
    // with only node and callback plus a number easy to read wrongly.
    static Action* registOnceAction(Node* node, NodeCallback callback, double seconds, int tag);
    // The wait comes first: the first call is one interval away.
    static Action* registRepeatAction(Node* node, NodeCallback callback, double interval,
                                      int tag = SceneActionTag::kNone);
    // Takes no tag or node, so the caller can't choose what is stopped. An action that must be
    // ended singly needs its own tag, or the pointer its regist method returned.
    void stopTaggedAction();
    void selectorReplayBGM();

    // --- Application services ---
    bool isReachable() const;
    std::string getNetworkStatusString() const;
    void checkNReconnection();
    void disconnectSFS();
    void connectGameServer(const std::string& host, int port);
    void disconnectEntryServer();
    void checkVersionInfoForServerMaintenace_OnLoginEntry();
    // The second result goes out through soldierClass, and the null default lets callers that want
    // only the file name leave it out; the definition therefore has to allow for null before it
    // writes. The type is one byte wide, so a larger number wraps on the way in: 256 arrives as 0
    // and -1 as 255.
    std::string getSoldierPortraitFileNameWithSoldierType(uint8_t soldierType, int* soldierClass = nullptr) const;
    std::string getHeroPortraitFileName(int imageId) const;
    std::string getHeroFaceFileName(int imageId) const;
    std::string getBuildingFileName(const std::string& name) const;
    std::string getMapBGFileName(const std::string& name) const;

    // --- Request watchdog and game tick ---
    void initMsgTimer();
    // One round of the request watchdog. spinnerWaitsForNothing_ counts in these rounds and not in
    // seconds, so a change to the interval also changes how long a spinner may stay up before
    // forgetStaleSpinner matters.
    void monitoringMsgTimer();
    void showTimeoutError(bool whileConnecting);
    void forgetStaleSpinner();
    // Pairs with stopTaggedActionForGame. cleanAllPopup(true) ends the game tick as well, so a
    // caller that goes on playing after a full clean has to start the tick again.
    void startTaggedActionForGame();
    void stopTaggedActionForGame();
    void animateBuildingForMyCountry();

    // --- Alerts ---
    // The forms with one standard button also close the tooltip.
    void showAlert(std::string_view text);
    // The second argument picks the form: a handler alone lands here, while an AlertKind or an
    // AlertButtons selects the richer forms below. Those also take AlertOptions, which this one
    // has no place for.
    void showAlert(std::string_view text, MenuHandler close);
    void showAlert(std::string_view text, AlertKind kind, MenuHandler handler, const AlertOptions& options = {});
    void showAlert(std::string_view text, const AlertButtons& buttons, const AlertOptions& options = {});
    void showAlertWithContentNode(Node* content);
    // The same alerts over the plain numbers that name their buttons: a tag and an information object for the
    // handlers, a button kind, a flag that keeps the help tooltip, and the texts of buttons named by the caller. The
    // target is the handlers' own, which they carry.
    void showAlert(std::string_view text, Align align, RefObject* target, MenuHandler yes, MenuHandler no, uint32_t tag,
                   const ButtonInfo& info);
    // Same as the form above without the alignment. The uint32_t tag turns a negative number into
    // a large positive one: -1 arrives as 4294967295, so a handler must compare with the unsigned
    // value.
    void showAlert(std::string_view text, RefObject* target, MenuHandler yes, MenuHandler no, uint32_t tag,
                   const ButtonInfo& info);
    void showAlert(std::string_view text, Align align, Node* target, MenuHandler yes, MenuHandler no, uint32_t tag);
    void showAlert(std::string_view text, Node* target, MenuHandler yes, MenuHandler no, uint32_t tag);
    // The third argument is the text of the button, not an alignment target as in the form that
    // takes yes and no. There is one handler here, so the alert asks nothing and can only be
    // acknowledged.
    void showAlert(std::string_view text, Align align, std::string_view buttonText, RefObject* target,
                   MenuHandler handler);
    void showAlert(std::string_view text, std::string_view yesText, std::string_view noText, Node* target,
                   MenuHandler yes, MenuHandler no);
    void showAlert(std::string_view text, int buttonKind, Node* target, MenuHandler handler, uint32_t tag,
                   const ButtonInfo& info);
    void showAlert(std::string_view text, Node* target, MenuHandler handler, uint32_t tag);
    // Two plain numbers stand side by side here, the tooltip flag and then the button kind.
    // Swapping them still compiles, and so does a call to the neighbour that has only the button
    // kind if one number is dropped, so check the order at each call.
    void showAlert(std::string_view text, int hideTooltip, int buttonKind, RefObject* target, MenuHandler handler,
                   uint32_t tag, const ButtonInfo& info);
    // A yes/no alert whose No only closes it.
    void showQuestion(std::string_view text, MenuHandler yes, const AlertOptions& options = {});
    // Puts an alert that the caller made in place of the current one.
    void presentAlert(UI_CustomAlert* alert);
    // Closing is split into four methods because two choices are independent: whether the attack
    // animation goes too, and whether a reconnection follows. Use the one that fits the button, as
    // the plain form promises neither.
    void hideAlert();
    void hideAlertNAttackAnimation();
    void hideAlert_Reconnect();
    void hideAlertNAttackAnimation_Reconnect();
    // Gives the alert in the slot as a plain pointer, without passing on ownership. Since a later
    // alert takes the place of the current one, fetch the pointer again instead of keeping it over
    // a call that may show or hide an alert.
    UI_CustomAlert* getAlert() const;

    // --- Confirmations ---
    // Without a content there is none, and they give null.
    UI_ConfirmWithTitle* showConfirmWithTitle(std::string_view title, Node* content, MenuHandler confirm,
                                              MenuHandler cancel, const ConfirmOptions& options = {},
                                              int zOrder = SceneZ::kPopup);
    // The same with the close button's flag as a byte and the buttons' information object; the first also takes the
    // z order. The target is the handlers' own, which they carry.
    UI_ConfirmWithTitle* showConfirmWithTitle(std::string_view title, uint8_t closeButton, Node* content, Node* target,
                                              MenuHandler confirm, MenuHandler cancel, const ButtonInfo& info,
                                              int zOrder);
    UI_ConfirmWithTitle* showConfirmWithTitle(std::string_view title, uint8_t closeButton, Node* content, Node* target,
                                              MenuHandler confirm, MenuHandler cancel, const ButtonInfo& info);
    // Told apart from the first form by its third argument, which is the target node here and the
    // confirm handler there. No close button byte is given, so the caller has no say over that
    // button in this form.
    UI_ConfirmWithTitle* showConfirmWithTitle(std::string_view title, Node* content, Node* target, MenuHandler confirm,
                                              MenuHandler cancel, const ButtonInfo& info);
    // The two texts are the keys of the confirm and the cancel button.
    UI_ConfirmWithTitle* showConfirmWithTitle(std::string_view title, std::string_view confirmText,
                                              std::string_view cancelText, uint8_t closeButton, Node* content,
                                              Node* target, MenuHandler confirm, MenuHandler cancel,
                                              const ButtonInfo& info);
    // Leaving out the button information passes an empty ButtonInfo, so the definition has to work
    // with one that has nothing filled in. showConfirmYesNO is the same question without a title.
    UI_ConfirmWithTitle* showConfirmYesNOWithTitle(std::string_view title, Node* content, MenuHandler yes,
                                                   MenuHandler no, const ButtonInfo& info = {});
    UI_ConfirmWithTitle* showConfirmYesNO(Node* content, MenuHandler yes, MenuHandler no, const ButtonInfo& info = {});
    void hideConfirmWithTitle();
    // Like getAlert, this lends a pointer to what the slot holds at the moment, and it can be null
    // when no confirmation is open.
    UI_ConfirmWithTitle* getConfirmWithTitle() const;

    void showConfirmReward(Rows rewards, int layout);
    // The form above has no title parameter, so this is the one to use when the heading must
    // differ. The title is a string reference here and a view in the confirmations, so a view has
    // to be turned into a string before the call.
    void showConfirmReward(Rows rewards, int layout, const std::string& title);
    void hideConfirmReward();

    // --- Spinner ---
    void showSpinner(int opacity);
    // Static, unlike the form that takes an opacity, so it can be called or handed on as a plain
    // function without a layer at hand. It has no layer of its own and must reach the current one
    // some other way.
    static void showSpinner();
    void hideSpinner();
    // Tells only whether the spinner slot is filled. It doesn't tell whether a request is still
    // waiting for its answer; the two can differ, which is why the watchdog has a step for a stale
    // spinner.
    bool isSpinnerShown() const { return static_cast<bool>(spinner_); }

    // --- Closing popups and the back key ---
    bool isPopupOpened() const;
    // `full` also ends the chat, the queues and the game tick.
    void cleanAllPopup(bool full);
    // Not the override of the engine hook: that is keyBackClicked. A screen that wants its own
    // button to act like the back key can call this one.
    void doAndroidBack();

    // --- Error and update dialogs ---
    // `replay`: the button also closes the battle replay that was waiting for the answer.
    void show99General(int code, bool replay = false);
    // Takes the same arguments as show99General, so exchanging the two compiles without a word.
    // The difference is in what follows the dialog, not in how it is called.
    void show99General_Reconnection(int code, bool replay = false);
    void showAlertForEquipRefresh(int code);
    void showCheckInfoWithErrorCode(int code, bool replay = false);
    void showCheckInfoWithErrorCode_ForAttackCity(int code, bool replay = false);
    void showErrorNeedRefreshBuilding(int code);
    void showTryAgain(int code);
    void showAlertWithErrorCode(int code);
    void showAlertWithCastleLevel(int level);
    void showNeedSynchronize(int code);
    void showNeedUpdateBaseInfo();
    void showNeedUpdateBaseInfoDueToInvalidBase();
    void showNeedUpdateApp(HostAlert button);
    void showServerOnMaintenance(HostAlert button);

    // --- Connection loss ---
    void showConnectionLostFromServer();
    // The reason is a plain number here, while showConnectionFailWithErrorCode takes a code. Both
    // are int, so the compiler won't notice when one kind of number is passed to the other method.
    void showConnectionLost(int reason);
    void showConnectionFail();
    void showConnectionFailWithErrorCode(int code);
    void showConnectionFail_OnJoinServerComplete(int code, bool noZone);
    void showInternetConnectionLost_ForStartULMWithMessage(const std::string& text);
    // The form without a text, for places that need a method with no arguments, such as a delayed
    // call. The one above takes the message from its caller.
    void showInternetConnectionLost_ForStartULM();
    void showValidCheckError();
    void showZoneCheckAlert();
    void callReconnect();
    void retryCheckNReconnection();

    // --- Download retries ---
    void selectorTryAgainCheckVersionInfo();
    void selectorTryAgainCheckUpdateFromInternet();
    void downloadBy3G();
    void downloadEventBy3G();
    void selectorTryAgainDownloadContents();
    void selectorRetryForDownloadContents();
    void selectorRetryForDownloadEvent();

    // --- Login screens ---
    void showLoginNetworkStatus();
    void showLoginSelectCountryType();
    void showLoginConfirmRegist();
    void showLoginCreateID(int mode);
    void showLoginEnterID(int mode);
    void showLoginForgotPassword(int mode);
    void showLoginContract(int mode);
    void showLoginEnterIDFromForgotPassword();
    void selectorShowLoginCreateIDFromWebView();
    void showLoginSelectZone();
    void showLoginConnectProgressbar(int fromPercent, int toPercent);
    // The bar can be reached only while it is the current login screen, and getUILoginProgress
    // gives null otherwise. A login step that reports late can therefore find no bar. For example,
    // showLoginConnectProgressbar(0, 30) followed by a target of 60 names a new end for the same
    // bar instead of opening a second one.
    void setLoginConnectProgressTargetP(int percent);
    void refreshNetworkStatusLabel();
    // The login has one current screen at a time, and that rule is what lets getUILoginProgress
    // ask what the current one is. A new screen that bypasses this step and presentLoginScreen
    // would leave the old one beneath it.
    void removePreviousUI();
    // The current login screen if it is the progress bar, else null.
    UI_LoginConnectProgressbar* getUILoginProgress() const;

    void showFullPopupOptionForLogin();
    void hideFullPopupOptionForLogin();
    void selectorHomeForLogin();
    void refreshFullPopupOptionForLogin();
    void refreshLanguageForLogin();
    void showChangeLanguage(int mode);
    void hideChangeLanguage();

    // --- The list of worlds ---
    void showSelectGameServer(int mode);
    void hideSelectGameServer(bool restart);

    // --- Login background ---
    void addLoginBG();
    void cleanLoginBG();
    void changeBGImage();
    void replaceBGImage();
    void hideGameTitleLogo();

    // --- From the login into the city ---
    static constexpr int kCityEntryStages = 6;

    void startLoginProcess();
    void startConnectProgressbar();
    void selectorStartGame();
    void selectorDoActionCityInfoGeneral(int stage, bool fromLogin);
    void showGameServerPushMessage(const std::string& text);
    void refreshCityInfoOnPush();

    // --- Account system and worlds ---
    void loginForNewAccountSystem();
    void startULM();
    void connectServer();
    // Names the world in the method, so that callers don't pass a bare flag for it. It and
    // changeServerToTessily correspond to the two values of the fenmoor flag in changeWorld.
    void changeServerToFenmoor(bool reconnect);
    void changeServerToTessily(bool reconnect);
    void selectorGotoLoginProcess();
    void reconnectForUpdateBaseInfo();
    void saveDataConfirm();
    void loadDataConfirm_LoginEntry();
    void loadDataConfirm_LoginEntry2();
    void cancelConfirm_NewAccount();
    void saveData_NewAccountSystem_JustSet();
    void loadData_NewAccountSystem_LoginEntryJ();
    void hideUIForLoadDataConfirm();

    // --- Game services ---
    void onAchievementsLoaded(std::string_view json);
    void onAchievementReported(const std::string& id, int percent);
    void onLocalPlayerAuthenticationChanged(bool signedIn, const std::string& account, const std::string& info);
    void authenticateLocalPlayer(bool fromInterface = false);
    // The amount is a float, while onAchievementReported gets whole percent. A report of 33.3 and
    // an answer of 33 can belong together, so don't compare the two for equality.
    void reportAchievementWithID(const std::string& id, float amount);
    void submitScoreToGameCenter(int score, const std::string& leaderboard);
    void checkAuthenticatePlayer();
    void checkGameCenterLoginFail() {}

    // --- After entering the city ---
    void checkShowAttendance();
    void checkShowEvent();
    void checkCityStatusAndRating();
    void doActionAfterAttendanceReward();

    // --- City and country requests ---
    void requestCityInfo(std::string_view command, MsgFlags flags);
    void requestCityInfoResource();
    // `slot` -1 asks for all of them.
    void requestCityFactoryInfo(std::string_view command, int slot, MsgFlags flags);
    void requestCityInfoMarket_NoSpinner();
    void requestCityInfoRefresh();
    void requestCityInfoBuff(bool onlyIfUnprotected, MsgFlags flags = MsgFlags::None);
    void requestCityInfoProduceBuilding();
    void requestCountryInfoItem(MsgFlags flags = MsgFlags::None);
    void requestCountryInfoRefresh();
    void requestCountryInfoGeneral2(MsgFlags flags);
    void requestNewTerritoryForRegenMonster(MsgFlags flags);
    // Returns the message switch that the answer will finish, or kNoMsgSwitch when nothing was sent.
    int requestNewTerritory();
    void initIAPWithFirst();
    void initIAP();
    void refreshCityInfoAllBldg();
    void sendUserCountry();
    void sendUserOption();
    void sendUserInfoGrade();

    // --- Visit requests ---
    void visitOtherCountry(int64_t countryId, int64_t cityId, int mode);
    // Same parameters as visitOtherCountry. The country and city ids are both int64_t, so a
    // swapped pair compiles and names a different place; keep the country first, as the other
    // visit methods do.
    void requestVisitOtherCountry(int64_t countryId, int64_t cityId, int mode);
    void requestVisitCityInfo(int64_t countryId, int64_t cityId);
    void requestAllianceCityInfo(std::string_view command, MsgFlags flags);
    void requestGuildInfoMember2(int64_t memberId, MsgFlags flags);
    static int getDragonLandCityType();
    // Static like getDragonLandCityType, whose result is a city type and so fits this parameter.
    // Neither has access to the layer's members, so both can be used before a layer exists.
    static int getDragonLandCityImageIndex(int cityType);

    // --- Battle target requests ---
    // Those that return an int give the message switch, as requestNewTerritory does.
    int requestKingdomListForBattle(MsgFlags flags);
    int requestKingdomListForBattleWithWarMedalClass(MsgFlags flags);
    void requestKingdomForBattle(const std::string& name, MsgFlags flags);
    void requestKingdomForBattleWithID(int64_t countryId, MsgFlags flags);
    // Returns the message switch, unlike requestKingdomForBattleWithID, so the tutorial can wait
    // for this one answer. Test for kNoMsgSwitch before waiting: nothing was sent then, and no
    // answer will finish the switch.
    int requestKingdomForBattleWithIDForNewTutorial(int64_t countryId, MsgFlags flags);
    void requestKingdomForRevenge(int64_t countryId, int64_t cityId, int firstValue, int secondValue, MsgFlags flags);
    // A null report means the country's current one.
    void requestBattleLogForMail(OM_Report* report, MsgFlags flags);
    void requestBattleLog();
    static void initPvpTargetListConfig(int warMedalClass);
    // Twelve arguments, all of them integers, so the compiler catches no mix-up of ids, indexes or
    // amounts. Each skill is a pair of hero id and index, in the order 1, 2, 3. The index is one
    // byte, so -1 arrives as 255 and can't be tested for as a negative number.
    void requestHeroSynthesis(int64_t keptHeroId, int64_t materialHeroId, int64_t skill1HeroId, uint8_t skill1Index,
                              int64_t skill2HeroId, uint8_t skill2Index, int64_t skill3HeroId, uint8_t skill3Index,
                              int imageId, int itemId, int itemCount, int jewels);

    // --- Analytics and push requests ---
    static std::string makePostData(std::string_view key, std::string_view value, bool first);
    // Chosen for numbers of any integer type, which widen to int64_t, while text takes the form
    // above. A bool also lands here and is passed as 1 or 0, and a fraction loses its decimals:
    // 2.9 is passed as 2.
    static std::string makePostData(std::string_view key, int64_t value, bool first);
    static std::string makeNewLog_CommonHeader();
    static std::string makeNewLog_ForSession(std::string_view session, int mode);
    static std::string makeNewLog_ForUseJewel(std::string_view message, int jewels, int itemId);
    static std::string makeNewLog_ForFTE(int step);
    // The page is optional, so an absent page and an empty one are two different inputs. Pass
    // std::nullopt when there is none; an empty string counts as a page that was given.
    void selectorSendNewLog(const std::string& postData, const std::optional<std::string>& page);
    void sendNewLog_Session(const std::optional<std::string>& session, int mode);
    void sendNewLog_UseJewel(std::string_view message, int jewels, int itemId);
    void sendNewLog_FTE(int step);
    // The order is not that of logJewelUse. There the command comes first and the two contexts
    // last; here the contexts come first and the command last. With jewels 10, item 7 and contexts
    // 1 and 2, the calls are logJewelUse(command, 10, 7, 1, 2) and sendIAPLog(1, 2, 10, 7,
    // command).
    void sendIAPLog(int firstContext, int secondContext, int jewels, int itemId, std::string_view command);
    // Both logs that follow a request that spends jewels.
    void logJewelUse(std::string_view command, int jewels, int itemId = -1, int firstContext = -1,
                     int secondContext = -1);
    void sendDebugCall(std::string_view page);
    void sendPushNotificationRequest(PushKind kind, OM_City* city, int64_t countryId,
                                     const std::optional<std::string>& text1, const std::string& text2);
    // Takes names and plain strings where sendPushNotificationRequest takes a city record and an
    // optional text. The city can therefore be gone by the time this runs, but an absent first
    // text has to be settled before the call, as this form can't express it.
    void selectorSendNotification(PushKind kind, const std::string& package, int zone, const std::string& countryName,
                                  const std::string& cityName, int64_t countryId, const std::string& text1,
                                  const std::string& text2, int last);
    void sendPushNotificationRequestForFB(PushKind kind, const std::string& senderName, int64_t recipientId,
                                          int64_t friendId);
    void selectorSendNotificationFB(PushKind kind, const std::string& package, int zone, int64_t recipientId,
                                    int64_t friendId, const std::string& text, int last);

    // --- Local notifications ---
    void registLocalNotification_Construction(OM_City* city, int buildingId, int buildingType, int64_t seconds);
    void registLocalNotification_Healing(OM_City* city, int buildingId, int slot, int soldierType, int64_t seconds);
    // Has the same parameter list as the healing form, so calling the wrong one compiles.
    // Building, slot and soldier type are three ints in a row, and only their order tells them
    // apart.
    void registLocalNotification_Training(OM_City* city, int buildingId, int slot, int soldierType, int64_t seconds);
    // Asks for the city's id and not its record as the regist methods do, so a notification can be
    // cancelled when only the number is known. Kind, city and key together say which one is meant.
    void cancelNotificationWithLocalNotification(NotificationKind kind, int64_t cityId, const std::string& key);
    void removeNotificationWhenGoBackCity();
    void checkLocalNotificationForDefenseTowerStatus();
    void checkLocalNotificationForOpening6thLand();
    void showExitPoup();

    // --- Web, help, share and event views ---
    void showForumForWebView();
    void showCSForWebView();
    void showHelpForWebView(int page);
    void showHelpForSoldier(Node* sender);
    void showHelpForBuilding(Node* sender);
    void showFacebookShareView(Row share, int rewardFlag);
    void showEventWithIndex(int index, bool fromButton);
    void hideHelp();
    void hideFacebookShareView();
    void hideFacebookShareViewWithMessage();
    void hideEvent(bool next, bool fromButton);
    // A query of its own because the class has no slot named for the event view. It is const, so
    // asking can't close or change anything.
    bool isEventViewShown() const;

    // --- Jewel shop, offers and attendance ---
    void showBuyJewel();
    void hideBuyJewel(bool refresh);
    void showSpecialOfferNode(int level);
    // Takes no level, unlike showSpecialOfferNode, so it has to work from what is already stored.
    // specialOfferLevel_ is the member that can carry a level from one call to the next.
    void showSpecialOfferNodeWithIndex();
    void hideSpecialOfferNode();
    void showSpecialOfferList();
    void hideSpecialOfferList();
    bool isSpecialOfferShown() const { return specialOffer_.isShown(); }
    void showGuideForNewLandAttack(int cityType);
    void hideNewLandGuide();
    bool isNewLandGuideShown() const { return newLandGuide_.isShown(); }
    void hideIntensifyFail();
    void hidePvpGuide() {}
    void showAttendanceChart(bool startMode);
    void showAttendanceChart_ForButtonMode();
    void showAttendanceChart_ForStartMode();
    void hideAttendanceChart();
    bool isAttendanceChartShown() const { return attendanceChart_.isShown(); }
    void selectorDoActionAfterAttendanceReward();
    void selectorShowUseItemFromResourceBar(Node* sender);
    void refreshUseItemForDiscountTimeOver();

    // --- Rating prompt ---
    void showRating();
    void selectorGotoRating();
    void selectorNotToday();
    void selectorNever();

    // --- Text-field host views ---
    static void initUITextFieldAry();
    // A dialog opens: the host views become visible and the keypad goes.
    static void hideUIViewForTextField();
    // The text-field methods are static, so the host views they handle aren't tied to one layer. A
    // view passed to addUIViewForTextField should be passed to removeUIViewForTextField when its
    // screen goes, because the layer has no member that would do so on its destruction.
    static void showUIViewForTextField();
    static ColorLayer* initUITextField();
    static void addUIViewForTextField(ColorLayer* view);
    static void removeUIViewForTextField(ColorLayer* view);

    // --- Use-item openers ---
    void showUseItem(const std::string& title, const RowList& items, UseItemType type = UseItemType::Plain);
    // Overloads with three arguments are told apart by the last one: a UseItemType gives a popup
    // by type, a hero pointer this one. A null hero must therefore be a typed pointer or nullptr,
    // which still selects this form.
    void showUseItem(const std::string& title, const RowList& items, OM_HeroOfCity* hero);
    void showUseItem(const std::string& title, const RowList& items, UseItemType type, OM_Equipment* equipment);
    void showUseItem(const std::string& title, const RowList& items, UseItemType type, SpeedupKind kind,
                     const OM_RemainTimeInfo* time, int buildingId, int slot);
    void showUseItem(const std::string& title, const RowList& items, UseItemType type, int firstResource,
                     int lastResource);
    void showUseItem_ForUnlockManagerSlot(const std::string& title, const RowList& items, OM_BuildingOfCity* building);
    void showUseItem_ForUnlockManagerSlot(const std::string& title, const SFSArray* items, OM_BuildingOfCity* building);
    void showUseItem_ForResearch(const std::string& title, const RowList& items, UseItemType type, SpeedupKind kind,
                                 const OM_RemainTimeInfo* time, OM_BuildingOfCity* building, int researchId);
    void showUseItem_ForC6Dungeon(const std::string& title, const RowList& items, UseItemType type, SpeedupKind kind,
                                  int dungeonType);
    // The same openers over the numbers and the wire lists that the popup's creators take.
    void showUseItem(const std::string& title, const SFSArray* rows, int useType = 0);
    // A literal 0 as the third argument selects the neighbour and means use type 0, since an int
    // matches it exactly. Only a hero pointer or nullptr comes here.
    void showUseItem(const std::string& title, const SFSArray* rows, OM_HeroOfCity* hero);
    void showUseItem(const std::string& title, const SFSArray* rows, int useType, OM_Equipment* equipment);
    void showUseItem(const std::string& title, const SFSArray* rows, int useType, int jobKind,
                     const OM_RemainTimeInfo* time, int buildingId, int slotId);
    // The three numbers are the use type and then the first and last resource. The form with an
    // equipment also starts with title, rows and use type, so the fourth argument decides between
    // them.
    void showUseItem(const std::string& title, const SFSArray* rows, int useType, int firstResource, int lastResource);
    void showUseItem_ForResearch(const std::string& title, const SFSArray* rows, int useType, int jobKind,
                                 const OM_RemainTimeInfo* time, OM_BuildingOfCity* building, int researchId);
    void showUseItem_ForC6Dungeon(const std::string& title, const SFSArray* rows, int useType, int jobKind,
                                  int dungeonType);
    // optionSlots is a bare pointer with no length, so the method can't check how many slots there
    // are. The caller has to supply as many as the synthesis reads and keep them alive for as long
    // as they are used.
    void showConfirmHeroSynthesis(OM_HeroOfCity* first, OM_HeroOfCity* second, int skillLimit, int* optionSlots);
    void refreshUseItem(const OM_RemainTimeInfo* time);
    void hideUseItem();
    UI_ConfirmUseItem* getConfirmUseItem() const;
    void showConfirmForEquipRental(OM_HeroOfCity* hero);
    void hideConfirmForEquipRental();

    // --- Tooltips ---
    // An empty title means none. Positions are in world coordinates.
    void showHelpForSimpleDesc(const std::string& text, const std::string& title, Point anchor, Point position);
    void showHelpForSimpleWithContentsNode(Node* contents, HelpBoxKind kind, const std::string& title, Point anchor,
                                           Point position);
    void showHelpForSimpleWithContentsNode(Node* contents, HelpBoxKind kind, Node* sender, const std::string& title,
                                           Point anchor, Point position);
    void showHelpWithTooltipText(const std::string& text, Node* sender);
    void showHelpWithTooltipTextForBottomAlign(const std::string& text, Node* sender);
    // The position comes before the anchor here, the reverse of the other tooltip methods that
    // take both. Each is a Point, so a pair copied from one of those calls compiles and puts the
    // tooltip in the wrong place.
    void showHelpWithTooltipTextWithMenuPosition(Point position, Point anchor, const std::string& text, Node* sender);
    void hideHelpSimpleDesc();
    void hideHelpSimpleDescFromTouch(const Touch& touch);
    // Belongs to a tooltip slot of its own, dungeonInfoHelp_, so hideHelpSimpleDesc can't be
    // relied on to close that help as well.
    void hideHelpSimpleDescForDungeonInfo();
    void hideHelpForAttendanceArrowReward();
    void removeNewHelpSqurareFocus();
    void showHelpForCommonClickHelp(Node* sender);
    void showHelpWithClickHelpID(Node* sender);
    // An empty handler: it accepts the call and changes nothing, for places that require a help
    // method but have nothing to explain.
    void doNothingForHelp() {}

    // --- Help for troops and heroes ---
    void showHelpForSetTroops(uint8_t soldierType, OM_HeroOfCity* hero);
    void startRefreshTimeForBuffAniOfTroopStatHelp();
    // Works on the help that is already open. troopHelpLines_ holds the lines whose time can run
    // out, and they are only of use while that help is shown, so a refresh that comes after
    // closing must not touch old labels.
    void refreshRemainTimeForBuffAniOfTroopStatHelp();
    void showHelpForSetTroopsFromSetTroopAddedStatNode(Node* sender);
    void showHelpForSoldierStat(Node* sender);
    void showHelpForSoldierResearchNewStyle(Node* sender);
    void showHelpForMagicUnitAddedHelp(Node* sender);
    void showHelpForRecommendSoldierSet(Node* sender);
    void showHelpForDragonCommand(Node* sender);
    void showHelpForResearch(Node* sender);
    void showHelpForPremiumpoint(Node* sender);
    void showHelpForHeroStat(Node* sender);
    void showHelpForHeroStatFactor(Node* sender);
    // The added points in this order: ATK, DEF, SPD, MAG, POL.
    void refreshHelpForHeroStatFactor(OM_HeroOfCity* hero, const std::array<int, 5>& addedStats);
    // The same call with the points as separate numbers, in the same order as the array. Adding 3
    // to ATK and 2 to POL is (hero, 3, 0, 0, 0, 2) here and (hero, {3, 0, 0, 0, 2}) above. A new
    // stat would change both forms and all their callers.
    void refreshHelpForHeroStatFactor(OM_HeroOfCity* hero, int atk, int def, int spd, int mag, int pol);
    void showHelpForHeroSkill(Node* sender);
    void showHelpForHeroSkillOnSynthesis(Node* sender);

    // --- Help for items, equipment and rewards ---
    void showHelpForResouce(Node* sender);
    void showHelpForItemDescWithItemID(int itemId, Node* sender);
    void showHelpForItemDescWithItemIDForBottomAlign(int itemId, Node* sender);
    void showHelpForItemWithItemTag(Node* sender);
    void showHelpForItem(Node* sender);
    void showHelpForItemForBottomAlign(Node* sender);
    void showHelpForItemWithEquipmentIcon(Node* sender);
    void showHelpForTrap(Node* sender);
    void showHelpForSpecialOffer(Node* sender);
    void showHelpForEquipmentWithEquipmentInfo(OM_Equipment* equipment, Node* item);
    void showHelpForEquipment(Node* sender);
    void showHelpForRentalEquipment(Node* sender);
    void showHelpForEquipmentBonus(Node* sender);
    void showHelpForEquipCollection(Node* sender);
    void showHelpForEquipAnimation(Node* sender);
    Node* makeDescForAttendanceReward(int kind, int type, int quantity, Node* sender);
    void showHelpForAttendanceArrowReward(int kind, int type, int quantity, Node* sender);
    void showHelpForAttendanceReward(Node* sender);
    // The form for a menu handler: the tapped node is the only argument, so kind, type and
    // quantity must be found from it. showHelpForAttendanceArrowReward is the form for callers
    // that have these three at hand.
    void showHelpForAttendanceArrowRewardWithSelector(Node* sender);

    // --- Help for kingdoms, lands and dungeons ---
    void showHelpForCountryType(Node* sender);
    void showHelpForWarMedalClass(Node* sender);
    void showHelpForWarMedalClassForPvpReport(Node* sender);
    void showHelpForEarnedItemOfPvp(Node* sender);
    void showHelpForNewLandThreatOfMonster(Node* sender);
    void showHelpForNewLandThreatOfMonster2(Node* sender);
    void showHelpForNewLandThreatOfMonsterForNewUI(Node* sender);
    void showHelpForNewLandCityScore(Node* sender);
    void showHelpForNewLandCityScoreForNewUI(Node* sender);
    void showHelpForNewLandControlScoreForNewUI(Node* sender);
    void showHelpForNewLandRequiredHeroLevel(Node* sender);
    void showHelpForNewLandRemainTime(Node* sender);
    void showHelpLevelLimit6thDungeon(Node* sender);
    void showHelpSoldierLimit6thDungeon(Node* sender);
    void showHelpUnlock6thDungeon(Node* sender);
    void showHelpForSoldierForDungeonMonsterWithSoldierTag(Node* sender);
    void showHelpForSoldierForDungeonMonster(Node* sender);
    void showHelpForNewDungeonUI(Node* sender);
    void showHelpForDungeonInfoWithDungeonInfo(Row info);
    void selectorChangeDungeonStageDown();
    // The two stage buttons pass no stage, so the current one has to be remembered between taps,
    // and the ends of the range have to be checked when a tap arrives.
    void selectorChangeDungeonStageUp();

    // --- Selections inside full popups ---
    void gotoNewLandFromRegenRemainTimeUI(Node* sender);
    void refreshNewLandMonsterInfo(int cityType);
    void selBaseLineForNewLandUI(Node* sender);
    void toggleSelectEquipForNewIntensify(Node* sender);
    void resetSelectForAllianceMemberList();
    void resetSelectForPvpList();
    void selectCityForPvpList(Node* sender);

    // --- Quest detail ---
    void showQuestDetail(OM_Quest* quest, int category);
    void showRecommendQuestDetail();
    // Returns a bool where showQuestDetail returns nothing, so a tutorial step can tell how the
    // call went before it goes on to showFocusForQuestDetail or doScriptForQuestDetail, which need
    // an open detail.
    bool showQuestDetailForNewTutorial(OM_Quest* quest);
    void hideQuestDetail();
    // After an answer replaced the daily quests: the open detail shows the new record of its quest, or closes when
    // the quest is gone.
    void refreshQuestDetailForReplacedDailyQuests();
    void showFocusForQuestDetail();
    void doScriptForQuestDetail();

    // --- Particles ---
    // Replaces the parent's emitter of the same tag. Null when the file is missing.
    ParticleLayer* showParticle(const std::string& file, Node* parent, int zOrder, int tag, double scale, Point anchor,
                                Point position);
    // The short form names neither parent nor place, so the layer has to supply them. The result
    // is a pointer as in the longer form and should be tested before use.
    ParticleLayer* showParticle(const std::string& file, int tag);

    // --- Market cost list ---
    void showCostItemListForNewMarket();
    void refreshCostInfoForNewMarket(int slot);
    void hideCostItemListForNewMarket();

    // --- 6th-land dungeon information ---
    void show6thDungeonInfo();
    void hide6thDungeonInfo();
    void refresh6thDungeonInfoCostColor();
    void refresh6thDungeonInfoJewelColor();
    int checkMissingResourceFor6thDungeon();
    bool isNotEnoughCostFor6thDungeon() const;
    // Cost and jewels are asked separately, matching the two colour refreshes above. Both queries
    // are const, so they can be called from a refresh without side effects on the popup.
    bool isNotEnoughJewelFor6thDungeon() const;

    // --- New guides ---
    static bool isNewGuideEndCondition(int guide);
    // The strict form decides when a guide is shown; the early form when it counts as open in the list.
    static bool isNewGuideStartCondition(int guide, bool strict = true);
    // Static like the conditions, so the guides' progress isn't kept in this layer: newGuide_
    // holds only the panel on show.
    static void checkNewGuideOpen(bool reset);
    static void setTriggerNewGuide(int guide);
    static bool isUnlockEquipExperience();
    // The bool reports the outcome, as a guide can be refused by its conditions or by what is on
    // the screen. mayShowNewGuide decides that and presentNewGuide places the panel; keep the
    // check first, so that a refused guide leaves no panel behind.
    bool showNewGuide(int guide, bool fromList = false);
    bool showNewGuideFromList(int guide);
    void showNewGuideList();
    void hideNewGuide();
    void hideNewGuideFromButton();
    void gotoShowNewGuideForAcademy();

    // --- Competition popups ---
    void showCompetitionDetail(int mode, bool isCurrent, OM_Competition* competition);
    UI_Competition* getCompetitionDetail() const;
    UI_CompetitionAllianceRewardShare* getCompetitionAllianceRewardShare() const;
    // This and the two getters above lend pointers for refreshing a popup that is open when an
    // answer arrives. The player may have closed it in the meantime, so null is a normal result.
    UI_SetAllianceEnemy* getSetAllianceEnemy() const;
    void showCompetitionDetailFromDungeon();
    void showCompetitionDetailAni();
    void showCompetitionDetailWithPannel(int panel);
    void showCompetitionAllianceDetail(int kind, Rows allianceRows, Rows memberRows);
    // Rows is passed by value here and in showCompetitionAllianceDetail, while the getters give
    // pointers: the list goes in with the call and is not asked for again.
    void showCompetitionAllianceRewardShare(Rows members);
    void showSetAllianceEnemy(Rows alliances);
    void refreshEnemyAllianceInfo();
    void sendPushNotificationRequest_NewPhpCallNoti_4();
    void showHelpForCompetition(Node* sender);
    void hideCompetitionDetail();
    void hideCompetitionAllianceDetail();
    void hideCompetitionAllianceRewardShare();
    void hideSetAllianceEnemy();

protected:
    // Protected, so only a derived class can create the layer; it isn't meant to stand alone as a
    // scene. Members that have a default below need no mention in the constructor.
    OrrimundLayer();

    // --- Steps that several features share ---
    // Ends the first-screen guide and the quest guide, which no dialog may cover.
    static void endGuides();
    // Places a tooltip that the caller made in place of the current one.
    void presentTooltip(UI_HelpSimpleDesc* tooltip);
    // Marks the help of a tapped item as seen; its focus square goes with the next hideHelpSimpleDesc.
    void markHelpSeen(Node* sender);

    // --- Popup slots ---
    PopupSlot<UI_CustomAlert> alert_;
    // Confirmations have a slot apart from alerts, so an alert can appear over an open
    // confirmation without replacing it. When one of these types changes, note that the slots hold
    // types that are only declared here; code that uses a popup's own methods needs its header.
    PopupSlot<UI_ConfirmWithTitle> confirmation_;
    PopupSlot<UI_Spinner> spinner_;
    // Typed as a plain Node, as are other slots here, because the layer then needs only what Node
    // offers. Calling a method of the concrete popup through such a slot would need a cast, or a
    // more exact slot type.
    PopupSlot<Node> rewardConfirmation_;
    PopupSlot<Node> webView_;
    PopupSlot<UI_HelpSimpleDesc> tooltip_;
    // A second tooltip slot of the same type as tooltip_. With it the dungeon information keeps
    // its help while an ordinary tooltip is opened or closed.
    PopupSlot<UI_HelpSimpleDesc> dungeonInfoHelp_;
    PopupSlot<UI_ConfirmUseItem> useItem_;
    PopupSlot<Node> equipRental_;
    PopupSlot<UI_BuyJewel> buyJewel_;
    PopupSlot<UI_QuestDetailPopup> questDetail_;
    PopupSlot<UI_FullPopup> loginOptions_;
    PopupSlot<Node> gameServerList_;
    PopupSlot<Node> languageList_;
    PopupSlot<UI_AttendanceNode> attendanceChart_;
    PopupSlot<Node> specialOffer_;
    PopupSlot<Node> newLandGuide_;
    // The class declares a hide method for this slot but no matching show method. Being protected,
    // the slot can be filled from a derived screen, and hideIntensifyFail still finds the popup.
    PopupSlot<Node> intensifyFail_;
    PopupSlot<UI_NewGuide> newGuide_;
    PopupSlot<Node> marketCostList_;
    PopupSlot<UI_Competition> competitionDetail_;
    PopupSlot<Node> dungeonBonusHistory_;
    PopupSlot<UI_CompetitionAllianceDetail> competitionAllianceDetail_;
    PopupSlot<UI_CompetitionAllianceRewardShare> allianceRewardShare_;
    PopupSlot<UI_SetAllianceEnemy> setAllianceEnemy_;
    // Reached directly by derived classes, since no getter is declared for it. Whoever adds a slot
    // like this should also think of the back key and cleanAllPopup, or the popup may outlast a
    // clean-up.
    PopupSlot<UI_New6thLandUI> sixthLand_;
    PopupSlot<UI_6thDungeonInfoPopup> sixthDungeonInfo_;
    PopupSlot<UI_6thDungeonStatusBar> sixthDungeonStatusBar_;
    PopupSlot<Tutorial_Text> tutorialText_;
    PopupSlot<Tutorial_FocusLayer> tutorialFocus_;

    // A Weak reference and not a slot: the layer notes the tapped item but doesn't keep it alive.
    // The item may be gone when the tooltip closes, so test it before each use.
    Weak<ExMenuItem> lastHelpItem_;

private:
    // --- Private steps ---
    void prepareDialog();
    void prepareConfirmation();
    void presentReward(Node* popup);
    void showRewardHelp(const RewardInfo& reward, Node* sender, Point position);
    void presentUseItem(UI_ConfirmUseItem* popup);
    // Login screens share one default z order, so that one replaces another at the same depth.
    // Pass another value only for a screen that must lie above or below its neighbours.
    void presentLoginScreen(Node* screen, int zOrder = SceneZ::kLoginScreen);
    void presentView(Node* view, int zOrder);
    void presentAttendanceChart(bool startMode);
    bool mayShowNewGuide(int guide, bool fromList);
    bool presentNewGuide(int guide, UI_NewGuide* panel);
    bool isScreenTakenForViews() const;
    // The result says whether something was closed, so that one press of the back key need not do
    // two things, such as closing a popup and then leaving the city through backOutOfCity.
    bool closeTopmostPopup();
    bool backOutOfCity();
    static void markDisconnected();
    static void leaveReportOrGoHome();
    void disconnectForNewTables();
    void resetGame();
    void stopEverything();
    void dropConnection();
    void leaveTutorialAndGoHome();
    void showLoginFailed();
    void buildLoginBG();
    void hidePromotions();
    // The position is optional because each Point, (0, 0) included, is a valid place and can't
    // serve as a marker for none. Without one, the place has to be worked out from the sender.
    void showTextTooltip(const std::string& text, Node* sender, Point anchor, std::optional<Point> position);
    static bool isOutsideTutorials();
    // Static, so it can't look at this layer's slots or flags; it and isOutsideTutorials answer
    // from state kept elsewhere.
    static bool isReplayRunning();
    // The common step behind the two changeServerTo methods. Both parameters are bool, so a swap
    // compiles: changeWorld(true, false) means Fenmoor without reconnecting, changeWorld(false,
    // true) means Tessily with it.
    void changeWorld(bool fenmoor, bool reconnect);

    // --- Private state ---
    // The lines of the troop-setting help whose buff may run out while the help is open.
    TroopStatLines troopHelpLines_;
    // Kept apart from troopHelpLines_, so that a stopped refresh can be told from a help that has
    // no lines to count down. It starts false, meaning nothing has been stopped.
    bool troopHelpStopped_ = false;
    int spinnerWaitsForNothing_ = 0; // watchdog rounds

    PopupSlot<Sprite> loginBackground_;
    // Background and character have separate slots, and the colour pair below repeats them. An
    // image can thus be changed on its own, and both pairs can exist at once while one takes the
    // other's place.
    PopupSlot<Sprite> loginCharacter_;
    PopupSlot<Sprite> colourBackground_;
    PopupSlot<Sprite> colourCharacter_;
    // Separate from the pictures, so hideGameTitleLogo can take the logo away and leave the
    // background standing.
    PopupSlot<Sprite> titleLogo_;
    bool loginMode_ = false;
    // Independent of loginMode_, so any combination of the two is possible and neither may be
    // worked out from the other. Both start false: a new layer is in neither mode until it is
    // told.
    bool networkStatusMode_ = false;
    int specialOfferLevel_ = 0;
};
