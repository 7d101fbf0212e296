// The monthly attendance chart: the day's state and the month's rewards, and claiming the day's reward.
#include "core/Globals.h"
#include "core/Texts.h"
#include "messages/Routes.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "scene/CityRefresh.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/items/ItemDoor.h"
#include "widgets/UI_Common.h"
#include "widgets/layout/Layout.h"

namespace {

// The chart is done with; whatever event is due comes next.
void closeChart() {
    closeAttendanceChart(true);
}

class MsgAttendInfo final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "attend.info", .body = {Long("country")}};
    // The order of the values in the answer's body. The date and counts are read as single
    // numbers, Rewards as a list of rows and ArrowRolls as one row.
    enum Body { Value, Year, Month, Day, RewardCount, Rewards, ArrowRolls };

    static int doBodyAction(const Answer& answer) {
        const Row body = answer.body();
        const int year = body.getInt(Year);
        const int month = body.getInt(Month);
        const int day = body.getInt(Day);
        // The date, rewards and rolls must be stored before the questions below, as
        // attendanceDay() and isRemainAttendanceReward() are answered from the country.
        g_Country->setAttendDate(year, month, day);
        g_Country->setAttendInfo(body.getInt(Value), body.getCount(RewardCount), answer.rows(Rewards));
        g_Country->setAttendanceRolls(answer.row(ArrowRolls));

        // Asked on every answer: it notes the first date that the player ever played.
        const bool firstPlayDate = g_User && g_User->isFirstPlayDate(year, month, day);
        // On the very first day the events come first; the attendance check is not even asked then, since asking
        // notes the date.
        const bool veryFirstDay = g_Country->attendanceDay() <= 1 && firstPlayDate;
        // On attendance day 1 of the first play date the condition is false at once. On day 5 the
        // chart is wanted if this is the first answer for that date, or else while a reward
        // remains to be claimed. Without a user only the remaining reward counts.
        showAttendanceChartOrEvent([&] {
            return !veryFirstDay && ((g_User && g_User->isFirstAttendanceInfo(year, month, day)) ||
                                     g_Country->isRemainAttendanceReward());
        });
        return 0;
    }
};

class MsgAttendReward final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "attend.reward",
                                     .body = {Long("country"), Long("city"), Int("year"), Int("month"), Int("day"),
                                              Int("kind"), Int("reward"), Int("quantity")},
                                     .echo = {"city", "kind", "reward", "quantity"},
                                     .guard = Guard::SelectedCity};
    enum Body { Refresh, Items, Resources, Soldiers };

    static int doBodyAction(const Answer& answer) {
        // The count is raised by the client itself, as the answer brings figures, items, resources
        // and soldiers but no new count.
        g_Country->addAttendanceRewardCount();
        g_Country->setRefreshDataForCountry(answer.row(Refresh));
        g_Country->setItem(answer.rows(Items));
        if (OM_City* city = currentCity()) {
            city->setResourceArrayOfCity(answer.rows(Resources));
            city->setSoldierArrayOfCity(answer.rows(Soldiers));
        }
        // The reward is already in the model here; without a scene there is just nothing to show
        // it on.
        if (!g_GameScene)
            return 0;
        refreshCityInfoResource();

        const RewardInfo reward{answer.echoInt("kind"), answer.echoInt("reward"), answer.echoInt("quantity")};
        // A kind of -1 means that there is no reward to picture, so the chart closes directly
        // without a reward message.
        if (reward.kind == -1) {
            closeChart();
            return 0;
        }
        showAttendanceReward(makeRewardMessage(reward));
        return 0;
    }

    // Takes every code: the chart goes first so that the error is not shown over it, and true ends
    // the handling.
    static bool handleError(int code, const Answer&) {
        closeChart();
        showError(Show::General, code);
        return true;
    }

private:
    // The reward's text, its icon above it, and the heading above both.
    static Node* makeRewardMessage(const RewardInfo& reward) {
        constexpr float kWidth = 732;
        constexpr float kGap = 8;
        constexpr float kIconHeight = 60;
        const LabelOptions style{.size = 24, .colour = {255, 232, 104}, .width = kWidth, .align = Align::Centre};

        Node* content = makeNode();
        // The layout grows upwards from 0, with top as the lower edge of the next part. If the
        // reward's text is 30 high, the icon stands at 38 and the heading at 106; a heading of 30
        // then makes the content 136 high.
        float top = heightOf(
            UI_Common::addLabel(content, UI_Common::getRewardString(reward), kAnchorBottom, {kWidth / 2, 0}, style));
        UI_Common::addRewardIcon(content, reward.kind, reward.id, kIconHeight, kAnchorBottom, {kWidth / 2, top + kGap});
        top += kGap + kIconHeight + kGap;
        top += heightOf(UI_Common::addLabel(content, getStringForIPhone_DBFirst("tST_20150504_001"), kAnchorBottom,
                                            {kWidth / 2, top}, style));
        // Set last, since the height is known only after both labels have been laid out and
        // measured.
        content->setContentSize({kWidth, top});
        return content;
    }
};

} // namespace

void addAttendanceRoutes(Routes& routes) {
    routes.add<MsgAttendInfo, MsgAttendReward>();
}
