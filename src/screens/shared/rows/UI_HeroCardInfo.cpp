/*
 * Builds one hero's card as a tree of nodes and rebuilds it when the hero changes. The portrait
 * comes first because its scaled picture sets the card's size, and the frame, name, stats box and
 * collection are laid out from that size. The card's mode decides which parts appear, and further
 * flags choose between stored and current stats or hide the values. The build leaves weak
 * references to its labels and skill slots, which the later lookups and buff updates work through.
 * Those references have to be cleared together with the children before a new build.
 */
#include "screens/shared/rows/UI_HeroCardInfo.h"

#include "core/Format.h"
#include "core/GameStatus.h"
#include "core/Globals.h"
#include "engine/Actions.h"
#include "engine/render/PictureCaches.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/heroes/OM_RecruitHeroOfCity.h"
#include "model/local/Histories.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/HelpTips.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/city/CityDoor.h"
#include "screens/heroes/HeroDoor.h"
#include "tables/PictureNames.h"
#include "tables/Settings.h"
#include "widgets/UI_Common.h"
#include "widgets/costs/UI_PremiumPointCost.h"
#include "widgets/icons/UI_SoldierIcon.h"
#include "widgets/layout/Layout.h"
#include "widgets/scrolling/ExClippingScrollLayerForHeroCard.h"
#include "widgets/sprites/ExSprite_ForZZZAni.h"

namespace {

constexpr int kFallbackPortrait = 103500;
constexpr int kFallbackMonster = 25;
constexpr std::string_view kCardBack = "Heroes/hero_card_back.png";
constexpr float kRecruitPortraitScale = 0.95f;
// Marks on a recruit portrait are its children and shrink with it; this is the smallest scale they
// may end up with on the card.
constexpr float kLeastMarkScale = 0.6f;
constexpr float kMargin = 8;
constexpr float kNameSize = 22;
constexpr float kNamePlateMiddle = 27; // of the plate that the card's frame carries
constexpr Color3B kNameColour{31, 8, 0};
// On a card 300 wide the name box is asked to be 234 wide and starts at 18, so it ends at 252. The
// rename button begins 10 before that end and uses the strip to its right.
constexpr float kNameBoxInset = 66;
constexpr float kNameBoxLeft = 18;
constexpr float kPremiumLift = 26;
constexpr float kBoxBottom = 14;
constexpr float kSkillBand = 80; // the skill icons' room under the stats, kept whether the hero has skills or not
constexpr float kBoxPadding = 4 * 6;
// Height of the box beyond its stat rows: 80 + 24 = 104. A Manage card has 4 rows of 20 and so a
// box of 184; an Announcement card has 4 rows of 26 and a box of 208.
constexpr float kBoxExtra = kSkillBand + kBoxPadding;
// The lines of the stat font, less a little: the stat names are pictures of about that height.
constexpr float kLargeRow = 30 - 4;
constexpr float kSmallRow = 24 - 4;
constexpr float kStatValueOffset = 100;
constexpr float kRightColumnInset = 108;
// Bottom of the lowest stat row, inside the box. Higher rows are counted up from here, so the
// skill icons below never depend on the number of rows.
constexpr float kFirstRowBase = kSkillBand + 12;
constexpr float kGradeMarkX = 34;
// The clear strip below the well of the small resource box, a share of its height.
constexpr float kSmallWellFoot = 3.0f / 36;
constexpr float kSkillRowY = 12;
constexpr float kHelpRowGap = 66;
constexpr float kHelpIconColumn = 58;
constexpr float kHelpWidth = 488;
constexpr Color3B kSkillGreen{0, 255, 0};
constexpr Color3B kBuffedPurple{190, 105, 233};
constexpr int kClickHelpHeroStat = 4;
constexpr int kClickHelpCollection = 19;
constexpr float kCollectionTurnDegrees = 2;
constexpr float kCollectionTurnSeconds = 0.1f;
// The buff update finds the skill row among the children of content_ by this tag alone, and does
// nothing when no child carries it.
constexpr int kSkillLabelTag = 1000;

float rowHeightFor(HeroCardMode mode) {
    return mode == HeroCardMode::Recruit || mode == HeroCardMode::Manage ? kSmallRow : kLargeRow;
}

// The fourth row is the LDS row, which addInfoBox adds exactly when this returns 4. The empty card
// uses the same count, so its box gets the height a filled one would have.
int rowCountFor(HeroCardMode mode) {
    using enum HeroCardMode;
    return mode == Recruit || mode == Manage || mode == Announcement ? 4 : 3;
}

} // namespace

UI_HeroCardInfo* UI_HeroCardInfo::allocUI_HeroCardInfo(HeroCardMode mode, OM_CommonHeroInfo* hero, int equipCollection,
                                                       MenuHandler handler, int tag, bool baseValues, double offset) {
    return makeInit(&UI_HeroCardInfo::initUI_HeroCardInfo, mode, hero, equipCollection, std::move(handler), tag,
                    baseValues, offset);
}

// The monster type and the replay flag are reset so that setPage takes the hero's portrait and
// shows his values. The mode and the base-value flag must be stored before setPage runs, since the
// build reads them from the members.
void UI_HeroCardInfo::initUI_HeroCardInfo(HeroCardMode mode, OM_CommonHeroInfo* hero, int equipCollection,
                                          MenuHandler handler, int tag, bool baseValues, double offset) {
    clearWidgets();
    monsterType_ = -1;
    side_ = -1;
    replay_ = false;
    mode_ = mode;
    handler_ = std::move(handler);
    tag_ = tag;
    baseValues_ = baseValues;
    offset_ = offset;
    setTag(tag);
    setPage(hero, equipCollection, offset);
}

// Forgets the widgets without removing them from the tree; taking the children away is the
// caller's part. It also drops cityHero_, so whoever needs that hero sets it again afterwards.
void UI_HeroCardInfo::clearWidgets() {
    portrait_ = nullptr;
    content_ = nullptr;
    statLabels_ = {};
    statValues_ = {};
    nameLabel_ = nullptr;
    skills_ = {};
    selectorButtons_ = {};
    choiceButtons_ = {};
    selectorFocus_ = {};
    choiceFocus_ = {};
    cityHero_ = nullptr;
}

void UI_HeroCardInfo::refresh(OM_CommonHeroInfo* hero, int equipCollection) {
    // Must come before the clearing: it reaches the portrait's texture through portrait_, which
    // clearWidgets sets to null.
    dealloc();
    removeAllChildren();
    clearWidgets();
    setPage(hero, equipCollection, offset_);
}

Rect UI_HeroCardInfo::portraitBounds() const {
    const Sprite* portrait = portrait_.get();
    return portrait ? portrait->boundingBox() : Rect{Point{}, contentSize()};
}

float UI_HeroCardInfo::portraitScale() const {
    return static_cast<float>(gfScaleForTmxMap) * (mode_ == HeroCardMode::Recruit ? kRecruitPortraitScale : 1);
}

// Adds to whatever the card already holds, which is why refresh empties it first. The order
// matters: the portrait gives the size, the battle-type selector hangs from the name label, and
// the premium cost lines up with the width the info box stores.
void UI_HeroCardInfo::setPage(OM_CommonHeroInfo* hero, int equipCollection, double offset) {
    offset_ = offset;
    heroInfo_ = hero;
    cityHero_ = nullptr;
    // Without a picture the card has no size to lay anything out by, so the build ends here with
    // no further parts.
    if (!addPortrait())
        return;
    addFrame();
    // A card without a hero shows the card's back and an empty layer the size of the usual box. In
    // Manage mode its height is 4 * 20 + 104 = 184.
    if (!hero) {
        auto* empty = ExClippingScrollLayerForHeroCard::allocExClippingScrollLayer();
        const float width = contentSize().width - 2 * kMargin;
        empty->setContentSize({width, rowCountFor(mode_) * rowHeightFor(mode_) + kBoxExtra});
        content_ =
            place(this, empty, kAnchorBottom, {contentSize().width / 2, kBoxBottom + static_cast<float>(offset)});
        return;
    }
    addRecruitMarks();
    addName(replay_ ? std::string() : hero->getName());
    // The naming card of a hire shows its portrait, marks and name plate only: its stats stand beside it.
    if (mode_ == HeroCardMode::Naming)
        return;
    if (mode_ == HeroCardMode::Manage && g_Country) {
        // Of the cards built here, only those in Manage mode get a cityHero_, and
        // refreshHeroSkillDescOnBuffTimeOver leaves the others alone for that reason. While
        // visiting, the visited country's research decides about the selector, if that country is
        // known.
        cityHero_ = hero->hero;
        const OM_Country* country =
            isVisiting() && g_Country->visitedCountry ? g_Country->visitedCountry.get() : g_Country.get();
        if (cityHero_ && country && hasBattleTypeResearch(*country)) {
            // With the rename button the label sits in the name box, whose lower edge the selector hangs from.
            const Node* plate = nameLabel_ && nameLabel_->parent() != this ? nameLabel_->parent() : nameLabel_.get();
            // Where there is no name label to hang from, the selector starts 40 below the top of
            // the card.
            const float below = plate ? bottomOf(plate) - kMargin : contentSize().height - 40;
            initBattleTypeUI({contentSize().width - kMargin, below}, static_cast<int>(cityHero_->battleType), *country);
        }
    }
    addInfoBox();
    refreshEquipCollection(equipCollection);
    addPremiumCost();
}

// A monster type outranks the hero, and with neither the card's back is used. The first lookup
// stays quiet because a fallback picture follows it. The result is false only when no picture
// could be loaded at all.
bool UI_HeroCardInfo::addPortrait() {
    const OM_CommonHeroInfo* hero = heroInfo_.get();
    Sprite* picture = nullptr;
    if (monsterType_ != -1) {
        int soldierClass = 0;
        picture = Sprite::fromFile(
            getSoldierPortraitFileNameWithSoldierType(static_cast<SoldierType>(monsterType_), &soldierClass),
            IfMissing::StayQuiet);
        if (!picture)
            picture = Sprite::fromFile(getSoldierPortraitFileNameWithSoldierType(SoldierType{kFallbackMonster}));
    } else if (!hero) {
        picture = Sprite::fromFile(kCardBack);
    } else {
        picture = Sprite::fromFile(getHeroPortraitFileName(hero->imageId), IfMissing::StayQuiet);
        if (!picture)
            picture = Sprite::fromFile(getHeroPortraitFileName(kFallbackPortrait));
    }
    if (!picture)
        return false;
    // The card takes the full scaled size even when the face is drawn smaller. For a picture 400
    // wide at a map scale of 1, a Recruit card is 400 wide and its face 380, leaving 10 free on
    // either side, so the layout matches the other modes.
    const Size full = picture->contentSize() * static_cast<float>(gfScaleForTmxMap);
    setContentSize(full);
    picture->setScale(portraitScale());
    portrait_ = place(this, picture, kAnchorCentre, full.centre());
    return true;
}

Node* UI_HeroCardInfo::cardFace() const {
    return portrait_.get();
}

// The frame is measured in the portrait's unscaled size and attached to the portrait, so it
// shrinks along with it. Recruit and Naming cards get one even without a hero, Manage and
// Announcement cards only with one, and the battle modes none.
void UI_HeroCardInfo::addFrame() {
    std::string_view frame;
    using enum HeroCardMode;
    if (mode_ == Recruit || mode_ == Naming)
        frame = isPremiumRecruitShown() ? "card_bar_gold" : "card_bar_silver";
    else if ((mode_ == Manage || mode_ == Announcement) && heroInfo_)
        frame = "card_bar_normal";
    if (frame.empty() || !portrait_)
        return;
    const Size size = portrait_->contentSize();
    Node* box = UI_Common::makeVerticalBox(frame, size.height, kMirrored);
    place(portrait_.get(), box, kAnchorCentre, size.centre(), 2);
}

void UI_HeroCardInfo::addRecruitMarks() {
    const OM_CommonHeroInfo* hero = heroInfo_.get();
    if ((mode_ != HeroCardMode::Recruit && mode_ != HeroCardMode::Naming) || !hero || !hero->recruit || !portrait_)
        return;
    const OM_RecruitHeroOfCity& offer = *hero->recruit;
    Sprite* face = portrait_.get();
    const Size size = face->contentSize();
    // The mark inherits the face's scale, so its own scale divides that out again. A face at 0.475
    // gives a mark scale of 0.6 and an own scale of about 1.26, which comes out at 0.6 on the
    // card. A face at 0.95 gives 1, and the mark simply follows the face.
    const float markScale = std::max(kLeastMarkScale, face->scale());
    if (Node* grade = addUserGradeMark(face, offer.requiredUserGrade, kAnchorTopLeft, {16, size.height - 24}))
        grade->setScale(markScale / face->scale());

    // An offer is new when the history has no entry for it, and showing it writes the entry at
    // once. The next build of the same offer therefore carries no mark, whether in Recruit or
    // Naming mode. Normal offers are also kept apart by city; without a current city nothing is
    // recorded or marked.
    bool isNew = false;
    if (isPremiumRecruitShown()) {
        if (getPremiumRecruitHeroHistoryIndex(offer.index, offer.offerTime) == -1) {
            addPremiumRecruitHeroHistory(offer.index, offer.offerTime);
            isNew = true;
        }
    } else if (const OM_City* city = currentCity()) {
        const int cityNumber = static_cast<int>(city->cityType);
        if (getNormalRecruitHeroHistoryIndex(cityNumber, offer.index, offer.offerTime) == -1) {
            addNormalRecruitHeroHistory(cityNumber, offer.index, offer.offerTime);
            isNew = true;
        }
    }
    if (isNew)
        addSprite(face, "ui_basic_exclamationmark_new.png", kAnchorTopRight, {size.width - 16, size.height - 24}, 3);

    // setPage stops before the info box in this mode, so the grade mark that normally stands on
    // that box is put in the card's corner instead.
    if (mode_ == HeroCardMode::Naming)
        UI_Common::addHeroGradeMark(this, hero->grade, kAnchorBottomLeft, {kMargin, kMargin}, 2);
}

namespace {

// The hero's name on one line, shrunk to the width.
LabelOptions nameLook(float width) {
    return {.size = kNameSize,
            .colour = kNameColour,
            .width = width,
            .height = kNameSize + 4,
            .align = Align::Centre,
            .shrinkToFit = true};
}

} // namespace

void UI_HeroCardInfo::addName(const std::string& name) {
    const Size card = contentSize();
    if (replay_)
        return;
    // Renaming is offered for a hero in Manage mode while the setting is on, and not during a
    // visit to someone else.
    const bool withRename = mode_ == HeroCardMode::Manage && isOn(Setting::MaxHeroNameLength) && !isVisiting();
    if (!withRename) {
        nameWidth_ = card.width - 2 * kMargin;
        nameLabel_ = UI_Common::addLabel(this, name, kAnchorCentre, {card.width / 2, card.height - kNamePlateMiddle},
                                         nameLook(nameWidth_));
        return;
    }
    Node* box = UI_Common::makeHorizonBox("ui_heroName_box", card.width - kNameBoxInset, kMirrored);
    place(this, box, kAnchorTopLeft, {kNameBoxLeft, card.height - 2}, 1);
    const Size boxSize = box->contentSize();
    // Anchored by its left edge 10 inside the box's end, so the button overlaps the box and sticks
    // out to the right.
    UI_Common::addButton(box, "ui_heroRename_Btn", {this, &UI_HeroCardInfo::selectorChangeHeroName}, kAnchorLeft,
                         {boxSize.width - 10, boxSize.height / 2});
    nameWidth_ = boxSize.width - kMargin;
    // The label becomes a child of the name box and has the box's coordinates. setPage compares
    // the label's parent with the card to tell this layout from the plain one.
    nameLabel_ = UI_Common::addLabel(box, name, kAnchorCentre, {boxSize.width / 2, boxSize.height / 2 + 2},
                                     nameLook(nameWidth_));
    // The tag carries the label's width in whole units, cut off rather than rounded: 233.5 becomes
    // 233.
    nameLabel_->setTag(static_cast<int>(nameWidth_));
}

// Needs a hero and a sized card; setPage returns earlier when either is missing.
void UI_HeroCardInfo::addInfoBox() {
    const OM_CommonHeroInfo* hero = heroInfo_.get();
    const Size card = contentSize();
    const float rowHeight = rowHeightFor(mode_);
    const int rows = rowCountFor(mode_);
    boxWidth_ = card.width - 2 * kMargin;
    const bool helped = mode_ == HeroCardMode::Recruit || mode_ == HeroCardMode::Manage;
    const float boxHeight = rows * rowHeight + kBoxExtra;
    const OM_HeroOfCity* cityHero = hero->hero;
    // The same conditions as in addPremiumCost, and the two have to stay in step: here they raise
    // the box, there they draw the cost in the room gained. With no offset the box's bottom moves
    // from 14 to 40.
    const bool premium = (mode_ == HeroCardMode::Manage || mode_ == HeroCardMode::Announcement) && !isVisiting() &&
                         cityHero && settingOrMinus1(Setting::PremiumPointUserGrade) != -1 &&
                         settingOrMinus1(Setting::PremiumPointUserGrade) <= callIf(g_User, &OM_User::getUserGrade) &&
                         cityHero->premiumPoints > 0;
    boxBottom_ = kBoxBottom + static_cast<float>(offset_) + (premium ? kPremiumLift : 0);
    UI_Common::addBlackBoxWithWidth(this, {boxWidth_ - 4, boxHeight}, kOpaque, kAnchorBottom,
                                    {card.width / 2, boxBottom_});
    Node* content = makeNode({boxWidth_, boxHeight});
    content_ = place(this, content, kAnchorBottom, {card.width / 2, boxBottom_}, 1);

    // Values: the replay hides them all; a hero in service shows what his equipment makes of him.
    int level = 0;
    int grade = 0;
    int command = 0;
    // Order of the places: ATK, DEF, MAG, POL, SPD. The rows below and the stored labels and
    // values use the same indices.
    std::array<int, kStatCount> stats{};
    if (!replay_) {
        level = hero->level;
        grade = hero->grade;
        // Current values need a hero in service and a card not asked for base values; otherwise
        // the stored record is shown. Level and grade come from the record in both cases.
        const bool current = !baseValues_ && cityHero;
        command = current ? cityHero->getCMD() : hero->command;
        stats = current
                    ? std::array{cityHero->getATK(), cityHero->getDEF(), cityHero->getMAG(), cityHero->getPOL(),
                                 cityHero->getSPD()}
                    : std::array{hero->stats.atk, hero->stats.def, hero->stats.mag, hero->stats.pol, hero->stats.spd};
    }

    Sprite* gradeMark =
        UI_Common::addHeroGradeMark(this, grade, kAnchorBottomLeft, {kGradeMarkX, boxBottom_ + boxHeight});
    if (gradeMark)
        gradeMark->setZOrder(2);
    if (helped) {
        UI_Common::addGreenHelpButton(this, withGameScene(showHelpForHeroStat), {24, boxBottom_ + 8},
                                      {.priority = TouchPriority::Default});
        // The counter stands to the right of the grade mark and the stat mark to the right of the
        // counter, so without a grade mark there is no place to start from and both are left out.
        if (mode_ == HeroCardMode::Recruit && hero->statPoints > 0 && gradeMark) {
            // The counter's well stands on the box like the grade mark, not above it on the portrait: its picture
            // keeps a clear strip below the well.
            Point at{rightOf(gradeMark) + kMargin, boxBottom_ + boxHeight};
            Sprite* points = addSprite(this, "ui_Full_black_resource_small.png", {0, kSmallWellFoot}, at, 2);
            UI_Common::addNumberWithValue(points, hero->statPoints, kAnchorRight,
                                          {widthOf(points) - kMargin, heightOf(points) / 2});
            Node* mark = UI_Common::addHeroStatMark(this, kAnchorBottomLeft,
                                                    {rightOf(points) + kMargin, boxBottom_ + boxHeight});
            if (mark)
                UI_Common::addHelpButtonOnNode(mark, withGameScene(showHelpWithClickHelpID),
                                               {.clickHelpID = kClickHelpHeroStat,
                                                .tag = kClickHelpHeroStat,
                                                .info = this,
                                                .priority = TouchPriority::Default});
        }
    }

    if (!replay_) {
        const SkillValueOptions options{.useCityBuff = isIncludeMAGBuff(mode_), .useStoredStats = baseValues_ != 0};
        // The count is capped at the three slots that the accessors serve. The last argument
        // relies on the order of HeroCardMode: it is true for Recruit and Manage alone, the two
        // modes that also get help buttons. On a replay card this is skipped and skills_ stays
        // empty.
        skills_ = UI_Common::addHeroSkillIcon(content, *hero, std::min(hero->getSkillCount(), kSkillSlots), boxWidth_,
                                              kAnchorBottom, {boxWidth_ / 2, kSkillRowY}, options,
                                              mode_ <= HeroCardMode::Manage);
    }

    const float leftX = 16;
    const float rightX = boxWidth_ - kRightColumnInset;
    // Rows are filled from the top down. With 4 rows of 20 they stand at 152, 132, 112 and 92;
    // with 3 rows of 26 at 144, 118 and 92.
    float y = kFirstRowBase + (rows - 1) * rowHeight;
    // Takes y by reference, so lowering y between calls moves the next pair down a row. The number
    // ends 100 to the right of its name's start, which in the right column is 8 inside the box's
    // edge. An index of -1 keeps the level out of the stored stats.
    const auto addStat = [&](std::string_view name, float x, int value, int statIndex) {
        const Size label = UI_Common::addStatLabel(content, name, kAnchorBottomLeft, {x, y});
        AtlasLabel* number =
            UI_Common::addNumberWithValue(content, value, kAnchorRight, {x + kStatValueOffset, y + label.height / 2});
        if (statIndex >= 0) {
            statLabels_[statIndex] = number;
            statValues_[statIndex] = value;
        }
    };
    addStat("LV", leftX, level, -1);
    addStat("MAG", rightX, stats[2], 2);
    y -= rowHeight;
    addStat("ATK", leftX, stats[0], 0);
    addStat("POL", rightX, stats[3], 3);
    y -= rowHeight;
    addStat("DEF", leftX, stats[1], 1);
    addStat("SPD", rightX, stats[4], 4);
    if (rows == 4) {
        y -= rowHeight;
        const Size label = UI_Common::addStatLabel(content, "LDS", kAnchorBottomLeft, {leftX, y});
        const Point at{leftX + kStatValueOffset, y + label.height / 2};
        AtlasLabel* number =
            mode_ != HeroCardMode::Recruit && cityHero && !replay_
                ? UI_Common::addNumberWithString(content, formatText("%d/%d", cityHero->getSumOfTroopsCmd(), command),
                                                 kAnchorRight, at)
                : UI_Common::addNumberWithValue(content, command, kAnchorRight, at);
        // A long "troops/command" moves right rather than run into its label.
        constexpr float kLabelGap = 6;
        // With a label 40 wide the text may not start before 16 + 40 + 6 = 62. A text 70 wide that
        // ends at 116 starts at 46, so it moves 16 to the right.
        if (number && leftOf(number) < leftX + label.width + kLabelGap)
            number->setPositionX(number->position().x + leftX + label.width + kLabelGap - leftOf(number));
    }
}

void UI_HeroCardInfo::addPremiumCost() {
    const OM_CommonHeroInfo* hero = heroInfo_.get();
    const OM_HeroOfCity* cityHero = hero ? hero->hero : nullptr;
    if ((mode_ != HeroCardMode::Manage && mode_ != HeroCardMode::Announcement) || isVisiting() || !cityHero ||
        settingOrMinus1(Setting::PremiumPointUserGrade) == -1 ||
        settingOrMinus1(Setting::PremiumPointUserGrade) > callIf(g_User, &OM_User::getUserGrade) ||
        cityHero->premiumPoints <= 0)
        return;
    auto* cost = UI_PremiumPointCost::allocUI_PremiumPointCost(cityHero->getPremiumPointIncludeUsergradePremiumPoint());
    // boxWidth_ has to be set by addInfoBox first. The box is 8 in from the card's edge and its
    // black ground another 2, so the cost starts at 10, flush with that ground.
    place(this, cost, kAnchorBottomLeft, {(contentSize().width - boxWidth_) / 2 + 2, 0}, 3);
}

// A frame index of -1 stands for no collection to show. The box is built in the portrait's
// unscaled space and is scaled with it.
void UI_HeroCardInfo::refreshEquipCollection(int equipCollection) {
    const int frame = OM_HeroOfCity::getCurrentEquipCollectionFrameIndex(equipCollection);
    if (frame == -1 || !portrait_)
        return;
    Sprite* face = portrait_.get();
    const Size size = face->contentSize();
    Node* box = UI_Common::makeVerticalBox(formatText("box_collectionlevel%d", frame), size.height, kMirrored);
    place(face, box, kAnchorCentre, size.centre(), 3);
    Sprite* icon = Sprite::fromFrame(formatText("icon_collection%d.png", frame));
    if (!icon)
        return;
    const Size iconSize = icon->contentSize();
    // Puts the icon's left edge at 10 and its top 54 below the box's top. For an icon 40 square in
    // a box 500 high the centre is (30, 426).
    place(box, icon, kAnchorCentre,
          {10 + iconSize.width / 2, box->contentSize().height - 30 - iconSize.height / 2 - 24}, 1);
    // 2 degrees in 0.1 seconds is 20 degrees a second, or a full turn in 18 seconds.
    icon->runAction(repeatForever(rotateBy(kCollectionTurnSeconds, kCollectionTurnDegrees)));
    if (mode_ == HeroCardMode::Recruit || mode_ == HeroCardMode::Manage)
        UI_Common::addHelpButtonOnNode(
            icon, withGameScene(showHelpForEquipCollection),
            {.clickHelpID = kClickHelpCollection, .tag = equipCollection, .priority = TouchPriority::Default});
}

// The answer goes by the card's own mode_; the argument is not read.
bool UI_HeroCardInfo::isIncludeMAGBuff(HeroCardMode) const {
    return !isVisiting() && (mode_ == HeroCardMode::Manage || mode_ == HeroCardMode::Battle);
}

// The slot list can be shorter than three, for instance on a Naming card, so its size is checked
// as well. A result of 0 can mean a missing slot or a value of 0.
int UI_HeroCardInfo::heroSkillValueOf(int slot) const {
    if (slot < 0 || slot >= kSkillSlots || slot >= static_cast<int>(skills_.slots.size()))
        return 0;
    return skills_.slots[slot].value;
}

Node* UI_HeroCardInfo::getHeroSkillValue(int slot) const {
    if (slot < 0 || slot >= kSkillSlots || slot >= static_cast<int>(skills_.slots.size()))
        return nullptr;
    return skills_.slots[slot].valueLabel.get();
}

// Both a missing slot and one without a skill give -1, so a search for a real type passes over
// them.
int UI_HeroCardInfo::getSkillTypeForAnimating(int slot) const {
    if (slot < 0 || slot >= kSkillSlots || slot >= static_cast<int>(skills_.slots.size()) ||
        skills_.slots[slot].type == HeroSkillType::None)
        return -1;
    return static_cast<int>(skills_.slots[slot].type);
}

Node* UI_HeroCardInfo::makeHelpForHeroSkill() const {
    const OM_CommonHeroInfo* hero = heroInfo_.get();
    if (!hero || hero->getSkillCount() <= 0)
        return nullptr;
    const int count = hero->getSkillCount();
    Node* node = makeNode({kHelpWidth, kHelpIconColumn * count});
    float y = 0;
    // Runs from the last skill up, since y grows upwards: the last one lands at 0 and the first on
    // top. The step sits in the loop's header, so a missing skill still leaves its row free.
    for (int index = count - 1; index >= 0; --index, y += kHelpRowGap) {
        const OM_HeroSkill* skill = hero->getSkill(index);
        if (!skill)
            continue;
        Sprite* icon = UI_Common::addSkillIcon(node, skill->type, kAnchorBottomLeft, {0, y});
        const float iconWidth = icon ? widthOf(icon) : kHelpIconColumn;
        const SkillDesc desc = UI_Common::getSkillDescWithSkill(
            *skill, *hero, false, {.useCityBuff = isIncludeMAGBuff(mode_), .useStoredStats = baseValues_});
        UI_Common::addLabel(
            node, desc.text, kAnchorLeft, {kHelpIconColumn + kMargin, y + 29},
            {.size = 16, .colour = desc.raised ? kBuffedPurple : kSkillGreen, .width = kHelpWidth - iconWidth - 40});
    }
    return node;
}

void UI_HeroCardInfo::refreshHeroSkillDescOnBuffTimeOver() {
    const OM_HeroOfCity* hero = cityHero_.get();
    Node* row = content_ ? content_->childByTag(kSkillLabelTag) : nullptr;
    if (!hero || !row)
        return;
    bool changed = false;
    for (int slot = 0; slot < kSkillSlots; ++slot) {
        // A hero with fewer skills has nothing in the later slots.
        const OM_HeroSkill* skill = hero->info.getSkill(slot);
        // The box and the number inside it carry the same tag, hence the two nested lookups.
        Node* box = row->childByTag(kSkillTagBase + slot);
        auto* label = dynamic_cast<AtlasLabel*>(box ? box->childByTag(kSkillTagBase + slot) : nullptr);
        if (!skill || !label)
            continue;
        const SkillValue value = UI_Common::getActiveSkillValue(*skill, hero->info, {.useCityBuff = true});
        label->setText(formatText("%d", value.value));
        label->setColor(value.isRaised() ? kBuffedPurple : kSkillGreen);
        changed = true;
    }
    // An open tooltip may still describe the old values, so it is closed once a label has been
    // rewritten, even if the number came out the same.
    if (changed)
        hideHelpSimpleDesc();
}

void UI_HeroCardInfo::onCleanUp() {
    dealloc();
    ExNode_ForClip::onCleanUp();
}

// Drops the portrait's texture from the shared cache, so the next use of that picture through the
// cache has to load it again. The rename dialog is closed here too, and its reference is cleared
// so that a later call does not close it twice.
void UI_HeroCardInfo::dealloc() {
    if (portrait_ && portrait_->texture())
        textureCache().remove(portrait_->texture());
    if (renameConfirmation_) {
        hideConfirmWithTitle();
        renameConfirmation_ = nullptr;
    }
}
