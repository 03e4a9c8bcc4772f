#pragma once
// A crash-report server for tests: a self-signed certificate for 127.0.0.1 and a TLS listener on that address
// that takes one connection and keeps every byte it receives.

#include "ZKCommon/Error/CrashReport.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace report_server_test_support {

constexpr int patienceMilliseconds = 5000;

struct OpenSSLRelease
{
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
    void operator()(X509* certificate) const { X509_free(certificate); }
    void operator()(SSL_CTX* context) const { SSL_CTX_free(context); }
    void operator()(SSL* session) const { SSL_free(session); }
};

// A self-signed certificate for "IP:127.0.0.1" and its PEM file in the temporary folder.
class LocalCertificate
{
public:
    LocalCertificate() : mKey(EVP_EC_gen("P-256")), mCertificate(X509_new())
    {
        X509* certificate = mCertificate.get();
        X509_set_version(certificate, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_set_pubkey(certificate, mKey.get());
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("local"), -1,
                                   -1, 0);
        X509_set_issuer_name(certificate, name);
        X509V3_CTX extensions;
        X509V3_set_ctx_nodb(&extensions);
        X509V3_set_ctx(&extensions, certificate, certificate, nullptr, nullptr, 0);
        X509_EXTENSION* alternative = X509V3_EXT_conf_nid(nullptr, &extensions, NID_subject_alt_name, "IP:127.0.0.1");
        X509_add_ext(certificate, alternative, -1);
        X509_EXTENSION_free(alternative);
        X509_sign(certificate, mKey.get(), EVP_sha256());

        mPath = (std::filesystem::temp_directory_path() / "local-report-server.pem").string();
        FILE* file = std::fopen(mPath.c_str(), "w");
        PEM_write_X509(file, certificate);
        std::fclose(file);
    }

    EVP_PKEY* key() const { return mKey.get(); }
    X509* certificate() const { return mCertificate.get(); }
    const std::string& path() const { return mPath; }

private:
    std::unique_ptr<EVP_PKEY, OpenSSLRelease> mKey;
    std::unique_ptr<X509, OpenSSLRelease> mCertificate;
    std::string mPath;
};

// A port of 127.0.0.1 on which nobody listens.
inline unsigned short unusedLocalPort()
{
    const int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    socklen_t size = sizeof address;
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(probe);
    return ntohs(address.sin_port);
}

// Listens on 127.0.0.1 (a port of the system's choice) for one TLS connection and keeps what it receives.
class LocalReportServer
{
public:
    LocalReportServer() : mSocket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(mSocket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        ::listen(mSocket, 1);
        socklen_t size = sizeof address;
        ::getsockname(mSocket, reinterpret_cast<sockaddr*>(&address), &size);
        mPort = ntohs(address.sin_port);
        mThread = std::thread([this] { serve(); });
    }
    ~LocalReportServer()
    {
        if (mThread.joinable())
            mThread.join();
        ::close(mSocket);
    }
    LocalReportServer(const LocalReportServer&) = delete;
    LocalReportServer& operator=(const LocalReportServer&) = delete;

    // The server the reports go to while the test runs.
    ReportServer endpoint() const
    {
        ReportServer server;
        server.host = "127.0.0.1";
        server.port = mPort;
        server.trustedCertificates = mCertificate.path();
        server.connectSeconds = 5.0;
        return server;
    }

    // Everything received; waits until the connection ended (or no connection came in time).
    const std::string& received()
    {
        if (mThread.joinable())
            mThread.join();
        return mReceived;
    }

private:
    void serve()
    {
        pollfd watched = {mSocket, POLLIN, 0};
        if (::poll(&watched, 1, patienceMilliseconds) <= 0)
            return;
        const int connection = ::accept4(mSocket, nullptr, nullptr, SOCK_CLOEXEC);
        const timeval patience = {patienceMilliseconds / 1000, 0};
        ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        std::unique_ptr<SSL_CTX, OpenSSLRelease> context(SSL_CTX_new(TLS_server_method()));
        SSL_CTX_use_certificate(context.get(), mCertificate.certificate());
        SSL_CTX_use_PrivateKey(context.get(), mCertificate.key());
        std::unique_ptr<SSL, OpenSSLRelease> session(SSL_new(context.get()));
        SSL_set_fd(session.get(), connection);
        if (SSL_accept(session.get()) == 1) {
            char buffer[4096];
            int got;
            while ((got = SSL_read(session.get(), buffer, sizeof buffer)) > 0)
                mReceived.append(buffer, static_cast<std::size_t>(got));
        }
        ERR_clear_error();
        ::close(connection);
    }

    LocalCertificate mCertificate;
    int mSocket;
    unsigned short mPort = 0;
    std::string mReceived;
    std::thread mThread;
};

} // namespace report_server_test_support
