/*
 * Builds one row of a ranking as a node, for a kingdom or for an alliance. Both builders store the
 * id of the entry, then let addFrame lay the background, the rank mark and the detail button and
 * give the x where the text starts. From there each builder places an upper line measured from the
 * top of the row and a lower line measured from its bottom, so the frame has to come first, since
 * it sets the height. The kingdom builder also writes the medals of the player's own entry back to
 * g_Country.
 */
#include "screens/alliance/UI_RankUnit.h"

#include "core/Format.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "model/OM_Country.h"
#include "model/alliance/OM_Alliance.h"
#include "tables/PictureNames.h"
#include "widgets/UI_Common.h"

namespace {

constexpr float kUpperLineDrop = 8;   // the upper line hangs so far below the top
constexpr float kLowerLineRaise = 16; // and the lower line stands so far above the bottom
constexpr float kNameBoxWidth = 250;
constexpr float kNameBoxAfterGrade = 58;
constexpr float kCountBoxWidth = 80;
constexpr float kNameFont = 18;
constexpr float kFlagScale = 0.8f;
constexpr float kNumberScale = 0.9f;
constexpr float kTrophyScale = 0.5f; // to the height of the line
constexpr float kDetailInset = 24;
constexpr float kDetailWidth = 144;
constexpr Color3B kOwnColour{255, 255, 0};
constexpr float kGap = 8;
constexpr float kKingdomNameBoxGap = 44;
constexpr float kPointsBoxWidth = 150;
constexpr float kAllianceBoxWidth = 230;
constexpr float kTypeIconScale = 0.3f;
constexpr float kGradeScale = 0.5f;
// Opacity of the dark patch that goes with the flag on the player's own kingdom row.
constexpr Opacity kFlagShade = 125;
// A countryType with this value gets no faction icon; the room for it stays empty.
constexpr int kNoCountryType = 255;

// Adds a number at the row's common scale. The result is null when no label was made, which is why
// the scale is set under a check.
AtlasLabel* addFigure(Node* parent, std::int64_t value, Point anchor, Point position) {
    AtlasLabel* number = UI_Common::addNumberWithValue(parent, value, anchor, position);
    if (number)
        number->setScale(kNumberScale);
    return number;
}

// The dark well that a figure or a text sits in.
Node* addValueBox(Node* parent, float width, float x, float bottom) {
    return place(parent, UI_Common::makeHorizonBox("black_resource_buildinigPop_normal_contents", width),
                 kAnchorBottomLeft, {x, bottom});
}

} // namespace

// The target is handed on to the initialiser, which does not use it; the handler in detail carries
// what the button calls.
UI_RankUnit* UI_RankUnit::allocUI_RankUnitForKingdom(OM_Country* entry, float width, Node* target, MenuHandler detail,
                                                     bool own) {
    return makeInit(&UI_RankUnit::initUI_RankUnitForKingdom, entry, width, target, std::move(detail), own);
}

UI_RankUnit* UI_RankUnit::allocUI_RankUnitForAlliance(const OM_Alliance* entry, float width, Node* target,
                                                      MenuHandler detail, bool own) {
    return makeInit(&UI_RankUnit::initUI_RankUnitForAlliance, entry, width, target, std::move(detail), own);
}

// Has to run before anything reads contentHeight(), because the height of the row is that of the
// stretched background and is known only here.
float UI_RankUnit::addFrame(int rank, float width, MenuHandler detail) {
    const Size box = UI_Common::addHorizonStretchingBox(this, "ui_equipenhance_contents_Btn", width);
    setContentSize({width, box.height});
    // The mark starts 8 from the left edge, so the returned width + 12 leaves 4 free behind it. A
    // mark 40 wide ends at 48 and the lines start at 52.
    const Size mark = UI_Common::addRankIcon(this, rank, kAnchorLeft, {8, box.height / 2});
    // The button's right edge stands kDetailInset inside the row. In a row 886 wide that is 862,
    // and a button 144 wide reaches back to 718.
    UI_Common::addNewButton(this, "tButtonTextDetail", ButtonLook::Small, kDetailWidth, std::move(detail), kAnchorRight,
                            {width - kDetailInset, box.height / 2},
                            {.tag = 0, .info = ButtonInfo(this), .priority = TouchPriority::Default});
    return mark.width + 12;
}

void UI_RankUnit::initUI_RankUnitForAlliance(const OM_Alliance* entry, float width, Node* /*target*/,
                                             MenuHandler detail, bool own) {
    // A row without an entry has the target -1, the same value as an entry whose own id is -1.
    targetId_ = entry ? entry->id : -1;
    const float start = addFrame(entry ? entry->rank : 0, width, std::move(detail));
    const float height = contentHeight();
    const float upper = height - kUpperLineDrop;
    const float lower = kLowerLineRaise;

    // The upper line: the grade, the name in its box, the flag.
    if (entry && entry->grade != -1)
        UI_Common::addAllianceGradeIcon(this, entry->grade, kAnchorTopLeft, {start, upper});
    // The name box keeps its distance from the start whether or not a grade icon was added, so a
    // missing grade leaves a gap and does not move the name.
    const float boxX = start + kNameBoxAfterGrade;
    Node* nameBox = UI_Common::makeHorizonBox(own ? "ui_contents_brown_mine_resource" : "ui_contents_brown_resource",
                                              kNameBoxWidth, kMirrored);
    place(this, nameBox, kAnchorTopLeft, {boxX, upper});
    const float nameMiddle = upper - heightOf(nameBox) / 2;
    std::string name;
    // An entry with the id -1 stands for an alliance that does not exist, and a fixed text
    // replaces its name. Without an entry the name stays empty.
    if (entry)
        name = entry->id == -1 ? getStringForIPhone("tStringNotExistAlliance_Ranking") : entry->name;
    UI_Common::addLabel(this, name, kAnchorLeft, {boxX + 8, nameMiddle},
                        {.size = kNameFont,
                         .colour = own ? kOwnColour : kWhite,
                         .width = kNameBoxWidth - 16,
                         .height = kNameFont + 6,
                         .shrinkToFit = true});
    float x = boxX + kNameBoxWidth + 16;
    // The flag has up to two parts, set side by side. A part with a negative index, or one whose
    // picture was not made, leaves x alone, so the next part takes its place without a hole.
    for (int part = 0; entry && part < 2; ++part) {
        const int flag = entry->getFlagIndex(part);
        if (flag < 0)
            continue;
        if (Sprite* picture =
                addScaledSprite(this, formatText("flag_%03d.png", flag), kFlagScale, kAnchorLeft, {x, nameMiddle}, 1))
            x = rightOf(picture) + 8;
    }

    // The lower line: the members, then the points.
    const Size caption = UI_Common::addStatLabel(this, getStringForIPhone("tStringAllianceMembers"), kAnchorLeft,
                                                 {boxX + 8, lower}, kWhite, 18);
    Node* countBox = UI_Common::makeHorizonBox("black_resource_buildinigPop_normal_contents", kCountBoxWidth);
    // The box follows the caption, whose width depends on the language, so its x comes from the
    // measured caption.
    place(this, countBox, kAnchorLeft, {boxX + 8 + caption.width + 8, lower});
    // The count is a child of its box, so its position is in the box's own coordinates: half of 80
    // across, half the height up.
    if (AtlasLabel* count = UI_Common::addNumberWithValue(countBox, entry ? entry->memberCount : 0, kAnchorCentre,
                                                          {kCountBoxWidth / 2, heightOf(countBox) / 2}))
        count->setScale(kNumberScale);
    Sprite* trophy =
        addScaledSprite(this, "ui_ranking_trophy.png", kTrophyScale, kAnchorLeft, {boxX + kNameBoxWidth + 8, lower}, 1);
    // Without a trophy picture the points start from where the trophy would have stood.
    if (AtlasLabel* points =
            UI_Common::addNumberWithValue(this, entry ? entry->points : 0, kAnchorLeft,
                                          {(trophy ? rightOf(trophy) : boxX + kNameBoxWidth + 8) + 8, lower}))
        points->setScale(kNumberScale);
}

void UI_RankUnit::initUI_RankUnitForKingdom(OM_Country* entry, float width, Node* /*target*/, MenuHandler detail,
                                            bool own) {
    targetId_ = entry ? entry->id : -1;
    const float start = addFrame(entry ? entry->rank : 0, width, std::move(detail));
    const float upper = contentHeight() - kUpperLineDrop;

    // The upper line: the faction, the name with the flag, the war medals.
    Node* box = UI_Common::makeHorizonBox(own ? "ui_contents_brown_mine_resource" : "ui_contents_brown_resource",
                                          kNameBoxWidth, kMirrored);
    // The box starts kKingdomNameBoxGap after the start, which leaves the faction icon its column
    // on the left.
    place(this, box, kAnchorTopLeft, {start + kKingdomNameBoxGap, upper});
    const float upperMiddle = upper - heightOf(box) / 2;
    if (entry && entry->countryType != kNoCountryType)
        addScaledSprite(this, getCountryTypeIconResourceName(entry->countryType), kTypeIconScale, kAnchorLeft,
                        {start, upperMiddle}, 1);
    const float boxMiddle = heightOf(box) / 2;
    // The right limit of the name, in the box's coordinates. A flag moves it left: in a box 250
    // wide the limit is 242, and a flag drawn from 202 to 242 makes it 194, which leaves the label
    // 186.
    float nameRight = widthOf(box) - kGap;
    const int flagIndex = entry ? entry->getFlagIndex() : -1;
    // A negative index and a missing frame both end as a null flag, and the name then has the
    // whole box.
    Sprite* flag =
        flagIndex < 0 ? nullptr : Sprite::fromFrame(formatText("flag_%03d.png", flagIndex), IfMissing::StayQuiet);
    if (flag) {
        flag->setScale(kFlagScale);
        place(box, flag, kAnchorRight, {widthOf(box) - kGap, boxMiddle}, 1);
        if (own)
            UI_Common::addBlackBoxWithWidth(box, {widthOf(flag), heightOf(flag)}, kFlagShade, kAnchorRight,
                                            flag->position());
        nameRight = leftOf(flag) - kGap;
    }
    std::string name;
    if (entry)
        name = entry->id == -1 ? getStringForIPhoneWithColon("tStringNotExistCountry_Ranking") : entry->name;
    UI_Common::addLabel(box, name, kAnchorLeft, {kGap, boxMiddle},
                        {.size = kNameFont,
                         .colour = own ? kOwnColour : kWhite,
                         .width = nameRight - kGap,
                         .height = kNameFont + 6,
                         .shrinkToFit = true});
    Sprite* trophy = addScaledSprite(this, "ui_ranking_trophy.png", kTrophyScale, kAnchorLeft,
                                     {rightOf(box) + kGap, upperMiddle}, 1);
    addFigure(this, entry ? entry->warMedals : 0, kAnchorLeft,
              {(trophy ? rightOf(trophy) : rightOf(box)) + kGap, upperMiddle});

    // The lower line: the kingdom's points and its alliance.
    float x = start;
    // From here x runs along the lower line, each piece starting where the last one ended. With a
    // start of 50 and a caption 60 wide the points box covers 118 to 268, and the next caption
    // begins at 276.
    x += UI_Common::addStatLabel(this, getStringForIPhone("tStringKingdomPoints_Ranking"), kAnchorBottomLeft,
                                 {x, kLowerLineRaise}, kWhite, 18)
             .width +
         kGap;
    Node* points = addValueBox(this, kPointsBoxWidth, x, kLowerLineRaise);
    addFigure(points, entry ? entry->score : 0, kAnchorCentre, points->contentSize().centre());
    x = rightOf(points) + kGap;
    x += UI_Common::addStatLabel(this, getStringForIPhone("tAlliance"), kAnchorBottomLeft, {x, kLowerLineRaise}, kWhite,
                                 18)
             .width +
         kGap;
    Node* alliance = addValueBox(this, kAllianceBoxWidth, x, kLowerLineRaise);
    const float allianceMiddle = heightOf(alliance) / 2;
    // A missing entry is shown like a kingdom without an alliance, with the fixed text in the
    // middle of the box.
    if (!entry || !entry->hasAlliance()) {
        UI_Common::addLabel(alliance, getStringForIPhone("tStringAlliance_None"), kAnchorCentre,
                            alliance->contentSize().centre(), {.size = 16});
    } else {
        float nameX = kGap;
        // A grade of -1 means no icon, and the name starts at the gap. With an icon 20 wide it
        // starts at 8 + 20 + 4 = 32 and has 230 - 32 - 8 = 190 left, into which a long name is
        // shrunk.
        if (entry->allianceGrade != -1)
            nameX += UI_Common::addAllianceGradeIcon(alliance, entry->allianceGrade, kAnchorLeft,
                                                     {kGap, allianceMiddle}, kGradeScale)
                         .width +
                     4;
        UI_Common::addLabel(alliance, entry->allianceName, kAnchorLeft, {nameX, allianceMiddle},
                            {.size = kNameFont,
                             .width = kAllianceBoxWidth - nameX - kGap,
                             .height = kNameFont + 6,
                             .shrinkToFit = true});
    }

    // The player's medals as the ranking counts them.
    if (own && g_Country)
        g_Country->warMedals = entry->warMedals;
}
