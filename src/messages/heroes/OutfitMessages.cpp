// What a hero wears: his own equipment, the rented set, and the collection that either makes.
#include "core/Format.h"
#include "core/GameStatus.h"
#include "core/Globals.h"
#include "core/Strings.h"
#include "core/Texts.h"
#include "messages/Notices.h"
#include "messages/Progress.h"
#include "messages/Routes.h"
#include "messages/Shortages.h"
#include "messages/heroes/HeroSteps.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/items/OM_Equipment.h"
#include "model/items/OM_EquipmentRental.h"
#include "scene/CityRefresh.h"
#include "scene/FullPopupKind.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "screens/heroes/HeroDoor.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/CommonColumns.h"
#include "tables/columns/HeroColumns.h"

namespace {

// -1 also once the rental has run out.
std::int64_t rentalWearer() {
    // Gives -1 as well when there is no country or no rental, so callers can compare and pass on
    // the result without looking at the rental themselves.
    const OM_EquipmentRental* rental = g_Country ? g_Country->equipmentRental.get() : nullptr;
    return rental && rental->getRemainTime() > 0 ? rental->heroId : -1;
}

// None when there is no collection to tell of.
std::optional<std::string> describeCollection(std::int64_t heroId, int collection) {
    // The hero is looked up in the selected city. An unknown hero or the collection -1 ends it
    // here, before the tables are asked.
    const OM_HeroOfCity* hero = currentCity() ? currentCity()->getHeroOfCity(heroId) : nullptr;
    if (!hero || collection == -1)
        return std::nullopt;
    // The effect is itself a pattern with a place for the percentage. It is filled in first, and
    // the finished sentence then becomes the last argument of the message.
    const std::string effect = baseTable().getEquipCollectionText(collection, TextCol::Description);
    const Row design = baseTable().getBaseEquipCollection(collection);
    if (effect.empty() || !design)
        return std::nullopt;
    return formatText(getStringForIPhone("tMsgSetEquipCollection"), hero->getName(),
                      baseTable().getEquipCollectionText(collection, TextCol::Name),
                      formatText(effect, design.getInt(EquipCollectionCol::BoostPercent)));
}

class MsgHeroEquip final : public SFSMsgArray {
public:
    // previousWearer is marked Unsent and also listed in the echo: it is kept with the request and
    // comes back with the answer for doBodyAction to read.
    static constexpr Request request{
        .command = "hero.equip",
        .body = {Long("country"), Long("city"), Long("takeOff"), Long("putOn"), Long("hero"), Int("tutorial"),
                 Int("step"), Unsent(Long("previousWearer"))},
        .echo = {"city", "putOn", "hero", "takeOff", "previousWearer"},
        .guard = Guard::SelectedCity,
        .errorEndsTutorial = true,
        .errors = {{2, Show::CheckInfo}, {3, Show::CheckInfo}, {4, Show::CheckInfo}, {5, Show::CheckInfo}}};

    // The wearer is looked up while the request goes out. Once the answer's equipment rows are
    // stored, the piece would name its new wearer, and the old one could no longer be found from
    // it.
    static void onRequest(Outgoing& message) {
        message.set("previousWearer", Long(wearerOf(message.getLong("putOn"))));
    }

    static int doBodyAction(const Answer& answer) {
        const std::int64_t hero = answer.echoLong("hero");
        // If the hero had the rented set on, it goes as a whole and the player is told the change
        // in stats; otherwise a single piece is exchanged with an animation.
        if (takeRentalFrom(hero))
            replaceRentedSet(answer);
        else
            changePiece(answer);

        // Both branches above have stored the new rows by now. The previous wearer may have lost a
        // collection by giving up the piece, so he is reported too and not just the hero of the
        // request.
        reportEquipCollection(answer.echoLong("previousWearer"));
        // A putOn of -1 means that a piece was only taken off, which cannot add to what is worn.
        if (answer.echoLong("putOn") != -1)
            checkQuests({MissionType::WornEquipment, MissionType::EquipmentOnOneHero});
        constexpr int kYellow = 0xffff00;
        // The collection that the report returns goes straight into describeCollection, where -1
        // gives no text and therefore no toast.
        if (const auto text = describeCollection(hero, reportEquipCollection(hero)))
            showLongToast(*text, kYellow);
        return 0;
    }

    // What a hero gains and loses by giving up the rented set for this piece, or for nothing.
    static std::string makeChangedEquipStatForRental(const OM_Equipment* piece, bool withCaption) {
        std::string text = getStringForIPhone("tMsgUnequipExperienceSet") + "\n\n";
        if (withCaption)
            text += getStringForIPhone_DBFirst("tInfoMsg_StatChangeByEquipment");
        // The change is the piece's own stat less the bonus of the rented set. A piece with 30
        // against a bonus of 50 gives -20, no piece at all gives -50, and equal values are left
        // out of the list.
        for (int stat = 0; stat < kHeroStatCount; ++stat) {
            const std::int64_t own = piece ? piece->stats[stat] : 0;
            if (const std::int64_t change = own - baseTable().getBaseEquipmentRentalBonusStat(stat); change != 0)
                text += formatText("\n%s %+d", heroStatName(stat), change);
        }
        return text;
    }

private:
    static void replaceRentedSet(const Answer& answer) {
        constexpr double kReadingSeconds = 2.5;
        // The rows go in before the piece is looked up, so that the stats compared below are those
        // of the answer.
        currentCity()->addEquipmentArray(answer.rows(0), {}, false, EquipmentRowForm::Plain);
        if (!g_GameScene)
            return;
        const OM_Equipment* piece = currentCity()->getEquipmentWithID(answer.echoLong("putOn"));
        const std::string text = makeChangedEquipStatForRental(piece, true);
        refreshSetEquip();
        showLongToast(text, kNoticeOrange);
        // The tutorial would otherwise move on at once, so its next step waits 2.5 seconds while
        // the toast can be read.
        if (g_bNewTutorial)
            doNextScriptWithDelay(kReadingSeconds);
    }

    // The animation notes the hero's stats before the change, and counts them up to those after it.
    static void changePiece(const Answer& answer) {
        const std::int64_t piece = answer.echoLong("putOn");
        // Must stay ahead of addEquipmentArray, which changes the equipment that the stats are
        // drawn from. A piece of -1 picks the text for taking off.
        showAnimationForEquip(answer.echoLong("hero"),
                              getStringForIPhone_DBFirst(piece == -1 ? "tST_20150706_004" : "tST_20150706_003"),
                              answer.echoLong("takeOff"));
        currentCity()->addEquipmentArray(answer.rows(0), {}, false, EquipmentRowForm::Plain);
        startAnimationForEquip(piece, false, std::nullopt);
        refreshSetEquip();
    }
};

class MsgHeroEquipCollection final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "hero.equip.collection",
                                     .body = {Long("country"), Long("city"), Long("hero"), Int("collection")},
                                     .echo = {"city", "hero"},
                                     .guard = Guard::SelectedCity};

    // Relies on the guard for the selected city, as currentCity() is used without a test.
    static int doBodyAction(const Answer& answer) {
        currentCity()->setHeroOfCity(answer.echoLong("hero"), answer.row(0), {}, {}, false, false, HeroRowForm::Full);
        return 0;
    }
};

// The rental of the own country, or of the ally's that is being visited.
class MsgCountryInfoRentalEquip final : public SFSMsgArray {
public:
    // Has no guard for the city, since the rental belongs to a country. Every error is passed over
    // in silence.
    static constexpr Request request{.command = "country.info.rentalequip",
                                     .body = {Long("country")},
                                     .echo = {"country"},
                                     .errors = {{kAnyError, Show::Nothing}}};

    static int doBodyAction(const Answer& answer) {
        // The answer itself picks the country it is for. When that gives null, the row is dropped.
        if (OM_Country* country = answer.countryOnScreen())
            country->setEquipmentRental(answer.row(0));
        return 0;
    }
};

// Lends the rented set to a hero; to -1 takes it back.
class MsgRentalEquipHero final : public SFSMsgArray {
public:
    static constexpr Request request{
        .command = "rentalequip.hero",
        .body = {Long("country"), Long("city"), Long("hero"), Unsent(Long("wearer")), Unsent("wearerName")},
        .echo = {"city", "wearer", "hero", "wearerName"},
        .guard = Guard::SelectedCity,
        .errors = {{5, "tErrorMsgNotEnoughInventoryForEquipExperience"}}};
    enum Body { Rental, Equipment };

    // Notes who has the set before the answer replaces the rental. The wearer is -1 once the time
    // has run out, while the name is taken regardless of the time, so describeHandover has to look
    // at both.
    static void onRequest(Outgoing& message) {
        const OM_EquipmentRental* rental = g_Country ? g_Country->equipmentRental.get() : nullptr;
        message.set("wearer", Long(rentalWearer()));
        message.set("wearerName", rental && !rental->heroName.empty() ? Utf(rental->heroName) : Null());
    }

    static int doBodyAction(const Answer& answer) {
        // Read before setEquipmentRental, which puts the new wearer in place of the old. The same
        // call after it gives the new one.
        const std::int64_t oldWearer = rentalWearer();
        g_Country->setEquipmentRental(answer.row(Rental));
        currentCity()->addEquipmentArray(answer.rows(Equipment), {}, false, EquipmentRowForm::Full);
        // Both heroes are reported after the equipment rows are stored: the old wearer may lose a
        // collection and the new one may gain one.
        reportEquipCollection(oldWearer);
        const std::int64_t newWearer = rentalWearer();
        const int collection = reportEquipCollection(newWearer);
        // The rental, the equipment and the collections are up to date by this point; the rest is
        // display.
        if (!g_GameScene)
            return 0;

        refreshSetEquip();
        // The set was taken back. With no piece to replace it, each stat with a bonus is listed as
        // a loss, without the caption.
        if (answer.echoLong("hero") == -1) {
            showLongToast(MsgHeroEquip::makeChangedEquipStatForRental(nullptr, false), kNoticeOrange);
            return 0;
        }
        std::string text = describeHandover(answer);
        // The collection's text is set off by an empty line, and left out when the new wearer has
        // none.
        if (const auto bonus = describeCollection(newWearer, collection))
            text += "\n\n" + *bonus;
        showAnnouncement(text);
        return 0;
    }

private:
    static std::string describeHandover(const Answer& answer) {
        // A name made of blanks alone is trimmed to nothing and so counts as no giver.
        const std::string giver(trimmed(answer.echoText("wearerName")));
        // Without an earlier wearer the message just tells that the set was put on. With one, it
        // names the giver first and then the new wearer from the answer's rental row.
        if (giver.empty() || answer.echoLong("wearer") == -1)
            return getStringForIPhone("tMsgEquipExperienceSet");
        return formatText(getStringForIPhone("tMsgEquipExperienceSetWithUnequipSet"), giver,
                          answer.row(Rental).getUtfString(OM_EquipmentRental::Col::HeroName));
    }
};

class MsgRentalEquipExtend final : public SFSMsgArray {
public:
    static constexpr Request request{
        .command = "rentalequip.extend",
        .body = {Long("country"), Long("city"), Int("item"), Int("pay"), Int("owned"), Int("value")},
        .echo = {"city", "pay"},
        .guard = Guard::SelectedCity};
    enum Body { Rental, Refresh, Items };
    // The two ends of a range: codes 1, 2 and 3 are all shortages, and which kind is told by what
    // the player chose to pay with.
    enum Error { FirstShortage = 1, LastShortage = 3 };

    static int doBodyAction(const Answer& answer) {
        constexpr int kEquipmentPage = 1;
        // All three parts are stored even without a scene, so the longer rental and what was paid
        // for it are never out of step.
        g_Country->setEquipmentRental(answer.row(Rental));
        g_Country->setRefreshDataForCountry(answer.row(Refresh));
        g_Country->setItem(answer.rows(Items));
        if (g_GameScene) {
            hideUseItem();
            showAnnouncement(getStringForIPhone("tMsgExtendRemainTimeForEquipExperience"));
            // The page is redrawn only when the hero popup is open, as the rental can also be
            // extended while it is not.
            if (isFullPopupOpen(FullPopupKind::ManageHero))
                refreshFullPopupManageHero(kEquipmentPage);
            refreshCityInfoResource();
        }
        return 0;
    }

    static bool handleError(int code, const Answer& answer) {
        if (code < FirstShortage || code > LastShortage)
            return false;
        // A pay other than 0 means jewels and 0 means the item. The choice is read from the echo,
        // so "pay" has to stay listed there.
        if (answer.echoInt("pay") != 0)
            showJewelShortageText();
        else
            showItemShortageText();
        return true;
    }
};

} // namespace

void addOutfitRoutes(Routes& routes) {
    // Added on its own because the warning applies to this request and not to the four in the next
    // call.
    routes.add<MsgHeroEquip>({.duringDungeon = DuringDungeon::Warn});
    routes.add<MsgHeroEquipCollection, MsgCountryInfoRentalEquip, MsgRentalEquipHero, MsgRentalEquipExtend>();
}
