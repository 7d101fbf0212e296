/*
 * Carries out the steps that the message classes share, from packing a request to showing how it
 * ended. getSendObject raises the spinner, starts the switch and takes a timer whose number
 * travels in "ps". doAction uses the returned "ps" to let go of spinner and timer before it judges
 * the result, and finishes the switch last. Between these steps it calls the hooks of the class
 * through MessageClass. The spinner count and the switch states are shared by all requests, so
 * each raise needs its matching release.
 */
#include "messages/SFSMsg.h"

#include "app/GameApplication.h"
#include "core/GameTime.h"
#include "core/MsgTimers.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "messages/Notices.h"
#include "messages/Shortages.h"
#include "model/OM_Country.h"
#include "scene/Alerts.h"
#include "scene/Requests.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "wire/SFSObject.h"

#include <algorithm>

namespace {

constexpr int kInvalidTablesLogItem = -4;

// Both are needed: a flag without a switch number, or a number without the flag, moves nothing.
bool isTiedToSwitch(MsgFlags flags, int switchId) {
    return hasFlag(flags, MsgFlags::Switch) && switchId != kNoMsgSwitch;
}

void moveSwitch(MsgFlags flags, int switchId, MsgSwitchStatus status) {
    if (g_Country && isTiedToSwitch(flags, switchId))
        g_Country->setMsgSwitchStatus(switchId, status);
}

// Gives the request's timer.
int beginWaiting(MsgFlags flags, int switchId) {
    const bool busy = hasFlag(flags, MsgFlags::Busy);
    if (busy) {
        if (g_nShowSpinnerCount == 0 && g_CurrentScene)
            showSpinner();
        // Two busy requests bring the count to 2. The first answer lowers it to 1 and the spinner
        // stays; the second hides it.
        ++g_nShowSpinnerCount;
    }
    moveSwitch(flags, switchId, MsgSwitchStatus::Started);
    return busy || isTiedToSwitch(flags, switchId) ? getEmptyMsgTimerID(switchId) : kNoMsgTimer;
}

void endWaiting(const Answer& answer) {
    if (answer.has(MsgFlags::CloseConfirm))
        hideConfirmWithTitle();
    if (answer.has(MsgFlags::Busy) && --g_nShowSpinnerCount <= 0) {
        // A local tutorial answer can carry Busy though no request raised the count, taking it
        // from 0 to -1. Left there, the next request would not find 0 and would show no spinner.
        g_nShowSpinnerCount = 0;
        hideSpinner();
    }
    if (answer.has(MsgFlags::Busy | MsgFlags::Switch))
        setMsgTimerIDFree(answer.ps().getInt(PSCol::Timer));
}

// checkConnection reads the first slot and then keeps back its notice about a client that is not
// connected. The switch leaves Started, so doEndAction will not mark it as finished.
void setEmergencyCancelMsgSwitch(const Answer& answer) {
    setTSlotValue(TSlot::EmergencyCancelled, true);
    setTSlotValue(TSlot::Reconnecting, true);
    moveSwitch(answer.flags(), answer.switchId(), MsgSwitchStatus::EmergencyCancel);
}

// A request that the server answers without "ps" is done with its timer and switch as soon as it leaves.
void toSFSArrayForPS_NIL(MsgFlags flags, int switchId, int timer) {
    setMsgTimerIDFree(timer);
    moveSwitch(flags, switchId, MsgSwitchStatus::Finished);
}

// False when the answer ends here.
bool doHeaderAction(const Answer& answer) {
    const SFSMsgHeader& header = answer.header();
    if (!header.time.empty())
        adjust2ServerTime(header.time);

    switch (header.result) {
    // A silent error shows nothing and skips afterAnswer too, but doAction still finishes its
    // switch.
    case ResultCode::Error: return !answer.has(MsgFlags::Silent);
    case ResultCode::StaleTables:
    case ResultCode::StaleTexts:
    case ResultCode::StaleTablesAndTexts:
        setEmergencyCancelMsgSwitch(answer);
        setTSlotValue(TSlot::TableReloadState, header.result);
        showNeedUpdateBaseInfo();
        return false;
    case ResultCode::OutdatedApp:
        setEmergencyCancelMsgSwitch(answer);
        showNeedUpdateApp(HostAlert::UpdateAtLogin);
        return false;
    case ResultCode::InvalidTables:
        setEmergencyCancelMsgSwitch(answer);
        // This must follow the call above, which has just set the same slot to true.
        setTSlotValue(TSlot::Reconnecting, false);
        showNeedUpdateBaseInfoDueToInvalidBase();
        sendNewLog_UseJewel("RETURN_INVALID_BASE_TABLE", 0, kInvalidTablesLogItem);
        return false;
    // Any other result goes on. Unless it is Success or Error, doAction runs neither the body nor
    // an error for it, only afterAnswer with code 0.
    default: return true;
    }
}

// The class's own handleError comes first, then the request's table, then the general alert with
// the bare code.
void doErrorAction(int code, const Answer& answer) {
    const Request& request = answer.handler().request;
    if (request.errorEndsTutorial && g_bNewTutorial)
        exceptionTuto();
    if (answer.handler().handleError(code, answer))
        return;

    // The first match wins, so a kAnyError entry hides whatever stands after it and belongs at the
    // end of a table.
    const auto error = std::ranges::find_if(
        request.errors, [code](const ErrorCase& known) { return known.code == code || known.code == kAnyError; });
    if (error == request.errors.end()) {
        showError(Show::General, code);
        return;
    }
    // Here the body is applied although the server reported an error. The returned code is
    // ignored, so it cannot start a second error.
    if (error->takesBody)
        answer.applyBody();
    if (error->show != Show::Text && error->show != Show::ErrorText) {
        showError(error->show, code);
        return;
    }
    const std::string text =
        error->show == Show::Text ? getStringForIPhone(error->textKey) : getErrorMsg(error->errorText);
    if (error->then)
        showAlertThen(text, error->then);
    else if (error->thenStep)
        showAlertThen(text, error->thenStep);
    else
        showAlert(text);
}

// A switch that the watchdog or a cancel has moved stays where it is.
void doEndAction(const Answer& answer) {
    if (g_Country && g_Country->isStartedMsgSwitch(answer.switchId()))
        moveSwitch(answer.flags(), answer.switchId(), MsgSwitchStatus::Finished);
}

} // namespace

SFSArray SFSMsg::makeResponsePS(const Outgoing& message) {
    return message.toSFSArrayForPS(kNoMsgTimer);
}

SFSArray SFSMsg::makeShortResponsePS(const Outgoing& message, int echoed) {
    SFSArray ps = makeResponsePS(message);
    // Cuts from the end until the fixed columns and the wanted extras are left. With echoed at 0
    // no extra stays; a list that is already shorter is left as it is.
    while (ps.size() > static_cast<int>(PSCol::FirstEcho) + echoed)
        ps.removeElementAt(ps.size() - 1);
    return ps;
}

SFSObject MessageClass::getSendObject(const SFSArray& parameters, MsgFlags flags, int switchId) const {
    const int timer = beginWaiting(flags, switchId);
    Outgoing message(request, parameters, flags, switchId);
    // The hook may still change parameters here, because both the body and the "ps" are made from
    // the message afterwards.
    onRequest(message);

    SFSObject envelope;
    envelope.put("body", makeBody(message));
    if (request.noPS) {
        toSFSArrayForPS_NIL(flags, switchId, timer);
    } else {
        envelope.put("ps", message.toSFSArrayForPS(timer));
    }
    return envelope;
}

void MessageClass::doAction(std::string_view command, const SFSObject& envelope) const {
    const Answer answer(command, envelope, *this);
    beforeAnswer(answer);
    // Done before the result is judged, so that an answer which ends early does not leave the
    // spinner up or its timer taken.
    endWaiting(answer);
    if (doHeaderAction(answer)) {
        const ResultCode result = answer.header().result;
        int code = 0;
        // A success can still fail in its body: if applyBody gives 3, then 3 goes to doErrorAction
        // and afterAnswer just as a server's error 3 would.
        if (result == ResultCode::Success)
            code = answer.applyBody();
        else if (result == ResultCode::Error)
            code = answer.header().errorCode;

        if (code != 0)
            doErrorAction(code, answer);
        afterAnswer(code, answer);
        // Only a full success leaves the switch started for later code to finish; after an error
        // it is finished below as usual.
        if (request.keepsSwitch && result == ResultCode::Success && code == 0)
            return;
    }
    doEndAction(answer);
}

SFSObject makeResponseDataWithBody(SFSArray body, SFSArray ps) {
    SFSObject envelope{{"r_cd", Byte(ResultCode::Success)}, {"e_cd", Byte(0)}, {"time", Utf("")}};
    envelope.put("body", std::move(body));
    envelope.put("ps", std::move(ps));
    return envelope;
}

void showError(Show how, int code) {
    if (!g_CurrentScene)
        return;
    switch (how) {
    case Show::General: return show99General(code);
    case Show::CheckInfo: return showCheckInfoWithErrorCode(code);
    case Show::NeedSynchronize: return showNeedSynchronize(code);
    case Show::TryAgain: return showTryAgain(code);
    case Show::ConnectionFail: return showConnectionFail();
    case Show::RefreshBuilding: return showErrorNeedRefreshBuilding(code);
    case Show::RefreshEquipment: return showAlertForEquipRefresh(code);
    case Show::AlertWithCode: return showAlertWithErrorCode(code);
    case Show::JewelShortage: return showJewelShortage();
    case Show::ItemShortage: return showItemShortage();
    case Show::JewelShortageText: return showJewelShortageText();
    case Show::ItemShortageText: return showItemShortageText();
    case Show::GoldShortageText: return showGoldShortageText();
    // The last two have their words in the ErrorCase, which doErrorAction shows itself, so there
    // is nothing to show from a code alone.
    case Show::Nothing:
    case Show::Text:
    case Show::ErrorText: return;
    }
}
