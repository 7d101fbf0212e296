/*
 * Keeps the friends, the invitations sent to them and their pictures in three lists linked by
 * friend id. Invitations arrive as rows, while friends and pictures are filled from plain values.
 * Marking friends as invited joins two of the lists, so both the friends and the invitations must
 * be loaded before resetInviteInfo runs.
 */
#include "model/social/OM_FBUserInfo.h"

#include <algorithm>

void OM_FBInviteList::setData(Row row) {
    friendId = row.get<std::uint64_t>(Col::FriendId);
    inviteDate = row.getInt(Col::InviteDate);
}

void OM_FBInviteListHeader::setData(Rows rows) {
    // Null rows leave both the list and latestInviteDate as they were.
    if (!rows)
        return;
    appendAll(rows);
    // Starts from the value held so far, so the date can only rise: with 300 held and new rows of
    // 250 and 400 it becomes 400.
    for (const OM_FBInviteList& invite : *this)
        latestInviteDate = std::max(latestInviteDate, invite.inviteDate);
    sort();
}

// 0 stands for a friend who was not invited. resetInviteInfo relies on this when it tests for a
// date above 0, so an invitation dated 0 leaves no mark.
int OM_FBInviteListHeader::getInviteDate(std::uint64_t friendId) const {
    const OM_FBInviteList* invite = find(friendId);
    return invite ? invite->inviteDate : 0;
}

// Leaves invited, countryId and countryName alone, so a mark survives a refill. Arguments left out
// still overwrite: text becomes empty and value becomes 0, not the -1 of a new node. The text is
// copied, so the caller's buffers may go afterwards.
void OM_FBUserInfo::setData(std::string_view friendName, std::uint64_t id, int index, bool isListed,
                            std::string_view newText, int newValue) {
    name = friendName;
    friendId = id;
    listIndex = index;
    fromFriendList = isListed;
    text = newText;
    value = newValue;
}

OM_FBUserInfo* OM_FBUserInfoHeader::getOM_FBUserInfo(int key, By by) const {
    switch (by) {
    case By::ListIndex: return findIf([key](const OM_FBUserInfo& user) { return user.listIndex == key; });
    // The key is an int, so a negative one widens to a huge unsigned id: -1 becomes the value that
    // friendId has before setData. Ids beyond the int range need getOM_FBUserInfoWithFBID.
    case By::FriendId: return find(static_cast<std::uint64_t>(key));
    }
    // Reached only when by holds a value that is neither enumerator.
    return nullptr;
}

void OM_FBUserInfoHeader::resetInviteInfo(const OM_FBInviteListHeader* invites) {
    if (!invites)
        return;
    // Each friend costs one search of the invitations, so the work grows with the product of both
    // list lengths.
    for (OM_FBUserInfo& user : *this)
        if (invites->getInviteDate(user.friendId) > 0)
            user.invited = true;
}

void OM_FBThumbnailInfo::setData(std::uint64_t id, int listIndex, std::shared_ptr<Image> picture) {
    friendId = id;
    index = listIndex;
    image = std::move(picture);
}
