#include "ZKCommon/Error/CrashReport.h"

#include "ZKCommon/FileUtils/FileOperations.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <mutex>
#include <netdb.h>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <sstream>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace crash_report_detail {

constexpr unsigned connectingString = 3093;     // "Connecting to server..."
constexpr unsigned sendingString = 3094;        // "Sending message..."
constexpr unsigned sendingDumpString = 3095;    // "Sending debugging information..."
constexpr std::streamsize dumpChunkSize = 1024;

struct ProductInfo
{
    std::string name;
    unsigned major = 0;
    unsigned minor = 0;
    unsigned release = 0;
    unsigned build = 0;
};

std::mutex settingsMutex;
ProductInfo productInfo;
ReportServer reportServer;

ProductInfo currentProductInfo()
{
    std::lock_guard<std::mutex> lock(settingsMutex);
    return productInfo;
}

// A failure of the connection after it was made (creating the socket, changing its mode, a short write).
class NetworkError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Writes each value as a standard stream does, followed by a NUL.
class FieldWriter
{
public:
    template <class T>
    FieldWriter& operator<<(const T& value)
    {
        mText << value << '\0';
        return *this;
    }
    std::string text() const { return mText.str(); }

private:
    std::ostringstream mText;
};

bool updateProgress(ReportProgress* progress, int value, const std::string& message)
{
    return !progress || progress->update(value, message);
}

// Keeps SIGPIPE from ending the process while it lives: a peer that drops the connection makes the write
// fail instead. A SIGPIPE raised meanwhile is taken from the thread before its signal mask is restored.
class SigpipeBlocked
{
public:
    SigpipeBlocked()
    {
        sigset_t pipe = pipeSignal();
        ::pthread_sigmask(SIG_BLOCK, &pipe, &mSavedMask);
        sigset_t pending;
        ::sigpending(&pending);
        mWasPending = ::sigismember(&pending, SIGPIPE) == 1;
    }
    ~SigpipeBlocked()
    {
        sigset_t pending;
        ::sigpending(&pending);
        if (!mWasPending && ::sigismember(&pending, SIGPIPE) == 1) {
            sigset_t pipe = pipeSignal();
            const timespec noWait = {};
            ::sigtimedwait(&pipe, nullptr, &noWait);
        }
        ::pthread_sigmask(SIG_SETMASK, &mSavedMask, nullptr);
    }
    SigpipeBlocked(const SigpipeBlocked&) = delete;
    SigpipeBlocked& operator=(const SigpipeBlocked&) = delete;

private:
    static sigset_t pipeSignal()
    {
        sigset_t pipe;
        ::sigemptyset(&pipe);
        ::sigaddset(&pipe, SIGPIPE);
        return pipe;
    }

    sigset_t mSavedMask;
    bool mWasPending = false;
};

struct ContextRelease
{
    void operator()(SSL_CTX* context) const { SSL_CTX_free(context); }
};
struct SessionRelease
{
    void operator()(SSL* session) const { SSL_free(session); }
};

// The first IPv4 address of the host, or nothing.
std::optional<sockaddr_in> resolve(const std::string& host, unsigned short port)
{
    if (host.empty())
        return std::nullopt;
    addrinfo hints = {};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found)
        return std::nullopt;
    sockaddr_in address = *reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    ::freeaddrinfo(found);
    address.sin_port = htons(port);
    return address;
}

// One TCP connection to the report server, then TLS over it; closed on every way out.
class ReportSocket
{
public:
    ReportSocket() : mSocket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP))
    {
        if (mSocket < 0)
            throw NetworkError("Unable to create socket.");
    }
    ~ReportSocket()
    {
        if (mSession)
            SSL_shutdown(mSession.get());
        mSession.reset();
        ERR_clear_error();
        ::close(mSocket);
    }
    ReportSocket(const ReportSocket&) = delete;
    ReportSocket& operator=(const ReportSocket&) = delete;

    void setBlocking(bool blocking)
    {
        const int flags = ::fcntl(mSocket, F_GETFL);
        if (flags < 0 || ::fcntl(mSocket, F_SETFL, blocking ? flags & ~O_NONBLOCK : flags | O_NONBLOCK) < 0)
            throw NetworkError("Unable to change socket blocking mode");
    }

    // Connects without blocking for longer than one step at a time, asking the progress window about
    // cancelling after each step: at most total / step + 1 steps. ResultSent means connected.
    NetworkResult connectTo(const std::string& host, unsigned short port, ReportProgress* progress,
                            double totalSeconds, double stepSeconds)
    {
        const std::optional<sockaddr_in> address = resolve(host, port);
        if (!address)
            return ResultFailed;
        setBlocking(false);
        if (::connect(mSocket, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0)
            return connected();
        if (errno != EINPROGRESS)
            return ResultFailed;
        const int steps = static_cast<int>(totalSeconds / stepSeconds);
        const int stepMilliseconds = static_cast<int>(std::lround(stepSeconds * 1000.0));
        for (int count = 0; count <= steps; ++count) {
            pollfd watched = {mSocket, POLLOUT, 0};
            const int ready = ::poll(&watched, 1, stepMilliseconds);
            if (ready < 0 && errno != EINTR)
                return ResultFailed;
            if (ready > 0)
                return hasFailed() ? ResultFailed : connected();
            if (!updateProgress(progress, 0, std::string()))
                return ResultCancelled;
        }
        return ResultTimedOut;
    }

    // The TLS handshake, with the server's certificate checked against the trusted authorities and against
    // the host name (or address) it was reached by.
    bool startTls(const ReportServer& server)
    {
        std::unique_ptr<SSL_CTX, ContextRelease> context(SSL_CTX_new(TLS_client_method()));
        if (!context || !SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION))
            return false;
        SSL_CTX_set_verify(context.get(), SSL_VERIFY_PEER, nullptr);
        const bool authorities =
            server.trustedCertificates.empty()
                ? SSL_CTX_set_default_verify_paths(context.get()) == 1
                : SSL_CTX_load_verify_locations(context.get(), server.trustedCertificates.c_str(), nullptr) == 1;
        if (!authorities)
            return false;
        mSession.reset(SSL_new(context.get()));
        if (!mSession || !expectHost(server.host) || SSL_set_fd(mSession.get(), mSocket) != 1)
            return false;
        const bool verified =
            SSL_connect(mSession.get()) == 1 && SSL_get_verify_result(mSession.get()) == X509_V_OK;
        ERR_clear_error();
        return verified;
    }

    // The number of bytes sent; -1 at the first failure.
    long sendAll(const char* data, std::size_t length)
    {
        std::size_t sent = 0;
        while (sent < length) {
            const int written = SSL_write(mSession.get(), data + sent, static_cast<int>(length - sent));
            if (written <= 0) {
                ERR_clear_error();
                return -1;
            }
            sent += static_cast<std::size_t>(written);
        }
        return static_cast<long>(sent);
    }

    // Ends the sending and waits until the server closed too. Closing at once could lose the end of the
    // report: a socket closed with unread data (the server's session tickets) is reset, and a reset discards
    // what the server has not read yet.
    void finish()
    {
        SSL_shutdown(mSession.get());
        mSession.reset();
        ::shutdown(mSocket, SHUT_WR);
        char ignored[4096];
        while (::recv(mSocket, ignored, sizeof ignored, 0) > 0) {
        }
    }

    // Later reads and writes give up after this long instead of waiting for ever on a silent server.
    void limitTransfers(double seconds)
    {
        const long whole = static_cast<long>(seconds);
        const timeval limit = {whole, static_cast<long>((seconds - static_cast<double>(whole)) * 1e6)};
        ::setsockopt(mSocket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        ::setsockopt(mSocket, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    }

private:
    NetworkResult connected()
    {
        setBlocking(true);
        return ResultSent;
    }

    bool hasFailed() const
    {
        int error = 0;
        socklen_t size = sizeof error;
        return ::getsockopt(mSocket, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0;
    }

    bool expectHost(const std::string& host)
    {
        in_addr numeric;
        if (::inet_pton(AF_INET, host.c_str(), &numeric) == 1)
            return X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(mSession.get()), host.c_str()) == 1;
        return SSL_set1_host(mSession.get(), host.c_str()) == 1 &&
               SSL_set_tlsext_host_name(mSession.get(), host.c_str()) == 1;
    }

    int mSocket;
    std::unique_ptr<SSL, SessionRelease> mSession;
};

// Sends the dump file in pieces of 1024 bytes, updating the progress after each; `sent` counts on.
NetworkResult sendDump(ReportSocket& socket, const std::string& path, long& sent, ReportProgress* progress)
{
    std::ifstream dump(path, std::ios::binary);
    if (!dump)
        throw std::ios_base::failure("Bad stream for dump file.");
    char buffer[dumpChunkSize];
    while (dump.read(buffer, dumpChunkSize) || dump.gcount() > 0) {
        const std::size_t count = static_cast<std::size_t>(dump.gcount());
        if (socket.sendAll(buffer, count) != static_cast<long>(count))
            throw NetworkError("Write of dump file failed.");
        sent += static_cast<long>(count);
        if (!updateProgress(progress, static_cast<int>(sent), std::string()))
            return ResultCancelled;
    }
    return ResultSent;
}

// Sends fields 1 to 13 and then the dump over the connected socket.
NetworkResult sendContents(ReportSocket& socket, const std::string& text, const std::string& dumpPath,
                           ReportProgress* progress)
{
    if (!updateProgress(progress, 0, StringUtils::loadString(sendingString)))
        return ResultCancelled;
    long sent = socket.sendAll(text.data(), text.size());
    if (sent < static_cast<long>(text.size()))
        throw NetworkError("Write of error information failed.");
    if (!updateProgress(progress, static_cast<int>(sent), std::string()))
        return ResultCancelled;
    if (dumpPath.empty())
        return ResultSent;
    if (!updateProgress(progress, static_cast<int>(sent), StringUtils::loadString(sendingDumpString)))
        return ResultCancelled;
    return sendDump(socket, dumpPath, sent, progress);
}

NetworkResult sendReport(const std::string& text, const std::string& dumpPath, ReportProgress* progress)
{
    const ReportServer server = NetworkErrorReport::getServer();
    updateProgress(progress, 0, StringUtils::loadString(connectingString));
    if (server.host.empty())
        return ResultFailed;
    SigpipeBlocked quietPipe;
    ReportSocket socket;
    const NetworkResult connection =
        socket.connectTo(server.host, server.port, progress, server.connectSeconds, server.stepSeconds);
    if (connection != ResultSent)
        return connection;
    socket.limitTransfers(server.connectSeconds);
    if (!socket.startTls(server))
        return ResultFailed;
    const NetworkResult result = sendContents(socket, text, dumpPath, progress);
    if (result == ResultSent)
        socket.finish();
    return result;
}

} // namespace crash_report_detail

void NetworkErrorReport::initProductInfo(const std::string& name, unsigned major, unsigned minor,
                                         unsigned release, unsigned build)
{
    std::lock_guard<std::mutex> lock(crash_report_detail::settingsMutex);
    crash_report_detail::productInfo = {name, major, minor, release, build};
}

void NetworkErrorReport::setServer(const ReportServer& server)
{
    std::lock_guard<std::mutex> lock(crash_report_detail::settingsMutex);
    crash_report_detail::reportServer = server;
}

ReportServer NetworkErrorReport::getServer()
{
    std::lock_guard<std::mutex> lock(crash_report_detail::settingsMutex);
    return crash_report_detail::reportServer;
}

bool NetworkErrorReport::canSend()
{
    return !getServer().host.empty();
}

NetworkErrorReport::NetworkErrorReport(const std::string& file, const std::string& title, int line, int number,
                                       const std::string& message, const std::string& dumpPath)
    : mDumpPath(dumpPath)
{
    const crash_report_detail::ProductInfo product = crash_report_detail::currentProductInfo();
    crash_report_detail::FieldWriter fields;
    fields << "zker" << "1.0" << product.name << product.major << product.minor << product.release
           << product.build << title << line << number << file << message << (dumpPath.empty() ? "0" : "1");
    mText = fields.text();
}

int NetworkErrorReport::getMessageSize() const
{
    const std::uint64_t dumpSize = mDumpPath.empty() ? 0 : getFileSize(mDumpPath);
    return static_cast<int>(mText.size() + dumpSize);
}

NetworkResult NetworkErrorReport::send(ReportProgress* progress) const
{
    return crash_report_detail::sendReport(mText, mDumpPath, progress);
}
