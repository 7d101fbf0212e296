// What the servers do not keep and the device remembers for each zone. Every change is saved at once.
#pragma once

#include "wire/Row.h"

#include <cstdint>

// Kingdoms attacked recently, which may not be attacked again yet.
bool isPvpAttackedCountry(std::int64_t kingdom);
void addPvpAttackedCountryInfo(std::int64_t kingdom, std::int64_t alliance);
void resetPvpAttackHistory();
void resetPvpAttackHistoryExceptEnemyAlliance(Rows enemyAlliances);
bool loadPvpAttackHistoryFile();
bool savePvpAttackHistoryFile();

// Hero offers already taken. An index is -1 when there is no such entry.
void addNormalRecruitHeroHistory(int id, int value, std::int64_t time);
int getNormalRecruitHeroHistoryIndex(int id, int value, std::int64_t time);
bool loadNormalRecruitHeroHistory();
bool saveNormalRecruitHeroHistory();
void addPremiumRecruitHeroHistory(int id, std::int64_t time);
int getPremiumRecruitHeroHistoryIndex(int id, std::int64_t time);
bool loadPremiumRecruitHeroHistory();
bool savePremiumRecruitHeroHistory();

// Social-network shares: their hero pictures, those viewed, and those waiting to be posted. -1 is none.
int getFacebookShareHeroImageID(int shareId);
void addFacebookShareHeroImageID(int shareId, int imageId);
bool loadFacebookShareHeroImageID();
bool saveFacebookShareHeroImageID();
bool isExistFacebookShareViewHistory(int shareId);
void addFacebookShareViewHistory(int shareId);
bool loadFacebookShareViewHistory();
bool saveFacebookShareViewHistory();
int getFacebookShareMomentHistory();
void addFacebookShareMomentHistory(int shareId, int missionType);
void deleteFacebookShareMomentHistory(int shareId);
bool loadFacebookShareMomentHistory();
bool saveFacebookShareMomentHistory();

// Quests whose detail was opened, and quests already offered for a share.
bool isExistReadDetailSave(int questId);
void addOpenedReadDetailQuest(int questId, bool save);
bool loadOpenedReadDetailQuest();
bool saveOpenedReadDetailQuest();
bool isAlreadyCheckedFBTriggerQuest(int questId);
void addCheckedFBTriggerQuest(int questId);
bool loadCheckedFBTriggerQuest();
bool saveCheckedFBTriggerQuest();
