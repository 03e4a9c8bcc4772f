// The forward scan over a list of pointers: null entries skipped, null at the end, and a scan without a list
// reported under the line of the form used.

#include <gtest/gtest.h>

#include <list>

#include "ZKCommon/Containers/ListScans.h"
#include "ZKCommon/tests/support/MessagingTestSupport.h"

namespace list_scans_test {

// Records what is shown, with internal errors displayed, while it lives.
class InternalErrorScene
{
public:
    InternalErrorScene() : mSaved(error::getMessagingSettings()) { initialize(true); }
    ~InternalErrorScene() { initialize(mSaved.displayInternalErrors); }
    InternalErrorScene(const InternalErrorScene&) = delete;
    InternalErrorScene& operator=(const InternalErrorScene&) = delete;

    std::vector<error::MessageInformation> shown() const { return mScene.shown(); }

private:
    void initialize(bool display)
    {
        error::initializeMessagingSystem(mSaved.makeEventPair, mSaved.getParentWindow, mSaved.errorFolder, "Domiq",
                                         10, 4, 0, 45, display);
    }

    const error::MessagingSettings mSaved;
    messaging_test_support::RecordingScene mScene;
};

TEST(ListScansTest, WalksTheNonNullEntriesOnceFromTheHead)
{
    int a = 1;
    int b = 2;
    const std::list<int*> items{nullptr, &a, nullptr, nullptr, &b, nullptr};
    ListScan<int> scan(&items);
    EXPECT_EQ(&a, scan.next());
    EXPECT_EQ(&b, scan.nextItem());
    EXPECT_EQ(nullptr, scan.next());
    EXPECT_EQ(nullptr, scan.next()) << "stays at the end";

    const std::list<int*> empty;
    EXPECT_EQ(nullptr, ListScan<int>(&empty).next());
}

TEST(ListScansTest, AScanWithoutAListIsReportedAndAnswersNull)
{
    struct Case
    {
        const char* name;
        int* (*call)(ListScan<int>& scan);
        int line;
    } const cases[] = {
        {"next", [](ListScan<int>& scan) { return scan.next(); }, 138},
        {"nextItem", [](ListScan<int>& scan) { return scan.nextItem(); }, 219},
    };
    for (auto const& c : cases) {
        InternalErrorScene scene;
        ListScan<int> scan(nullptr);
        EXPECT_EQ(nullptr, c.call(scan)) << c.name;
        const auto shown = scene.shown();
        ASSERT_EQ(1u, shown.size()) << c.name;
        EXPECT_EQ("zkcommon/containers/ListScans", shown[0].mFile) << c.name;
        EXPECT_EQ(c.line, shown[0].mLine) << c.name;
        EXPECT_NE(std::string::npos, shown[0].mMessage.find("314001440")) << c.name;
    }
}

} // namespace list_scans_test
