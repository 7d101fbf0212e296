// A server's answer as its handler reads it. Nothing here fails: what is missing reads as 0, "" or no rows.
#pragma once

#include "core/MsgFlags.h"
#include "wire/Row.h"

class OM_Country;
class SFSObject;
struct MessageClass;

enum class ResultCode : std::uint8_t {
    Success = 0,
    Error = 1,
    StaleTables = 2,
    StaleTexts = 3,
    StaleTablesAndTexts = 4,
    NeedContents = 5,
    OutdatedApp = 7,
    InvalidTables = 8,
};

struct SFSMsgHeader {
    std::string time;
    ResultCode result = ResultCode::Success;
    int errorCode = 0; // never 0 with ResultCode::Error
};

class Answer {
public:
    Answer(std::string_view command, const SFSObject& envelope, const MessageClass& handler);

    std::string_view command() const { return command_; }
    const MessageClass& handler() const { return handler_; }
    const SFSMsgHeader& header() const { return header_; }

    bool succeeded() const { return header_.result == ResultCode::Success; }

    Row body() const { return body_; }
    const SFSObject* bodyObject() const { return bodyObject_; }
    Row row(Column element) const { return body_.getRow(element); }
    Rows rows(Column element) const { return body_.getRows(element); }

    // What the request asked to have handed back.
    Row ps() const { return ps_; }
    // The same three by the names the message classes read them with.
    Row getBodyArray() const { return body(); }
    const SFSObject* getBodyObject() const { return bodyObject(); }
    Row getPSArray() const { return ps(); }
    // No request of ours sends its "ps" as an object, so this is null unless an answer is malformed.
    const SFSObject* getPSObject() const { return psObject_; }
    MsgFlags flags() const;
    bool has(MsgFlags bits) const { return hasFlag(flags(), bits); }
    int switchId() const;
    const SFSDataWrapper& echo(std::string_view field) const;
    // For a field that only the later versions of a command echo: NULL from the versions that do not.
    const SFSDataWrapper& echoIfSent(std::string_view field) const;
    int echoInt(std::string_view field) const { return echo(field).toInt(); }
    std::int64_t echoLong(std::string_view field) const { return echo(field).toLong(); }
    // An echoed number that the game adds to or takes from (a class, medals): what lies past Row::kMostCount either
    // way reads as that, as a count in a row does, so that such a sum stays within an int whatever came back.
    int echoBounded(std::string_view field) const;
    std::string echoText(std::string_view field) const { return std::string(echo(field).text()); }
    bool isForSelectedCity() const;
    bool isForOwnCountry() const;
    // The player's country, or the visited one during a visit; null unless it is the echoed "country".
    OM_Country* countryOnScreen() const;
    // Whether the request echoes "jewels", and paid some.
    bool paidJewels() const;

    // Runs the guard and the body action, and gives its code. Error handlers call it for the codes that carry a body.
    int applyBody() const;

private:
    std::string_view command_;
    const MessageClass& handler_;
    SFSMsgHeader header_;
    Row body_;
    const SFSObject* bodyObject_ = nullptr;
    Row ps_;
    const SFSObject* psObject_ = nullptr;
};
