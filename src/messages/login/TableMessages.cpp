// The downloads that keep the design tables and their texts in step with the game server.
#include "core/Globals.h"
#include "core/Slots.h"
#include "core/VersionInfoRecord.h"
#include "messages/Routes.h"
#include "messages/login/MsgLoginZone.h"
#include "model/OM_User.h"
#include "model/local/AccountRecords.h"
#include "scene/Alerts.h"
#include "scene/Requests.h"
#include "screens/login/LoginDoor.h"
#include "tables/OM_BaseTable.h"
#include "widgets/UI_Common.h"
#include "wire/SFSObject.h"

namespace {

constexpr int kDefaultLanguage = 0;

void reportVersions(int language) {
    send("user.ver", MsgFlags::None, {Byte(language)});
}

// The state is set before the message goes out, because the user.ver handler recognises the end of
// a reload by Confirm.
void confirmReload() {
    setTSlotValue(TSlot::TableReloadState, TableReload::Confirm);
    reportVersions(g_User->getLanguageType());
}

// Moves a Both reload on to its remaining half. Started with texts it runs Both, Tables, Confirm,
// None, by way of base.text, base.info and user.ver.
void continueReload(TableReload next, std::string_view command) {
    setTSlotValue(TSlot::TableReloadState, next);
    send(command, MsgFlags::None, {});
}

// The member pointer selects the table or the text version, so each download marks its own part as
// current. Without both records nothing is copied.
void adoptServerVersion(std::int16_t VersionInfoRecord::*version) {
    if (g_pClientVersionInfo && g_pServerVersionInfo)
        *g_pClientVersionInfo.*version = *g_pServerVersionInfo.*version;
}

void applyLanguage(int language) {
    g_User->setLanguageType(language);
    saveUserInfoFile(true);
    UI_Common::setLanguage();
}

// Reports the versions held and the language. Its success ends a reload, or starts a change of language.
class MsgUserVer final : public SFSMsgObject {
public:
    static constexpr Request request{.command = "user.ver", .body = {Byte("language")}, .guard = Guard::None};

    // The versions are read from the client's record when the body is built; without a record the
    // body is null. The language comes from the message, since a change of language is reported
    // before it is applied to the user.
    static SFSDataWrapper makeBody(const Outgoing& message) {
        if (!g_pClientVersionInfo)
            return Null();
        return SFSObject{{"g_ver", Short(kClientVersion)},
                         {"b_ver", Short(g_pClientVersionInfo->baseVersion)},
                         {"t_ver", Short(g_pClientVersionInfo->textVersion)},
                         {"t_lang", message.at("language")}};
    }

    static int doBodyAction(const Answer& answer) {
        // Ends a reload: the state returns to None first, then the game is resumed. Otherwise the
        // flag marks a change of language, and the texts are requested for it.
        if (tableReloadState() == TableReload::Confirm) {
            setTSlotValue(TSlot::TableReloadState, TableReload::None);
            rebuildBattleMenu();
            MsgLoginZone::doLoginZoneConnectOK();
            MsgLoginZone::allowGameServicesSignIn();
        } else if (answer.has(MsgFlags::WithTexts)) {
            // Makes the base.text handler finish the change of language instead of asking for the
            // tables.
            setTSlotValue(TSlot::TextsRequested, true);
            send("base.text", MsgFlags::Busy, {});
        }
        return 0;
    }

    static bool handleError(int, const Answer&) {
        // Valid languages run from 0 to the count less one: with a count of 5, language 5 falls
        // back to 0.
        if (g_User->getLanguageType() >= g_nMaxLanguageTypeCount)
            applyLanguage(kDefaultLanguage);
        return false;
    }
};

// The parameters of a download, if it has any, are rows of the tables held and their versions.
class TableDownload : public SFSMsgObject {
public:
    static SFSDataWrapper makeBody(const Outgoing& message) {
        const Rows held = message.parameters();
        // Without parameters a null body is sent. Otherwise each row gives a table name and the
        // version held, and rows without content are skipped.
        if (held.empty())
            return Null();
        SFSObject versions;
        for (int index = held.size() - 1; index >= 0; --index)
            if (const Row row = held[index])
                versions.putShort(row.getUtfString(0), row.getShort(1));
        return versions;
    }
};

class MsgBaseInfo final : public TableDownload {
public:
    static constexpr Request request{
        .command = "base.info", .noPS = true, .guard = Guard::None, .errors = {{kAnyError, Show::NeedSynchronize}}};

    static int doBodyAction(const Answer& answer) {
        if (!answer.bodyObject())
            return kNoData;
        // Installed before the version is adopted, so the client does not claim tables it has not
        // received.
        ensure(g_BaseTable).installDesignTables(*answer.bodyObject());
        adoptServerVersion(&VersionInfoRecord::baseVersion);

        // Tables alone ends the reload, Both still needs the texts, and any other state is a
        // login, which continues with the country.
        if (tableReloadState() == TableReload::Tables) {
            confirmReload();
        } else if (tableReloadState() == TableReload::Both) {
            continueReload(TableReload::Texts, "base.text");
        } else {
            reportVersions(g_User->getLanguageType());
            MsgLoginZone::requestCountry();
        }
        return 0;
    }
};

class MsgBaseText final : public TableDownload {
public:
    static constexpr Request request{
        .command = "base.text", .noPS = true, .guard = Guard::None, .errors = {{kAnyError, Show::NeedSynchronize}}};

    static int doBodyAction(const Answer& answer) {
        if (!answer.bodyObject())
            return kNoData;
        ensure(g_BaseTable).installTextTables(*answer.bodyObject());
        // The number of languages follows the table but never exceeds the built-in limit: 12 rows
        // with a limit of 10 give 10. Without the table the count stays.
        if (const SFSArray* languages = answer.bodyObject()->getSFSArray("T_Lang"))
            g_nMaxLanguageTypeCount = std::min(languages->size(), g_nMaxLanguageTypeCountExceptDB);
        adoptServerVersion(&VersionInfoRecord::textVersion);

        // A reload takes precedence over a change of language, and with neither this is a login
        // whose tables are checked next.
        if (tableReloadState() == TableReload::Texts)
            confirmReload();
        else if (tableReloadState() == TableReload::Both)
            continueReload(TableReload::Tables, "base.info");
        else if (getTSlotValue(TSlot::TextsRequested) != 0)
            finishLanguageChange(getTSlotValue(TSlot::ChosenLanguage));
        else
            send("base.info", MsgFlags::None, {});
        return 0;
    }

    // The server may have refused the language, so the next attempt asks for the default one.
    static bool handleError(int code, const Answer&) {
        // An answer without data says nothing about the language, so the chosen one is kept.
        if (code != kNoData)
            applyLanguage(kDefaultLanguage);
        return false;
    }

private:
    // The server is told first, then the language is stored and applied, and the scene is
    // refreshed last so that it draws with the new texts.
    static void finishLanguageChange(int language) {
        reportVersions(language);
        hideSpinner();
        applyLanguage(language);

        refreshSceneLanguage();
    }
};

} // namespace

void addTableRoutes(Routes& routes) {
    routes.add<MsgUserVer, MsgBaseInfo, MsgBaseText>();
}
