// Buying and selling premium heroes, and merging two heroes into one.
#include "core/Format.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "messages/Progress.h"
#include "messages/Routes.h"
#include "messages/heroes/HeroSteps.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/heroes/OM_RecruitHeroOfCity.h"
#include "scene/Alerts.h"
#include "scene/CityRefresh.h"
#include "scene/FullPopupKind.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/heroes/HeroDoor.h"

namespace {

class MsgHeroInfoBuy final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "hero.info.buy",
                                     .body = {Long("country"), Long("city")},
                                     .echo = {"city"},
                                     .guard = Guard::SelectedCity};
    enum Body { Heroes, Skills };

    // The offers are stored first, and the test below looks at the stored list. A filled list
    // updates the views, while an empty one is silent unless the request asked for a warning.
    static int doBodyAction(const Answer& answer) {
        g_Country->setRecruitHeroArrayForBuyHero(answer.rows(Heroes), answer.rows(Skills));
        if (!g_GameScene)
            return 0;
        if (g_Country->premiumRecruits && !g_Country->premiumRecruits->empty()) {
            // With this flag the recruit view is left alone and only the balloon on the Hall of
            // Heroes follows the new offers.
            if (!answer.has(MsgFlags::SecondPath))
                refreshRecruitHeroForBuyHero();
            refreshHallOfHeroesBallonStatus();
        } else if (answer.has(MsgFlags::WarnIfNone)) {
            showAlert(getStringForIPhone("tStringWarning_NoInfomationForPremiumHero"));
        }
        return 0;
    }
};

// For jewels.
class MsgHeroExecBuy final : public SFSMsgArray {
public:
    enum Body { Hero, Skills };
    enum Error { ShortOfJewels = 2 };
    static constexpr Request request{.command = "hero.exec.buy",
                                     .body = {Long("country"), Long("city"), Int("slot"), Utf("name")},
                                     .echo = {"city"},
                                     .guard = Guard::SelectedCity,
                                     .errors = {{ShortOfJewels, Show::CheckInfo}}};

    // The hero is stored before the quests are checked, as they count the city's heroes. Both
    // happen without a scene too, which only the refreshes and the animation need.
    static int doBodyAction(const Answer& answer) {
        currentCity()->updateHeroOfCity(answer.row(Hero), answer.rows(Skills), {}, HeroRowForm::Plain);
        countNewHeroForQuests(answer.row(Hero));
        if (g_GameScene) {
            refreshHeroLimitOfRecruitHeroPopup();
            requestCityInfoRefresh();
            showAnimationForHeroHire(answer.row(Hero).getLong(OM_HeroOfCity::Col::Id));
            refreshPremiumHeroCostJewelColor();
        }
        return 0;
    }

    // Only fetches the current jewels and returns false, so that the message listed for this code
    // in the request is still shown.
    static bool handleError(int code, const Answer&) {
        if (code == ShortOfJewels && g_GameScene)
            requestCountryInfoRefresh();
        return false;
    }
};

// For jewels and premium points.
class MsgHeroExecBuy2 final : public SFSMsgArray {
public:
    // Unlike hero.exec.buy, this answer also brings the new balances, so doBodyAction can set them
    // at once without asking for the country.
    enum Body { Hero, Skills, Purse };
    enum PurseCol { Jewels, PremiumPoints };
    enum Error { ShortOfJewels = 2, ShortOfPoints = 5, ForbiddenName = 6 };
    static constexpr Request request{.command = "hero.exec.buy2",
                                     .body = {Long("country"), Long("city"), Int("slot"), Utf("name"), Int("points")},
                                     .echo = {"city"},
                                     .guard = Guard::SelectedCity,
                                     .errors = {{ShortOfJewels, Show::CheckInfo}, {ShortOfPoints, Show::CheckInfo}}};

    static int doBodyAction(const Answer& answer) {
        currentCity()->updateHeroOfCity(answer.row(Hero), answer.rows(Skills), {}, HeroRowForm::Full);
        // The purse can be missing, and then both balances stay as they were. Its values are
        // totals that replace the old ones, so nothing is subtracted here.
        if (const Row purse = answer.row(Purse)) {
            g_Country->jewels = purse.getInt(Jewels);
            g_Country->premiumPoints = purse.getInt(PremiumPoints);
        }
        countNewHeroForQuests(answer.row(Hero));
        // The balance and the colour of the prices depend on the purse, so these refreshes have to
        // follow the assignments above.
        refreshCountryInfoJewel();
        refreshHeroLimitOfRecruitHeroPopup();
        refreshPemiumPointInfo();
        refreshPremiumHeroCostJewelColor();
        showAnimationForHeroHire(answer.row(Hero).getLong(OM_HeroOfCity::Col::Id));
        return 0;
    }

    // The two shortages fetch fresh data and return false, leaving the message to the request's
    // table. The forbidden name has no entry there, so its alert is shown here and true is
    // returned.
    static bool handleError(int code, const Answer&) {
        switch (code) {
        case ShortOfJewels:
            if (g_GameScene)
                requestCountryInfoRefresh();
            return false;
        case ShortOfPoints:
            if (g_GameScene)
                requestCityInfoRefresh();
            return false;
        case ForbiddenName: showAlert(getStringForIPhone_DBFirst("tST_20150421_003")); return true;
        default: return false;
        }
    }
};

class MsgHeroExecSell final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "hero.exec.sell",
                                     .body = {Long("country"), Long("city"), Long("hero"), Int("userGrade")},
                                     .echo = {"city", "hero"},
                                     .guard = Guard::SelectedCity};

    static int doBodyAction(const Answer& answer) {
        // The new total, not a gain: with 80 points stored and 120 in the answer, 120 remain. The
        // same number fills the message at the end.
        const int points = answer.body().getInt(0);
        g_Country->premiumPoints = points;
        removeHero(answer.echoLong("hero"));
        if (!g_GameScene)
            return 0;

        // Set after removeHero, so that the limit no longer reckons with the sold hero.
        currentCity()->setBuilderLimit();
        requestCityInfoRefresh();
        // A sale can start from either popup. Only one is refreshed, and the sell popup goes first
        // if both are open.
        if (isFullPopupOpen(FullPopupKind::SellPremiumHero))
            refreshFullPopupSellPremiumHero();
        else if (isFullPopupOpen(FullPopupKind::ManageHero))
            refreshHeroListOfManageHeroPopup(-1);
        showSimpleAnimationMessage(formatText(getStringForIPhone("tStringResultOfSellPremiumHero"), points));
        return 0;
    }
};

// The merged hero keeps the id of the one who gives the stats. The outcome is shown when the animation ends.
class MsgHeroSynthesis final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "hero.synthesis",
                                     .body = {Long("country"), Long("city"), Long("statsHero"), Long("otherHero"),
                                              Long("skill1Hero"), Byte("skill1"), Long("skill2Hero"), Byte("skill2"),
                                              Int("image"), Int("item"), Int("itemCount"), Int("jewels"),
                                              Long("skill3Hero"), Byte("skill3")},
                                     .echo = {"city", "statsHero", "otherHero", "jewels"},
                                     .guard = Guard::SelectedCity};
    enum Body { Heroes, Skills, Outcome };
    enum Error { ShortOfCost = 2 };

    // Only an outcome of exactly 1 is a merge. With another value both heroes stay in the city,
    // and the rows that came back are stored over them.
    static int doBodyAction(const Answer& answer) {
        constexpr int kMerged = 1;
        const bool merged = answer.body().getUnsignedByte(Outcome) == kMerged;
        OM_City& city = *currentCity();
        // Has to happen before the new rows are stored. If heroes 12 and 15 merge and 12 gives the
        // stats, the result is again number 12, and deleting afterwards would remove the merged
        // hero.
        if (merged) {
            city.deleteHeroOfCity(answer.echoLong("statsHero"));
            city.deleteHeroOfCity(answer.echoLong("otherHero"));
        }
        city.setHeroArrayOfCity(answer.rows(Heroes), answer.rows(Skills), {}, HeroRowForm::Synthesis, false, true,
                                false);
        // Counts each answered attempt, merged or not. HeroSynthesisInCity, in presentMergedHero,
        // counts successful ones only.
        countForQuests(MissionType::HeroSynthesis);
        // The city is taken anew because the quest count may have changed it, so the reference
        // from above is not used past that point.
        if (merged && currentCity())
            presentMergedHero(*currentCity(), answer.echoLong("statsHero"));

        // Left in a slot for the end of the animation, which runs after this answer is gone.
        setTSlotValue(TSlot::SynthesisOutcome, merged);
        // Items are fetched after each attempt, as the request can spend them even when the merge
        // fails. The country follows only if jewels were paid.
        requestCountryInfoItem(MsgFlags::None);
        if (answer.paidJewels())
            requestCountryInfoRefresh();
        return 0;
    }

    // Either items or jewels may have run short, and the code does not tell which, so both are
    // fetched again. The message is left to the general handling.
    static bool handleError(int code, const Answer&) {
        if (code == ShortOfCost) {
            requestCountryInfoRefresh();
            requestCountryInfoItem(MsgFlags::None);
        }
        return false;
    }

private:
    static void presentMergedHero(const OM_City& city, std::int64_t heroId) {
        OM_HeroOfCity* hero = city.getHeroOfCity(heroId);
        showMergedHero(hero);
        // The type of the city is the sub type of this quest. If the hero cannot be found, the
        // merge still counts, only without a picture to share.
        countForQuestsWithHero(MissionType::HeroSynthesisInCity, static_cast<int>(city.cityType),
                               hero ? std::optional(hero->getImageID()) : std::nullopt);
    }
};

} // namespace

void addHeroTradeRoutes(Routes& routes) {
    routes.add<MsgHeroInfoBuy, MsgHeroExecBuy, MsgHeroExecBuy2, MsgHeroExecSell, MsgHeroSynthesis>();
}
