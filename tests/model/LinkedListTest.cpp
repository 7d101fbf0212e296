/*
 * Checks how a list filled from table rows treats its nodes, and how time windows count against a
 * clock the test controls. Rows pass through Entry, whose key decides which node an update reuses,
 * and spell() flattens the result so that order, ids and marks are compared at once. The time
 * tests create a FakeHost first and place their starts and ends around its now.
 */
#include "model/OM_LinkedList.h"

#include "core/Globals.h"
#include "model/TimeWindows.h"
#include "tests/support/FakeHost.h"
#include "tests/support/Tables.h"

#include <gtest/gtest.h>

namespace {

struct Entry : OM_LinkedNode {
    static int keyOf(Row row) { return row.getInt(0); }
    int key() const { return id; }
    void setData(Row row) {
        id = keyOf(row);
        mark = row.getUtfString(1);
    }
    // True means this node belongs after the other, so sort() gives ascending ids.
    bool compareNode(const Entry& other) const { return id > other.id; }

    int id = -1;
    std::string mark;
};

std::string spell(const OM_LinkedList<Entry>& list) {
    std::string text;
    for (const Entry& entry : list)
        text += std::to_string(entry.id) + entry.mark + " ";
    return text;
}

TEST(LinkedList, EachWayToFillSkipsWhatIsNoRow) {
    using List = OM_LinkedList<Entry>;
    const SFSArray rows{Null(), SFSArray{Int(2), Utf("new")}, Int(7), SFSArray{Int(3), Utf("new")}};
    // The null and the bare 7 are no rows, which leaves keys 2 and 3. Key 2 is already listed and
    // tells the fills apart: updateByKey overwrites its mark, addNewKeys keeps the old one, and
    // appendAll adds a second node with the same key.
    const std::pair<void (*)(List&, Rows), const char*> cases[] = {
        {[](List& list, Rows more) { list.replaceAll(more); }, "2new 3new "},
        {[](List& list, Rows more) { list.updateByKey(more); }, "0old 2new 3new "},
        {[](List& list, Rows more) { list.addNewKeys(more); }, "0old 2old 3new "},
        {[](List& list, Rows more) { list.appendAll(more); }, "0old 2old 2new 3new "},
    };
    for (const auto& [fill, expected] : cases) {
        List list;
        list.replaceAll(toRows({{0, "old"}, {2, "old"}}));
        fill(list, rows);
        EXPECT_EQ(spell(list), expected);
    }
}

TEST(LinkedList, LinksSurviveAnUpdateAndASortButNotARefill) {
    OM_LinkedList<Entry> list;
    list.replaceAll(toRows({{5, "a"}, {5, "b"}, {3, ""}}));
    const Weak<Entry> watched = list.find(3);

    list.updateByKey(toRows({{3, "c"}}));
    list.sort();
    EXPECT_EQ(spell(list), "3c 5b 5a "); // the exchange reorders equal keys
    // Sorting moves the nodes themselves, so a link taken earlier still leads to key 3, now in
    // front.
    EXPECT_EQ(watched.get(), list.getFirstNode());

    // The same key returns in a new node, so a Weak must be looked up again after replaceAll.
    list.replaceAll(toRows({{3, "d"}}));
    EXPECT_FALSE(watched);
}

TEST(LinkedList, ASwapExchangesTwoPlacesOfItsOwnList) {
    OM_LinkedList<Entry> list;
    list.replaceAll(toRows({{1}, {2}, {3}}));
    list.swap(list.find(1), list.find(2));
    EXPECT_EQ(spell(list), "2 1 3 ");
    list.swap(list.find(2), list.getLastNode());
    EXPECT_EQ(spell(list), "3 1 2 ");
    EXPECT_EQ(list.getLastNode()->id, 2);

    OM_LinkedList<Entry> other;
    other.replaceAll(toRows({{9}}));
    // A node of another list, or a null, leaves the order as it was.
    list.swap(list.find(1), other.getFirstNode());
    list.swap(nullptr, list.find(1));
    EXPECT_EQ(spell(list), "3 1 2 ");
}

TEST(LinkedList, ALoopEndsWhenItsListIsEmptiedUnderIt) {
    OM_LinkedList<Entry> list;
    list.replaceAll(toRows({{1}, {2}, {3}}));
    int visits = 0;
    for ([[maybe_unused]] const Entry& entry : list) {
        ++visits;
        // The loop stands on a node that this call removes, so entry must not be used afterwards.
        list.freeList();
    }
    EXPECT_EQ(visits, 1);
    EXPECT_EQ(list.getLastNode(), nullptr);
}

TEST(TimeWindows, RemainingTimeStaysWithinTheJob) {
    FakeHost host;
    const std::int64_t now = host.now;
    EXPECT_EQ(OM_RemainTimeInfo(now - 100, now + 10).getRemainTime(5), 15);
    // Before the start 60 seconds lie ahead, but the job lasts only 10, which caps the answer.
    EXPECT_EQ(OM_RemainTimeInfo(now + 50, now + 60).getRemainTime(), 10);
    EXPECT_EQ(OM_RemainTimeInfo(now + 60, now + 50).getRemainTime(), 0);
    EXPECT_EQ(OM_RemainTimeInfo("", "").getRemainTime(), 0);

    g_bTutorial = g_bTutorialTimerStopped = true;
    const OM_RemainTimeInfo job(now - 390, now + 10);
    EXPECT_EQ(job.getRemainTime(0, true), 300);
    EXPECT_EQ(job.getRemainTime(0, false), 10);
}

TEST(TimeWindows, ARefreshComesRoundEveryPeriod) {
    FakeHost host;
    OM_RefreshTimeInfo refresh;
    refresh.next = 100;
    host.now = 40;
    EXPECT_EQ(refresh.getRefreshInTime(false), 60);
    host.now = 150;
    // The clock is 50 past next, and the count now runs to the following refresh, at 199.
    EXPECT_EQ(refresh.getRefreshInTime(true), 49);
    EXPECT_EQ(refresh.getRefreshInTime(false), 0);
    refresh.base = 100;
    EXPECT_EQ(refresh.getRefreshInTime(true), 0);
}

} // namespace
