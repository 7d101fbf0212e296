// What the announcements ask of the game beyond the shared doors: where on the HUD an icon flies to, the menu that
// opens to show it, and the city's checks that wait on a warning.
// Each does nothing, or gives the zero point, while there is no scene of the game.
// Last, what other screens borrow of the announcements' messages.
#pragma once

#include "engine/Geometry.h"
#include "screens/shared/animation/UI_AnimationControlBase.h"
#include "wire/Row.h"

#include <cstdint>
#include <string>
#include <string_view>

class ExNode_ForClip;
class Node;
enum class ServerNotification;

// --- Where on the HUD ---

Point getDefenseTowerBallonPosition();
Point getMainMenuPosition(int menu);
Point getSubMenuPosition(int menu, int sub);
Point getSoldierLimitIconPosition(int limitKind);
Point getStarPositionOfCountryPannel();
void up2DepthMenu(int menu, int sub);
void downAll2DepthMainMenu();
void showSoldierLimitBar();

// --- What waits on an announcement ---

void hideAndNextCityStatus();
void hideSystemAnimation();
// Whether a round of the city's checks has begun since the city was entered.
bool hasCheckedCityStatus();
// The warning over the city has slid in, and the next tap moves it on.
bool isTappedWarningWaitingForTap();
void setChangeWarMedalAnimationFlag(bool runs);

// --- What the answers announce ---

void showAnimationReward(Rows rewards, int kind);
// What the server pushes about the kingdom: an attack, a mail, an invitation, the alliance's news.
void showServerNotification(ServerNotification kind, int64_t cityId);

// --- What the buildings' popups and the city's answers ask of the announcements ---

void showAnimationMessageForHeroLevelup(int64_t heroId, int previousLevel, int dragonCommandGain, int statPointGain,
                                        int commandGain);
void showAnimationMessageForSoldierCapacityUp(const std::string& text, int limitKind, int switchId);

// --- The messages, for other screens ---

// A message that holds a content node of the caller's: `holdForTouch` keeps the touches to itself.
UI_AnimationControlBase* allocUI_AnimationMessageWithContentNode(Node* content, bool holdForTouch,
                                                                 const AnimationSetup& setup);
// An underlined heading, for any popup.
Node* addNewPopupTitle(std::string_view title, Node* parent, Point anchor, Point position);
// Whether an announcement is a message or a toast, which leave the city in view.
bool isAnimationMessage(Node* announcement);
// The frame of an announcement that is a message; null for any other.
ExNode_ForClip* getAnimationMessageFrame(Node* announcement);
