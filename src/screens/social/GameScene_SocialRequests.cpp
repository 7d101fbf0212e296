// The scene's requests about gifts and the social network; the gift box's and the friends' stand for SocialDoor.h.
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "scene/GameScene.h"
#include "scene/Requests.h"
#include "screens/social/SocialDoor.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/QuestColumns.h"

namespace {

// Common end of both share reward requests. The reward's kind, id and amount come from the share's
// table row, and the order of the values is part of the message. An empty row, as for an unknown
// id, or a setting that is off sends nothing.
void claimShareReward(Row share, int rewardFlag, MsgFlags flags) {
    using Col = FacebookShareCol;
    if (share && isOn(Setting::ShareRewards))
        sendForCity("fb.share.reward", flags,
                    {Int(share.getInt(Col::Id)), Int(share.getInt(Col::RewardKind)), Int(share.getInt(Col::RewardId)),
                     Int(share.getInt(Col::Amount)), Int(rewardFlag)});
}

} // namespace

// --- Gifts ---

void GameScene::requestMGiftGet2(int64_t giftId, int value) {
    ::requestMGiftGet2(giftId, value);
}

// The leading :: in the body picks the free function of the same name; without it the method would
// call itself.
void GameScene::requestMGiftInfoWithOption(MsgFlags flags) {
    ::requestMGiftInfoWithOption(flags);
}

void GameScene::requestMGiftInfo() {
    requestMGiftInfoWithOption(MsgFlags::Silent);
}

// --- Social network ---

void GameScene::requestFB2IFriends(Rows friends) {
    // The friends are nested as one element, so the message carries a single list and not loose
    // entries.
    SFSArray values;
    values.addSFSArray(friends.array());
    sendForCountry("fb2.i.friends", MsgFlags::None, values);
}

void GameScene::requestFB2ERegister(int64_t socialId) {
    sendForCountry("fb2.e.register", MsgFlags::Busy, {Long(socialId)});
}

void GameScene::requestFB2IRegister(MsgFlags flags) {
    sendForCountry("fb2.i.register", flags);
}

void GameScene::requestFB2EGiftWithToFBID(int64_t friendSocialId, int64_t friendCountryId) {
    ::requestFB2EGiftWithToFBID(friendSocialId, friendCountryId);
}

void GameScene::requestCountryInfoFBShareRewardHistory(MsgFlags flags) {
    if (isOn(Setting::ShareRewards))
        sendForCountry("fb.share.history", flags);
}

// An id of -1 means no mission. This one looks the share up by mission, the next by its own id.
void GameScene::requestFBShareRewardWithMissionID(int missionId, int rewardFlag) {
    if (missionId != -1)
        claimShareReward(baseTable().getBaseFacebookShareWithMissionID(missionId), rewardFlag, MsgFlags::Busy);
}

void GameScene::requestFBShareRewardWithShareID(int shareId, int rewardFlag) {
    // Sent silently, where the claim by mission uses the busy flag.
    if (shareId != -1)
        claimShareReward(baseTable().getBaseFacebookShareWithShareID(shareId), rewardFlag, MsgFlags::Silent);
}
