/*
 * Holds the one settings block and keeps its last visited page in a local record, from which a
 * later run can load it.
 */
#include "core/MyGame.h"

#include "core/GlobalReset.h"
#include "core/LocalRecord.h"

namespace {

constexpr LocalRecord kVisitPageRecord{"FBVisitPage"};

} // namespace

MyGame g_MyGame;
static const GlobalReset reset(g_MyGame);

void saveFBLastVisitPage(std::optional<std::string> page) {
    g_MyGame.lastVisitPage = std::move(page);
    // Clearing the page changes memory only; the record keeps its text.
    if (g_MyGame.lastVisitPage)
        kVisitPageRecord.write(*g_MyGame.lastVisitPage);
}

void loadFBLastVisitPage() {
    // Without a record, the page in memory stays.
    if (auto page = kVisitPageRecord.read())
        g_MyGame.lastVisitPage = std::move(page);
}
