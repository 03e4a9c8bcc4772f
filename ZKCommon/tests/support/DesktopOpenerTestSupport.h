#pragma once
// A stand-in for the desktop opener "xdg-open": while it lives, a script of that name comes first on PATH
// and writes the number of its arguments and each argument on a line of its own to a file.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>

namespace desktop_opener_test_support {

class FakeOpener
{
public:
    FakeOpener()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "domiq-opener-XXXXXX").string();
        mFolder = mkdtemp(pattern.data());
        const std::filesystem::path script = mFolder / "xdg-open";
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" << record().string() << ".part\"\n"
                              << "mv \"" << record().string() << ".part\" \"" << record().string() << "\"\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        const char* path = std::getenv("PATH");
        mSavedPath = path ? path : "";
        setenv("PATH", (mFolder.string() + ":" + mSavedPath).c_str(), 1);
    }
    ~FakeOpener()
    {
        setenv("PATH", mSavedPath.c_str(), 1);
        std::error_code ignored;
        std::filesystem::remove_all(mFolder, ignored);
    }
    FakeOpener(const FakeOpener&) = delete;
    FakeOpener& operator=(const FakeOpener&) = delete;

    const std::filesystem::path& folder() const { return mFolder; }

    // What the opener was started with ("<count>\n<argument>\n..."), waiting up to `patience` for it; empty
    // when it was not started.
    std::string startedWith(std::chrono::milliseconds patience = std::chrono::seconds(5)) const
    {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (!std::filesystem::exists(record()) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(record());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // True when the opener was not started within half a second.
    bool notStarted() const { return startedWith(std::chrono::milliseconds(500)).empty(); }

private:
    std::filesystem::path record() const { return mFolder / "started.txt"; }

    std::filesystem::path mFolder;
    std::string mSavedPath;
};

} // namespace desktop_opener_test_support
