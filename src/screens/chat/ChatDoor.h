// The chat's door to the game: what its panel, rows, menus and language filter ask of the HUD around them. The chat
// talks to its pages itself; here are the panel's place between the HUD's bars, its tab and badges, the host's views
// that give way to its text field, and a visit to a sender. The chat screens reach the game through here, not
// through the scene.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class UI_Chat;

// --- The panel in the HUD ---

// The panel of the running game's HUD, for the answers of the chat pages; none while there is no HUD.
UI_Chat* openChatPanel();
// The heights of the HUD's bars that the panel fits between; none while there is no HUD.
std::optional<float> getMainMenuBarHeight();
std::optional<float> getResourceBarHeight();
void showTapVertical();
void refreshNewChatBadge(int count);
void refreshNewWorldChatBadge(int count);
// The panel opens on a page of its tab: the world's, the alliance's or the new messages.
void showNewChat(int page);
// The lines of the world's chat that run over the city while the panel is closed.
void showWorldChatPreview();
void hideWorldChatPreview();

// The chat opens on its new messages, for a battle to be shared.
void showChatUIForShareBattle();
// A battle shared in the alliance's chat, by the text of its line.
void sendBattleShare(const std::string& text);

// --- The text field ---

// While the panel is open the host's own views make way for its text field; as it closes they come back, and the
// key pad and a help view go.
void showUIViewForTextField();
void hideUIViewForTextField();

// --- Where a line leads ---

// A visit to the kingdom of a line's sender, from the chat.
void visitSenderOfChat(int64_t countryId, int64_t capitalId);

// --- What the chat's connections bring ---

// A page of the alliance's chat that the connection brought, its error, or its end; nothing while no panel is open.
void connectionChat(std::string_view text);
void connectionChatError(std::string_view error);
void connectionChatDidFinishLoading();
// The same of the world's chat.
void connectionWorldChat(std::string_view text);
void connectionWorldChatError(std::string_view error);
void connectionWorldChatDidFinishLoading();
