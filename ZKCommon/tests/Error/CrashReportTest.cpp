#include "ZKCommon/Error/CrashReport.h"
#include "ZKCommon/tests/support/ReportServerTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace crash_report_test {

namespace fs = std::filesystem;
using namespace std::string_literals;
using report_server_test_support::Listener;
using report_server_test_support::ReportListener;
using report_server_test_support::scratchFolder;
using report_server_test_support::TestCertificate;

// Records every progress update; answers "cancelled" at the chosen wait step.
class RecordedProgress : public ReportProgress
{
public:
    bool update(int value, const std::string& message) override
    {
        mUpdates.emplace_back(value, message);
        if (message.empty() && value == 0)
            ++mWaitSteps;
        return mWaitSteps != cancelAtWaitStep;
    }

    const std::vector<std::pair<int, std::string>>& updates() const { return mUpdates; }
    int waitSteps() const { return mWaitSteps; }

    int cancelAtWaitStep = -1;

private:
    std::vector<std::pair<int, std::string>> mUpdates;
    int mWaitSteps = 0;
};

std::string bytesOfSize(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t index = 0; index < size; ++index)
        bytes[index] = static_cast<char>(index * 7 + 3);
    return bytes;
}

std::string writeDump(const std::string& name, const std::string& bytes)
{
    const std::string path = (scratchFolder() / name).string();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    return path;
}

class CrashReportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mSavedServer = NetworkErrorReport::getServer();
        NetworkErrorReport::initProductInfo("Domiq", 10, 4, 0, 45);
    }
    void TearDown() override { NetworkErrorReport::setServer(mSavedServer); }

    static void useServer(unsigned short port, const std::string& trusted, double connectSeconds = 5.0,
                          double stepSeconds = 0.5)
    {
        ReportServer server;
        server.host = "127.0.0.1";
        server.port = port;
        server.trustedCertificates = trusted;
        server.connectSeconds = connectSeconds;
        server.stepSeconds = stepSeconds;
        NetworkErrorReport::setServer(server);
    }

    ReportServer mSavedServer;
};

TEST_F(CrashReportTest, ReportTextIsThirteenNulTerminatedFields)
{
    const NetworkErrorReport report("ZKCommon\\Error\\x", "Error", 112, 272000009, "Line one\nline two", "");
    const std::string expected = "zker\0"s "1.0\0"s "Domiq\0"s "10\0"s "4\0"s "0\0"s "45\0"s "Error\0"s
                                 "112\0"s "272000009\0"s "ZKCommon\\Error\\x\0"s "Line one\nline two\0"s "0\0"s;
    EXPECT_EQ(report.getReportText(), expected);
    EXPECT_EQ(report.getMessageSize(), static_cast<int>(expected.size()));

    const std::string dump = writeDump("fields.txt", "d");
    const NetworkErrorReport withDump("f", "Warning", -1, -1, "", dump);
    const std::string withDumpText = withDump.getReportText();
    EXPECT_EQ(withDumpText.substr(withDumpText.size() - 2), "1\0"s);
    EXPECT_NE(withDumpText.find("\0-1\0-1\0"s), std::string::npos);
}

TEST_F(CrashReportTest, ReportAndDumpArriveOverTlsWithTheDumpIn1024BytePieces)
{
    const TestCertificate certificate("IP:127.0.0.1");
    ReportListener server(certificate);
    useServer(server.port(), certificate.path());
    const std::string dumpBytes = bytesOfSize(2500);
    const NetworkErrorReport report("file", "Error", 1, 272000001, "text", writeDump("dump.txt", dumpBytes));
    const int text = static_cast<int>(report.getReportText().size());
    EXPECT_EQ(report.getMessageSize(), text + 2500);

    RecordedProgress progress;
    EXPECT_EQ(report.send(&progress), ResultSent);
    EXPECT_EQ(server.received(), report.getReportText() + dumpBytes);
    const std::vector<std::pair<int, std::string>> expected = {
        {0, "Connecting to server..."},
        {0, "Sending message..."},
        {text, ""},
        {text, "Sending debugging information..."},
        {text + 1024, ""},
        {text + 2048, ""},
        {text + 2500, ""},
    };
    EXPECT_EQ(progress.updates(), expected);
}

TEST_F(CrashReportTest, NothingIsSentToAServerThatCannotProveItsIdentity)
{
    const TestCertificate trusted("IP:127.0.0.1");
    const TestCertificate stranger("IP:127.0.0.1");
    const TestCertificate otherName("DNS:reports.example");
    const struct
    {
        const char* name;
        const TestCertificate& served;
        const TestCertificate& trusted;
    } cases[] = {{"untrusted certificate", stranger, trusted}, {"certificate for another name", otherName, otherName}};
    for (const auto& identity : cases) {
        ReportListener server(identity.served);
        useServer(server.port(), identity.trusted.path());
        const NetworkErrorReport report("file", "Error", 1, 272000001, "secret text", "");
        EXPECT_EQ(report.send(nullptr), ResultFailed) << identity.name;
        EXPECT_EQ(server.received(), "") << identity.name;
    }
}

TEST_F(CrashReportTest, UnreachableServersGiveFailedWithoutAnException)
{
    const NetworkErrorReport report("file", "Error", 1, 272000001, "text", "");
    NetworkErrorReport::setServer(ReportServer());
    EXPECT_FALSE(NetworkErrorReport::canSend());
    EXPECT_EQ(report.send(nullptr), ResultFailed);

    ReportServer unknownHost;
    unknownHost.host = "no-such-host.invalid";
    NetworkErrorReport::setServer(unknownHost);
    EXPECT_TRUE(NetworkErrorReport::canSend());
    RecordedProgress progress;
    EXPECT_EQ(report.send(&progress), ResultFailed);
    EXPECT_EQ(progress.updates().size(), 1u);

    unsigned short closedPort;
    {
        Listener gone;
        closedPort = gone.port();
    }
    useServer(closedPort, "");
    EXPECT_EQ(report.send(nullptr), ResultFailed);
}

TEST_F(CrashReportTest, PendingConnectionTimesOutAfter41StepsOrStopsWhenCancelled)
{
    const TestCertificate certificate("IP:127.0.0.1");
    Listener silent(0);
    silent.fillAcceptQueue();
    useServer(silent.port(), certificate.path(), 0.2, 0.005);
    const NetworkErrorReport report("file", "Error", 1, 272000001, "text", "");

    RecordedProgress waiting;
    EXPECT_EQ(report.send(&waiting), ResultTimedOut);
    EXPECT_EQ(waiting.waitSteps(), 41);

    RecordedProgress cancelling;
    cancelling.cancelAtWaitStep = 3;
    EXPECT_EQ(report.send(&cancelling), ResultCancelled);
    EXPECT_EQ(cancelling.waitSteps(), 3);
}

TEST_F(CrashReportTest, ServerThatNeverAnswersTheHandshakeIsGivenUpInTime)
{
    const TestCertificate certificate("IP:127.0.0.1");
    Listener mute;
    useServer(mute.port(), certificate.path(), 0.3);
    const NetworkErrorReport report("file", "Error", 1, 272000001, "text", "");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(report.send(nullptr), ResultFailed);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
}

TEST_F(CrashReportTest, ServerDroppingTheConnectionFailsTheWriteWithoutEndingTheProcess)
{
    const TestCertificate certificate("IP:127.0.0.1");
    ReportListener server(certificate, false);
    useServer(server.port(), certificate.path());
    const NetworkErrorReport report("file", "Error", 1, 272000001, "text",
                                    writeDump("large.txt", bytesOfSize(8 << 20)));
    EXPECT_THROW(report.send(nullptr), std::runtime_error);
}

} // namespace crash_report_test
