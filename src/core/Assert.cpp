#include "core/Assert.h"

#include "core/Log.h"
#include "host/HostCalls.h"
#include "wire/SFSDataWrapper.h"

namespace {

constexpr int kNoButtonAction = -1;

AssertHandler assertHandler;

// The wire layer lies below this one, so it has to be told where to report.
[[maybe_unused]] const bool wireReportsHere = (setMissingValueHandler(reportAssert), true);

} // namespace

void reportAssert(const std::source_location& where) {
    const std::string_view path = where.file_name();
    const std::string text =
        formatText("%s function:%s line:%d", path.substr(path.rfind('/') + 1), where.function_name(), where.line());
    logError("Assert error: " + text);
    if (assertHandler)
        assertHandler(where);
    else
        showMessageBoxJNI(text, "Assert error", kNoButtonAction);
}

void setAssertHandler(AssertHandler handler) {
    assertHandler = std::move(handler);
}
