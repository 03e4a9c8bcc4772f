#include "ZKCommon/GeneralUtils/WebAccess.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace web_access_test {

// A web server on 127.0.0.1 for one test: serves fixed pages by path (404 for others), one request per
// connection, and counts the requests it answered. Every wait is bounded.
class LocalWebServer
{
public:
    LocalWebServer()
    {
        mListener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (bind(mListener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(mListener, 16) != 0 ||
            getsockname(mListener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            ADD_FAILURE() << "the test web server could not listen";
        mPort = ntohs(address.sin_port);
        mThread = std::thread([this] { serve(); });
    }
    ~LocalWebServer()
    {
        mStop = true;
        mThread.join();
        close(mListener);
    }
    LocalWebServer(const LocalWebServer&) = delete;
    LocalWebServer& operator=(const LocalWebServer&) = delete;

    void setPage(const std::string& path, const std::string& body)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mPages[path] = body;
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(mPort) + path; }
    int requests() const { return mRequests; }

private:
    void serve()
    {
        while (!mStop) {
            pollfd waiting{mListener, POLLIN, 0};
            if (poll(&waiting, 1, 50) <= 0)
                continue;
            const int connection = accept(mListener, nullptr, nullptr);
            if (connection >= 0) {
                answer(connection);
                close(connection);
            }
        }
    }

    void answer(int connection)
    {
        std::string request;
        char buffer[1024];
        while (request.find("\r\n\r\n") == std::string::npos) {
            pollfd readable{connection, POLLIN, 0};
            if (poll(&readable, 1, 2000) <= 0)
                return;
            const ssize_t received = recv(connection, buffer, sizeof buffer, 0);
            if (received <= 0)
                return;
            request.append(buffer, static_cast<std::size_t>(received));
        }
        ++mRequests;
        const std::size_t pathStart = request.find(' ') + 1;
        const std::string path = request.substr(pathStart, request.find(' ', pathStart) - pathStart);
        std::unique_lock<std::mutex> lock(mMutex);
        const auto page = mPages.find(path);
        const bool found = page != mPages.end();
        const std::string body = found ? page->second : "not found";
        lock.unlock();
        const std::string response = std::string(found ? "HTTP/1.0 200 OK" : "HTTP/1.0 404 Not Found") +
                                     "\r\nContent-Type: text/html\r\nContent-Length: " + std::to_string(body.size()) +
                                     "\r\nConnection: close\r\n\r\n" + body;
        send(connection, response.data(), response.size(), MSG_NOSIGNAL);
    }

    std::mutex mMutex;
    std::map<std::string, std::string> mPages;
    int mListener = -1;
    int mPort = 0;
    std::atomic<bool> mStop{false};
    std::atomic<int> mRequests{0};
    std::thread mThread;
};

std::string refreshTo(const std::string& target)
{
    return "<html><head><meta http-equiv=\"refresh\" content=\"0; url=" + target + "\"></head></html>";
}

// A port on 127.0.0.1 that nothing listens on.
int closedPort()
{
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}

// Answers the retry question with OK `retries` times, then Cancel, counting the questions; restores the
// previous question at the end.
class ScriptedRetry
{
public:
    explicit ScriptedRetry(int retries)
        : mSaved(httpProtocol::setRetryQuestion([this, retries] { return ++mAsked <= retries; }))
    {
    }
    ~ScriptedRetry() { httpProtocol::setRetryQuestion(mSaved); }
    int asked() const { return mAsked; }

private:
    int mAsked = 0;
    httpProtocol::RetryQuestion mSaved;
};

} // namespace web_access_test

using web_access_test::LocalWebServer;
using web_access_test::refreshTo;
using web_access_test::ScriptedRetry;

TEST(WebAccessTest, UrlCharacterClasses)
{
    for (char c : std::string("&/:;=?@"))
        EXPECT_TRUE(httpProtocol::isURLReserved(c)) << c;
    for (char c : std::string("aZ0 -._!$+,"))
        EXPECT_FALSE(httpProtocol::isURLReserved(c)) << c;

    for (char c : std::string("\"#%<>[\\]^`{|}~\t\n"))
        EXPECT_TRUE(httpProtocol::isURLUnsafe(c)) << c;
    EXPECT_TRUE(httpProtocol::isURLUnsafe('\xC2'));
    for (char c : std::string(" !$&'()*+,-./09:;=?@AZ_az\x7f"))
        EXPECT_FALSE(httpProtocol::isURLUnsafe(c)) << c;

    EXPECT_EQ(httpProtocol::translateURLChar('&'), "%26");
    EXPECT_EQ(httpProtocol::translateURLChar('\xFF'), "%ff");
    EXPECT_EQ(httpProtocol::translateURLChar('\n'), "%0a");
}

TEST(WebAccessTest, CleanUrlDataEscapesReservedAndUnsafeCharacters)
{
    EXPECT_EQ(httpProtocol::cleanURLData("a b&c"), "a b%26c");
    EXPECT_EQ(httpProtocol::cleanURLData("a%b"), "a%25b");
    EXPECT_EQ(httpProtocol::cleanURLData("name=J\xC3\xA9/x?"), "name%3dJ%c3%a9%2fx%3f");
    EXPECT_EQ(httpProtocol::cleanURLData(""), "");
}

TEST(WebAccessTest, FetchesAPageAndFollowsItsMetaRefresh)
{
    LocalWebServer server;
    server.setPage("/final", "the final page");
    server.setPage("/start", refreshTo(server.url("/final")));
    httpProtocol web;
    ASSERT_TRUE(web.connect(false, true));
    std::string content;
    EXPECT_TRUE(web.browseURL(server.url("/start"), content, true));
    EXPECT_EQ(content, "the final page");
    EXPECT_EQ(server.requests(), 2);
}

TEST(WebAccessTest, ARefreshWithoutClosingQuoteGivesThePageItself)
{
    const std::string page = "<meta http-equiv=\"refresh\" content=\"0; url=http://127.0.0.1:1/elsewhere";
    LocalWebServer server;
    server.setPage("/open", page);
    httpProtocol web;
    ASSERT_TRUE(web.connect(true, true));
    std::string content;
    EXPECT_TRUE(web.browseURL(server.url("/open"), content, true));
    EXPECT_EQ(content, page);
    EXPECT_EQ(server.requests(), 1);
}

TEST(WebAccessTest, ARefreshCycleEndsAtTheLimit)
{
    LocalWebServer server;
    server.setPage("/self", refreshTo(server.url("/self")));
    httpProtocol web;
    ASSERT_TRUE(web.connect(false, true));
    std::string content;
    EXPECT_TRUE(web.browseURL(server.url("/self"), content, true));
    EXPECT_EQ(content, refreshTo(server.url("/self")));
    EXPECT_EQ(server.requests(), 1 + httpProtocol::maxRefreshes);
}

TEST(WebAccessTest, RefreshesToOtherSchemesAreNotFollowed)
{
    LocalWebServer server;
    server.setPage("/local", refreshTo("file:///etc/passwd"));
    httpProtocol web;
    ASSERT_TRUE(web.connect(false, true));
    std::string content;
    EXPECT_TRUE(web.browseURL(server.url("/local"), content, true));
    EXPECT_EQ(content, refreshTo("file:///etc/passwd"));
    EXPECT_EQ(server.requests(), 1);
}

TEST(WebAccessTest, AFailedFetchInQuietModeGivesFalseAndNoContent)
{
    ScriptedRetry retry(0);
    httpProtocol web;
    ASSERT_TRUE(web.connect(false, true));
    std::string content = "left over";
    EXPECT_FALSE(web.browseURL("http://127.0.0.1:" + std::to_string(web_access_test::closedPort()) + "/", content,
                               true));
    EXPECT_EQ(content, "");
    EXPECT_EQ(retry.asked(), 0);
}

TEST(WebAccessTest, AFailedFetchAsksToRetryUntilCancelled)
{
    ScriptedRetry retry(2);
    httpProtocol web;
    ASSERT_TRUE(web.connect(false, false));
    std::string content;
    EXPECT_FALSE(web.browseURL("http://127.0.0.1:" + std::to_string(web_access_test::closedPort()) + "/", content,
                               false));
    EXPECT_EQ(retry.asked(), 3);
}

TEST(WebAccessTest, NothingIsFetchedWithoutASession)
{
    LocalWebServer server;
    server.setPage("/page", "text");
    httpProtocol web;
    std::string content;
    EXPECT_FALSE(web.browseURL(server.url("/page"), content, true));
    ASSERT_TRUE(web.connect(false, true));
    web.disconnect();
    EXPECT_FALSE(web.isConnected());
    EXPECT_FALSE(web.browseURL(server.url("/page"), content, true));
    EXPECT_EQ(server.requests(), 0);
}

TEST(WebAccessTest, OtherSchemesAreNotFetched)
{
    httpProtocol web;
    ASSERT_TRUE(web.connect(false, true));
    std::string content;
    EXPECT_FALSE(web.browseURL("file:///etc/hostname", content, true));
    EXPECT_EQ(content, "");
}
