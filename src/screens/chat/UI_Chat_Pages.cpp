// The chat panel's traffic with the chat pages: the posts, the polls, and the replies that fill the chat lists.
#include "core/GameStatus.h"
#include "core/GameTime.h"
#include "core/Globals.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "engine/Actions.h"
#include "engine/system/PropertyList.h"
#include "host/HostCalls.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/city/OM_CityHeader.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "screens/alliance/AllianceDoor.h"
#include "screens/chat/ChatDoor.h"
#include "screens/chat/UI_Chat.h"
#include "screens/chat/WorldChatDelegate.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"
#include "wire/SFSArray.h"

#include <cJSON.h>

#include <charconv>
#include <memory>

namespace {

// Each chat has its own tag, so one poll can be stopped or replaced without touching the other.
enum PollTag { kAlliancePoll = 100, kWorldPoll = 101 };

// Values of the "error" field in a reply, where 0 means success. kNoAlliance is also raised here
// before a request is sent. The three manager codes must stay consecutive, because showError uses
// them as an index into its texts.
enum ChatError {
    kTooManyNotices = 1,
    kNotManagerWrite = 2,
    kNotManagerEdit = 3,
    kNotManagerDelete = 4,
    kNoAlliance = 6
};

// Lower bounds for the poll settings, in seconds: a setting of 0 would otherwise send the next
// request as soon as a reply is handled.
constexpr float kShortestOpenPoll = 1;
constexpr float kShortestIdlePoll = 5;
// A reply larger than this, or nested deeper than its rows, is not read.
constexpr std::size_t kLongestReply = std::size_t{512} * 1024;

// The setting that decides whether names travel in Base64 also picks the address, so the page and
// the form of the names change together.
std::string chatPage(bool world, std::string_view page) {
    const bool base64Pages = setting(Setting::ChatBase64Names) >= 1;
    const BaseStringId base =
        world ? (base64Pages ? BaseStringId::WorldChatPageBase64 : BaseStringId::WorldChatPage)
              : (base64Pages ? BaseStringId::AllianceChatPageBase64 : BaseStringId::AllianceChatPage);
    return baseString(base).value_or("") + std::string(page);
}

std::string replacedAll(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. The searched text must not be empty, or the loop would find a
    // match at every step.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string encodedName(const std::string& name) {
    return setting(Setting::ChatBase64Names) >= 1 ? getBase64EncodeJNI(name) : name;
}

// The Base64 comes off first here and yields text in which a plus is still written as %2B; that is
// restored before the last decoding.
std::string decodedAllianceText(std::string_view text) {
    return decodeStringJNI(replacedAll(getBase64DecodeJNI(text), "%2B", "+"));
}

// The reverse order of the alliance's text: here %2B stands inside the Base64 itself, where plus
// is one of the digits, so it must be restored before decoding.
std::string decodedWorldText(std::string_view text) {
    return getBase64DecodeJNI(replacedAll(std::string(text), "%2B", "+"));
}

// The form a chat page is posted: who asks, and with a post its data and its text. The alliance's pages take the text
// percent-escaped as well.
std::string chatForm(const std::string& cdata, const std::optional<std::string>& aData,
                     const std::optional<std::string>& chatMsg, bool percentEscaped) {
    std::string body = "CData=" + getBase64EncodeJNI(cdata);
    // A read request ends here with CData alone. A text is sent only together with its data.
    if (!aData)
        return body;
    body += "&AData=" + getBase64EncodeJNI(*aData);
    if (chatMsg) {
        const std::string text = getBase64EncodeJNI(*chatMsg);
        // A bare plus in a form body would be read as a space. It is replaced after the escaping,
        // so that the percent sign of %2B is not escaped in its turn.
        body += "&ChatMsg=" +
                replacedAll(percentEscaped ? stringByAddingPercentEscapesUsingEncodingJNI(text) : text, "+", "%2B");
    }
    return body;
}

// The date is posted less the time difference that addAllianceRow and addWorldRow add again. With
// a difference of 3600, a server time of 1000000 is posted as 996400 and read back as 1000000. A
// change on one side needs the same on the other.
std::int64_t writtenDate() {
    return serverNow() - getDefTimeWithSeoulJNI();
}

std::optional<std::int64_t> numberOf(std::string_view text) {
    std::int64_t value = 0;
    // The whole text must be a number that fits: "-5" is read, while an empty text, "12a", " 12"
    // and a value beyond 64 bits give nothing instead of a partial result.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// An absent key, a null and a text that is no number all give nothing, so each caller decides
// whether to use a default or refuse the row.
std::optional<std::int64_t> numberIn(const PropertyList& list, std::string_view key) {
    const PropertyList* value = list.find(key);
    return value && !value->isNull() ? numberOf(value->text()) : std::nullopt;
}

// A member that is a number, or a text that holds one.
std::optional<std::int64_t> numberIn(const cJSON* object, const char* key) {
    const cJSON* member = cJSON_GetObjectItemCaseSensitive(object, key);
    // cJSON holds numbers as doubles, which are exact for whole numbers up to 2^53. A larger id
    // keeps its last digits only when it comes as text. The integer member of cJSON would already
    // stop at the range of int.
    if (cJSON_IsNumber(member))
        return static_cast<std::int64_t>(member->valuedouble);
    if (cJSON_IsString(member))
        return numberOf(member->valuestring);
    return std::nullopt;
}

std::optional<std::string> textIn(const cJSON* object, const char* key) {
    const cJSON* member = cJSON_GetObjectItemCaseSensitive(object, key);
    if (cJSON_IsString(member))
        return std::string(member->valuestring);
    // A name or message made of digits may come as a JSON number; it is taken as text without any
    // fraction.
    if (cJSON_IsNumber(member))
        return std::to_string(static_cast<std::int64_t>(member->valuedouble));
    return std::nullopt;
}

// Rows hold only texts and numbers.
bool isFlat(const cJSON* object) {
    for (const cJSON* member = object->child; member; member = member->next)
        if (!cJSON_IsString(member) && !cJSON_IsNumber(member))
            return false;
    return true;
}

// Accepts an object of texts, numbers and flat objects, which limits the nesting to two levels.
// One array, null or boolean anywhere refuses the whole reply before any of it is used.
bool isWellFormedWorldReply(const cJSON* root) {
    if (!cJSON_IsObject(root))
        return false;
    for (const cJSON* member = root->child; member; member = member->next)
        if (!cJSON_IsString(member) && !cJSON_IsNumber(member) && !(cJSON_IsObject(member) && isFlat(member)))
            return false;
    return true;
}

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    // For two spaces, "ab" and a line break, first is 2 and the last kept position 3, so 3 - 2 + 1
    // = 2 characters remain. A blank text has returned above, so the second search does find
    // something.
    return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

std::string escapedJson(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '"': escaped += "\\\""; break;
        case '\\': escaped += "\\\\"; break;
        case '\n': escaped += "\\n"; break;
        case '\r': escaped += "\\r"; break;
        case '\t': escaped += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20)
                escaped += formatText("\\u%04x", static_cast<int>(c));
            else
                escaped += c;
        }
    }
    return escaped;
}

// Whether the page's notices are others than those the list shows: another count, or an id that one side has and the
// other has not.
bool noticesDiffer(const std::array<std::uint64_t, OM_ChatHeader::kMaxNotices>& ids, int count,
                   const std::array<std::uint64_t, OM_ChatHeader::kMaxNotices>& shown, int shownCount) {
    const auto contains = [](const auto& set, int setCount, std::uint64_t id) {
        return std::find(set.begin(), set.begin() + setCount, id) != set.begin() + setCount;
    };
    bool differ = count != shownCount;
    // A zero is an empty slot and is skipped. The order of the ids does not matter: 7, 9 against
    // 9, 7 is the same set, while 7, 9 against 7, 8 differs although the counts agree. Both
    // directions are checked.
    for (int i = 0; i < OM_ChatHeader::kMaxNotices && !differ; ++i)
        differ =
            (ids[i] != 0 && !contains(shown, shownCount, ids[i])) || (shown[i] != 0 && !contains(ids, count, shown[i]));
    return differ;
}

// One row of the alliance page, as the chat list keeps it; a row without its ids is left out. Each row is read in a
// function of its own, so that a check of the page's loop need not follow every row's branches around it.
void addAllianceRow(SFSArray& rows, const PropertyList& row, bool base64Names) {
    const auto chatId = numberIn(row, "ChatID");
    const auto countryId = numberIn(row, "CountryID");
    if (!chatId || !countryId)
        return;
    const PropertyList* name = row.find("CountryName");
    const std::string rawName = name ? name->text() : std::string();
    // The fields are told apart by position alone, so their order has to match what setChatArray
    // reads. The message is decoded in any case, the name only when the setting sends names in
    // Base64. Missing numbers get a default: -1 for the capital, 0 for the type, flag and date.
    rows.add(SFSArray{
        Long(static_cast<std::int64_t>(static_cast<std::uint64_t>(*chatId))), Long(*countryId),
        Long(numberIn(row, "CapitalID").value_or(-1)), Int(static_cast<int>(numberIn(row, "CountryType").value_or(0))),
        Utf(base64Names ? decodedAllianceText(rawName) : rawName), Utf(decodedAllianceText(row["ChatMsg"].text())),
        Int(static_cast<int>(numberIn(row, "NoticeFlag").value_or(0))),
        Long(numberIn(row, "Date").value_or(0) + getDefTimeWithSeoulJNI())});
}

// One row of the world page; a row that lacks any of its fields is left out.
void addWorldRow(SFSArray& rows, const cJSON* row, bool base64Names) {
    const auto chatId = numberIn(row, "ChatID");
    const auto countryId = numberIn(row, "CountryID");
    const auto allianceId = numberIn(row, "AllianceID");
    const auto countryType = numberIn(row, "CountryType");
    const auto kind = numberIn(row, "ChatType");
    const auto name = textIn(row, "CountryName");
    const auto message = textIn(row, "ChatMsg");
    const auto language = numberIn(row, "WriteLangType");
    if (!chatId || !countryId || !allianceId || !countryType || !kind || !name || !message || !language)
        return;
    // Blanks are removed before the test, so a name of spaces counts as empty and is not decoded.
    // A notice's name comes in Base64 whatever the setting says.
    std::string sender = trimmed(*name);
    if (!sender.empty() && (*kind == static_cast<int>(WorldChatKind::Notice) || base64Names))
        sender = decodedWorldText(sender);
    // The order differs from the alliance row: the kind stands before the message, and the
    // language closes the row. A missing Date counts as 0 and does not drop the row.
    rows.add(SFSArray{Long(*chatId), Long(*countryId), Long(*allianceId), Int(static_cast<int>(*countryType)),
                      Utf(sender), Int(static_cast<int>(*kind)), Utf(decodedWorldText(*message)),
                      Long(numberIn(row, "Date").value_or(0) + getDefTimeWithSeoulJNI()),
                      Int(static_cast<int>(*language))});
}

} // namespace

// --- Requests ---

std::string UI_Chat::makeJSON_WithKey(std::string_view key, std::string_view value, bool last) {
    return "\"" + escapedJson(key) + "\":\"" + escapedJson(value) + (last ? "\"" : "\",");
}

std::string UI_Chat::makeJSON_WithKey(std::string_view key, int value, bool last) {
    return makeJSON_WithKey(key, std::to_string(value), last);
}

std::string UI_Chat::makeJSON_WithKey(std::string_view key, std::uint64_t value, bool last) {
    return makeJSON_WithKey(key, std::to_string(value), last);
}

// Ids that may be -1 need this signed form; as an unsigned number -1 would be posted as
// 18446744073709551615.
std::string UI_Chat::makeJSON_WithKey(std::string_view key, std::int64_t value, bool last) {
    return makeJSON_WithKey(key, std::to_string(value), last);
}

// Describes what the client already has, so the page can answer with what is newer. Each call uses
// up a transaction number, so it belongs to exactly one request and is not a plain getter.
std::string UI_Chat::getCData() {
    ++alliance_.counter;
    const OM_ChatHeader* list = g_pChatHeader.get();
    std::string data = "{";
    data += makeJSON_WithKey("TrnID", alliance_.counter, false);
    data += makeJSON_WithKey("NoticeCount", list ? list->noticeCount : 0, false);
    // The names count from 1 while the array counts from 0. Unused slots are sent as 0, which
    // relies on noticeIds_ being cleared before it is filled.
    for (int i = 0; i < OM_ChatHeader::kMaxNotices; ++i)
        data += makeJSON_WithKey(formatText("NoticeID%d", i + 1), noticeIds_[i], false);
    data += makeJSON_WithKey("LastID", list ? list->newestId : std::uint64_t{0}, false);
    data += makeJSON_WithKey("MaxNoticeListCount", noticeLimit_, false);
    data += makeJSON_WithKey("MaxChatListCount", allianceListLimit_, false);
    data += makeJSON_WithKey("AllianceID", g_Country ? g_Country->allianceId : std::int64_t{-1}, false);
    data += makeJSON_WithKey("ZoneID", g_User ? g_User->getRecentZoneID() : 0, false);
    // The pages know the kingdom by the token of its zone login, whatever else the post says.
    data += makeJSON_WithKey("ChatToken", g_User ? g_User->getChatToken() : std::string(), true);
    return data + "}";
}

// Counts its own transactions, apart from the alliance's. Where the alliance's data lists its
// notice ids, this sends languages: the filter's flags for messages and the player's own for
// notices.
std::string UI_Chat::getCData_W() {
    ++world_.counter;
    const OM_ChatHeader* list = g_pWorldChatHeader.get();
    std::string data = "{";
    data += makeJSON_WithKey("TrnID", world_.counter, false);
    data += makeJSON_WithKey("LastID", list ? list->newestId : std::uint64_t{0}, false);
    data += makeJSON_WithKey("MaxChatListCount", worldListLimit_, false);
    data += makeJSON_WithKey("ZoneID", g_User ? g_User->getRecentZoneID() : 0, false);
    data += makeJSON_WithKey("ChatLangType", worldLanguages_, false);
    data += makeJSON_WithKey("MaxNoticeListCount", worldNoticeLimit_, false);
    data += makeJSON_WithKey("NoticeLangType", ownLanguage_, false);
    data += makeJSON_WithKey("ChatToken", g_User ? g_User->getChatToken() : std::string(), true);
    return data + "}";
}

// An alliance post opens with its writer and its kind; g_Country is there.
std::string UI_Chat::postWriterJSON(int kind) const {
    std::string data = "{";
    data += makeJSON_WithKey("CountryID", g_Country->id, false);
    data += makeJSON_WithKey("CapitalID", capitalId_, false);
    data += makeJSON_WithKey("CountryType", g_Country->countryType, false);
    data += makeJSON_WithKey("CountryName", encodedName(g_Country->name), false);
    data += makeJSON_WithKey("NoticeFlag", kind, false);
    return data;
}

std::string UI_Chat::makePostData_ForWriteChat(int kind) const {
    if (!g_Country)
        return "{}";
    std::string data = postWriterJSON(kind);
    data += makeJSON_WithKey("Date", writtenDate(), true);
    return data + "}";
}

// Differs from a new notice by the ChatID at the end, which names the entry to change; the kind is
// fixed, as only notices are edited this way.
std::string UI_Chat::makePostData_ForEditChat(const ChatEntry& notice) const {
    if (!g_Country)
        return "{}";
    std::string data = postWriterJSON(static_cast<int>(AllianceChatKind::Notice));
    data += makeJSON_WithKey("Date", writtenDate(), false);
    data += makeJSON_WithKey("ChatID", notice.id, true);
    return data + "}";
}

std::string UI_Chat::makePostData_ForDeleteChat(const ChatEntry& chat) const {
    std::string data = "{";
    data += makeJSON_WithKey("CountryID", g_Country ? g_Country->id : std::int64_t{-1}, false);
    data += makeJSON_WithKey("ChatID", chat.id, true);
    return data + "}";
}

std::string UI_Chat::makePostData_ForWriteChat_W(int kind) const {
    if (!g_Country)
        return "{}";
    // An invitation speaks for the alliance: it carries the alliance's name and is marked for any
    // language, so a reader's filter does not depend on the writer's language. Other kinds carry
    // the kingdom's name and the writer's language.
    const bool invitation = kind == static_cast<int>(WorldChatKind::Invitation);
    std::string data = "{";
    data += makeJSON_WithKey("CountryID", g_Country->id, false);
    data += makeJSON_WithKey("ChatType", kind, false);
    data += makeJSON_WithKey("CountryType", g_Country->countryType, false);
    data += makeJSON_WithKey("CountryName", encodedName(invitation ? g_Country->allianceName : g_Country->name), false);
    data += makeJSON_WithKey("AllianceID", g_Country->allianceId, false);
    data += makeJSON_WithKey("WriteLangType",
                             invitation ? OM_Chat::kAnyLanguage : OM_Chat::convertToChatLangFilterType(ownLanguage_),
                             false);
    data += makeJSON_WithKey("Date", writtenDate(), true);
    return data + "}";
}

void UI_Chat::sendChatRequest(std::string_view page, const std::optional<std::string>& aData,
                              const std::optional<std::string>& chatMsg) {
    // Membership is checked before the stopped mark, so a missing alliance is reported and cleaned
    // up even while the chat is stopped.
    if (!g_Country || !g_Country->hasAlliance()) {
        showError(kNoAlliance);
        return;
    }
    if (alliance_.stopped || !g_BaseTable)
        return;
    // getCData runs only behind the checks above, so a dropped request does not use up a
    // transaction number.
    sendChatURLJNI(chatPage(false, page), chatForm(getCData(), aData, chatMsg, true));
}

void UI_Chat::sendChatRequest_W(std::string_view page, const std::optional<std::string>& aData,
                                const std::optional<std::string>& chatMsg) {
    if (world_.stopped || !worldDelegate_)
        return;
    const std::string body = chatForm(getCData_W(), aData, chatMsg, false);
    // A waiting poll would soon send a second request into the same delegate, so it is stopped.
    // The delegate collects text only while it has a buffer, and a finished reply takes the buffer
    // away, so it is reset before every send.
    stopRefreshAction_W();
    worldDelegate_->resetBuffer();
    sendWorldChatURLJNI(chatPage(true, page), body);
}

void UI_Chat::requestChat() {
    sendChatRequest("readChat.php", std::nullopt, std::nullopt);
}

void UI_Chat::requestChat_W() {
    sendChatRequest_W("readWChat.php", std::nullopt, std::nullopt);
}

// --- Polls ---

bool UI_Chat::mayPoll() const {
    return !hasGameStatus(GameStatus::Visiting | GameStatus::SixthLand) && !g_bInBackground;
}

// Schedules a single request, not a repeating one; the handling of its reply calls this again.
// Stopping first keeps at most one waiting. The setting counts from its lower bound up: 3 becomes
// 5 seconds while idle, and 0 becomes 1 while open.
void UI_Chat::requestChatWithTimeInterval() {
    stopRefreshAction();
    if (!mayPoll())
        return;
    const float seconds = badgeMode_ ? std::max<float>(kShortestIdlePoll, setting(Setting::AllianceChatPollIdle))
                                     : std::max<float>(kShortestOpenPoll, setting(Setting::AllianceChatPollOpen));
    runAction(sequence(delay(seconds), call(this, &UI_Chat::requestChat)), kAlliancePoll);
}

void UI_Chat::requestChatWithTimeInterval_W() {
    stopRefreshAction_W();
    if (!mayPoll())
        return;
    // The short pause applies only while the world chat itself is on view; with the panel open on
    // the alliance chat, the world's poll uses the long one.
    const float seconds = open_ && worldMode_ && !badgeMode_
                              ? std::max<float>(kShortestOpenPoll, setting(Setting::WorldChatPollOpen))
                              : std::max<float>(kShortestIdlePoll, setting(Setting::WorldChatPollIdle));
    runAction(sequence(delay(seconds), call(this, &UI_Chat::requestChat_W)), kWorldPoll);
}

// The polls may start again while the panel is open: an open panel keeps showing what comes, a closed one counts it.
void UI_Chat::startRefreshAction() {
    if (open_)
        restartRefreshAction();
    else
        restartRefreshActionForBadge();
}

// Differs from restartRefreshAction in badgeMode_ alone, which chooses the longer pause and makes
// replies update the badge instead of marking entries as read. The stopped mark must go before the
// request, or sendChatRequest drops it.
void UI_Chat::restartRefreshActionForBadge() {
    stopRefreshAction();
    alliance_.stopped = false;
    badgeMode_ = true;
    requestChat();
}

void UI_Chat::restartRefreshAction() {
    stopRefreshAction();
    alliance_.stopped = false;
    badgeMode_ = false;
    requestChat();
}

void UI_Chat::startRefreshAction_W() {
    restartRefreshActionForBadge_W();
}

// badgeMode_ is shared by both chats and set by the alliance's restart methods, so the world's
// side leaves it alone.
void UI_Chat::restartRefreshActionForBadge_W() {
    restartRefreshAction_W();
}

void UI_Chat::restartRefreshAction_W() {
    stopRefreshAction_W();
    // Undoes both marks that cleanupChat sets. With stopped left on, the request would not go out;
    // with the delegate still ignoring, its reply would be lost and no further poll scheduled.
    world_.stopped = false;
    if (worldDelegate_)
        worldDelegate_->setIgnore(false);
    requestChat_W();
}

// Takes away the waiting poll only. A request already sent still gets its reply, and handling that
// may schedule a new poll unless the chat is marked as stopped.
void UI_Chat::stopRefreshAction() {
    stopActionByTag(kAlliancePoll);
}

void UI_Chat::stopRefreshAction_W() {
    stopActionByTag(kWorldPoll);
}

void UI_Chat::initTransactionID() {
    alliance_.counter = alliance_.accepted = 0;
}

void UI_Chat::initTransactionID_W() {
    world_.counter = world_.accepted = 0;
}

// Makes replies to all requests sent so far count as old. With the counter at 12, a late reply
// numbered 12 or less is refused, and the next request, 13, is accepted again.
void UI_Chat::catchUpTransactions() {
    alliance_.accepted = alliance_.counter;
    world_.accepted = world_.counter;
}

// --- The alliance chat's reply ---

void UI_Chat::connectionChat(std::string_view text) {
    allianceReply_ = std::string(text);
}

void UI_Chat::connectionChatError(std::string_view) {
    allianceReply_.reset();
    if (alliance_.stopped || g_bInBackground || (open_ && alertPending_))
        return;
    requestChatWithTimeInterval();
}

void UI_Chat::connectionChatDidFinishLoading() {
    // Taking the text out leaves nothing behind, so the same reply is not applied twice and an
    // early return does not keep it for later.
    const std::optional<std::string> text = std::exchange(allianceReply_, std::nullopt);
    if (alliance_.stopped || g_bInBackground)
        return;
    if (g_Country && g_Country->hasAlliance() && text && !text->empty() && text->size() <= kLongestReply)
        applyAllianceReply(*text);
    // Asked after the reply is applied, because applying it may have raised an alert. An open
    // panel then waits for selectorCloseAlert to resume the poll.
    if (!(open_ && alertPending_))
        requestChatWithTimeInterval();
}

void UI_Chat::applyAllianceReply(const std::string& text) {
    const std::optional<PropertyList> reply = PropertyList::fromString(text, "the alliance chat");
    if (reply && reply->kind() == PropertyList::Kind::Dictionary && acceptAllianceReply(*reply))
        applyAlliancePage(*reply);
}

// Checks the error before the transaction number, so an error is reported even in a late reply. A
// reply without an error field is refused as well.
bool UI_Chat::acceptAllianceReply(const PropertyList& page) {
    const std::optional<std::int64_t> error = numberIn(page, "error");
    if (!error)
        return false;
    if (*error != 0) {
        showError(static_cast<int>(*error));
        return false;
    }
    const std::optional<std::int64_t> transaction = numberIn(page, "TrnID");
    // Replies may overtake each other, and a page older than the last one accepted must not be
    // applied over it. After number 5 has been accepted, another 5 or a 4 is dropped and a 6 is
    // taken.
    if (!transaction || static_cast<std::uint32_t>(*transaction) <= alliance_.accepted)
        return false;
    alliance_.accepted = static_cast<std::uint32_t>(*transaction);
    // Cleared before the rows are stored, so that afterwards the flag speaks of this page and not
    // of an earlier one.
    if (g_pChatHeader)
        g_pChatHeader->noticesChanged = false;
    return true;
}

void UI_Chat::applyAlliancePage(const PropertyList& page) {
    // The list has room for three notices, whatever the page says.
    const int notices = static_cast<int>(
        std::clamp<std::int64_t>(numberIn(page, "NoticeCount").value_or(0), 0, OM_ChatHeader::kMaxNotices));
    std::array<std::uint64_t, OM_ChatHeader::kMaxNotices> ids{};
    for (int i = 0; i < notices; ++i)
        ids[i] = static_cast<std::uint32_t>(numberIn(page, formatText("NoticeID%d", i + 1)).value_or(0));
    // Compared with the ids of the last list before noticeIds_ is overwritten below; the result is
    // needed again after the rows are stored.
    const bool differ = noticesDiffer(ids, notices, noticeIds_, noticeCount_);
    if (differ)
        cleanNotice(std::span(ids.data(), static_cast<std::size_t>(notices)));

    const bool base64Names = setting(Setting::ChatBase64Names) >= 1;
    const int count = static_cast<int>(std::clamp<std::int64_t>(numberIn(page, "count").value_or(0), 0, kMaxRows));
    SFSArray rows;
    for (int i = 1; i <= count; ++i) {
        // Rows are named r1, r2 and so on, and the first gap ends the reading: with r1, r2 and r4,
        // two rows are read even if the count says 4. The count is clamped, so a negative one
        // reads none.
        const PropertyList* row = page.find(formatText("r%d", i));
        if (!row || row->kind() != PropertyList::Kind::Dictionary)
            break;
        addAllianceRow(rows, *row, base64Names);
    }
    if (!rows.empty())
        setChatArray(Rows(rows));

    // The ids alone do not reveal an edited notice, which keeps its id, so the stored list's own
    // flag is asked too.
    const bool noticesChanged = differ || (g_pChatHeader && g_pChatHeader->noticesChanged);
    if (noticesChanged) {
        // A closed panel does not rebuild its list, so the ids are taken over here; the next
        // getCData would otherwise report the old ones.
        noticeIds_ = ids;
        noticeCount_ = notices;
    }
    OM_ChatHeader* list = g_pChatHeader.get();
    if (!list)
        return;
    if (badgeMode_ && !rows.empty())
        refreshNewChatBadge(list->getNewBadgeCount());
    // What arrives while the panel is open counts as read, and the mark is saved for later
    // sessions. The list is rebuilt only if something came, as a rebuild also closes the notice
    // menu.
    if (open_ && !badgeMode_) {
        list->lastReadId = list->newestId;
        setPreference64Config(Preference64::AllianceChatRead, static_cast<std::int64_t>(list->newestId));
        if (!rows.empty() || noticesChanged)
            refresh();
    }
}

// --- The world chat's reply ---

void UI_Chat::connectionDidFinishLoadingForWorldChat(std::string_view text) {
    if (!text.empty() && g_Country && text.size() <= kLongestReply)
        applyWorldReply(text);
    if (g_bInBackground)
        return;
    if (!(open_ && alertPending_))
        requestChatWithTimeInterval_W();
}

void UI_Chat::applyWorldReply(std::string_view text) {
    // The view need not end in a zero byte, so its length is passed along. The pointer frees the
    // tree on every return below.
    const std::unique_ptr<cJSON, decltype(&cJSON_Delete)> reply(cJSON_ParseWithLength(text.data(), text.size()),
                                                                cJSON_Delete);
    if (!reply || !isWellFormedWorldReply(reply.get()))
        return;
    const std::optional<std::int64_t> error = numberIn(reply.get(), "error");
    if (!error)
        return;
    if (*error != 0) {
        showError(static_cast<int>(*error));
        return;
    }
    const std::optional<std::int64_t> transaction = numberIn(reply.get(), "TrnID");
    // The same rule as for the alliance: a reply whose number is not above the last accepted one
    // is dropped, so a late page does not replace a newer one.
    if (!transaction || static_cast<std::uint64_t>(static_cast<std::int32_t>(*transaction)) <= world_.accepted)
        return;
    world_.accepted = static_cast<std::uint64_t>(static_cast<std::int32_t>(*transaction));
    if (g_pWorldChatHeader)
        g_pWorldChatHeader->noticesChanged = false;

    const bool base64Names = setting(Setting::ChatBase64Names) >= 1;
    const std::optional<std::int64_t> count = numberIn(reply.get(), "count");
    SFSArray rows;
    const int wanted = static_cast<int>(std::clamp<std::int64_t>(count.value_or(0), 0, kMaxRows));
    for (int i = 1; i <= wanted; ++i) {
        const cJSON* row = cJSON_GetObjectItemCaseSensitive(reply.get(), formatText("r%d", i).c_str());
        if (!cJSON_IsObject(row))
            break;
        addWorldRow(rows, row, base64Names);
    }
    // Called even without rows, unlike the alliance's. The notices are cleaned only when the page
    // states a count of 0 or less; a reply without a count leaves them, which is why count stays
    // optional.
    setChatArray_W(Rows(rows));
    if (count && *count <= 0)
        cleanNotice_W();

    OM_ChatHeader* list = g_pWorldChatHeader.get();
    if (g_bInBackground || !list)
        return;
    if (open_ && !badgeMode_) {
        list->lastReadId = list->newestId;
        setPreference64Config(Preference64::WorldChatRead, static_cast<std::int64_t>(list->newestId));
        if (!rows.empty() || list->noticesChanged)
            refresh_W();
    } else if (badgeMode_ && !rows.empty()) {
        refreshNewWorldChatBadge(list->getNewBadgeCount());
    }
    // Has an effect only while the panel is closed, since the preview returns at once when it is
    // open.
    refreshRecentWorldChat();
}

void UI_Chat::didFailWithErrorForWorldChat() {
    if (world_.stopped || g_bInBackground || (open_ && alertPending_))
        return;
    requestChatWithTimeInterval_W();
}

WorldChatDelegate* UI_Chat::getWorldChatDelegate() const {
    return worldDelegate_.get();
}

// --- Errors and the end of the chat ---

void UI_Chat::showError(int code) {
    switch (code) {
    case kTooManyNotices:
        stopRefreshAction();
        alertPending_ = true;
        showAlert(formatText(getStringForIPhone("tChatError_Over_MaxNoticeCount"), noticeLimit_),
                  MenuHandler{this, &UI_Chat::selectorCloseAlert});
        break;
    case kNotManagerWrite:
    case kNotManagerEdit:
    case kNotManagerDelete: {
        static constexpr const char* kTexts[] = {"tChatError_UAreNotManager_WriteFail",
                                                 "tChatError_UAreNotManager_EditFail",
                                                 "tChatError_UAreNotManager_DeleteFail"};
        stopRefreshAction();
        alertPending_ = true;
        // The index is the distance from the first manager code: for an edit, 3 - 2 = 1 picks the
        // second text.
        showAlert(getStringForIPhone(kTexts[code - kNotManagerWrite]), MenuHandler{this, &UI_Chat::selectorCloseAlert});
        askAllianceStanding(MsgFlags::AllianceChat);
        break;
    }
    case kNoAlliance:
        // No alert: with one pending that nothing closes, the world chat would stop with the alliance's. It goes on.
        stopRefreshAction();
        // cleanupChat stops both chats, so the world's restart has to come after it; the other way
        // round the world chat would stay silent.
        cleanupChat();
        refresh();
        restartRefreshAction_W();
        break;
    default: break;
    }
}

// The flag must be cleared, or replies in an open panel would schedule no further polls. The
// alliance chat then waits its usual pause instead of asking at once.
void UI_Chat::selectorCloseAlert() {
    alertPending_ = false;
    hideAlert();
    requestChatWithTimeInterval();
}

// Leaves both chats stopped, and a caller that wants one to go on must restart it. The stopped
// mark is set first, so an alliance reply still on its way is dropped, and the stored entries are
// cleared before newSetPage, which would otherwise build rows from them.
void UI_Chat::cleanupChat() {
    alliance_.stopped = true;
    stopRefreshAction();
    clearChatInfo();
    newSetPage(false);
    refreshBadge(0);
    refreshBadge_W(0);
    world_.stopped = true;
    if (worldDelegate_)
        worldDelegate_->setIgnore(true);
    stopRefreshAction_W();
    // The world's rows are made again for the new membership, which an invitation's Join depends on. The list keeps
    // what it has read, and the next polls ask only for what is newer: an open list is filled again at once.
    if (auto* list = worldRows_.list.get()) {
        list->removeAllChildren();
        if (open_)
            newSetPage_W(false);
    }
}

void UI_Chat::setCapitalID() {
    noticeLimit_ = std::min(setting(Setting::AllianceNoticesKept), OM_ChatHeader::kMaxNotices);
    allianceListLimit_ = std::min(setting(Setting::AllianceChatKept), kMaxRows);
    // The capital is looked up only while it is still -1, so later calls renew the limits but keep
    // the id. Without a kingdom, its cities or a home city it stays -1, and a later call tries
    // again.
    if (capitalId_ == -1 && g_Country && g_Country->cities)
        if (const OM_City* capital = g_Country->cities->getCityByCityType(CityType::Home))
            capitalId_ = capital->id;
}

// --- The world chat's delegate ---

WorldChatDelegate* WorldChatDelegate::allocWorldChatDelegate(UI_Chat* owner) {
    auto* delegate = make<WorldChatDelegate>();
    delegate->owner_ = owner;
    return delegate;
}

// A reply may come in several pieces, which are joined here. The size is checked before a piece is
// added, so the buffer does not grow past the limit; text that comes without a buffer is dropped.
void WorldChatDelegate::connection(std::string_view text) {
    if (buffer_ && buffer_->size() + text.size() <= kLongestReply)
        buffer_->append(text);
}

void WorldChatDelegate::connectionDidFinishLoading() {
    // The buffer is taken even when the reply is then ignored, so nothing of it mixes with the
    // next one. An ignored reply does not reach the panel and so schedules no poll.
    const std::optional<std::string> text = std::exchange(buffer_, std::nullopt);
    if (ignore_ || g_bInBackground || !text)
        return;
    callIf(owner_, &UI_Chat::connectionDidFinishLoadingForWorldChat, *text);
}

void WorldChatDelegate::connectionError(std::string_view) {
    // The part received so far is useless without its end and is dropped; the panel then only
    // schedules the next poll.
    buffer_.reset();
    if (!ignore_ && !g_bInBackground)
        callIf(owner_, &UI_Chat::didFailWithErrorForWorldChat);
}
