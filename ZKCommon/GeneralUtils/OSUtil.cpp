#include "ZKCommon/GeneralUtils/OSUtil.h"

#include "ZKCommon/Error/MessageLog.h"
#include "ZKCommon/FileUtils/NativePath.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"

#include <boost/algorithm/string/predicate.hpp>

#include <array>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace os_util_detail {

constexpr const char* desktopOpener = "xdg-open";
constexpr std::chrono::milliseconds menuFadeTime{500};

// "scheme:" at the start, the scheme being a letter followed by letters, digits, '+', '-' or '.'; a single
// letter is a drive ("C:\Plans"), not a scheme.
bool hasAddressScheme(const std::string& text)
{
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos || colon < 2 || !std::isalpha(static_cast<unsigned char>(text[0])))
        return false;
    for (std::size_t i = 1; i < colon; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.')
            return false;
    }
    return true;
}

// Addresses of the web, of mail and of files; other schemes may start programs of any kind and are not opened.
bool isOpenableAddress(const std::string& address)
{
    static const std::array<const char*, 5> schemes{"http:", "https:", "ftp:", "mailto:", "file:"};
    for (const char* scheme : schemes)
        if (boost::algorithm::istarts_with(address, scheme))
            return true;
    return false;
}

// The absolute path of `file` (relative to `folder` when given); empty when nothing exists there.
std::string existingAbsolutePath(const std::string& file, const std::string& folder)
{
    std::filesystem::path path = toNativePath(file);
    if (path.is_relative() && !folder.empty())
        path = toNativePath(folder) / path;
    std::error_code error;
    path = std::filesystem::absolute(path, error);
    if (error || !std::filesystem::exists(path, error))
        return {};
    return path.string();
}

// Collects the opener when it ends, so that it leaves no zombie behind; the opener may run as long as the
// program it hands the target to.
void reapWhenDone(pid_t child)
{
    std::thread([child] {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
}

// Starts the desktop opener with `target` as its single argument.
bool startOpener(const std::string& target)
{
    std::string program = desktopOpener;
    std::string argument = target;
    std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, desktopOpener, nullptr, nullptr, arguments.data(), environ) != 0)
        return false;
    reapWhenDone(child);
    return true;
}

} // namespace os_util_detail

namespace OSUtil {

OSVersion getOSVersion()
{
    return UnknownVersion;
}

std::string getOSVersionDescription(OSVersion version)
{
    static const std::array<const char*, UnknownVersion + 1> descriptions{
        "95", "98", "ME", "NT4", "2k", "XP", "2003 Server", "XP 64", "Vista", "7", "2008 Server", "2008 Server R2",
        "Unknown"};
    if (version < Win95 || version > UnknownVersion)
        return descriptions[UnknownVersion];
    return descriptions[version];
}

std::string getOSVersionDescription()
{
    return getOSVersionDescription(getOSVersion());
}

bool isVista()
{
    return getOSVersion() > WinXP64;
}

std::pair<std::uint32_t, std::uint32_t> getServicePack()
{
    return {0, 0};
}

void waitForMenuFade()
{
    const OSVersion version = getOSVersion();
    if (version == WinXP || version == WinXP64)
        std::this_thread::sleep_for(os_util_detail::menuFadeTime);
}

bool isDWMCompositionEnabled()
{
    return false;
}

bool shellExecute(const std::string& file, wxWindow* /*window: the desktop opener takes no owner*/,
                  const std::string& /*parameters*/, const std::string& folder)
{
    if (file.empty())
        return false;
    if (os_util_detail::hasAddressScheme(file))
        return os_util_detail::isOpenableAddress(file) && os_util_detail::startOpener(file);
    const std::string path = os_util_detail::existingAbsolutePath(file, folder);
    return !path.empty() && os_util_detail::startOpener(path);
}

bool shellExecute(unsigned int id, wxWindow* window)
{
    return shellExecute(StringUtils::loadString(id), window, "", "");
}

bool shellExecuteAs(const fileString& file, wxWindow* /*window*/, const std::string& parameters)
{
    error::Logging::access() << "Refused to start " + file + (parameters.empty() ? "" : " " + parameters) +
                                    " with raised privileges\n";
    return false;
}

} // namespace OSUtil
