/*
 * Fills a full popup with a scrolling column of buff types, either those of a city's tab or those
 * of the alliance, greyed where its grade grants nothing. Both inits add a background, whose
 * measured place becomes listArea_, and then a setup method stacks rows from the base table and
 * hands them to showRows. listArea_ has to be set before either setup, since the width and the
 * view come from it. The alliance's popup also has a widget above the background, and having that
 * widget is what marks it as an alliance list.
 */
#include "screens/items/UI_FullPopupBuffList.h"

#include "core/Assert.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "engine/Sprite.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuffOfCity.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/Script.h"
#include "screens/items/ItemDoor.h"
#include "screens/items/UI_BriefAllianceBuff.h"
#include "screens/items/UI_BuffUnit.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/ItemColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/layout/NodeTree.h"
#include "widgets/layout/RowStack.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"

namespace {

using Popup = UI_FullPopupBuffList;

constexpr float kViewInset = 10;
constexpr float kAllianceViewInset = 5;
constexpr float kWidgetGap = 4;
constexpr float kWidgetClipInset = 8;
constexpr int kCityKind = 0;
constexpr int kAttackKind = 4;
constexpr int kBuffListGuide = 24;
constexpr int kGradeRose = 0xFF7F00;
constexpr int kGradeFell = 0xFFFF00;
constexpr double kGradeNoticeSeconds = 3.0;

// Kind 0 passes on tab 0 and kind 4 on tab 3. A row of another kind shows on neither tab.
bool isShownOnTab(Row row, int tab) {
    const int kind = row.getInt(BuffCol::Kind);
    return (kind == kCityKind && tab == Popup::kCityTab) || (kind == kAttackKind && tab == Popup::kAttackTab);
}

// The rows of the types that pass, the table's first at the top.
template <class MakeRow>
RowStack* stackRows(float width, const std::function<bool(Row)>& shown, const MakeRow& makeRow) {
    // The passing rows are gathered before any is built, because the lowest one is built
    // differently and is known only at the end.
    std::vector<Row> rows;
    // A null row is dropped before shown sees it, as the filters read its columns.
    for (Row row : baseTable().getBaseBuffTypeAry())
        if (row && shown(row))
            rows.push_back(row);
    RowStack* stack = RowStack::create(width);
    // row has to stay a reference: the lowest row is told by its address in the vector, which a
    // copy would never match. With no rows the loop does not run, so back() is not reached.
    for (const Row& row : rows)
        stack->addCentred(makeRow(&row == &rows.back(), row));
    return stack;
}

} // namespace

Popup* UI_FullPopupBuffList::allocUI_FullPopupBuffList(int tab, MenuHandler back) {
    return makeInit(&UI_FullPopupBuffList::initUI_FullPopupBuffList, tab, std::move(back));
}

Popup* UI_FullPopupBuffList::allocUI_FullPopupAllianceBuffList() {
    return makeInit(&UI_FullPopupBuffList::initUI_FullPopupAllianceBuffList);
}

void UI_FullPopupBuffList::addListBackground(float height) {
    Node* background = makeNode();
    UI_Common::addFullPopupListBG(background, height);
    listBackground_ = placeInside(frameNode(), background, kAnchorBottom);
    // Converted only after placing, since the background's world position depends on its parent.
    // The area is kept in the popup's own coordinates, in which showRows places the list.
    const Point origin = toLocal(background->toWorld({}));
    listArea_ = {origin.x, origin.y, widthOf(background), heightOf(background)};
}

void UI_FullPopupBuffList::initUI_FullPopupBuffList(int tab, MenuHandler back) {
    initUI_FullPopup(getStringForIPhone("tTitleText_BuffList"), std::move(back));
    if (!expect(frameNode() != nullptr))
        return;
    // Any tab but 3 falls back to 0. The tab must be set first, as both the icon and the page
    // depend on it.
    tab_ = tab == kAttackTab ? kAttackTab : kCityTab;
    refreshBuffIcon();
    addListBackground(popupHeight());
    setupPage();
    startFirstScreenGuide(kBuffListGuide);
}

void UI_FullPopupBuffList::setupPage() {
    const OM_City* city = currentCity();
    RowStack* rows = stackRows(
        listArea_.width, [this](Row row) { return isShownOnTab(row, tab_); },
        [city](bool lowest, Row row) {
            // Without a current city each row is still built, with a null buff.
            OM_BuffOfCity* buff = city ? city->getBuffOfCity(row.getInt(BuffCol::Type)) : nullptr;
            return UI_BuffUnit::allocUI_BuffUnit(lowest, row, buff);
        });
    // The city's list shows its rows from a margin above the background's foot to its top.
    visibleHeight_ = static_cast<int>(listArea_.height - kViewInset);
    // The view uses the height already cut to whole points, so it agrees with the middle that
    // setListPositionWithBuffType works out.
    showRows(rows, {listArea_.x, listArea_.y + kViewInset, listArea_.width, static_cast<float>(visibleHeight_)});
}

void UI_FullPopupBuffList::showRows(Node* rows, Rect view) {
    // The old list goes first, or a refresh would leave two lists on top of each other.
    if (list_)
        list_->removeFromParent();
    list_ = ExClippingScrollLayer::addList(this, rows, view);
    list_->setZOrder(1);
}

void UI_FullPopupBuffList::refresh() {
    // setupPage would put the city's rows in place of the alliance's.
    if (isAllianceList())
        return;
    setupPage();
    refreshBuffIcon();
}

// Scrolls the first row of this type to the middle of the view; an unknown type leaves the list
// where it is. It counts on the visibleHeight_ that setupPage stores.
void UI_FullPopupBuffList::setListPositionWithBuffType(int buffType) {
    if (!list_)
        return;
    for (const UI_BuffUnit* row : outermostBelow<UI_BuffUnit>(list_.get())) {
        if (row->getBuffType() != buffType)
            continue;
        const Rect view = list_->getBoundaryRect();
        const float middle = list_->toLocal(row->toWorld(row->contentSize().centre())).y;
        const int halfVisible = visibleHeight_ / 2; // in whole points
        // Moves the list by the distance between the row's middle and the view's. With the view at
        // 10, half a height of 300 and a row at 450, the list goes to -140, which brings the row
        // to 310.
        list_->setPosition({list_->position().x, view.y + static_cast<float>(halfVisible) - middle});
        list_->fixPosition();
        return;
    }
}

// Index 0 of the running groups is the city's, index 1 the attack's; a running attack buff on tab
// 3 gives ui_basic_atkbuff_on.png. The first call creates the icon and later ones change its
// frame. Without an icon or a title bar the result is null.
Sprite* UI_FullPopupBuffList::refreshBuffIcon() {
    const std::array<bool, 2> running = runningBuffGroups();
    const bool city = tab_ == kCityTab;
    const std::string frame =
        std::string(city ? "ui_basic_buff" : "ui_basic_atkbuff") + (running[city ? 0 : 1] ? "_on.png" : ".png");
    if (titleIcon_) {
        titleIcon_->showFrame(frame);
    } else if (titleBar()) {
        titleIcon_ =
            place(titleBar(), Sprite::fromFrame(frame), kAnchorRight, titleBar()->getTitleLabelLeftCenterPosition(), 1);
    }
    return titleIcon_.get();
}

// --- The alliance's list ---

void UI_FullPopupBuffList::initUI_FullPopupAllianceBuffList() {
    initUI_FullPopup(getStringForIPhone("tTitleText_AllianceBuffList"));
    if (!expect(frameNode() != nullptr))
        return;

    // The grade last seen counts only for the same alliance.
    if (g_Country && g_Country->hasAlliance()) {
        currentGrade_ = g_Country->allianceGrade;
        if (getPreference64Config(Preference64::BuffListAlliance) == g_Country->allianceId)
            previousGrade_ = getPreferenceConfig(Preference::AllianceBuffSelection);
    }
    // A grade seen for another alliance leaves previousGrade_ at -1, so the first look at an
    // alliance of grade 2 counts as a rise. From 3 to 2 it is a fall. Without an alliance both are
    // -1 and nothing is stored.
    if (previousGrade_ != currentGrade_) {
        const std::int64_t alliance = g_Country ? g_Country->allianceId : -1;
        // Alliance and grade are stored together, so the next opening finds them equal and does
        // not announce the change again.
        setPreference64Config(Preference64::BuffListAlliance, alliance);
        setPreferenceConfig(Preference::AllianceBuffSelection, currentGrade_);
        if (alliance != -1 && currentGrade_ != -1) {
            gradeChanged_ = true;
            showSimpleAnimationMessage(getStringForIPhone("tString_ChangeAlliangeGrade"),
                                       previousGrade_ < currentGrade_ ? kGradeRose : kGradeFell, ToastStyle::FromRight,
                                       kGradeNoticeSeconds);
        }
    }

    auto* widget = UI_BriefAllianceBuff::allocUI_BriefAllianceBuff(gradeChanged_, previousGrade_, currentGrade_);
    allianceWidget_ = widget;
    // The widget is made first because its height is taken off the background: in a popup of 800 a
    // widget of 200 leaves 596, and the gap of 4 fills the rest.
    addListBackground(popupHeight() - heightOf(widget) - kWidgetGap);
    const Point top{frameNode()->contentWidth() / 2, topOf(listBackground_) + kWidgetGap};
    place(frameNode(), widget, kAnchorBottom, top, 1);
    const Point corner = toLocal(widget->toWorld({}));
    widget->setClippingRegion(
        {corner.x, corner.y + kWidgetClipInset, widthOf(widget), heightOf(widget) - kWidgetClipInset});
    setupAllianceBuffPage();
}

void UI_FullPopupBuffList::setupAllianceBuffPage() {
    const int grade = currentGrade_;
    RowStack* rows = stackRows(
        listArea_.width, [](Row row) { return row.getInt(BuffCol::Kind) != kCityKind; },
        [grade](bool lowest, Row row) {
            // The test for -1 comes first, so the table is not asked about a missing grade.
            const bool grey =
                grade == -1 || baseTable().getBaseAllianceGradeBuffValue(grade, row.getInt(BuffCol::Type)) == 0;
            return UI_BuffUnit::allocUI_BuffUnitForAllianceBuff(lowest, row, grey);
        });
    // The inset applies at the foot and at the top, hence twice in the height: 596 leaves 586.
    showRows(rows, {listArea_.x, listArea_.y + kAllianceViewInset, listArea_.width,
                    listArea_.height - 2 * kAllianceViewInset});
}

// The list and the widget clip by rectangles of their own, so each is moved by the offset. A
// city's list has no widget.
void UI_FullPopupBuffList::moveClippingRect(Point offset) {
    callIf(list_, &ExClippingScrollLayer::moveClippingRect, offset);
    callIf(allianceWidget_, &ClippingNode::moveClippingRect, offset);
}
