#pragma once
// A crash-report server for tests: self-signed certificates, TCP listeners on 127.0.0.1 and a TLS report
// listener that takes one connection and keeps every byte it receives.

#include "ZKCommon/Error/CrashReport.h"

#include <gtest/gtest.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace report_server_test_support {

namespace fs = std::filesystem;

inline constexpr int listenerPatienceMilliseconds = 5000;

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

inline fs::path scratchFolder()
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
        if (mThread.joinable())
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

// A port of 127.0.0.1 on which nobody listens.
inline unsigned short unusedLocalPort()
{
    const Listener probe;
    return probe.port();
}

// A report server with its own certificate for 127.0.0.1, ready for one report.
class LocalReportServer
{
public:
    LocalReportServer() : mCertificate("IP:127.0.0.1"), mListener(mCertificate) {}

    // The server the reports go to while the test runs.
    ReportServer endpoint() const
    {
        ReportServer server;
        server.host = "127.0.0.1";
        server.port = mListener.port();
        server.trustedCertificates = mCertificate.path();
        server.connectSeconds = 5.0;
        return server;
    }

    // Everything received; waits until the connection ended (or no connection came in time).
    const std::string& received() { return mListener.received(); }

private:
    TestCertificate mCertificate;
    ReportListener mListener;
};

} // namespace report_server_test_support
