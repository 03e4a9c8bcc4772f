#include "ZKModel/Printing/sheetSize.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/FileUtils/fileString.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/IO/fileIOStream.h"

#include <cstdint>
#include <filesystem>
#include <system_error>

namespace sheet_size_detail {

constexpr double kMillimetresPerInch = 25.4;
constexpr long kCannotSaveMessage = 272015536;
constexpr const char* kSourceName = "SheetSizes";

enum BuiltIn : std::size_t { Letter, Legal, Tabloid, AnsiA, AnsiB, AnsiC, AnsiD, ArchA, ArchB, ArchC, ArchD,
                             IsoA4, IsoA3, IsoA2, IsoA1 };

// The names are Windows-1252 text: "\xBD" is the one-byte "½".
std::vector<sheetSize> makeBuiltInSizes()
{
    return {
        {8.5, 11, false, "Letter  (8\xBD\" x 11\")"},   {8.5, 14, false, "Legal  (8\xBD\" x 14\")"},
        {11, 17, false, "Tabloid  (11\" x 17\")"},      {8.5, 11, false, "ANSI A  (8\xBD\" x 11\")"},
        {11, 17, false, "ANSI B  (11\" x 17\")"},       {17, 22, false, "ANSI C  (17\" x 22\")"},
        {22, 34, false, "ANSI D  (22\" x 34\")"},       {9, 12, false, "ARCH A  (9\" x 12\")"},
        {12, 18, false, "ARCH B  (12\" x 18\")"},       {18, 24, false, "ARCH C  (18\" x 24\")"},
        {24, 36, false, "ARCH D  (24\" x 36\")"},       {210, 297, true, "ISO A4  (210 mm x 297 mm)"},
        {297, 420, true, "ISO A3  (297 mm x 420 mm)"},  {420, 594, true, "ISO A2  (420 mm x 594 mm)"},
        {594, 841, true, "ISO A1  (594 mm x 841 mm)"},
    };
}

void reportCannotSave(int line, const fileString& file)
{
    error::MessagingSystem::control().notifySafelyFormatted(kSourceName, line, error::warningTrait,
                                                            kCannotSaveMessage, "", std::string(file));
}

void writeList(baseIOStream& stream, const sheetSizes& list)
{
    stream << std::int32_t{sheetSizes::kFileVersion} << static_cast<std::int32_t>(list.size());
    for (const sheetSize& size : list)
        size.write(stream);
}

// Writes the whole list to `path`; false when the file cannot be opened, a write fails or the file on the
// disk is shorter than what was written.
bool writeListFile(const fileString& path, const sheetSizes& list)
{
    unsigned written = 0;
    try {
        fileIOStream stream(path, sheetSizes::kFileVersion, baseIOStream::out, true);
        if (!stream.isOpen())
            return false;
        writeList(stream, list);
        written = stream.getPosition();
    } catch (baseIOStream::exception) {
        return false;
    }
    std::error_code error;
    return std::filesystem::file_size(path.c_str(), error) == written && !error;
}

// Opening for writing must not empty an existing list: an existing file is opened for update, a new one is
// made and taken away again.
bool canOpenForWriting(const fileString& file)
{
    std::error_code ignored;
    if (std::filesystem::exists(file.c_str(), ignored))
        return fileIOStream(file, sheetSizes::kFileVersion, baseIOStream::inout, false).isOpen();
    bool const created = fileIOStream(file, sheetSizes::kFileVersion, baseIOStream::out, false).isOpen();
    std::filesystem::remove(file.c_str(), ignored);
    return created;
}

} // namespace sheet_size_detail

sheetSize::sheetSize(double width, double height, bool metric, std::string name)
    : mWidth(width), mHeight(height), mMetric(metric), mName(std::move(name))
{
}

double sheetSize::getWidthInches() const
{
    return mMetric ? mWidth / sheet_size_detail::kMillimetresPerInch : mWidth;
}

double sheetSize::getHeightInches() const
{
    return mMetric ? mHeight / sheet_size_detail::kMillimetresPerInch : mHeight;
}

baseIOStream& sheetSize::read(baseIOStream& stream)
{
    std::uint8_t metric = 0;
    stream >> mWidth >> mHeight >> metric;
    mMetric = metric != 0;
    stream.readString(mName);
    return stream;
}

baseIOStream& sheetSize::write(baseIOStream& stream) const
{
    stream << mWidth << mHeight << static_cast<std::uint8_t>(mMetric ? 1 : 0);
    stream.writeString(mName);
    return stream;
}

const std::vector<sheetSize>& sheetSizes::getBuiltInSizes()
{
    static const std::vector<sheetSize> sizes = sheet_size_detail::makeBuiltInSizes();
    return sizes;
}

void sheetSizes::loadPaperSizes(const fileString& file, double maxWidth, double maxHeight)
{
    fileIOStream stream(file, kFileVersion, baseIOStream::in, true);
    if (!stream.isOpen()) {
        appendDefaults(maxWidth, maxHeight);
        return;
    }
    std::int32_t version = 0;
    std::int32_t count = 0;
    stream >> version;
    stream.setVersion(version);
    stream >> count;
    // Every entry takes at least 21 bytes: a count the file cannot hold is a bad record, not an allocation.
    constexpr unsigned kSmallestEntry = 8 + 8 + 1 + 4 + 1;
    if (count < 0 || static_cast<unsigned>(count) > (stream.size() - stream.getPosition()) / kSmallestEntry)
        throw baseIOStream::badFormat;
    clear();
    resize(static_cast<std::size_t>(count));
    for (sheetSize& size : *this)
        size.read(stream);
}

void sheetSizes::appendDefaults(double maxWidth, double maxHeight)
{
    using namespace sheet_size_detail;
    const std::vector<sheetSize>& builtIn = getBuiltInSizes();
    insert(end(), builtIn.begin() + Letter, builtIn.begin() + AnsiA);
    for (std::size_t index = AnsiA; index <= ArchD; ++index) {
        if (builtIn[index].getWidth() <= maxWidth && builtIn[index].getHeight() <= maxHeight)
            push_back(builtIn[index]);
    }
}

bool sheetSizes::canSavePaperSizes(const fileString& file) const
{
    if (sheet_size_detail::canOpenForWriting(file))
        return true;
    sheet_size_detail::reportCannotSave(__LINE__, file);
    return false;
}

bool sheetSizes::savePaperSizes(const fileString& file) const
{
    fileString const temporary(file + ".tmp");
    std::error_code error;
    if (sheet_size_detail::writeListFile(temporary, *this)) {
        std::filesystem::rename(temporary.c_str(), file.c_str(), error);
        if (!error)
            return true;
    }
    std::filesystem::remove(temporary.c_str(), error);
    sheet_size_detail::reportCannotSave(__LINE__, file);
    return false;
}

sheetSize sheetSizes::getDefaultSheetSize(bool metric, double width, double height)
{
    using namespace sheet_size_detail;
    struct Choice
    {
        double width;
        double height;
        BuiltIn imperial;
        BuiltIn metric;
    };
    static constexpr Choice choices[] = {
        {24, 36, ArchD, IsoA1}, {18, 24, ArchC, IsoA2}, {12, 18, ArchB, IsoA3}, {9, 12, ArchA, IsoA4}};
    for (const Choice& choice : choices) {
        if (width >= choice.width && height >= choice.height)
            return getBuiltInSizes()[metric ? choice.metric : choice.imperial];
    }
    return getBuiltInSizes()[metric ? IsoA4 : Letter];
}

sheetSizes& getSheetSizes()
{
    static sheetSizes list;
    return list;
}
