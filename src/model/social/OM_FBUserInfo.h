// The player's social-network friends, their pictures and the invitations sent to them.
#pragma once

#include "model/OM_LinkedList.h"

#include <string>
#include <string_view>

// A declaration is enough here: a shared_ptr can be held without the full type, because the way to
// delete the picture is fixed where the pointer is first made.
struct Image;

class OM_FBInviteList final : public OM_LinkedNode {
public:
    enum class Col { FriendId, InviteDate };

    std::uint64_t key() const { return friendId; }
    void setData(Row row);
    // True when this invitation is the later one: 400 against 250 is true, 250 against 400 is
    // false. Equal dates give false both ways, as sorting requires.
    bool compareNode(const OM_FBInviteList& other) const { return inviteDate > other.inviteDate; }

    std::uint64_t friendId = 0;
    int inviteDate = 0;
};

class OM_FBInviteListHeader final : public OM_LinkedList<OM_FBInviteList> {
public:
    // Adds to what is there, so a friend invited twice is listed twice.
    void setData(Rows rows);
    int getInviteDate(std::uint64_t friendId) const;

    // The highest inviteDate that setData has met. It is stored apart from the entries, so
    // removing an invitation does not lower it.
    int latestInviteDate = 0;
};

class OM_FBUserInfo final : public OM_LinkedNode {
public:
    std::uint64_t key() const { return friendId; }
    void setData(std::string_view friendName, std::uint64_t id, int index, bool isListed = true,
                 std::string_view newText = {}, int newValue = 0);

    // The largest 64-bit value marks a friend not yet filled. It differs from the 0 of an unfilled
    // invitation, so two empty nodes do not match each other by id.
    std::uint64_t friendId = static_cast<std::uint64_t>(-1);
    std::string name;
    int listIndex = -1;
    bool fromFriendList = false;
    // Set by resetInviteInfo and not touched by setData, so the marking has to run again after new
    // friends or new invitations arrive.
    bool invited = false;
    std::int64_t countryId = -1; // of a friend who plays
    std::string countryName;
    std::string text;
    int value = -1;
};

class OM_FBUserInfoHeader final : public OM_LinkedList<OM_FBUserInfo> {
public:
    // Tells getOM_FBUserInfo how to read its int key: as a position stored in listIndex or as a
    // friend id.
    enum class By { ListIndex = 1, FriendId = 2 };

    OM_FBUserInfo* getOM_FBUserInfoWithFBID(std::uint64_t friendId) const { return find(friendId); }
    OM_FBUserInfo* getOM_FBUserInfo(int key, By by) const;
    // Marks the invited friends; it never takes a mark away.
    void resetInviteInfo(const OM_FBInviteListHeader* invites);
};

// A friend's picture, kept apart from OM_FBUserInfo and joined to it by friend id alone.
class OM_FBThumbnailInfo final : public OM_LinkedNode {
public:
    std::uint64_t key() const { return friendId; }
    void setData(std::uint64_t id, int listIndex, std::shared_ptr<Image> picture);

    std::uint64_t friendId = 0;
    int index = 0;
    // Shared ownership: deleting the entry does not destroy the picture while something else still
    // holds it.
    std::shared_ptr<Image> image;
};

class OM_FBThumbnailInfoHeader final : public OM_LinkedList<OM_FBThumbnailInfo> {
public:
    OM_FBThumbnailInfo* getOM_FBThumbnailInfo(std::uint64_t friendId) const { return find(friendId); }
    // Tells whether there is an entry, not whether there is a picture: the entry's image may be
    // null.
    bool isInFBID(std::uint64_t friendId) const { return find(friendId) != nullptr; }
    void DeleteThumbnailFBID(std::uint64_t friendId) { deleteNode(find(friendId)); }
};
