/*
 * Builds the small pictures that other widgets put on a parent node: resources, skills, hero
 * marks, ranks, countries and soldiers. Each function picks a frame name or builds an icon object,
 * adds it at the given anchor and position, and returns either the new node or the size it takes
 * up. Pictures made of layers are sized by their back sprite first, and the upper layer is then
 * placed from that size. Nothing is kept here between calls; city pictures and war medal emblems
 * come through the widget listener.
 */
#include "core/Format.h"
#include "tables/OM_BaseTable.h"
#include "tables/PictureNames.h"
#include "tables/columns/BattleColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/WidgetListener.h"
#include "widgets/icons/UI_ResourceIcon.h"
#include "widgets/icons/UI_SoldierIcon.h"
#include "widgets/sprites/ExSprite_ForZZZAni.h"

namespace {

constexpr int kLastMedalRank = 3;
constexpr int kNoWarMedalClass = -1;
constexpr float kEmblemScale = 0.7f;

Size sizeOf(const Node* node) {
    return {widthOf(node), heightOf(node)};
}

// The index is the number of digits less one, capped at the last entry: "12" gives 26, "1234"
// gives 18, and five digits or more give 16. The text needs at least one character, or the
// subtraction would wrap around.
int rankFontSize(std::string_view digits) {
    constexpr std::array sizes{30, 26, 22, 18, 16};
    return sizes[std::min(digits.size(), sizes.size()) - 1];
}

// Yields null for a country without a faction. The emblem is drawn at 0.7 of the scale passed in,
// so it stays inside a box drawn at that same scale.
Sprite* addFactionEmblem(Node* parent, IdOf<CountryType> type, float scale, Point centre) {
    if (type.is(CountryType::None))
        return nullptr;
    return addScaledSprite(parent, getCountryTypeIconResourceName(type), scale * kEmblemScale, kAnchorCentre, centre);
}

bool showsASoldier(IdOf<SoldierType> type) {
    return !type.isOneOf(SoldierType::Unknown, SoldierType::None);
}

} // namespace

Sprite* UI_Common::addResourceIcon(Node* parent, IdOf<Resource> resource, Point anchor, Point position, float scale) {
    const std::string frame = getResourceSpriteFrameName(resource);
    // A resource without a picture has an empty frame name and yields null, so callers must be
    // ready for that.
    return frame.empty() ? nullptr : addScaledSprite(parent, frame, scale, anchor, position, 1);
}

UI_ResourceIcon* UI_Common::addBoxedResourceIcon(Node* parent, IdOf<Resource> resource, Point anchor, Point position,
                                                 bool selected) {
    return place(parent, UI_ResourceIcon::allocUI_ResourceIcon(resource, selected), anchor, position);
}

Sprite* UI_Common::addSkillIcon(Node* parent, IdOf<HeroSkillType> skill, Point anchor, Point position) {
    return addSprite(parent, formatText("icon_heroSkill_%d.png", skill.named()), anchor, position);
}

Sprite* UI_Common::addHeroGradeMark(Node* parent, int grade, Point anchor, Point position, float scale) {
    return addScaledSprite(parent, getHeroGradeMarkResourceName(grade), scale, anchor, position, 1);
}

ExSprite_ForZZZAni* UI_Common::addHeroStatMark(Node* parent, Point anchor, Point position) {
    ExSprite_ForZZZAni* mark =
        place(parent, ExSprite_ForZZZAni::spriteWithSpriteFrameName("ui_basic_heroStat_mark.png"), anchor, position, 1);
    // The mark is placed by the caller's anchor first; the change of anchor and the start of the
    // animation follow, and a null mark skips both.
    if (mark) {
        anchorAtCentre(mark);
        mark->startAni(1);
    }
    return mark;
}

Sprite* UI_Common::addCityTypeIcon(Node* parent, IdOf<CityType> type, Point anchor, Point position, float scale) {
    const std::string frame = formatText("%d_city_type_icon.png", widgetListener().cityImageIndex(type));
    return addScaledSprite(parent, frame, scale, anchor, position, 1);
}

Size UI_Common::addAllianceGradeIcon(Node* parent, int grade, Point anchor, Point position, float scale) {
    return sizeOf(addScaledSprite(parent, formatText("alliance grade_%d.png", grade), scale, anchor, position));
}

Size UI_Common::addRankIcon(Node* parent, int rank, Point anchor, Point position) {
    // Ranks 1 to 3 have pictures of their own and everything else shares number 4. A rank of zero
    // or below also gets picture 4, but no digits, because the test below asks for a rank above 3.
    const int picture = rank >= 1 && rank <= kLastMedalRank ? rank : kLastMedalRank + 1;
    const Sprite* mark = addSprite(parent, formatText("ui_rankingmark_%dth.png", picture), anchor, position, 1);
    const Size size = sizeOf(mark);
    if (rank > kLastMedalRank) {
        const std::string digits = std::to_string(rank);
        // Subtracting size.at(anchor) leads back to the bottom left corner, from which the top
        // middle is reached. A 40 by 50 mark centred at (100, 100) has its corner at (80, 75), so
        // the digits hang from (100, 125).
        addLabel(parent, digits, kAnchorTop, position - size.at(anchor) + size.at(kAnchorTop),
                 {.size = rankFontSize(digits)});
    }
    return size;
}

Size UI_Common::addCountryIcon(Node* parent, IdOf<CountryType> type, Point anchor, Point position) {
    const Size size = sizeOf(addSprite(parent, kIconBoxFrame, anchor, position));
    addFactionEmblem(parent, type, 1, position - size.at(anchor) + size.centre());
    return size;
}

Size UI_Common::addCountryIcon(Node* parent, IdOf<CountryType> type, Point anchor, Point position,
                               const CountryIconOptions& options) {
    // The faction emblem is scaled from this value and shrinks again on the way: a scale of 1
    // gives a box at 0.8 and an emblem at 0.56. The war medal emblem takes the full scale instead.
    const float backScale = options.scale * 0.8f;
    Sprite* back = addScaledSprite(parent, kIconBoxFrame, backScale, anchor, position);
    const Size size = sizeOf(back);
    const Point centre = position - size.at(anchor) + size.centre();
    const auto addHelp = [&](Node* emblem, HelpTopic topic, int tag) {
        addHelpButtonOnNode(emblem, helpHandler(topic), {.tag = tag, .info = back, .priority = options.priority});
    };

    // The medal class replaces the faction emblem when the caller passes medals and the class
    // table has rows. With an empty table the faction is shown, even if medals were passed.
    if (options.warMedals && baseTable().hasRows(Table::BaseWarMedalClass)) {
        const Row row = baseTable().getBaseWarMedalClassInfo(*options.warMedals);
        Node* emblem = widgetListener().addWarMedalClass(parent, row, options.scale, centre);
        // A medal count that matches no row gets the class -1, which keeps help off the emblem, as
        // there would be no class to explain.
        const int medalClass = row ? row.getInt(WarMedalClassCol::Class) : kNoWarMedalClass;
        if (options.warMedalHelp && medalClass != kNoWarMedalClass)
            addHelp(emblem, HelpTopic::WarMedalClass, medalClass);
    } else {
        addHelp(addFactionEmblem(parent, type, backScale, centre), HelpTopic::CountryType, type);
    }
    return size;
}

UI_SoldierIcon* UI_Common::addSoldierIcon(Node* parent, IdOf<SoldierType> type, Point anchor, Point position,
                                          const SoldierIconOptions& options) {
    return place(parent, UI_SoldierIcon::allocUI_SoldierIcon(type, options), anchor, position, 1);
}

UI_SoldierIcon* UI_Common::addSoldierIconWithHelp(Node* parent, IdOf<SoldierType> type, Point anchor, Point position,
                                                  const SoldierIconOptions& options, int priority, bool helpWhenEmpty) {
    UI_SoldierIcon* icon = place(parent, UI_SoldierIcon::allocUI_SoldierIcon(type, options), anchor, position);
    // Without helpWhenEmpty an empty slot gets no button at all. With it the button is made and
    // handed to the icon, but starts hidden until a soldier is there to explain.
    if (!helpWhenEmpty && !showsASoldier(type))
        return icon;
    // The button's place is worked out from the icon's top right corner, 8 units in on both axes,
    // so the icon must be placed before this.
    UI_Button* help = addGreenHelpButton(parent, helpHandler(HelpTopic::Soldier), {rightOf(icon) - 8, topOf(icon) - 8},
                                         {.info = icon, .priority = priority});
    icon->setHelpButton(help);
    if (help)
        help->setVisible(showsASoldier(type));
    return icon;
}

UI_SoldierIcon* UI_Common::addSoldierIconForMonster(Node* parent, IdOf<SoldierType> type, Point anchor, Point position,
                                                    const SoldierIconOptions& options, int priority, float scale) {
    UI_SoldierIcon* icon = place(parent, UI_SoldierIcon::allocUI_SoldierIcon(type, options), anchor, position);
    icon->setScale(scale);
    // An unknown or empty type still gives a scaled icon, just without help.
    if (showsASoldier(type))
        addHelpButtonOnNode(icon, helpHandler(HelpTopic::Monster),
                            {.allowedInNewTutorial = true, .info = icon, .priority = priority});
    return icon;
}
