// The game's calls to its host. Each goes to the same-named operation of the current Host, which describes it.
#pragma once

#include "host/HostTypes.h"

// A connection is known only by its kind, so connecting, sending and disconnecting must name the
// same ServerKind. Events come back through entry points such as nativeOnJoinServerComplete, which
// name the server again.
bool connectProudNetJNI(std::string_view address, int port, ServerKind server);
// The view does not own its bytes, so they must stay alive until the call returns; asBytes makes
// such a view of a text without a copy.
bool sendProudNetJNI(std::string_view command, ByteView bytes, ServerKind server);
// The leave event that this causes carries kLeftOnRequest, 12, by which its receiver tells it from
// a lost connection.
void disconnectProudNetJNI(ServerKind server);
int getNetworkTypeJNI();
void startNetWorkChangeMonitoring_JNI();

void downloadWebFileJNI(std::string_view address, std::string_view targetDirectory, std::string_view name);
// Chat and world chat each have their own entry points for text, error and end,
// nativeConnectionChat and nativeConnectionWorldChat with their companions, so the two calls are
// not interchangeable.
void sendChatURLJNI(std::string_view address, std::string_view postData);
void sendWorldChatURLJNI(std::string_view address, std::string_view postData);

// The post data comes before the address here, the reverse of sendChatURLJNI. Both are text, so
// the compiler accepts them swapped.
void selectorSendNewLogJNI(std::string_view postData, std::string_view address);
void sendDebugCallJNI(std::string_view address, std::string_view deviceTag);
void setLogLevelJNI(int level);
// The integer arguments convert to one another implicitly, so a swapped pair still compiles. Only
// countryA and countryId are 64 bits wide.
void sendIAPLogJNI(std::string_view address, int a, int b, int c, int d, std::int64_t countryA, int countryB,
                   int countryC, std::int64_t countryId, int zone, std::string_view text, int platform);
void sendPushURLJNI(std::string_view address, int kind, std::string_view package, int zone, std::string_view text1,
                    std::string_view text2, std::int64_t id, std::string_view text3, std::string_view text4,
                    int option);
// Unlike in sendPushURLJNI, two 64-bit ids follow the zone directly, and a single text comes after
// them.
void sendPushUrlFBJNI(std::string_view address, int kind, std::string_view package, int zone, std::int64_t id1,
                      std::int64_t id2, std::string_view senderName, int option);

void gcmRegisterJNI();
// The delay is in seconds, whereas longlongToDateJNI takes milliseconds: a minute is 60 here and
// 60000 there.
void registLocalNotificationJNI(std::string_view message, std::string_view key, std::int64_t delaySeconds, int kind,
                                bool option1, bool option2, bool option3, int extra);
// The kind comes first and the key last, while registLocalNotificationJNI takes the key second and
// the kind fourth.
void cancelLocalNotificationJNI(int kind, std::string_view id, std::string_view key);

void showWebViewJNI(int x, int y, int width, int height, std::string_view address, bool flag);
void showWebViewJNI2(int x, int y, int width, int height, std::string_view address, bool flag);
void hideWebViewJNI();
void hideWebViewJNI2();
void showCSForWebViewJNI(int x, int y, int width, int height, std::string_view address, std::string_view account,
                         int language, std::string_view device);
void showForumForWebViewJNI(int x, int y, int width, int height, std::string_view address, std::string_view account,
                            int language, std::string_view device, int zone, std::string_view countryName);
void openURLJNI(std::string_view address);
bool purchaseProductJNI(std::string_view storeId);
void showMessageBoxJNI(std::string_view text, std::string_view title, int buttonId);
void showToastMessageJNI(std::string_view text);
void showTextViewStatusJNI(std::string_view text);
void hideTextViewStatusJNI();
bool isTextFieldVisibleJNI();
// The default request has zero sizes, a single line and no text, so a call that closes the
// keyboard can leave it out. That default object is gone once the calling expression ends.
void setKeyboardStateJNI(bool open, const KeyboardRequest& keyboard = {});
void setLoadingProgressJNI(int state);
void setLoadingProgressImageJNI(int state);
void showExitPopupJNI();

void setSessionCloseJNI();
void openActiveSessionWithPermissionsJNI(bool allowLoginUI, std::string_view permissions);
void startWithCompletionHandlerJNI(std::string_view graphPath, std::string_view parameters);
void requestFB2FriendListJNI(std::string_view graphPath, std::string_view parameters);
// The id comes back with the picture in nativeOnLoadthumbnail, which lets an answer be matched to
// its request when several are under way.
void loadThumbnailJNI(std::string_view address, std::string_view id);
void fbSharerJNI(std::string_view link, std::string_view picture, std::string_view caption,
                 std::string_view description);
std::string currentAccessTokenJNI();
void openURLWithFaceBookJNI(std::string_view address);
void inviteFacebookFriendsJNI(std::string_view text);

void gsLocalPlayerAuthenticationJNI();
void gsLoginJNI();
void gsReLoginJNI();
void gsLogOutJNI();
bool gsIsLoginJNI();
bool gsIsLoginUserCanceledJNI();
void gsShowAchievementJNI();
void gsShowLeaderboardJNI();
void gsIncrementAchievementJNI(std::string_view id, float amount);
void gsSubmitScoreJNI(std::string_view leaderboard, int score);

int getDefaultLanguageJNI();
std::string getLocaleCountryCodeJNI();
std::string getLocaleCountryCodeIOS3JNI();
std::string getAppVersionNameJNI();
std::string getPackageNameJNI();
std::string getDeviceModelJNI();
std::string getSystemVersionJNI();
std::string getMacAddressJNI();
std::string getAndroidIDJNI();
// The path is expected without a closing slash, since the nativeInit entry point appends
// "/resources": "/data/app" becomes "/data/app/resources".
std::string getAppFileDirJNI();
bool isHomeKeyDiedJNI();
Bytes getExpansionFileDataJNI(std::string_view path);

std::int64_t getNowTimeJNI();
std::int64_t getCurrentTimeMillsJNI();
std::int64_t getSystemTimeJNI();
std::int64_t getDefTimeWithSeoulJNI();
std::int64_t dateToLongLongJNI(std::string_view date);
std::string longlongToDateJNI(std::int64_t milliseconds, std::string_view format);
int getNumberOfDaysInAMonthJNI(std::int64_t time, int monthOffset);

std::string getBase64EncodeJNI(std::string_view text);
std::string getBase64DecodeJNI(std::string_view text);
std::string stringByAddingPercentEscapesUsingEncodingJNI(std::string_view text);
std::string decodeStringJNI(std::string_view text);
std::string capitalizedStringJNI(std::string_view text);
std::string getShotStringJNI(std::string_view text, int maximum);
int lengthWithJavaJNI(std::string_view text);
std::string getFotmaterStringJNI(std::string_view format, std::span<const std::string> texts);

void saveDataPreferJNI(std::string_view key, ByteView bytes);
// The result owns its bytes. asText only views them, so the vector must outlive any text made from
// it that way.
Bytes readDataPreferJNI(std::string_view key);
int readDataPreferSizeJNI(std::string_view key);
int deleteDataPreferJNI(std::string_view key);
Bytes getKeyStoreKeyJNI();
