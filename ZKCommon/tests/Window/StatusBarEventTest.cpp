#include "ZKCommon/Window/StatusBarEvent.h"

#include "tests/support/WxTestApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

namespace status_bar_test {

class StatusRecorder : public wxEvtHandler
{
public:
    StatusRecorder() { Bind(wxEVT_STATUS_BAR, &StatusRecorder::onStatus, this); }

    std::vector<std::pair<int, std::string>> received;

private:
    void onStatus(StatusBarEvent& event) { received.emplace_back(event.getField(), event.getMessage()); }
};

// Each call delivers one queued event (and must only be made while one is queued).
void processQueued(wxEvtHandler& handler, int count)
{
    for (int i = 0; i < count; ++i)
        handler.ProcessPendingEvents();
}

} // namespace status_bar_test

TEST(StatusBarEvent, CarriesFieldAndMessageThroughCopies)
{
    const StatusBarEvent event(2, "Walls: 4");
    EXPECT_EQ(event.GetEventType(), wxEVT_STATUS_BAR);
    EXPECT_EQ(event.getField(), 2);
    const std::unique_ptr<wxEvent> clone(event.Clone());
    const auto* copy = dynamic_cast<StatusBarEvent*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &event);
    EXPECT_EQ(copy->getField(), 2);
    EXPECT_EQ(copy->getMessage(), "Walls: 4");
}

TEST(StatusBarEvent, NullHandlerIsIgnored)
{
    EXPECT_NO_THROW(StatusBarEvent::postHelpEvent(nullptr, "help"));
}

TEST(StatusBarEvent, PostedEventsArriveAfterThePosterReturns)
{
    SKIP_WITHOUT_DISPLAY();
    status_bar_test::StatusRecorder recorder;
    StatusBarEvent::postHelpEvent(&recorder, "Select a wall");
    StatusBarEvent::postHelpEvent(&recorder, "");
    EXPECT_TRUE(recorder.received.empty()) << "posting does not deliver at once";
    status_bar_test::processQueued(recorder, 2);
    const std::vector<std::pair<int, std::string>> expected{{0, "Select a wall"}, {0, ""}};
    EXPECT_EQ(recorder.received, expected);
}

TEST(StatusBarEvent, WorkerThreadsCanPost)
{
    SKIP_WITHOUT_DISPLAY();
    status_bar_test::StatusRecorder recorder;
    std::thread worker([&] { StatusBarEvent::postHelpEvent(&recorder, "from a worker"); });
    worker.join();
    status_bar_test::processQueued(recorder, 1);
    ASSERT_EQ(recorder.received.size(), 1u);
    EXPECT_EQ(recorder.received[0].second, "from a worker");
}
