// The social network's door to the game: what its popup of friends, its gift box, its share page and their answers
// ask. A request sends one command and shows nothing; a popup is shown or drawn again and nothing is sent. The
// social screens and messages reach the game through here, not through the scene.
#pragma once

#include "core/MsgFlags.h"
#include "engine/Callback.h"
#include "wire/Row.h"

#include <cstdint>
#include <string>

class Node;

// --- Requests ---

// Takes a gift of the gift box, by its id and the value the server gave it.
void requestMGiftGet2(int64_t giftId, int value);
// The gift box's contents, as the server keeps them.
void requestMGiftInfoWithOption(MsgFlags flags);
// The account signed in on the network, made the country's. Asked as the login ends too, so of the running scene,
// before it is the scene of the game.
void requestFB2ERegister(int64_t socialId);
// The player's friends on the network, asked which of them play.
void requestFB2IFriends(Rows friends);
// The kingdom's own entry on the network.
void requestFB2IRegister(MsgFlags flags);
// The reward of a share that the network says has been made.
void requestFBShareRewardWithShareID(int shareId, int rewardFlag);
// Sends the day's gift to a friend, by the friend's id on the network and kingdom.
void requestFB2EGiftWithToFBID(int64_t friendSocialId, int64_t friendCountryId);

// --- Screens ---

void showNewFacebookPopup();
void hideNewFacebookPopup();
// The popup's count of gifts left for today, after one was sent.
void refreshFBGiftInfoForNewFacebookPopup();
// The HUD's button of the social network, for the account as it now stands.
void resetFacebookBtn();
// The button's animation, which runs until the network has answered the sign-in.
void setFriendsBtnAnimationProgress(bool running);
// A friend's picture that has come, on the popup of friends.
void refreshThumbnailImageForNewFacebookPopup(const std::string& friendId);
void hideFacebookShareView();
// Whether the social network is offered, asked again once the account is registered.
void checkFacebookAllowed();
// Whether the game's settings offer the social network at all.
bool isEnableNewFacebookSystem();
// The offer to sign in on the network, for the quest that prompted it (-1 for none).
void showConfirmFacebookLogin(int triggerQuestId);
void refreshNewGiftBoxList();
// The same once the touch that let a gift run out is over.
void refreshGiftBoxesSoon();
void showFacebookShareView(Row share, int rewardFlag);
// The share page of the first quest achieved that offers one and has not yet shown it; nothing while a tapped
// warning waits.
void checkFacebookShareCondition();
// The share page goes a moment after it closes, on an action of its own so that it goes with it.
void closeShareViewAfter(Node* view, double seconds);
// What a share's reward changes on the screens: the reward itself when the share asked for it to be shown (and its
// reminder goes), the jewels, the resources and the list of quests. Nothing while no game is running.
void showShareReward(int shareId, bool shown, int rewardKind, int rewardId, int amount);

// --- What a social screen needs of the rest of the game ---

// Tells the friends who play that the player has joined them.
void sendPushToFBFriends();
// Tells a friend's kingdom that a gift is on its way, in the sender's name on the network.
void notifySocialGift(const std::string& senderName, int64_t countryId);

enum class SocialHelp { Gift, GiftContents, ShareMoment, Page };
// The help tip of a box of the social popup, for its title's button.
MenuHandler socialHelp(SocialHelp topic);
