/*
 * Handles the social network, sharing and game-service events of the application object as a chain
 * of host requests and callbacks. A finished login asks for the player's own data, that answer
 * asks for the friend list, and a non-empty list leads to a push to friends. No request waits for
 * its reply, so the callbacks that use the user or a scene check first that it still exists.
 * Friends and thumbnails live in lists reached through g_User, while the share in progress is
 * tracked in globals.
 */
#include "app/GameApplication.h"

#include "app/AppDoor.h"
#include "core/Format.h"
#include "core/Slots.h"
#include "core/Strings.h"
#include "engine/render/Image.h"
#include "host/Deployment.h"
#include "host/HostCalls.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/local/Histories.h"
#include "scene/SceneRefs.h"
#include "screens/social/SocialDoor.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/CommonColumns.h"
#include "tables/columns/QuestColumns.h"

#include <cJSON.h>

namespace {

constexpr int kThumbnailPixels = 64;

bool isSignedIn() {
    return !currentAccessTokenJNI().empty();
}

// Null when the object is null, the key is missing or the value is not a string, since cJSON's
// getters accept null and pass it on. The text belongs to the tree and dies with it.
const char* textMember(const cJSON* object, const char* key) {
    return cJSON_GetStringValue(cJSON_GetObjectItemCaseSensitive(object, key));
}

void readFriends(std::string_view json, OM_FBUserInfoHeader& friends) {
    // The length is passed because a string_view need not end in a zero byte. Malformed text gives
    // a null tree, which makes the loop below run zero times.
    const std::unique_ptr<cJSON, decltype(&cJSON_Delete)> reply(cJSON_ParseWithLength(json.data(), json.size()),
                                                                cJSON_Delete);
    const cJSON* data = cJSON_GetObjectItemCaseSensitive(reply.get(), "data");
    for (const cJSON* element = cJSON_IsArray(data) ? data->child : nullptr; element; element = element->next) {
        const char* name = textMember(element, "name");
        const char* id = textMember(element, "id");
        // Taken before addNew, so it is the new entry's own position. Skipped elements leave no
        // gap: if the second of three has no id, the third gets index 1.
        const int index = friends.count();
        if (name && id)
            friends.addNew().setData(name, stringToU64(id), index);
    }
}

} // namespace

void GameApplication::FB_Login() {
    if (!g_bFacebookAllowed)
        return;
    // Cleared before the sign-in check, so it happens even when a token already exists and no
    // login is opened.
    setPreferenceConfig(Preference::SocialLoginNever, false);
    if (!isSignedIn())
        openSessionWithAllowLoginUI(true);
}

void GameApplication::FB_Logoff() {
    setSessionCloseJNI();
}

void GameApplication::openSessionWithAllowLoginUI(bool allowLoginUI) {
    openActiveSessionWithPermissionsJNI(
        allowLoginUI, baseString(BaseStringId::FacebookPermissions).value_or("public_profile:user_friends"));
}

void GameApplication::onOpenSessionWithAllowLoginUI() {
    setFriendsBtnAnimationProgress(false);
    requestFB2MyData();
}

void GameApplication::requestFB2MyData() {
    if (isSignedIn())
        startWithCompletionHandlerJNI("me", "");
}

void GameApplication::onStartWithCompletionHandler(std::string_view id, std::string_view name, std::string_view error) {
    if (!error.empty() || !g_User)
        return;
    g_uPlayerFBID = longValue(id);
    g_User->setFBName(name);
    // An id equal to the one the user already has is not registered again. Without a game scene
    // the registration is skipped, but the friend list is still requested.
    if (g_GameScene && g_User->getFBID() != static_cast<std::uint64_t>(g_uPlayerFBID))
        requestFB2ERegister(g_uPlayerFBID);
    requestFB2FriendList();
}

void GameApplication::requestFB2FriendList() {
    if (isSignedIn())
        requestFB2FriendListJNI("me/friends", "");
}

void GameApplication::onRequestFB2FriendList(std::string_view json) {
    if (!g_User)
        return;
    OM_FBUserInfoHeader& friends = *g_User->getFBUserInfoHeader(OM_User::kPlayingFriends);
    // Emptied before the reply is looked at, so an empty answer leaves no friends of an earlier
    // one behind.
    friends.freeList();
    if (json.empty())
        return;
    readFriends(json, friends);
    sendPushToFBFriends();
}

void GameApplication::loadthumbnail_ForNewFacebookPopup() {
    if (!g_User)
        return;
    g_User->getFBThumbnailInfoHeader()->freeList();
    if (!g_Country)
        return;
    for (const OM_FBUserInfo& player : *g_User->getFBUserInfoHeader(OM_User::kPlayingFriends)) {
        // Only friends in another country get a request: if g_Country->id is 5, entries with 5 or
        // -1 are skipped and one with 7 is loaded.
        if (player.countryId == -1 || player.countryId == g_Country->id)
            continue;
        // The id travels with the request and comes back with the picture; that is how
        // onLoadthumbnail knows whose picture it has.
        const std::string id = std::to_string(player.friendId);
        loadThumbnailJNI(formatText("%s/%s/picture?width=%d&height=%d", deployment().socialPictures, id,
                                    kThumbnailPixels, kThumbnailPixels),
                         id);
    }
}

void GameApplication::onLoadthumbnail(std::string_view id, ByteView picture) {
    if (picture.empty() || id.empty() || !g_User || !g_GameScene)
        return;
    auto image = Image::decode(picture);
    if (!image)
        return;
    OM_FBThumbnailInfoHeader& thumbnails = *g_User->getFBThumbnailInfoHeader();
    // Entries are numbered as pictures arrive, so an index here does not match the one in the
    // friend list.
    const int index = thumbnails.count();
    thumbnails.addNew().setData(stringToU64(id), index, std::make_shared<Image>(std::move(*image)));
    refreshThumbnailImageForNewFacebookPopup(std::string(id));
}

void GameApplication::FBPostStoriesWithFBShareInfo(const SFSArray* shareInfo, std::string_view picture) {
    if (shareInfo) {
        const int shareId = shareInfo->getInt(FacebookShareCol::Id);
        fbSharerJNI(baseString(BaseStringId::FacebookShareLink).value_or(""), picture,
                    shareText(shareId, TextCol::Detail), trimmed(shareText(shareId, TextCol::Name)));
    } else {
        // Only this branch resets the state. While a share is open, g_nFacebookShareID must
        // survive, because onSharer reads it.
        resetFacebookShareState();
    }
    hideFacebookShareView();
}

void GameApplication::onSharer() {
    const bool isKnownShare = g_nFacebookShareID != -1;
    if (isKnownShare)
        deleteFacebookShareMomentHistory(g_nFacebookShareID);
    g_bFacebookShareSuccess = true;
    // The reward request reads the id and the flag, so the reset has to follow it. Without a game
    // scene neither runs.
    if (isKnownShare && g_GameScene) {
        requestFBShareRewardWithShareID(g_nFacebookShareID, g_nFacebookShareRewardFlag);
        resetFacebookShareState();
    }
}

void GameApplication::onSharerDidCancel() {
    resetFacebookShareState();
}

void GameApplication::onSharerDidError() {
    resetFacebookShareState();
}

void GameApplication::onLocalPlayerAuthenticationChanged(bool signedIn, std::string_view playerId,
                                                         std::string_view name) {
    // The leading :: picks the free function; the bare name would find this method first and call
    // it again without end.
    if (g_CurrentScene)
        ::onLocalPlayerAuthenticationChanged(signedIn, std::string(playerId), std::string(name));
}

void GameApplication::onAchievementsLoaded(std::string_view list) {
    if (g_CurrentScene)
        ::onAchievementsLoaded(list);
}

void GameApplication::onAchievementReported(std::string_view id, int result) {
    if (g_CurrentScene)
        ::onAchievementReported(std::string(id), result);
}

void GameApplication::onGsCancelled() {
    if (g_CurrentScene)
        checkGameCenterLoginFail();
}
