#include "ZKCommon/GeneralUtils/hyperLink.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/FileUtils/ExtensionSets.h"
#include "ZKCommon/FileUtils/NativePath.h"
#include "ZKCommon/FileUtils/fileString.h"
#include "ZKCommon/GeneralUtils/OSUtil.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/IO/baseIOStream.h"

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/algorithm/string/predicate.hpp>

#include <array>
#include <cctype>
#include <filesystem>
#include <set>
#include <vector>

namespace hyperlink_detail {

constexpr const char* messageSource = ".\\ZKCommon\\GeneralUtils\\HTTPProtocol";
constexpr long unsafeLinkMessage = 272015910;
constexpr long openFailedMessage = 272015911;
constexpr long unknownKindQuestion = 272032265;
constexpr unsigned int safePrefixesText = 8708;
constexpr int safePrefixCount = 4;
constexpr unsigned int webSchemeText = 8720;
constexpr unsigned int webHostStartText = 8721;
constexpr const char* fileScheme = "file://";

// Secure web addresses and mail addresses written the usual way ("mailto:name@host") are as safe as the
// prefixes of the string table.
constexpr std::array<const char*, 2> furtherSafePrefixes{"https://", "mailto:"};

// Extensions of files that run code when opened: those dangerous on Windows, where old plans were made, and
// those that start programs on Linux.
const std::set<std::string>& unsafeExtensions()
{
    static const std::set<std::string> extensions{
        ".ad", ".adp", ".crt", ".ins", ".mdb", ".mde", ".msc", ".msp", ".sct", ".shb", ".vb", ".wsc", ".wsf",
        ".cpl", ".shs", ".vsd", ".vst", ".vss", ".vsw", ".asp", ".bas", ".bat", ".chm", ".cmd", ".com", ".exe",
        ".hlp", ".hta", ".inf", ".isp", ".js", ".jse", ".lnk", ".msi", ".mst", ".pcd", ".pif", ".reg", ".scr",
        ".url", ".vbe", ".vbs", ".ws", ".wsh",
        // Linux
        ".desktop", ".sh", ".bash", ".run", ".appimage", ".bin", ".jar", ".py", ".pl", ".rb", ".deb", ".rpm"};
    return extensions;
}

const std::set<std::string>& knownDocumentExtensions()
{
    static const std::set<std::string> extensions{
        ".psd", ".pdd", ".bmp", ".rle", ".dib", ".gif", ".eps", ".flm", ".jpg", ".jpeg", ".jpe", ".pdf",
        ".pdp", ".ai", ".ai6", ".ai7", ".ai9", ".pcx", ".pcd", ".pct", ".pict", ".pxr", ".png", ".raw", ".sct",
        ".tga", ".vda", ".icb", ".vst", ".tif", ".tiff", ".wbmp", ".wbm", ".snd", ".au", ".aif", ".aifc",
        ".aiff", ".wma", ".wav", ".asx", ".wax", ".m3u", ".wvx", ".wmx", ".mid", ".rmi", ".midi", ".mpeg",
        ".mpg", ".m1v", ".mp2", ".mp3", ".mp4", ".avi", ".amv", ".asf", ".wm", ".123", ".asp", ".bmp24",
        ".doc", ".dwg", ".dxf", ".htm", ".html", ".pov", ".htmls", ".iges", ".img", ".ivr", ".jif", ".jfif",
        ".jsp", ".movie", ".pal", ".pdb", ".php", ".pic", ".pics", ".pip", ".pla", ".jp2", ".0-r", ".0-w",
        ".dfx", ".xls", ".wri", ".rtw", ".bkf", ".ctx", ".mic", ".msp", ".log", ".mdp", ".mov", ".moov", ".ra",
        ".ram", ".swf", ".txt", ".wmf", ".wmv", ".wpd", ".xml", ".zip", ".z", ".tar", ".gz", ".cel", ".xlt",
        ".xlw", ".rm", ".ps", ".pub", ".dwf", ".flc", ".fli", ".sxw", ".wbk"};
    return extensions;
}

std::vector<std::string> safePrefixes()
{
    std::vector<std::string> prefixes;
    StringUtils::loadStringList(safePrefixesText, safePrefixCount, prefixes);
    prefixes.insert(prefixes.end(), furtherSafePrefixes.begin(), furtherSafePrefixes.end());
    return prefixes;
}

// The scheme is compared exactly: "HTTP://" is not a safe prefix and is judged by its extension.
bool hasSafePrefix(const std::string& link)
{
    for (const std::string& prefix : safePrefixes())
        if (!prefix.empty() && link.compare(0, prefix.size(), prefix) == 0)
            return true;
    return false;
}

bool isFileAddress(const std::string& link)
{
    return boost::algorithm::istarts_with(link, fileScheme);
}

int hexValue(char c)
{
    const auto code = static_cast<unsigned char>(c);
    if (!std::isxdigit(code))
        return -1;
    return std::isdigit(code) ? code - '0' : std::tolower(code) - 'a' + 10;
}

std::string percentDecoded(const std::string& text)
{
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            decoded += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

// The path a link names on this computer: a "file://" address without its scheme and host, decoded; any
// other link as written.
std::string localPath(const std::string& link)
{
    if (!isFileAddress(link))
        return link;
    std::string rest = link.substr(std::char_traits<char>::length(fileScheme));
    if (!rest.empty() && rest.front() != '/') {
        const std::size_t hostEnd = rest.find('/');
        rest = hostEnd == std::string::npos ? std::string() : rest.substr(hostEnd);
    }
    return percentDecoded(rest);
}

std::string lowerExtension(const std::string& path)
{
    return boost::algorithm::to_lower_copy(static_cast<const std::string&>(fileString(path).ext()));
}

bool isExecutableFile(const std::string& path)
{
    if (path.empty())
        return false;
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(toNativePath(path), error);
    if (error || !std::filesystem::is_regular_file(status))
        return false;
    using std::filesystem::perms;
    return (status.permissions() & (perms::owner_exec | perms::group_exec | perms::others_exec)) != perms::none;
}

bool isOwnFileKind(const std::string& extension)
{
    ExtensionSets::initExtensionSets();
    for (int kind = ExtensionSets::Plan; kind <= ExtensionSets::Cad; ++kind)
        if (ExtensionSets::isExtensionInSet(extension, static_cast<ExtensionSets::FileType>(kind)))
            return true;
    return false;
}

bool askToOpenUnknownKind()
{
    return error::MessagingSystem::control().notifyImmediately(messageSource, 257, error::questionAlwaysTrait,
                                                               unknownKindQuestion, error::yesNoLayout) ==
           error::ButtonYes;
}

} // namespace hyperlink_detail

bool hyperLink::isValidLink() const
{
    return mLink.size() > 1;
}

void hyperLink::guessUserLink()
{
    const std::string hostStart = StringUtils::loadString(hyperlink_detail::webHostStartText);
    if (!hostStart.empty() && boost::algorithm::istarts_with(mLink, hostStart))
        mLink = StringUtils::loadString(hyperlink_detail::webSchemeText) + mLink;
}

bool hyperLink::isUnsafeLink(const std::string& link) const
{
    const std::string path = hyperlink_detail::localPath(link);
    return hyperlink_detail::unsafeExtensions().count(hyperlink_detail::lowerExtension(path)) != 0 ||
           hyperlink_detail::isExecutableFile(path);
}

bool hyperLink::isSafeLink(const std::string& link) const
{
    if (hyperlink_detail::hasSafePrefix(link))
        return !(hyperlink_detail::isFileAddress(link) && isUnsafeLink(link));
    if (isUnsafeLink(link))
        return false;
    const std::string extension = hyperlink_detail::lowerExtension(link);
    return hyperlink_detail::isOwnFileKind(extension) ||
           hyperlink_detail::knownDocumentExtensions().count(extension) != 0 || fileString(link).isFolder();
}

void hyperLink::unsafeDialog(std::string link) const
{
    error::MessagingSystem::control().notifySafelyFormatted(hyperlink_detail::messageSource, 401,
                                                            error::warningTrait,
                                                            hyperlink_detail::unsafeLinkMessage, "", link);
}

void hyperLink::followLink(bool force) const
{
    if (isUnsafeLink(mLink) && !isSafeLink(mLink)) {
        unsafeDialog(mLink);
        return;
    }
    if (!force && !isSafeLink(mLink) && !hyperlink_detail::askToOpenUnknownKind())
        return;
    if (!OSUtil::shellExecute(mLink, nullptr, "", ""))
        error::MessagingSystem::control().notifySafelyFormatted(hyperlink_detail::messageSource, 240,
                                                                error::warningTrait,
                                                                hyperlink_detail::openFailedMessage, "", mLink);
}

void hyperLink::read(baseIOStream& stream)
{
    stream.readString(mLink);
}

void hyperLink::write(baseIOStream& stream) const
{
    stream.writeString(mLink);
}
