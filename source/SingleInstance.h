#pragma once
// One running program per user: a lock in the user's private runtime folder tells a second start that the
// program runs, and a local socket beside it takes the path the second start hands over. Only processes of
// the same user can connect (the folder is private and the peer's user is checked); a hand-over is one path
// of at most 257 bytes, without zero bytes, and is only ever opened as a file.

#include <optional>
#include <string>
#include <vector>

namespace single_instance {

// The longest path a hand-over carries.
constexpr std::size_t kLongestPath = 257;

// "$XDG_RUNTIME_DIR/Domiq/" (or "/tmp/Domiq-<user id>/"), made private to the user; empty when it cannot be
// made private.
std::string runtimeFolder();

// The path of a hand-over, or nothing when it is too long or holds a zero byte.
std::optional<std::string> acceptedPath(const std::string& received);

// The running program's side: listens on the socket and collects the paths handed over.
class PathReceiver
{
public:
    explicit PathReceiver(const std::string& socketPath);
    ~PathReceiver();
    PathReceiver(const PathReceiver&) = delete;
    PathReceiver& operator=(const PathReceiver&) = delete;

    bool isListening() const { return mSocket >= 0; }
    // The paths handed over since the last call, in order; never waits.
    std::vector<std::string> takePaths();

private:
    std::optional<std::string> receiveFrom(int connection) const;

    std::string mSocketPath;
    int mSocket = -1;
};

// Hands the path to the program listening on the socket; false when none listens.
bool sendPath(const std::string& socketPath, const std::string& path);

} // namespace single_instance
