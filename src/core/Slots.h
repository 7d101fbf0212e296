// Numbered values shared between screens, requests and answers. Transient slots last for the run; preference slots
// are saved on every change. Outside its range a slot reads 0 and stores nothing.
#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

enum class TSlot {
    TransferOrigin = 0,
    ReturnScreen = 1, // the main-menu screen to reopen after a dungeon report
    ReturnScreenTab = 2,
    BattlePage = 3,
    QueuePanelShown = 4,
    MailComposerOrigin = 5,
    MailFolder = 6,
    ReportMode = 7, // of the report view on screen: 1 in a mail, 2 after a battle
    AllianceOpenMode = 8,
    MarketSlotKind = 9,
    RankingJumpToOwnPage = 10,
    ConstructionTab = 11,
    RankingOpenMode = 12,
    RankingTab = 13,
    ChosenLanguage = 14,
    AutoLoginChecked = 15,
    EnteringZoneFromGame = 19,
    AccountCreationPending = 20,
    BattleResultCode = 22,
    BattleAnswerKind = 23,
    NewLandLocked = 24,
    NewLandCleared = 25,
    NewLandStage = 26,
    NewLandThreat = 27,
    UnlockCityType = 28,
    UnlockItem = 29,
    CollectedSoldierType = 30,     // + 2 * queue position
    CollectedSoldierQuantity = 31, // + 2 * queue position
    TutorialEnded = 38,
    LeaveDungeon = 40,
    TermsChecked = 41,
    ItemTabScroll = 43, // + tab; -1 none
    RebuildCityList = 54,
    Revenge = 55,
    RevengeMailFolder = 56,
    TextsRequested = 57,
    ManagerAppointed = 58,
    PickedBuilding = 59,       // and the next; -1 none
    ProductListRequester = 61, // 1 start-up, 0 the jewel shop
    KingdomListScroll = 63,    // -1 none
    TitleShown = 64,
    TableReloadState = 65,
    Reconnecting = 66,
    ChosenItem = 67, // -1 none
    Spare = 68,      // starts at -1; nothing reads it
    EmergencyCancelled = 70,
    RevengeQueryValue = 71,
    CompetitionDetail = 72,
    SynthesisMaterialSlot = 73,
    SynthesisOutcome = 74,
    MailPage = 75, // + folder
};

enum class TSlot64 {
    ReturnCountry = 0,
    ReturnCity = 1,
    VisitTarget = 2,
    TutorialCountry = 3,
    RevengeMail = 4, // -1 none
    ShownMail = 5,
    SelectedHero = 6,
    CountryToVisit = 7,
    TimeDungeonHero = 8,
    SynthesisHero1 = 9, // -1 none
    SynthesisHero2 = 10,
};

enum class Preference {
    NewLand = 0,
    TransferCategory = 1,
    ItemTab = 3,
    KingdomFilter = 6,
    MusicVolume = 7, // 0 to 100
    EffectVolume = 8,
    FirstNotification = 9,
    NotifyConstruction = 11,
    NotifyTraining = 12,
    LastNotification = 14,
    DungeonReportMail = 15,
    CityReportMail = 16,
    NewLandReportMail = 17,
    AllianceBuffSelection = 18,
    RatingCollections = 19,
    RatingConstructions = 20,
    RatingNever = 21,
    RatingStoreOpened = 22,
    SkipNextLevelQuestion = 23,
    NoticeId = 24, // + 0 to 4
    AcademySynthesis = 29,
    OpenedQuestsSetUp = 30,
    CityDungeon = 31, // + city position
    EquipmentGuideBattles = 39,
    EquipmentGuide = 40,
    MusicOn = 41, // a SoundSwitch
    EffectsOn = 42,
    WorldChatLanguages = 43,
    SeenGuideCount = 44,
    KingdomSortKey = 45,
    PvpOwnMedalClass = 46,
    PvpListOutcome = 47,
    PvpLowerMedalClass = 48,
    PvpUpperMedalClass = 49,
    PvpListsFetched = 50,
    CityAttackCount = 51,
    RatingQuestRewarded = 52,
    SocialLoginPrompted = 53,
    SocialLoginNever = 54,
    FriendsPushSent = 55,
    TroopCategory = 56,
    KingdomSortDescending = 57,
    SixthLand = 58,
    JewelUses = 59,
    JewelGuideShown = 60,
    UnaskedNextLevelAttacks = 61,
    NeverAskNextLevel = 62,
};

enum class Preference64 {
    DispatchedHero = 0,
    TransferSource = 1, // -1 none
    TransferDestination = 2,
    SelectedCity = 3,
    BuffListAlliance = 4,
    AllianceChatRead = 5,
    NoticeShowTime = 6, // + 0 to 4
    PvpRangeTime = 11,
    CityAttackLimitTime = 12,
    SixthLandNoticeTime = 13,
    EventShowTime = 14, // + event
    WorldChatRead = 24,
};

template <class T>
concept SlotName =
    std::same_as<T, TSlot> || std::same_as<T, TSlot64> || std::same_as<T, Preference> || std::same_as<T, Preference64>;

// For the slots that come in runs: TSlot::MailPage + folder.
template <SlotName Slot>
constexpr Slot operator+(Slot first, int offset) {
    return static_cast<Slot>(static_cast<int>(first) + offset);
}

// An int slot's value, given as a number, a flag or an enumerator.
struct SlotValue {
    constexpr SlotValue(int value) : number(value) {}
    template <class E>
        requires std::is_enum_v<E>
    constexpr SlotValue(E value) : number(static_cast<int>(value)) {}

    int number = 0;
};

void initTSlotValue();
int getTSlotValue(TSlot slot);
void setTSlotValue(TSlot slot, SlotValue value);
std::int64_t getTSlot64Value(TSlot64 slot);
void setTSlot64Value(TSlot64 slot, std::int64_t value);

int getPreferenceConfig(Preference slot);
void setPreferenceConfig(Preference slot, SlotValue value);
void setPreferenceConfig_OnlyMemory(Preference slot, SlotValue value);
std::int64_t getPreference64Config(Preference64 slot);
void setPreference64Config(Preference64 slot, std::int64_t value);

// The volumes and sound switches belong to the device, the other preferences to the zone.
bool saveSoundConfig();
bool loadSoundConfig();
bool savePreferencesConfigFile();
bool savePreferences64ConfigFile();
bool loadPreferencesConfigFile();
