// The host's own dialogs stand over the game as the game's alerts do.
#include "hosts/common/HostViews.h"
#include "app/NativeEntry.h"
#include "engine/system/Resources.h"
#include "tests/support/FakeHost.h"
#include "tests/support/paths/TestPaths.h"
#include "widgets/Style.h"

#include <gtest/gtest.h>

namespace {

// Brings the native game up at 1280 by 720 for each test and checks that a host dialog is a node
// in the scene, as large as the window, in the dim's colour and opacity.
class HostViewsTest : public testing::Test {
protected:
    HostViewsTest() {
        setResourceFolders({resourceDir()});
        nativeInit(1280, 720);
        nativeStep(0);
    }
    ~HostViewsTest() override { nativeShutdown(); }

    // Built before the constructor's body and destroyed after the destructor's, so the host
    // outlasts nativeShutdown.
    FakeHost host;
};

TEST_F(HostViewsTest, ADialogDimsTheWholeWindowAsAnAlertDoes) {
    const Node* dialog = showHostDialog("Leave?", {{"Stay", {}}, {"Leave", {}}});
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isInScene());
    EXPECT_EQ(dialog->opacity(), kDialogDim.a);
    EXPECT_EQ(dialog->color(), kDialogDim.rgb());
    EXPECT_EQ(dialog->contentSize(), windowSize());
}

} // namespace
