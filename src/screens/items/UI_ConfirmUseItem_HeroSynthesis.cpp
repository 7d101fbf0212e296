// The use-item confirmation of a hero synthesis: a card of the merged hero above the items that the merge costs.
#include "core/FontMetrics.h"
#include "core/Texts.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "screens/heroes/HeroDoor.h"
#include "screens/items/UI_ConfirmUseItem.h"
#include "screens/items/UI_UseItemUnit.h"
#include "tables/OM_BaseTable.h"
#include "tables/PictureNames.h"
#include "tables/RowList.h"
#include "widgets/UI_Common.h"
#include "widgets/layout/RowStack.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"

#include <cmath>

namespace {

using Popup = UI_ConfirmUseItem;

constexpr float kCardWidth = 640;
constexpr float kPortraitScale = 0.45f;
constexpr float kGap = 8;
constexpr float kTitleHeight = 6 + 48;
constexpr float kBottomMargin = 26;
constexpr float kListCap = 216;
constexpr float kLongListCap = 240;
constexpr float kStatValueOffset = 100;
constexpr float kStatColumn = 114;
constexpr Color3B kSkillGreen{0, 255, 0};
constexpr Color3B kWarningRed{255, 0, 0};
constexpr std::string_view kCardBackground = "Heroes/hero_card_background.png";

// Positions in synthesisChoice_, the carried skills taking entries 2 to 4. An entry is -1 where
// nothing is chosen. Otherwise value / 10 is 0 for the first hero and anything else for the
// second, and in a skill entry value % 10 less FirstSkill is the slot of the skill: 13 is slot 1
// of the second hero.
enum Choice { Looks = 0, Kept = 1, FirstSkill = 2 };

enum class CostCol { Item, Count };

} // namespace

// The choice pointer carries no length: unless it is null it must point to at least as many ints
// as synthesisChoice_ holds, since the init copies that many.
Popup* UI_ConfirmUseItem::allocUI_ConfirmUseItemForHeroSynthesis(const std::string& title, int synthesisValue,
                                                                 std::span<const OM_BaseTable::ItemCost> costRows,
                                                                 const RowList& items, OM_HeroOfCity* first,
                                                                 OM_HeroOfCity* second, int* choice) {
    return makeInit(&Popup::initUI_ConfirmUseItemForHeroSynthesis, title, synthesisValue, costRows, items, first,
                    second, choice);
}

// Turns the raw tables into typed costs and rows and goes through the other overload, so that both
// build the same dialog. The span passed on points into the local vector, which ends with this
// call, so the item rows have to take what they need from it while they are being built.
Popup* UI_ConfirmUseItem::allocUI_ConfirmUseItemForHeroSynthesis(const std::string& title, int synthesisValue,
                                                                 const SFSArray* costRows, const SFSArray* itemRows,
                                                                 OM_HeroOfCity* first, OM_HeroOfCity* second,
                                                                 int* choice) {
    std::vector<OM_BaseTable::ItemCost> costs;
    for (Row row : Rows(costRows))
        costs.push_back({row.getInt(CostCol::Item), row.getInt(CostCol::Count)});
    return allocUI_ConfirmUseItemForHeroSynthesis(title, synthesisValue, costs, RowList(Rows(itemRows)), first, second,
                                                  choice);
}

// The heroes and the choices have to be stored before makeSynthesisCard runs, since the card reads
// nothing but these members. Either hero may be null: the extra cost ratio is then 0, and it is
// held at 0 or above in any case.
void UI_ConfirmUseItem::initUI_ConfirmUseItemForHeroSynthesis(const std::string& title, int synthesisValue,
                                                              std::span<const OM_BaseTable::ItemCost> costRows,
                                                              const RowList& items, OM_HeroOfCity* first,
                                                              OM_HeroOfCity* second, const int* choice) {
    initModal(kDialogDim, TouchPriority::Dialog);
    useType_ = UseItemType::HeroSynthesis;
    firstHero_ = first;
    secondHero_ = second;
    if (choice)
        std::copy(choice, choice + synthesisChoice_.size(), synthesisChoice_.begin());
    // Null rows are dropped here, so the row count that picks the list's cap further down takes in
    // real items only.
    for (Row item : items)
        if (item)
            items_.add(*item.array());

    // A merge of heroes with much experience of merging needs more of each item.
    const int ratio = first && second ? std::max(0, baseTable().getHeroSynthesisCostAdjustRatio(
                                                        first->synthesisCostValue + second->synthesisCostValue))
                                      : 0;
    const Rows rowsOfItems(&items_);
    Node* rows = makeNode();
    float height = 0;
    // Builds from the foot upwards, so the last item comes first and the first item ends at the
    // top. With three rows of 100 points, items 2, 1 and 0 stand at heights 0, 100 and 200. The
    // test height == 0 thereby marks the lowest row.
    for (int index = rowsOfItems.size() - 1; index >= 0; --index) {
        auto* row = UI_UseItemUnit::allocUI_UseItemUnitForHeroSynthesis(height == 0, synthesisValue, this,
                                                                        rowsOfItems[index], ratio, costRows);
        place(rows, row, kAnchorBottom, {UI_UseItemUnit::kWidth / 2, height});
        height += heightOf(row);
    }
    rows->setContentSize({UI_UseItemUnit::kWidth, height});
    // A short list shrinks its box, a long one scrolls under a cap that is higher from three rows
    // on: three rows of 100 points show 240 of their 300, while two of 90 show all 180.
    const float listHeight = std::min(height, rowsOfItems.size() > 2 ? kLongListCap : kListCap);

    Node* listBox = UI_Common::makeVerticalBox("ui_2Dpop_contentBox", listHeight);
    Node* card = makeSynthesisCard();
    RowStack* content = RowStack::create(std::max(widthOf(listBox), kCardWidth));
    content->addCentred(card);
    content->addCentred(listBox);
    Node* box = UI_Common::addBoxWithTitle(this, title, std::trunc(kTitleHeight + heightOf(content) + kBottomMargin),
                                           MenuHandler{this, &Popup::selectorClose});
    placeInside(box, content, kAnchorBottom, {0, kBottomMargin});

    // The list hangs on the popup and not in the box, so the foot of the box is converted to the
    // popup's coordinates. That works only now that the content has its final place.
    const Point foot = toLocal(listBox->toWorld(listBox->contentSize().at(kAnchorBottom)));
    const float width = std::trunc(kCardWidth);
    list_ = ExClippingScrollLayer::addList(this, rows, {foot.x - width / 2, foot.y, width, listHeight},
                                           TouchPriority::Dialog - 1);
}

// The merged hero: the chosen portrait, the kept hero's grade and stats, the carried skills, and the warning.
Node* UI_ConfirmUseItem::makeSynthesisCard() const {
    // Finds the hero that an entry names. The result is null for an entry without a choice and
    // also where the named hero itself is missing, so callers have to test it.
    const auto heroOf = [this](int entry) -> OM_HeroOfCity* {
        const int value = synthesisChoice_[entry];
        // This test must come before the division: integer division truncates toward zero, so -1 /
        // 10 is 0 and would pick the first hero.
        if (value == -1)
            return nullptr;
        return value / 10 == 0 ? firstHero_.get() : secondHero_.get();
    };
    Node* card = makeNode();
    const OM_HeroOfCity* looks = heroOf(Looks);
    Sprite* portrait = looks && looks->getImageID() != -1
                           ? Sprite::fromFile(getHeroPortraitFileName(looks->getImageID()), IfMissing::StayQuiet)
                           : nullptr;
    // Reached without a chosen look, without an image id or when the portrait's file is missing.
    // The background can fail to load too, which is why portrait is still tested below.
    if (!portrait)
        portrait = Sprite::fromFile(kCardBackground);
    // The sprite is not scaled until it is placed, so the scale is multiplied in by hand. A
    // portrait 400 wide takes 180 points and leaves the column 640 - 188 = 452.
    const float portraitWidth = portrait ? widthOf(portrait) * kPortraitScale : 0;
    const float portraitHeight = portrait ? heightOf(portrait) * kPortraitScale : 0;
    const float columnWidth = kCardWidth - (portraitWidth + kGap);

    Node* column = makeNode();
    // Each skill has one line of the 18-point text, shrunk to the column where it is longer.
    const auto skillLine = static_cast<float>(g_nFontHeight_18);
    // y is the top of what the column holds so far. It grows upwards, so whatever is added first
    // ends lowest: the skills stand below the stats.
    float y = 0;
    // Counted down so that entry 2 ends as the top skill line. A skipped entry does not move y and
    // so leaves no gap.
    for (const int entry : {4, 3, 2}) {
        const OM_HeroOfCity* owner = heroOf(entry);
        const OM_HeroSkill* skill = owner ? owner->getSkill(synthesisChoice_[entry] % 10 - FirstSkill) : nullptr;
        if (!skill)
            continue;
        const SkillDesc desc = UI_Common::getSkillDescWithSkill(*skill, owner->info, true);
        UI_Common::addLabel(
            column, desc.text, kAnchorBottomLeft, {0, y},
            {.size = 18, .colour = kSkillGreen, .width = columnWidth, .height = skillLine, .shrinkToFit = true});
        y += skillLine;
    }
    const OM_HeroOfCity* kept = heroOf(Kept);
    // Tests the choice and not the hero: a chosen hero that is missing still gets its stat lines,
    // filled with zeros.
    if (synthesisChoice_[Kept] != -1) {
        // Calls a getter without arguments through a member pointer, with 0 for a missing hero.
        // getCMD takes an argument and is therefore read on its own.
        const auto value = [kept](auto getter) { return kept ? (kept->*getter)() : 0; };
        const int command = kept ? kept->getCMD(-1) : 0;
        // The lower line is listed first, as y grows upwards; the line with the level ends above
        // it.
        const std::array<std::vector<std::pair<std::string_view, int>>, 2> lines{{
            {{"POL", value(&OM_HeroOfCity::getPOL)}, {"SPD", value(&OM_HeroOfCity::getSPD)}, {"LDS", command}},
            {{"LV", value(&OM_HeroOfCity::getLevel)},
             {"ATK", value(&OM_HeroOfCity::getATK)},
             {"DEF", value(&OM_HeroOfCity::getDEF)},
             {"MAG", value(&OM_HeroOfCity::getMAG)}},
        }};
        for (const auto& line : lines) {
            float x = 0;
            float rowHeight = 0;
            for (const auto& [name, number] : line) {
                const Size label = UI_Common::addStatLabel(column, name, kAnchorBottomLeft, {x, y});
                // The number ends 100 points right of where its label starts, 14 short of the next
                // label. The fourth stat therefore ends at 3 * 114 + 100 = 442.
                UI_Common::addNumberWithValue(column, number, kAnchorRight,
                                              {x + kStatValueOffset, y + label.height / 2});
                rowHeight = std::max(rowHeight, label.height);
                x += kStatColumn;
            }
            y += rowHeight;
        }
    }
    column->setContentSize({columnWidth, y});

    Node* warning = makeLabel(getStringForIPhone_DBFirst("tST_20141211_005"),
                              {.size = 18, .colour = kWarningRed, .width = kCardWidth, .align = Align::Centre});
    // The taller of portrait and column sets the body. With a portrait of 160, a column of 120 and
    // a warning of 40, the body is 168 and the card 216; the warning covers 4 to 44 and the
    // portrait starts at 56.
    const float body = std::max(portraitHeight, y) + kGap;
    const float height = body + heightOf(warning) + kGap;
    card->setContentSize({kCardWidth, height});
    place(card, warning, kAnchorBottom, {kCardWidth / 2, 4});
    if (portrait) {
        portrait->setScale(kPortraitScale);
        place(card, portrait, kAnchorTopLeft, {0, height});
        // The mark lies on the portrait's lower left corner, so a card without a portrait has
        // none.
        if (kept)
            UI_Common::addHeroGradeMark(card, kept->getGrade(), kAnchorBottomLeft, {0, height - portraitHeight}, 1);
    }
    place(card, column, kAnchorTopLeft, {portraitWidth + kGap, height});
    return card;
}

// Translates the choices into hero ids and skill slots and sends them. An incomplete choice ends
// the method without a message and without a request.
void UI_ConfirmUseItem::requestHeroSynthesis(int itemId, int itemCount, int jewels) {
    OM_HeroOfCity* first = firstHero_.get();
    OM_HeroOfCity* second = secondHero_.get();
    if (!first || !second || synthesisChoice_[Kept] == -1)
        return;
    // One choice settles both roles: the hero not kept becomes the material. A value of 11 keeps
    // the second and uses up the first.
    const bool keepsFirst = synthesisChoice_[Kept] / 10 == 0;
    const std::int64_t kept = keepsFirst ? first->id : second->id;
    const std::int64_t material = keepsFirst ? second->id : first->id;
    // Must not be given -1, which would count as the first hero; carried tests for it before
    // calling.
    const auto heroIdOf = [&](int value) { return value / 10 == 0 ? first->id : second->id; };
    const int looks = synthesisChoice_[Looks];
    const int imageId = looks == -1 ? -1 : (looks / 10 == 0 ? first : second)->getImageID();

    struct Carried {
        std::int64_t owner;
        int slot;
    };
    const auto carried = [&](int entry, std::int64_t none) {
        const int value = synthesisChoice_[entry];
        return value == -1 ? Carried{none, -1} : Carried{heroIdOf(value), value % 10 - FirstSkill};
    };
    const Carried skill1 = carried(2, -1);
    const Carried skill2 = carried(3, -1);
    // The third skill is optional and not tested below. Left out, it goes as owner 0 and slot -1,
    // which the cast to uint8_t turns into 255.
    const Carried skill3 = carried(4, 0);
    // The first two skills and a look are required. The :: on the call that follows picks the free
    // function, as this method would otherwise hide it by its name.
    if (kept == -1 || material == -1 || skill1.owner == -1 || skill1.slot == -1 || skill2.owner == -1 ||
        skill2.slot == -1 || imageId == -1)
        return;
    ::requestHeroSynthesis(kept, material, skill1.owner, static_cast<std::uint8_t>(skill1.slot), skill2.owner,
                           static_cast<std::uint8_t>(skill2.slot), skill3.owner, static_cast<std::uint8_t>(skill3.slot),
                           imageId, itemId, itemCount, jewels);
}
