#include "ZKCommon/Line/lineStyleSet.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/FileUtils/FileOperations.h"
#include "ZKCommon/GeneralUtils/DebugStream.h"
#include "ZKCommon/GeneralUtils/StringTable.h"
#include "ZKCommon/IO/baseIOStream.h"

namespace line_style_set_detail {

constexpr int kLastLegacyStylesVersion = 1328;
constexpr const char* kLegacyStylesFile = "legacyLineStyles.dat";
constexpr long kLegacyFileMissingCode = 272001045;
constexpr long kBuiltInStyleFailedCode = 314003699;
// A set that already holds this many styles provides its own and gets no built-in ones.
constexpr std::size_t kMostStylesBeforeBuiltIns = 2;
// The smallest stored style: an empty pattern (count and solid flag) and two empty strings.
constexpr std::uint64_t kMinimumStoredStyleBytes = 4 + 1 + 5 + 5;
constexpr std::size_t kMostStyles = std::size_t{std::numeric_limits<unsigned short>::max()} + 1;

void checkStyleCount(baseIOStream& stream, std::int32_t count)
{
    if (count < 0)
        throw baseIOStream::badFormat;
    if (stream.isBuffered())
        return;
    const unsigned total = stream.size();
    const unsigned left = total - std::min(stream.getPosition(), total);
    if (static_cast<std::uint64_t>(count) * kMinimumStoredStyleBytes > left)
        throw baseIOStream::badFormat;
}

} // namespace line_style_set_detail

const lineStyle& lineStyleSet::getLineStyle(unsigned short index) const
{
    return index < mStyles.size() ? mStyles[index] : mStyles.front();
}

std::optional<unsigned short> lineStyleSet::findLineStyle(const lineStyle& style) const
{
    const auto found = std::find(mStyles.begin(), mStyles.end(), style);
    if (found == mStyles.end())
        return std::nullopt;
    return static_cast<unsigned short>(found - mStyles.begin());
}

unsigned short lineStyleSet::addLineStyle(const lineStyle& style)
{
    if (const std::optional<unsigned short> existing = findLineStyle(style))
        return *existing;
    if (mStyles.size() >= line_style_set_detail::kMostStyles)
        throw std::length_error("A line style set cannot number more than 65536 styles");
    mStyles.push_back(style);
    return static_cast<unsigned short>(mStyles.size() - 1);
}

void lineStyleSet::addLineStylesFromFile(const std::string& path)
{
    for (const lineStyle& style : lineStyle::readFile(path))
        addLineStyle(style);
}

void lineStyleSet::initialize(int version)
{
    using namespace line_style_set_detail;
    if (version <= kLastLegacyStylesVersion) {
        const std::string path = StringUtils::getProgramFolder() + kLegacyStylesFile;
        if (canReadFile(path))
            addLineStylesFromFile(path);
        else
            error::MessagingSystem::control().notifySafelyFormatted(__FILE__, __LINE__, error::warningTrait,
                                                                    kLegacyFileMissingCode, std::string(), path);
    }
    if (mStyles.size() > kMostStylesBeforeBuiltIns)
        return;
    try {
        addBuiltInStyles();
    } catch (const std::invalid_argument& fault) {
        error::MessagingSystem::control().internalErrorDisplay(__FILE__, __LINE__, kBuiltInStyleFailedCode);
        writeDebugOutput(fault.what());
    }
}

void lineStyleSet::addBuiltInStyles()
{
    addLineStyle(lineStyle::processLine("*SOLID,Solid, (1x) __", "A,0.100, 0.000"));
    addLineStyle(lineStyle::processLine("*DASH,Dash, (1x) __", "A,0.150,-0.075"));
    addLineStyle(lineStyle::centerlineStyle());
}

baseIOStream& lineStyleSet::write(baseIOStream& stream)
{
    stream << static_cast<std::int32_t>(mStyles.size());
    for (lineStyle& style : mStyles)
        style.write(stream);
    return stream;
}

baseIOStream& lineStyleSet::read(baseIOStream& stream)
{
    mStyles.clear();
    std::int32_t count = 0;
    stream >> count;
    line_style_set_detail::checkStyleCount(stream, count);
    // A set read half-way is left empty, never with default styles standing in for those not read.
    std::vector<lineStyle> styles(static_cast<std::size_t>(count));
    for (lineStyle& style : styles)
        style.read(stream);
    mStyles = std::move(styles);
    return stream;
}
