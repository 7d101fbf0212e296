/*
 * Divides one alliance reward among the members by quantity. The popup works out the total from
 * the prize rows and gives each member shown a line with a count control. A changed count goes
 * from the line back to the popup, which recounts what remains, resets how far the lines may still
 * go and switches the share button. The even, weighted and reset buttons write their counts into
 * the same lines and end in the same recount. The total must be known before the lines are made,
 * and the lines must exist before the first recount.
 */
#include "screens/competition/UI_CompetitionAllianceRewardShare.h"

#include "core/Format.h"
#include "core/Texts.h"
#include "engine/AtlasLabel.h"
#include "model/OM_Country.h"
#include "model/events/OM_Competition.h"
#include "scene/CallIf.h"
#include "screens/competition/CompetitionDoor.h"
#include "screens/competition/CompetitionLayout.h"
#include "screens/competition/UI_Competition.h"
#include "screens/competition/UI_CompetitionAllianceDetail.h"
#include "tables/columns/BattleColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/menus/CountControl.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>

using namespace CompetitionLayout;

namespace {

constexpr float kLineHeight = 60;
constexpr float kRemainBoxWidth = 140;
constexpr float kImageButtonWidth = 60;
constexpr float kButtonWidth = 100;
constexpr float kSliderScale = 0.7f;
constexpr int kDigits = 6;
// The reward kind for which getSharedTotal reads the reward id as a way of counting and not as an
// item.
constexpr int kWarMedals = 10;
// Stands for no prize found; addSharePannel then draws no reward unit.
constexpr int kNoKind = -1;

// Limits a 64-bit sum to what an int can hold: 3,000,000,000 becomes 2,147,483,647, and a negative
// sum becomes 0.
int clamped(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<int>::max()));
}

} // namespace

// --- A member's line ---

UI_CountryUnitForShare* UI_CountryUnitForShare::allocUI_CountryUnitForShare(ColorLayer* hostView,
                                                                            UI_CompetitionAllianceRewardShare* owner,
                                                                            OM_Competition* competition, Row row,
                                                                            int maximum) {
    return makeInit(&UI_CountryUnitForShare::initUI_CountryUnitForShare, hostView, owner, competition, row, maximum);
}

void UI_CountryUnitForShare::initUI_CountryUnitForShare(ColorLayer* hostView, UI_CompetitionAllianceRewardShare* owner,
                                                        OM_Competition* competition, Row row, int maximum) {
    owner_ = owner;
    name_ = row.getUtfString(MemberCol::Name);
    countryId_ = row.getLong(MemberCol::CountryId);
    progress_ = row.getInt(MemberCol::Progress);
    const float middle = kLineHeight / 2;
    UI_Common::addLabel(this, name_, kAnchorLeft, {0, middle},
                        {.size = 16, .width = kNameWidth - kMargin, .height = 20, .shrinkToFit = true});
    // The detail popup's helper draws the progress, and the x it returns is where the count
    // control starts.
    const float controlAt = UI_CompetitionAllianceDetail::addProgressValue(progress_, this, {kNameWidth, middle},
                                                                           kAllianceCompetition, competition);
    auto* control = CountControl::allocCountControl({.maximum = std::max(maximum, 0),
                                                     .limit = std::max(maximum, 0),
                                                     .count = 0,
                                                     .least = 0,
                                                     .hostView = hostView,
                                                     .withMax = false,
                                                     .sliderScale = kSliderScale,
                                                     .boxFirst = true,
                                                     .digits = kDigits,
                                                     .changed = [this](int count) { countChanged(count); }});
    control_ = place(this, control, kAnchorLeft, {controlAt, middle});
    setContentSize({rightOf(control), kLineHeight});
    // Forced, because an incoming maximum equal to the field's starting value would otherwise
    // return early and leave the control untouched.
    resetMax(maximum, true);
}

void UI_CountryUnitForShare::countChanged(int count) {
    // Changes are dropped while the flag is off, which is the state hideKeyPad(false) leaves
    // behind when typed text is to be discarded.
    if (applyTypedText_)
        setUnitCount(count, true);
}

void UI_CountryUnitForShare::setUnitCount(int count, bool refresh) {
    // A negative maximum is treated as 0, since std::clamp is undefined when its upper bound lies
    // below its lower one.
    count_ = std::clamp(count, 0, std::max(maximum_, 0));
    callIf(control_, &CountControl::showCount, count_);
    // The recount comes back to this line through getValue and resetMax, so count_ must already
    // hold the new number here.
    if (refresh)
        callIf(owner_, &UI_CompetitionAllianceRewardShare::refreshRemainQty, false);
}

void UI_CountryUnitForShare::setUnitCountAndMax(int count, int maximum) {
    // Clamps to the new maximum, not to maximum_: raising a line from a maximum of 10 to a count
    // of 40 would otherwise be cut to 10. The popup is not told; callers set the lines first and
    // then recount once.
    count_ = std::clamp(count, 0, std::max(maximum, 0));
    callIf(control_, &CountControl::showCount, count_);
    resetMax(maximum, false);
}

void UI_CountryUnitForShare::resetMax(int maximum, bool force) {
    if (!force && maximum == maximum_)
        return;
    // The raw value is stored, even a negative one, while the control gets at least 0. count_ is
    // not clamped here, so callers pass a maximum no smaller than the count. It is shown again
    // because the control's range has just changed.
    maximum_ = maximum;
    callIf(control_, &CountControl::resetMaximum, std::max(maximum, 0));
    callIf(control_, &CountControl::showCount, count_);
}

void UI_CountryUnitForShare::hideKeyPad(bool apply) {
    CountControl* control = control_.get();
    if (!control)
        return;
    // Set before the pad closes, so that a change reported during closing already obeys it. The
    // flag keeps its value until the next call; getValue turns it on again.
    applyTypedText_ = apply;
    control->hideKeyPad(apply);
    if (apply)
        count_ = std::clamp(control->count(), 0, std::max(maximum_, 0));
}

int UI_CountryUnitForShare::getValue() {
    // Not a plain getter: it closes the key pad and takes over what was typed, so that sums
    // include a number still being entered.
    hideKeyPad(true);
    return count_;
}

void UI_CountryUnitForShare::setListPosition(Node* owner, std::function<void(Point)> handler, Point position) {
    callIf(control_, &CountControl::setListPosition, owner, std::move(handler), position);
}

void UI_CountryUnitForShare::sendPushNotificationRequest_NewPhpCallNoti_4() {
    // The line that belongs to g_Country itself sends nothing, and without g_Country no line does.
    if (!g_Country || countryId_ == g_Country->id)
        return;
    notifyRewardShare(countryId_, name_);
}

// --- The popup ---

UI_CompetitionAllianceRewardShare*
UI_CompetitionAllianceRewardShare::allocUI_CompetitionAllianceRewardShare(OM_Competition* competition,
                                                                          Rows memberRows) {
    return makeInit(&UI_CompetitionAllianceRewardShare::initUI_CompetitionAllianceRewardShare, competition, memberRows);
}

void UI_CompetitionAllianceRewardShare::initUI_CompetitionAllianceRewardShare(OM_Competition* competition,
                                                                              Rows memberRows) {
    competitionId_ = competition ? competition->id : -1;
    initModal(kDialogDim, TouchPriority::Dialog);
    Node* frame = UI_Competition::addDialogFrame(this);
    frame_ = frame;
    const float width = widthOf(frame);

    auto [header, y] = UI_Competition::makeDividedHeader(width);
    // Sets total_ as well as drawing the panel. setPage below hands total_ to the lines as their
    // maximum, so the two can't change places.
    y = addSharePannel(y + kMargin, header);
    Node* title = UI_Common::addLabel(header, getStringForIPhone("tTitleText_AllianceCompetitionShare"), kAnchorBottom,
                                      {widthOf(header) / 2, y + kMargin}, {.size = 24, .colour = kTitleColour});
    header->setContentSize({widthOf(header), topOf(title)});
    place(frame, header, kAnchorTop, {width / 2, heightOf(frame) - kMargin}, 1);

    UI_Common::addButton(frame, "ui_varyPop_closeBtn", {this, &UI_CompetitionAllianceRewardShare::hideSelf},
                         kAnchorTopRight, {width + 24, heightOf(frame) + 24}, {.priority = TouchPriority::Dialog});
    // With a margin of 5 and a header bottom at 300 the height is 270, so the list covers y 15 to
    // 285.
    listArea_ = {kMargin, 10 + kMargin, width - 2 * kMargin, bottomOf(header) - 10 - 2 * kMargin - 10};
    setPage(false, memberRows);
    // Comes last because it writes to the lines, the remaining label and the share button, which
    // the calls above have created.
    shareReset();
}

int UI_CompetitionAllianceRewardShare::getSharedTotal(const OM_Competition* competition) {
    const int progress = UI_Competition::getCompetitionProgress(kAllianceCompetition);
    // Whole per cent with the fraction dropped, since the prize rows are matched on whole numbers.
    const int share = static_cast<int>(
        UI_Competition::getPercentage(progress, UI_Competition::getCompetitionGoal(kAllianceCompetition, competition)));
    int kindType = kNoKind;
    int kindValue = 0;
    std::int64_t total = 0;
    // The first matching row fixes the reward's kind and id, and rows of another kind are ignored.
    // Apart from kind 10, the id must match as well, so the total never mixes two items.
    const auto take = [&](int type, int value, int quantity) {
        if (kindType == kNoKind) {
            kindType = type;
            kindValue = value;
        }
        if (type != kindType)
            return;
        if (type != kWarMedals) {
            if (value == kindValue)
                total += quantity;
        } else if (value == 0) {
            total += quantity;
        } else if (value == 2 && progress >= 1) {
            // Here the quantity is paid per point of progress: progress 300 and quantity 2 add
            // 600. Widening first matters, as 3,000,000 times 1,000 would overflow an int.
            total += std::int64_t{progress} * quantity;
        } else if (value == 1 && progress >= 1) {
            total += std::int64_t{progress} + quantity;
        }
    };
    for (const Row row : UI_Competition::getCompetitionRewardAry(kAllianceCompetition, competition)) {
        if (!row)
            continue;
        // Both ends of a range are inclusive. With a share of 55 and ranges 0-49, 50-79 and
        // 80-100, the first is skipped, the second taken, and the third ends the loop. The break
        // relies on rows sorted by rising start.
        if (row.getInt(CompetitionRatioPrizeCol::FromPercent) > share)
            break;
        if (row.getInt(CompetitionRatioPrizeCol::ToPercent) < share)
            continue;
        take(row.getInt(CompetitionRatioPrizeCol::RewardKind), row.getInt(CompetitionRatioPrizeCol::RewardId),
             row.getInt(CompetitionRatioPrizeCol::Amount));
    }
    for (const Row row : UI_Competition::getCompetitionBonusRewardAry(kAllianceCompetition, competition)) {
        if (!row)
            continue;
        // This break likewise needs the rows in order of rising threshold.
        if (row.getInt(CompetitionNumberPrizeCol::Threshold) > progress)
            break;
        if (row.getInt(CompetitionNumberPrizeCol::Threshold) < progress)
            continue;
        take(row.getInt(CompetitionNumberPrizeCol::RewardKind), row.getInt(CompetitionNumberPrizeCol::RewardId),
             row.getInt(CompetitionNumberPrizeCol::Amount));
    }
    // Kept for the reward picture and for applyShare. For kind 10 the id only told how to count,
    // which the total already contains, so 0 is stored.
    rewardType_ = kindType;
    rewardValue_ = kindType == kWarMedals ? 0 : kindValue;
    return clamped(total);
}

// The prize and the share button over the quantity left with its three ways of sharing.
float UI_CompetitionAllianceRewardShare::addSharePannel(float y, Node* parent) {
    total_ =
        getSharedTotal(g_pCompetitionHeader ? g_pCompetitionHeader->getCompetitionWithID(competitionId_) : nullptr);
    const float right = widthOf(parent) - kMargin;
    UI_Competition::addTitleLabel(getStringForIPhone("tLabel_RemainAmountForShare"), parent, {kTitleX, y});
    Node* box = UI_Common::makeHorizonBox("btn_internemeses", kRemainBoxWidth);
    place(parent, box, kAnchorLeft, {kValueX, y + kLine});
    // The 0 is a placeholder until the first recount, started by shareReset, writes the real
    // number.
    remainLabel_ = UI_Common::addNumberWithString(box, "0", kAnchorCentre, box->contentSize().centre());
    // Buttons are placed from the right edge leftward, so the first in the list stands rightmost.
    // If one can't be made, its width is still stepped over and the next keeps its place.
    float x = right;
    for (auto [frame, handler] :
         {std::pair{"btn_event_share.png", MenuHandler{this, &UI_CompetitionAllianceRewardShare::shareWithBalance}},
          std::pair{"btn_event_distinction.png",
                    MenuHandler{this, &UI_CompetitionAllianceRewardShare::shareWithWeight}},
          std::pair{"btn_event_reset.png", MenuHandler{this, &UI_CompetitionAllianceRewardShare::shareReset}}}) {
        UI_Button* button = UI_Competition::addCompetitionImageButton(frame, 0, parent, kAnchorRight, {x, y + kLine},
                                                                      kImageButtonWidth, handler);
        x = (button ? leftOf(button) : x - kImageButtonWidth) - kMargin;
    }
    y += kSectionHeight;

    UI_Competition::addTitleLabel(getStringForIPhone("tLabel_TotalAmountForShare"), parent, {kTitleX, y});
    if (rewardType_ != kNoKind)
        UI_Common::addRewardUnit(parent, {.kind = rewardType_, .id = rewardValue_, .quantity = total_}, kAnchorLeft,
                                 {kValueX, y + kLine});
    shareButton_ = UI_Competition::addCompetitionTextButton("tButtonText_CompetitionShare", 0, parent, kAnchorRight,
                                                            {right, y + kLine}, kButtonWidth,
                                                            {this, &UI_CompetitionAllianceRewardShare::applyShare});
    return UI_Competition::closeSection(parent, y);
}

// One line a member, the first on top; no more than the popup holds.
void UI_CompetitionAllianceRewardShare::setPage(bool, Rows memberRows) {
    Node* frame = frame_.get();
    if (!frame)
        return;
    OM_Competition* competition =
        g_pCompetitionHeader ? g_pCompetitionHeader->getCompetitionWithID(competitionId_) : nullptr;
    // Rows beyond kMostMembers get no line and so can't receive a share.
    const int count = std::min(memberRows.size(), kMostMembers);
    Node* page = makeNode({listArea_.width, kLineHeight * count});
    // Filled with empty entries first, because the loop runs backwards and writes by index.
    // lines_[0] is the top line whatever the order of creation.
    lines_.assign(count, {});
    ColorLayer* host = nullptr;
    for (int index = count - 1; index >= 0; --index) {
        auto* line =
            UI_CountryUnitForShare::allocUI_CountryUnitForShare(host, this, competition, memberRows[index], total_);
        // With three members the page is 180 high: index 2 stands at 0, index 1 at 60 and index 0
        // at 120.
        place(page, line, kAnchorBottomLeft, {kMargin, kLineHeight * (count - 1 - index)});
        lines_[index] = line;
    }
    if (scroll_)
        scroll_->removeFromParent();
    scroll_ = ExClippingScrollLayer::addList(frame, page, listArea_, TouchPriority::Alert);
    if (scroll_)
        scroll_->setZOrder(1);
}

UI_CountryUnitForShare* UI_CompetitionAllianceRewardShare::line(int index) const {
    // Null for an index out of range, and also when the line itself is gone, as lines_ holds weak
    // references.
    return index >= 0 && index < memberCount() ? lines_[index].get() : nullptr;
}

bool UI_CompetitionAllianceRewardShare::isShareEnabled() const {
    // The button needs nothing left to give and a player who owns the alliance; a missing
    // g_Country keeps it off.
    return remaining_ <= 0 && g_Country && g_Country->allianceOwner;
}

void UI_CompetitionAllianceRewardShare::refreshRemainQty(bool force) {
    // Summed in 64 bits, since several lines may each hold a large int. The whole sum is needed
    // before the second loop, because each new maximum depends on what remains.
    std::int64_t given = 0;
    for (const Weak<UI_CountryUnitForShare>& each : lines_)
        if (each)
            given += each->getValue();
    remaining_ = static_cast<int>(std::max<std::int64_t>(total_ - given, std::numeric_limits<int>::min()));
    // A line may keep its own count and take all that is left. With a total of 100 and counts 30,
    // 20 and 0, 50 remain and the maxima become 80, 70 and 50. A negative remainder counts as 0,
    // so no maximum falls below its line's count.
    for (const Weak<UI_CountryUnitForShare>& each : lines_)
        if (each)
            each->resetMax(each->getValue() + std::max(remaining_, 0), force);
    if (remainLabel_)
        remainLabel_->setText(formatText("%d", remaining_));
    if (shareButton_)
        shareButton_->setEnabled(isShareEnabled());
}

void UI_CompetitionAllianceRewardShare::setEach(const std::vector<int>& shares) {
    // Count and maximum are the same number, so a full split leaves no room to raise a line until
    // another is lowered. The recount follows the loop, as halfway through it would mix old and
    // new counts.
    for (std::size_t index = 0; index < lines_.size() && index < shares.size(); ++index)
        callIf(lines_[index], &UI_CountryUnitForShare::setUnitCountAndMax, shares[index], shares[index]);
    refreshRemainQty(true);
}

void UI_CompetitionAllianceRewardShare::shareReset() {
    // With the counts at 0 the whole total remains, so the recount gives the lines total_ as their
    // maximum again.
    for (const Weak<UI_CountryUnitForShare>& each : lines_)
        callIf(each, &UI_CountryUnitForShare::setUnitCountAndMax, 0, total_);
    refreshRemainQty(true);
}

void UI_CompetitionAllianceRewardShare::shareWithBalance() {
    const int count = memberCount();
    // Without members the division below would be by zero.
    if (count == 0)
        return;
    std::vector<int> shares(count);
    // The remainder goes one each to the top lines: 10 among three gives 4, 3 and 3, so the shares
    // add up to the total.
    for (int index = 0; index < count; ++index)
        shares[index] = total_ / count + (index < total_ % count ? 1 : 0);
    setEach(shares);
}

// In proportion to progress, a negative one counting as none; what the division leaves goes one by one from the top.
void UI_CompetitionAllianceRewardShare::shareWithWeight() {
    const int count = memberCount();
    if (count == 0)
        return;
    std::vector<std::int64_t> weights(count);
    // A line that is gone weighs 0 but keeps its index, so the shares still match lines_.
    for (int index = 0; index < count; ++index)
        weights[index] = lines_[index] ? std::max(lines_[index]->getProgress(), 0) : 0;
    const std::int64_t sum = std::accumulate(weights.begin(), weights.end(), std::int64_t{0});
    // Nobody has positive progress, so there is no proportion to divide by, and the even split is
    // used.
    if (sum == 0) {
        shareWithBalance();
        return;
    }
    std::vector<int> shares(count);
    std::int64_t given = 0;
    for (int index = 0; index < count; ++index) {
        // Multiplied in 64 bits and rounded down. A total of 10 with weights 5, 3 and 0 gives 6, 3
        // and 0, which is 9; the loop below gives the missing one to the top line, ending at 7, 3
        // and 0.
        shares[index] = static_cast<int>(std::int64_t{total_} * weights[index] / sum);
        given += shares[index];
    }
    // Rounding down loses less than one per line, so what is left is smaller than the number of
    // lines and one pass is enough.
    for (int index = 0; given < total_ && index < count; ++index, ++given)
        ++shares[index];
    setEach(shares);
}

void UI_CompetitionAllianceRewardShare::applyShare() {
    if (lines_.empty())
        return;
    std::int64_t given = 0;
    std::vector<RewardShare> shares;
    for (const Weak<UI_CountryUnitForShare>& each : lines_) {
        if (!each)
            continue;
        // Read again at this point, so a number still open in a key pad counts. Lines at 0 enter
        // the sum but not the list that is sent.
        const int count = each->getValue();
        given += count;
        if (count > 0)
            shares.push_back({each->getCountryID(), rewardType_, rewardValue_, count});
    }
    // Nothing is sent unless the counts add up to the total exactly.
    if (given != total_)
        return;
    shareAllianceReward(g_pCompetitionHeader ? g_pCompetitionHeader->getCompetitionWithID(competitionId_) : nullptr,
                        shares);
}

void UI_CompetitionAllianceRewardShare::hideSelf() {
    ::hideCompetitionAllianceRewardShare();
}

void UI_CompetitionAllianceRewardShare::sendPushNotificationRequest_NewPhpCallNoti_4() {
    // Passed to the lines, because each knows its member's id and name and decides whether to
    // notify.
    for (const Weak<UI_CountryUnitForShare>& each : lines_)
        callIf(each, &UI_CountryUnitForShare::sendPushNotificationRequest_NewPhpCallNoti_4);
}

void UI_CompetitionAllianceRewardShare::moveClippingRect(Point offset) {
    callIf(scroll_, &ExClippingScrollLayer::moveClippingRect, offset);
}
