#include "source/SingleInstance.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace SingleInstance_detail {

constexpr int receiveTimeoutMilliseconds = 500;

bool addressOf(const std::string& path, sockaddr_un& address)
{
    std::memset(&address, 0, sizeof(address));
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

// The folder exists, belongs to this user and nobody else may enter it.
bool isPrivateFolder(const std::string& folder)
{
    struct stat status {};
    return lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == getuid() &&
           (status.st_mode & 0077) == 0;
}

bool isSameUser(int connection)
{
    ucred credentials{};
    socklen_t size = sizeof(credentials);
    return getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 && credentials.uid == getuid();
}

} // namespace SingleInstance_detail

namespace single_instance {

std::string runtimeFolder()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::string folder = runtime != nullptr && runtime[0] == '/' ? std::string(runtime) + "/Domiq"
                                                                       : "/tmp/Domiq-" + std::to_string(getuid());
    mkdir(folder.c_str(), 0700);
    return SingleInstance_detail::isPrivateFolder(folder) ? folder + "/" : std::string();
}

std::optional<std::string> acceptedPath(const std::string& received)
{
    if (received.empty() || received.size() > kLongestPath || received.find('\0') != std::string::npos)
        return std::nullopt;
    return received;
}

PathReceiver::PathReceiver(const std::string& socketPath) : mSocketPath(socketPath)
{
    sockaddr_un address{};
    if (!SingleInstance_detail::addressOf(socketPath, address))
        return;
    mSocket = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (mSocket < 0)
        return;
    unlink(socketPath.c_str());
    if (bind(mSocket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 || listen(mSocket, 4) != 0) {
        close(mSocket);
        mSocket = -1;
    }
}

PathReceiver::~PathReceiver()
{
    if (mSocket < 0)
        return;
    close(mSocket);
    unlink(mSocketPath.c_str());
}

std::vector<std::string> PathReceiver::takePaths()
{
    std::vector<std::string> paths;
    if (mSocket < 0)
        return paths;
    for (int connection = accept4(mSocket, nullptr, nullptr, SOCK_CLOEXEC); connection >= 0;
         connection = accept4(mSocket, nullptr, nullptr, SOCK_CLOEXEC)) {
        if (std::optional<std::string> path = receiveFrom(connection))
            paths.push_back(*path);
        close(connection);
    }
    return paths;
}

// Reads one hand-over: at most one byte more than the longest path, so that a longer one is noticed.
std::optional<std::string> PathReceiver::receiveFrom(int connection) const
{
    if (!SingleInstance_detail::isSameUser(connection))
        return std::nullopt;
    std::string received;
    char buffer[kLongestPath + 1];
    pollfd waiting{connection, POLLIN, 0};
    while (received.size() <= kLongestPath &&
           poll(&waiting, 1, SingleInstance_detail::receiveTimeoutMilliseconds) > 0) {
        const ssize_t count = read(connection, buffer, sizeof(buffer) - received.size());
        if (count <= 0)
            break;
        received.append(buffer, static_cast<std::size_t>(count));
    }
    return acceptedPath(received);
}

bool sendPath(const std::string& socketPath, const std::string& path)
{
    sockaddr_un address{};
    if (!SingleInstance_detail::addressOf(socketPath, address))
        return false;
    const int connection = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connection < 0)
        return false;
    bool sent = connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    for (std::size_t written = 0; sent && written < path.size();) {
        const ssize_t count = write(connection, path.data() + written, path.size() - written);
        sent = count > 0;
        written += sent ? static_cast<std::size_t>(count) : 0;
    }
    close(connection);
    return sent;
}

} // namespace single_instance
