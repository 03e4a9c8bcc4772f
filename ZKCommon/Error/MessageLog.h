#pragma once
// The program's running log: "Message Log.txt" in the user's data folder receives every message of the
// messaging system and every start-up and shut-down step, each insertion with a time stamp. The file is kept
// short: when the log is first used and the file is larger than 32 KiB, only about its last 30 KiB are kept.

#include <mutex>
#include <sstream>
#include <string>

namespace error {

class Logging
{
public:
    static constexpr long largestKeptSize = 32768; // a larger file is trimmed when the log is made
    static constexpr long trimmedSize = 30720;     // the tail that trimming keeps (from its first line start)

    // The process-wide log, made on first use (and made again when used after the runtime destroyed it).
    static Logging& access();

    // A log that appends to `path`; trims the file first, unless this is a rebuilt process-wide log.
    explicit Logging(std::string path);
    ~Logging();
    Logging(const Logging&) = delete;
    Logging& operator=(const Logging&) = delete;

    // Appends the time stamp of now, a tab and the value as a standard stream writes it; each chained
    // insertion gets its own time stamp. Insertions from several threads never mix; file errors are silent.
    template <class T>
    Logging& operator<<(const T& value)
    {
        std::ostringstream text;
        text << value;
        append(text.str());
        return *this;
    }

    const std::string& getPath() const { return mPath; }

private:
    void append(const std::string& text);
    void rotate();

    static void create();
    static void onDeadReference();
    static void killPhoenixSingleton();

    std::string mPath;
    std::mutex mMutex;

    static Logging* mInstance;
    static bool mDestroyed;
    static bool mResurrected;
};

// The system's text for the last error of the calling thread (errno).
std::string getSystemError();

} // namespace error
