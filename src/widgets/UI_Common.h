// The makers with which screens place their standard widgets, and a few services that they share.
// A maker takes the parent, what to show, the anchor and position, and then its options.
// Each section is defined in its own file under widgets/common/.
#pragma once

#include "engine/AtlasLabel.h"
#include "engine/Callback.h"
#include "engine/Sprite.h"
#include "engine/render/SheetDescription.h"
#include "tables/Catalogues.h"
#include "widgets/Style.h"
#include "widgets/dialogs/DialogOptions.h"
#include "widgets/icons/IconOptions.h"
#include "widgets/icons/SkillDisplay.h"
#include "widgets/layout/Layout.h"
#include "widgets/layout/StretchBox.h"
#include "widgets/menus/UI_Button.h"
#include "widgets/text/ExLabelTTF.h"

struct Image;
class ExMenuItem;
class ExNode_ForClip;
class ExSprite_ForZZZAni;
class OM_BuffOfCity;
class OM_BuffOfCityHeader;
class OM_CommonHeroInfo;
class OM_HeroSkill;
class UI_ConfirmWithTitle;
class UI_FillRect;
class UI_ResourceIcon;
class UI_SoldierIcon;

class UI_Common {
public:
    UI_Common() = delete;

    // ---- Labels and numbers (added at z 1, the percent forms at z 0) ----

    static ExLabelTTF* addLabel(Node* parent, std::string_view text, Point anchor, Point position,
                                const LabelOptions& options = {});
    static Node* addTitleLabel(Node* parent, std::string_view text, Point anchor, Point position,
                               Color3B colour = kWhite);

    // A stat's name ("ATK", "LV", ...) as its picture; any other name as text, at 22 points in the stat colour or
    // at 20 in a colour of the caller's. All return the size of what they added.
    static Size addStatLabel(Node* parent, std::string_view name, Point anchor, Point position);
    static Size addStatLabel(Node* parent, std::string_view name, Point anchor, Point position, Color3B colour,
                             int fontSize = 20);
    // Always text, in a box; a height of -1 is measured.
    static Size addStatLabel(Node* parent, std::string_view text, Size box, Align align, Point anchor, Point position);
    static Size addStatLabelWithImage(Node* parent, int imageIndex, Point anchor, Point position,
                                      Color3B colour = kStatColour, float scale = 1);
    // -1 for a name without a picture.
    static int getStatTextImageIndex(std::string_view name);

    static AtlasLabel* addNumberWithString(Node* parent, std::string_view digits, Point anchor, Point position,
                                           Color3B colour = kWhite, std::string_view atlas = kDigitAtlas);
    static AtlasLabel* addNumberWithValue(Node* parent, std::int64_t value, Point anchor, Point position,
                                          Color3B colour = kWhite);
    static AtlasLabel* addNumberWithSignValue(Node* parent, int value, Point anchor, Point position,
                                              Color3B colour = kWhite);
    static Node* addNumberWithValueWithPercentageUnit(Node* parent, int value, Point anchor, Point position,
                                                      Color3B colour = kWhite, float scale = 1);
    static Node* addNumberWithValueWithSignPercentageUnit(Node* parent, int value, Point anchor, Point position,
                                                          Color3B colour = kWhite, float scale = 1);

    // ---- Boxes and dividers ----
    // The name is a prefix of three frames or, with ".png", one frame. A missing frame gives the zero size.

    // The pieces become children of the node, which takes the box's size.
    static Size addHorizonStretchingBox(Node* node, std::string_view name, float width, BoxOptions options = {},
                                        Point origin = {});
    static Size addVerticalStretchingBox(Node* node, std::string_view name, float height, BoxOptions options = {},
                                         Point origin = {});
    // The box in a node of its own, not yet placed.
    static Node* makeHorizonBox(std::string_view name, float width, BoxOptions options = {});
    static Node* makeVerticalBox(std::string_view name, float height, BoxOptions options = {});
    static Sprite* makeHorizonStretchingBoxWithTopAnchor(std::string_view prefix, float width);
    // The box in a node of its own, placed in the parent, whose size stays as it is.
    static Size addHorizonStretchingBox(Node* parent, std::string_view name, float width, BoxOptions options,
                                        Point anchor, Point position);
    static Size addVerticalStretchingBox(Node* parent, std::string_view name, float height, BoxOptions options,
                                         Point anchor, Point position);

    // The node takes the background's size.
    static Size addFullPopupListBG(Node* node, float height, Point origin = {});
    static Node* addHorizonStretchingDivider(Node* parent, std::string_view frameName, float width, Point anchor,
                                             Point position);
    // Both lie at the parent's origin until the caller moves them.
    static Node* addFullPopupListDivider(Node* parent, float width);
    static ExNode_ForClip* addFullPopupVerticalDivider(Node* parent, float height);
    // Raises the position above the line and returns its new y. The node takes the line's size.
    static float addReportSimpleLine(Node* node, Point& position, float width);

    static Sprite* addBlackBoxWithWidth(Node* parent, Size size, Opacity opacity, Point anchor, Point position,
                                        int z = 0);
    // A dark block over a disabled row, from its lower left corner.
    static Size addVerticalStretchingBoxForDisable(Node* parent, Size size, Opacity opacity, Point position, int z = 0);
    // The block is centred on the position.
    static UI_FillRect* addFillRect(Node* parent, Size size, Color3B colour, Opacity opacity, Point position,
                                    int z = 0);
    static Sprite* addTextField(Node* parent, Point anchor, Point position);
    static Sprite* addDecoWing(Node* parent, Point anchor, Point position, float scale = 1, bool mirrored = false);

    // ---- Buttons (added at z 1) ----

    // A picture button, or a stretched one for the names in ButtonImage. Null for a null parent.
    static UI_Button* addButton(Node* parent, std::string_view image, MenuHandler handler, Point anchor, Point position,
                                const ButtonOptions& options = {});
    // A stretched text button in one of the looks of ButtonLook, or in any other frames.
    static UI_Button* addNewButton(Node* parent, std::string_view textKey, const ButtonFrames& look, float width,
                                   MenuHandler handler, Point anchor, Point position, ButtonOptions options = {});
    // The same with the caption from the server's texts when they have its key.
    static UI_Button* addNewButton_DBFirst(Node* parent, std::string_view textKey, const ButtonFrames& look,
                                           float width, MenuHandler handler, Point anchor, Point position,
                                           ButtonOptions options = {});
    static UI_Button* addRedButton(Node* parent, std::string_view textKey, float width, MenuHandler handler,
                                   Point anchor, Point position, const ButtonOptions& options = {}, bool small = true);
    // A stretched button whose caption, if it has one, is in the options.
    static UI_Button* addButtonStretching(Node* parent, const ButtonFrames& frames, float width, MenuHandler handler,
                                          Point anchor, Point position, const ButtonOptions& options = {});
    static UI_Button* addButtonStretching_DBFirst(Node* parent, const ButtonFrames& frames, float width,
                                                  MenuHandler handler, Point anchor, Point position,
                                                  const ButtonOptions& options = {});
    static UI_Button* addNumberButton(Node* parent, std::string_view image, int number, MenuHandler handler,
                                      Point anchor, Point position, const ButtonOptions& options = {});
    static UI_Button* addButtonForMainMenu(Node* parent, std::string_view image, MenuHandler handler, Point anchor,
                                           Point position, const ButtonOptions& options = {});
    static UI_Button* addFocusButton(Node* parent, std::string_view prefix, Size size, MenuHandler handler,
                                     Point anchor, Point position, const ButtonOptions& options = {});
    // An arrow that folds an expanded row, or, turned a quarter, expands a folded one.
    static UI_Button* addFoldExpandButton(Node* parent, bool expanded, MenuHandler fold, MenuHandler expand,
                                          Point position);
    // Makes the whole node tappable, without a picture or a click.
    static ExMenuItem* addTapArea(Node* node, MenuHandler handler, const ButtonOptions& options = {}, int z = 0);

    // Centred on the position. Null during the tutorial, disabled during a new one.
    static UI_Button* addGreenHelpButton(Node* parent, MenuHandler handler, Point position,
                                         const ButtonOptions& options = {}, std::optional<float> scale = {});
    static UI_Button* addBuildingPopupHelpButton(Node* parent, MenuHandler handler, Point anchor, Point position);
    // Makes the whole node tappable for help. Null during the tutorial, and during a new one unless allowed.
    static ExMenuItem* addHelpButtonOnNode(Node* node, MenuHandler handler, const HelpOptions& options = {});

    // ---- Icons (a missing picture gives null, or the zero size) ----

    static Sprite* addResourceIcon(Node* parent, IdOf<Resource> resource, Point anchor, Point position,
                                   float scale = 1);
    static UI_ResourceIcon* addBoxedResourceIcon(Node* parent, IdOf<Resource> resource, Point anchor, Point position,
                                                 bool selected = false);
    static Sprite* addSkillIcon(Node* parent, IdOf<HeroSkillType> skill, Point anchor, Point position);
    static Sprite* addHeroGradeMark(Node* parent, int grade, Point anchor, Point position, float scale = 1);
    static ExSprite_ForZZZAni* addHeroStatMark(Node* parent, Point anchor, Point position);
    static Sprite* addCityTypeIcon(Node* parent, IdOf<CityType> type, Point anchor, Point position, float scale = 1);
    static Size addAllianceGradeIcon(Node* parent, int grade, Point anchor, Point position, float scale = 1);
    static Size addRankIcon(Node* parent, int rank, Point anchor, Point position);
    static Size addCountryIcon(Node* parent, IdOf<CountryType> type, Point anchor, Point position);
    // A fifth smaller, and tappable for help.
    static Size addCountryIcon(Node* parent, IdOf<CountryType> type, Point anchor, Point position,
                               const CountryIconOptions& options);

    static UI_SoldierIcon* addSoldierIcon(Node* parent, IdOf<SoldierType> type, Point anchor, Point position,
                                          const SoldierIconOptions& options = {});
    // With a help button on its corner. An empty icon gets a hidden one only when it may be filled later.
    static UI_SoldierIcon* addSoldierIconWithHelp(Node* parent, IdOf<SoldierType> type, Point anchor, Point position,
                                                  const SoldierIconOptions& options, int priority,
                                                  bool helpWhenEmpty = false);
    // The whole icon is tappable for help.
    static UI_SoldierIcon* addSoldierIconForMonster(Node* parent, IdOf<SoldierType> type, Point anchor, Point position,
                                                    const SoldierIconOptions& options, int priority, float scale = 1);

    // ---- Rewards ----

    // Empty for an unknown kind.
    static std::string getRewardString(const RewardInfo& reward);
    static Sprite* addRewardIcon(Node* parent, IdOf<RewardKind> kind, int id, float height, Point anchor,
                                 Point position);
    // The icon followed by the reward's text.
    static Node* addRewardUnit(Node* parent, const RewardInfo& reward, Point anchor, Point position,
                               const RewardUnitOptions& options = {});
    static Node* addWarMedalPrizesUnit(Node* parent, int rewardType, int value, Point anchor, Point position,
                                       const RewardUnitOptions& options = {});
    // Returns the icon's node; the number is a child of the parent.
    static Node* addRewardUnitOnlyIconAndQty(Node* parent, const RewardInfo& reward, float iconScale, Point iconAnchor,
                                             Point iconPosition, float numberScale, Point numberAnchor,
                                             Point numberPosition, Color3B colour = kWhite);
    static Node* addRewardUnitOnlyIconAndQtyBox(Node* parent, const RewardInfo& reward, Point anchor, Point position,
                                                float scale = 1, Color3B colour = kWhite);

    // ---- Hero skills ----

    static int getFieldBarrierSkillValueWithDEF(int def, const OM_HeroSkill& skill);
    static int getIncreaseDragonCommandSkillValueWithPOL(int pol, const OM_HeroSkill& skill);
    static int getIncreaseDragonCriticalSkillValueWithMAG(int mag, const OM_HeroSkill& skill);
    static SkillValue getActiveSkillValueWithMAG(int mag, const OM_HeroSkill& skill,
                                                 const SkillValueOptions& options = {});
    static SkillValue getActiveSkillValue(const OM_HeroSkill& skill, const OM_CommonHeroInfo& hero,
                                          const SkillValueOptions& options = {});
    // The value of any skill, as its card shows it.
    static SkillValue getSkillValue(const OM_HeroSkill& skill, const OM_CommonHeroInfo& hero,
                                    const SkillValueOptions& options = {});
    // The running buff of this effect in any of its three strengths; the type is that of the weakest.
    static OM_BuffOfCity* getNewBuffValue_OnlyFrom13To24(const OM_BuffOfCityHeader* buffs, IdOf<BuffType> type);
    static SkillDesc getSkillDescWithSkill(const OM_HeroSkill& skill, const OM_CommonHeroInfo& hero, bool cardOnly,
                                           const SkillValueOptions& options = {});

    static SkillValue addSkillValueForIcon(Node* parent, const OM_HeroSkill* skill, int index,
                                           const OM_CommonHeroInfo& hero, Point anchor, Point position,
                                           const SkillValueOptions& options = {});
    // Null for a skill whose value is not shown.
    static Node* addSkillValueForIconWithValue(Node* parent, const OM_HeroSkill& skill, int index, int value,
                                               bool raised, Point anchor, Point position, Color3B colour);
    // The descriptions of the first skills, upwards from the start. Returns their height.
    static float addHeroSkillDesc(Node* parent, const OM_CommonHeroInfo& hero, int count, float width, Point start,
                                  bool cardOnly, const SkillValueOptions& options = {});
    // The row of icons over their values. Its help carries the parent's parent as button info.
    static SkillRow addHeroSkillIcon(Node* parent, const OM_CommonHeroInfo& hero, int count, float width, Point anchor,
                                     Point position, const SkillValueOptions& options = {}, bool withHelp = false);

    // ---- Message boxes and titled boxes (centred in the window; the sizes returned are the box's) ----

    static Size addGeneralMessageBox(Node* parent, std::string_view text, const AlertButtons& buttons,
                                     const AlertOptions& options, int priority);
    static Size addGeneralMessageBoxWithContentNode(Node* parent, Node* content, const AlertButtons& buttons,
                                                    int priority);
    // With a close handler the box has a close button in its corner; an empty title leaves the title bar out.
    static Node* addBoxWithTitle(Node* parent, std::string_view title, float height,
                                 const std::optional<MenuHandler>& close = {}, const ButtonInfo& info = {});
    static Size addConfirmBoxYesNO(UI_ConfirmWithTitle* dialog, std::string_view title, Node* content, MenuHandler yes,
                                   MenuHandler no, const ButtonInfo& info);
    static Size addConfirmBoxWithTitle(UI_ConfirmWithTitle* dialog, std::string_view title, Node* content,
                                       MenuHandler confirm, MenuHandler cancel, const ConfirmOptions& options);

    // ---- Sprite sheets, named by their description ("mainUI-new.json") ----

    static void loadPlist(std::string_view name);
    static void freePlist(std::string_view name);
    static void loadPlistWithTextureRootPath(std::string_view root, std::string_view name);
    static void freePlistWithTextureRootPath(std::string_view root, std::string_view name);
    static void freeTextureCache(const std::string& path);
    static std::string getFullpathTexturePlistName(std::string_view name);
    static std::string getFullpathTexturePlistNameWithTextureRootPath(std::string_view root, std::string_view name);
    // The description of a sheet at its full path; none when the file is missing or is no sheet's.
    static std::optional<SheetDescription> getJsonToDictionary(std::string_view path);

    static void loadBasicUI();
    static void freeBasicUI();
    static void loadMainUI();
    static void freeMainUI();
    static void loadBuildingIconPlist();
    static void freeBuildingIconPlist();
    static void loadEquipmentIconPlist();
    static void freeEquipmentIconPlist();
    static void loadCountryTypeUI();
    static void freeCountryTypeUI();
    static void loadNewLandUI();
    static void freeNewLandUI();

    // A copy with copies of all the sprites inside it.
    static Sprite* copySprite(const Sprite* original);
    // Pictures are drawn at the scale their nodes give them, so an image needs nothing done to it here.
    static void setImage(Image* /*image*/, double /*scale*/) {}

    // ---- Start-up and services ----

    static void initMyGame();
    static void freeMyGame();
    // The texts follow the account's language by themselves; this sets what else goes with it and stores the
    // language's folder for the host.
    static void setLanguage();
    static void initIPConfig();
    static void setIPConfig(std::string_view host, int port);
    static void setIPConfig(std::string_view host);
    static std::string getUniqueDeviceID(int kind);
    static std::string udidUsingCFUUID(int kind);
    static bool isValidFacebookAccessToken();
    // Record names go into the preference store as they are.
    static std::string FBEncryptWithString(std::string_view text) { return std::string(text); }
    // The handler kept for a later call with this sender; none without a handler or its target.
    static NodeCallback setInvocation(Node* sender, const MenuHandler& handler);

    // How many units the stock pays for: 0 without a country, and the largest int for a cost of 0.
    static int getMaxProductionQtyWithQty(std::int64_t available, unsigned unitCost);
    static int getMaxProductionQty(unsigned unitCost, IdOf<Resource> resource);
    static int getMaxProductionQtyItemID(unsigned unitCost, IdOf<ItemId> item);
    static int getMaxProductionQtyWithPremiumPoint(unsigned unitCost);
};
