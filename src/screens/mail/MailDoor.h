// The mail box's door to the game: what its folders, a mail's page, a notice and the letter being written ask. A
// request sends one command and shows nothing; a screen is shown and nothing is sent. The mail screens and messages
// reach the game through here, not through the scene.
#pragma once

#include "engine/Geometry.h"

#include <cstdint>
#include <optional>
#include <string>

class Node;
class OM_Mail;
class OM_Notice;

// --- Requests ---

// Asks for what a mail holds: a letter's text, or the report of a battle or a look. A mail whose title says it all
// needs nothing: the server only hears that it has been read, and the result is true, for the caller to show it.
bool askMail(OM_Mail* mail, int folder);
// The report of a battle that a chat line shares, by the mail's kind, id and the key of its report.
void requestMailDetailWithMailType(int mailType, int64_t mailId, const std::string& reportKey);
void requestNoticeDetail(OM_Notice* notice);
// Keeps a copy of a battle's mail for the chat, from its folder or from the archive.
void sendBattleShareToGameServer(int64_t reportId, int folder);

// --- Screens ---

void showFullPopupMailDetail(OM_Mail* mail);
// A mail shown from a replay or a shared battle, in the mode the replay gives.
void showFullPopupMailDetailForShareBattle(OM_Mail* mail, int mode);
void refreshFullPopupMailDetailReport(int tab);
void hideFullPopupMailDetail();
void refreshFullPopupMail(int folder);
void hideFullPopupMail();
void showFullPopupNoticeDetail(OM_Notice* notice);
// The letter form; a recipient id of -1 leaves the name to be typed.
void showFullPopupComposeMail(const std::string& recipientName, int64_t recipientId);
void refreshNewMailBadge();
// Whether a folder's count of new mail differs from what the box last showed.
bool isChangeMailCount();
// The line that names who shared a battle and what kind of mail it was, added to `parent`; the last of its labels.
Node* addTitleForSharerInfo(const std::optional<std::string>& name, int mailType, Node* parent, Point anchor,
                            Point position);

// --- What a mail screen needs of the rest of the game ---

// Tells the kingdom a letter was sent to that it has one.
void notifyMailRecipient(int64_t recipientId, const std::optional<std::string>& recipientName);
