// The alliances' door to the game: what their screens (founding, the list to join, one alliance, its members, its
// waiting list, the rankings) ask. A request sends one command and shows nothing; the answer, through the alliance
// messages, shows the screen. A screen is shown and nothing is sent. The alliance screens reach the game through here,
// not through the scene.
#pragma once

#include "core/MsgFlags.h"
#include "engine/Callback.h"

#include <cstdint>
#include <string>
#include <string_view>

// --- Requests ---

// The player's own alliance: its members, its details, or the player's standing in it.
void askAllianceMembers(MsgFlags flags);
void askAllianceDetail(MsgFlags flags);
void askAllianceStanding(MsgFlags flags);
// The members of the alliance shown, once more.
void askShownAllianceMembers();
// The alert that said the members changed goes, and they are asked for again.
void hideAlert_NeedRefreshAllianceMember();
// One alliance, for the screen of the mode that asked.
void requestAllianceInformation(int mode, int64_t allianceId);
// The first page of the alliances that one may join.
void requestFullPopupJoinAlliance();
void requestAllianceWaitingList(MsgFlags flags);
// The two alliances that the player's alliance has named its enemies, and the list to name them from.
void requestGuildInfoEnemy();
void askAlliancesForEnemies();
void requestGuildAdminEnemy(int64_t firstEnemyId, int64_t secondEnemyId);

// What a city of the visited ally holds, by the command that asks for it: its heroes or their equipment.
void requestAllianceCityInfo(std::string_view command, MsgFlags flags);

// --- Screens ---

void showFullPopupCreateAlliance();
void hideFullPopupCreateAlliance();
void showFullPopupJoinAlliance();
void showFullPopupAllianceInformation(int mode);
void hideFullPopupAllianceInformation();
// The editor of the alliance's description, over the same mode as the information it replaces.
void showFullPopupAllianceEditDiscription(const std::string& text);
void hideFullPopupEditAllianceInformation();
// The members, in the mode that the transient slot holds; an open list takes it and refreshes.
void showFullPopupAllianceMembers();
void hideFullPopupAllianceMembers();
void refreshAllianceMembers(int64_t memberId);
void showFullPopupAllianceWaitingList();
void refreshAllianceWaitingList(int64_t countryId);

// --- What a change of membership shows ---

// The balloon over the alliance office, and its popup.
void refreshAllanceOfficeBallon();
void showAllianceOfficeBuildingPopup();
void refreshWaitingListCountBadge();
// The waiting list's badge on the member list, when that is the popup open.
void refreshMemberListWaitingBadge();
// The chat and the competitions of an alliance joined, left or founded: the chat starts anew and the panels reset.
void resetChatAndCompetition();
// The same for the rights of a member that the chat shows.
void refreshChatManagerAndCompetition();
// The tap on the message that one has joined: the mail box, where the welcome is.
MenuHandler mailListAfterJoining();

// --- What an alliance screen needs of the rest of the game ---

// One member's kingdom, for the member list.
void requestGuildInfoMember2(int64_t memberId, MsgFlags flags);
void showFullPopupRank(int tab);
// A page of a ranking that has come, on the rankings' screen if it is open.
void refreshRanking(int tab, int page);
void showFullPopupSelectFlag(int kind);
// The tap beside the list's rows: the city chosen in a row is let go.
MenuHandler memberSelectionReset();
// The city chosen in a row of the open member list is let go.
void resetSelectForAllianceMemberList();

// --- What the buildings' popups and the city's answers ask of the alliance ---

void showFullPopupInviteMembers();
void showFullPopupAllianceForum();
