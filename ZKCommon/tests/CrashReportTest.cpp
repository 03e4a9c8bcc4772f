#include "ZKCommon/Error/CrashReport.h"

#include <gtest/gtest.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace crash_report_test {

namespace fs = std::filesystem;
using namespace std::string_literals;

constexpr int listenerPatienceMilliseconds = 5000;

struct KeyRelease
{
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertificateRelease
{
    void operator()(X509* certificate) const { X509_free(certificate); }
};
struct ContextRelease
{
    void operator()(SSL_CTX* context) const { SSL_CTX_free(context); }
};
struct SessionRelease
{
    void operator()(SSL* session) const { SSL_free(session); }
};

fs::path scratchFolder()
{
    const fs::path folder = fs::temp_directory_path() / "crash-report-tests";
    fs::create_directories(folder);
    return folder;
}

// A self-signed server certificate for the given subject alternative name ("IP:127.0.0.1"), and its PEM file.
class TestCertificate
{
public:
    explicit TestCertificate(const std::string& alternativeName)
        : mKey(EVP_EC_gen("P-256")), mCertificate(X509_new())
    {
        static int serial = 1;
        X509* certificate = mCertificate.get();
        X509_set_version(certificate, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), serial++);
        X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_set_pubkey(certificate, mKey.get());
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("Domiq test server"), -1, -1, 0);
        X509_set_issuer_name(certificate, name);
        X509V3_CTX extensions;
        X509V3_set_ctx_nodb(&extensions);
        X509V3_set_ctx(&extensions, certificate, certificate, nullptr, nullptr, 0);
        X509_EXTENSION* alternative =
            X509V3_EXT_conf_nid(nullptr, &extensions, NID_subject_alt_name, alternativeName.c_str());
        X509_add_ext(certificate, alternative, -1);
        X509_EXTENSION_free(alternative);
        X509_sign(certificate, mKey.get(), EVP_sha256());

        mPath = (scratchFolder() / ("server-" + std::to_string(serial) + ".pem")).string();
        FILE* file = std::fopen(mPath.c_str(), "w");
        PEM_write_X509(file, certificate);
        std::fclose(file);
    }

    EVP_PKEY* key() const { return mKey.get(); }
    X509* certificate() const { return mCertificate.get(); }
    const std::string& path() const { return mPath; }

private:
    std::unique_ptr<EVP_PKEY, KeyRelease> mKey;
    std::unique_ptr<X509, CertificateRelease> mCertificate;
    std::string mPath;
};

// A TCP socket listening on 127.0.0.1 on a port of the system's choice.
class Listener
{
public:
    explicit Listener(int backlog = 4) : mSocket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(mSocket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        ::listen(mSocket, backlog);
        socklen_t size = sizeof address;
        ::getsockname(mSocket, reinterpret_cast<sockaddr*>(&address), &size);
        mPort = ntohs(address.sin_port);
    }
    ~Listener()
    {
        for (const int filler : mFillers)
            ::close(filler);
        ::close(mSocket);
    }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    unsigned short port() const { return mPort; }

    // The next connection, or -1 when none came in time.
    int acceptOne() const
    {
        pollfd watched = {mSocket, POLLIN, 0};
        if (::poll(&watched, 1, listenerPatienceMilliseconds) <= 0)
            return -1;
        return ::accept4(mSocket, nullptr, nullptr, SOCK_CLOEXEC);
    }

    // Makes further connections wait: the accept queue is filled with connections nobody accepts, until one
    // of them stays pending itself.
    void fillAcceptQueue()
    {
        for (int attempt = 0; attempt < 16; ++attempt) {
            const int filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            mFillers.push_back(filler);
            sockaddr_in address = {};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            address.sin_port = htons(mPort);
            ::connect(filler, reinterpret_cast<const sockaddr*>(&address), sizeof address);
            pollfd watched = {filler, POLLOUT, 0};
            if (::poll(&watched, 1, 200) == 0)
                return;
        }
        FAIL() << "the accept queue never filled";
    }

private:
    int mSocket;
    unsigned short mPort = 0;
    std::vector<int> mFillers;
};

// A report server on 127.0.0.1 for one connection: completes the TLS handshake with its certificate and
// keeps every byte until the sender closes (or, when asked, closes at once after the handshake).
class ReportListener
{
public:
    explicit ReportListener(const TestCertificate& certificate, bool readReport = true)
        : mThread([this, &certificate, readReport] { serve(certificate, readReport); })
    {
    }
    ~ReportListener()
    {
        if (mThread.joinable())
            mThread.join();
    }
    ReportListener(const ReportListener&) = delete;
    ReportListener& operator=(const ReportListener&) = delete;

    unsigned short port() const { return mListener.port(); }

    // Everything received; waits until the connection ended.
    const std::string& received()
    {
        mThread.join();
        return mReceived;
    }

private:
    void serve(const TestCertificate& certificate, bool readReport)
    {
        // A sender that gives up early must not end the test program: its SIGPIPE stays with this thread.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        std::unique_ptr<SSL_CTX, ContextRelease> context(SSL_CTX_new(TLS_server_method()));
        SSL_CTX_use_certificate(context.get(), certificate.certificate());
        SSL_CTX_use_PrivateKey(context.get(), certificate.key());
        const int connection = mListener.acceptOne();
        if (connection < 0)
            return;
        const timeval patience = {listenerPatienceMilliseconds / 1000, 0};
        ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        std::unique_ptr<SSL, SessionRelease> session(SSL_new(context.get()));
        SSL_set_fd(session.get(), connection);
        if (SSL_accept(session.get()) == 1 && readReport) {
            char buffer[4096];
            int got;
            while ((got = SSL_read(session.get(), buffer, sizeof buffer)) > 0)
                mReceived.append(buffer, static_cast<std::size_t>(got));
        }
        ERR_clear_error();
        ::close(connection);
    }

    Listener mListener;
    std::string mReceived;
    std::thread mThread;
};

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
