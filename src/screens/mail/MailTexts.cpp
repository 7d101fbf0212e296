/*
 * Makes a mail's title and body by splitting its stored fields at "|", encoding each for its place
 * and type, and putting them into the format the tables hold for that type. The two public
 * functions choose the format, the fields and the limit, and fill does the rest; texts that need
 * no format are handed back as they are.
 */
#include "screens/mail/MailTexts.h"

#include "core/Format.h"
#include "core/Log.h"
#include "core/Strings.h"
#include "model/mail/OM_Mail.h"
#include "tables/FieldTexts.h"
#include "tables/OM_BaseTable.h"

namespace {

// The fields come from whoever wrote the mail, so they only ever fill a format; past its fields, arguments are empty.
std::optional<std::string> fill(const std::optional<std::string>& format, const std::string& fields, int type,
                                std::size_t most) {
    if (!format)
        return std::nullopt;
    std::vector<std::string> parts = split(fields, "|");
    if (parts.size() > most) {
        logText("a mail of type %d has %d fields, of which %d are shown", type, static_cast<int>(parts.size()),
                static_cast<int>(most));
        parts.resize(most);
    }
    std::vector<std::string> arguments(most);
    // getMailHeadEncoding counts the fields from 1, the arguments count from 0; a field it returns
    // nothing for becomes empty text.
    for (std::size_t position = 1; position <= parts.size(); ++position)
        arguments[position - 1] = getMailHeadEncoding(parts, static_cast<int>(position), type).value_or("");
    return formatTextWith(*format, arguments);
}

} // namespace

std::optional<std::string> mailTitleText(const OM_Mail* mail) {
    if (!mail)
        return std::nullopt;
    if (mail->type == MailType::Letter)
        return mail->title;
    const int type = static_cast<int>(mail->type);
    return fill(baseTable().getMailTypeTitleText(type), mail->title, type, kMostTitleFields);
}

std::optional<std::string> mailBodyText(const OM_Mail* mail) {
    if (!mail)
        return std::nullopt;
    const int type = static_cast<int>(mail->type);
    const bool formatted = (type >= 1 && type <= 4) || mail->type == MailType::SystemReport;
    if (!formatted)
        return mail->letterBody ? std::optional(mail->letterBody->text) : std::nullopt;
    // A system report's body is filled from its title. The branches mix a member with a temporary,
    // so the result is a copy, which the reference keeps alive until the function ends.
    const std::string& fields = mail->type == MailType::SystemReport
                                    ? mail->title
                                    : (mail->letterBody ? mail->letterBody->text : std::string());
    return fill(baseTable().getMailTypeBodyText(type), fields, type, kMostBodyFields);
}
