// The pages and modes in which the scene asks the HUD for a screen.
#pragma once

// A page of the battle popup, and the target kind that a dispatched hero returns to.
enum class BattlePage { None = -1, Kingdoms = 0, Dungeons = 1, NewLands = 2, SixthLand = 5 };

enum class HeroPopupMode {
    Supervisor = 1,
    List = 2,
    Dispatch = 3,
    DispatchFromReport = 5,
    Revenge = 6,
    TimeDungeon = 7,
    FromTroops = 8,
    FromEquipment = 9,
};

enum class BlacksmithPage { Shop = 0, Sell = 1, Intensify = 2 };

enum class MarketPage { Equipment = 0, Resources = 1 };

// The small sliding windows of the HUD; names the one that is opening, so that the others can make way.
enum class SubWindow { None = -1, CityList = 0, Other = 1, Queue = 2, Chat = 3, BuildingPopup = 4, GameServices = 6 };

enum class QueueKind { Construction = 0, Training = 1 };

enum class ToastStyle { FromTop = 1, FromRight = 2, Warning = 3, Still = 4 };

// Text colours of announcements are 0xRRGGBB, or this for the style's own.
inline constexpr int kDefaultToastColour = -1;
inline constexpr double kDefaultToastSeconds = 2.0;
