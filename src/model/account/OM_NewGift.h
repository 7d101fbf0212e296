// The account's gift box.
#pragma once

#include "model/OM_LinkedList.h"

#include <string>

class OM_NewGift final : public OM_LinkedNode {
public:
    enum class Col {
        Id,
        Value1,
        SortOrder = 5,
        RewardKind,
        RewardId,
        Quantity,
        Message1,
        Message2,
        TextId,
        ExpiryTime,
        ClaimValue
    };
    static constexpr int kOwnTexts = -1;

    static std::int64_t keyOf(Row row) { return row.getLong(Col::Id); }
    std::int64_t key() const { return id; }

    void setData(Row row);
    bool compareNode(const OM_NewGift& other) const { return sortOrder > other.sortOrder; }

    // From the text tables, unless the text id is kOwnTexts.
    std::string getMessage1() const;
    std::string getMessage2() const;
    bool isValid() const;

    std::int64_t id = -1;
    int value1 = 0;
    int sortOrder = 0;
    int rewardKind = 0;
    int rewardId = 0;
    int quantity = 0;
    int textId = 0;
    std::int64_t expiryTime = 0;
    int claimValue = 0; // goes back to the server when the gift is taken

private:
    std::string message1_;
    std::string message2_;
};

class OM_NewGiftHeader final : public OM_LinkedList<OM_NewGift> {
public:
    void setData(Rows rows);
    OM_NewGift* getGift(std::int64_t id) const { return find(id); }
    int getValidGiftCount() const;
};
