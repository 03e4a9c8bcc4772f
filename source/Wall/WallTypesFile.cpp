// The readers of the wall-type files (the layouts are described in WallTypesManager.h).

#include "source/Wall/WallTypesManager.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/FileUtils/PathUtils.h"
#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/IO/StoredCount.h"
#include "ZKCommon/IO/fileIOStream.h"
#include "ZKCommon/IO/pictIO.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Material/MaterialLayers.h"
#include "ZKModel/Material/matDesc.h"
#include "source/GenPlanInfo.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <strings.h>

namespace wall_types_file_detail {

constexpr const char* kSourcePath = "source/Wall/WallTypesManager";
constexpr short kLineSize = 96;
constexpr std::size_t kMaxTypes = 256;
constexpr std::int16_t kBinaryMagic = 6782;
constexpr int kFileVersion = 1829;
constexpr long kNotTextFile = 272004705;
constexpr long kBadField = 272005010;
constexpr long kBadMagic = 272030116;
constexpr long kTooNewVersion = 272032131;
constexpr long kUnreadable = 272032133;
constexpr long kMaterialsCut = 272032151;
// The least bytes of a stored MaterialLayers: name length, main layer, line count, two codes, footing.
constexpr std::size_t kLeastTypeBytes = 4 + 1 + 4 + 2 + 2 + 1;
constexpr long kByteMax = 255;
constexpr long kInt16Max = 32767;
constexpr long kUInt16Max = 65535;

void report(int sourceLine, long message)
{
    error::MessagingSystem::control().notifySafely(kSourcePath, sourceLine, error::userErrorTrait, message, "");
}

bool beginsWith(const std::string& text, const char* prefix, std::size_t length)
{
    return text.size() >= length && strncasecmp(text.c_str(), prefix, length) == 0;
}

// The lines of a text file, numbered from 1, each cut to 95 characters (a carriage return before the line
// feed is no part of the line).
class TextLines
{
public:
    bool open(const fileString& path) { return mFile.open(path, 0, 0) >= 0; }
    std::optional<std::string> next()
    {
        ++mNumber;
        if (mFile.readText(mBuffer.data(), kLineSize) == nullptr)
            return std::nullopt;
        return std::string(mBuffer.data());
    }
    int number() const { return mNumber; }

private:
    pictIO mFile;
    std::array<char, kLineSize> mBuffer{};
    int mNumber = 0;
};

// A decimal number as strtol reads it, from `text`; null when there is none or it lies outside 0..max.
// `end` is left after the number.
std::optional<long> parseNumber(const char* text, long max, const char*& end)
{
    char* stop = nullptr;
    errno = 0;
    const long value = std::strtol(text, &stop, 10);
    end = stop;
    if (stop == text || errno == ERANGE || value < 0 || value > max)
        return std::nullopt;
    return value;
}

// The ';'-separated fields of a record, each within 0..its maximum; null when one is bad or missing.
std::optional<std::vector<long>> parseRecord(const std::string& text, const std::vector<long>& maxima)
{
    std::vector<long> fields;
    const char* at = text.c_str();
    for (const long max : maxima) {
        const char* end = nullptr;
        const auto value = parseNumber(at, max, end);
        if (!value || (*end != ';' && *end != '\0') || (*end == '\0' && fields.size() + 1 < maxima.size()))
            return std::nullopt;
        fields.push_back(*value);
        at = *end == ';' ? end + 1 : end;
    }
    return fields;
}

struct Header
{
    std::string name;
    long lineCount = 0;
    long mainLayer = 0;
};

// "name;count<separator>main"; without ';' the name is empty and the numbers start at the second character.
std::optional<Header> parseHeader(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    Header header;
    const std::size_t semicolon = text.find(';');
    const char* numbers = text.c_str() + 1;
    if (semicolon != std::string::npos) {
        header.name = text.substr(0, std::min(semicolon, MaterialLayers::kMaxNameLength));
        numbers = text.c_str() + semicolon + 1;
    }
    const char* end = nullptr;
    const auto count = parseNumber(numbers, static_cast<long>(MaterialLayers::kMaxLines), end);
    if (!count || *end == '\0')
        return std::nullopt;
    const auto mainLayer = parseNumber(end + 1, kByteMax, end);
    if (!mainLayer || *mainLayer >= *count)
        return std::nullopt;
    header.lineCount = *count;
    header.mainLayer = *mainLayer;
    return header;
}

// The layout-specific part of a text reader: the fields of a line record and how they make a line.
struct RecordLayout
{
    std::vector<long> maxima;
    void (*decode)(const std::vector<long>& fields, MaterialLayer& line);
    int badFieldSourceLine;
};

void setCommonFields(const std::vector<long>& fields, MaterialLayer& line)
{
    line.offset = static_cast<double>(fields[0]) * sm_hfrac;
    line.material = static_cast<std::int16_t>(fields[1]);
    line.lineWeight = static_cast<std::int16_t>(fields[2]);
    line.lineStyleNumber = static_cast<std::int16_t>(fields[3]);
}

void decodeFirstLayout(const std::vector<long>& fields, MaterialLayer& line)
{
    setCommonFields(fields, line);
    ColorInfo lineColour;
    lineColour.setColorByIndex(static_cast<int>(fields[4]), false);
    line.lineColor = ColorInfo(lineColour.getColorRGB(), false);
    FillObject fill;
    fill.setStyle(static_cast<std::uint16_t>(fields[5]));
    ColorInfo fillColour;
    fillColour.setColorByIndex(static_cast<int>(fields[6]), false);
    fill.setColor(fillColour);
    line.setFillObject(fill);
}

ColorInfo colourOfBytes(const std::vector<long>& fields, std::size_t first)
{
    std::vector<unsigned char> bytes;
    for (std::size_t i = first; i < first + 4; ++i)
        bytes.push_back(static_cast<unsigned char>(fields[i]));
    Dyn_BuffIOStream stream(bytes, kFileVersion, baseIOStream::in);
    ColorInfo colour;
    colour.read(stream);
    return colour;
}

void decodeSecondLayout(const std::vector<long>& fields, MaterialLayer& line)
{
    setCommonFields(fields, line);
    FillObject fill;
    fill.setStyle(static_cast<std::uint16_t>(fields[4]));
    line.lineColor = ColorInfo(colourOfBytes(fields, 5).getColorRGB(), false);
    fill.setColor(colourOfBytes(fields, 9));
    line.setFillObject(fill);
}

const RecordLayout kFirstLayout{{kInt16Max, kUInt16Max, kInt16Max, kInt16Max, kByteMax, kUInt16Max, kByteMax},
                                decodeFirstLayout,
                                385};
const RecordLayout kSecondLayout{{kInt16Max, kUInt16Max, kInt16Max, kInt16Max, kUInt16Max, kByteMax, kByteMax,
                                  kByteMax, kByteMax, kByteMax, kByteMax, kByteMax, kByteMax},
                                 decodeSecondLayout,
                                 511};

// One type: its header was read; its line records follow. False at the first bad line.
bool readTypeLines(TextLines& lines, const genPlanInfo& info, const RecordLayout& layout, const Header& header,
                   MaterialLayers& type)
{
    type.clearMaterialLayers();
    for (long i = 0; i < header.lineCount; ++i) {
        const auto text = lines.next();
        const auto fields = text ? parseRecord(*text, layout.maxima) : std::nullopt;
        if (!fields)
            return false;
        MaterialLayer line;
        layout.decode(*fields, line);
        if (static_cast<std::size_t>(static_cast<std::uint16_t>(line.material)) >= info.getNumMaterials())
            line.material = 0;
        type.appendMaterialLayer(line);
    }
    type.setMainLayer(static_cast<std::uint8_t>(header.mainLayer));
    setWallTypeName(type, header.name);
    return true;
}

// The types after the "Wall Lines" line; null (after message 272005010 with the line number) on a bad line.
std::optional<std::vector<MaterialLayers>> readTextTypes(TextLines& lines, const genPlanInfo& info,
                                                         const RecordLayout& layout)
{
    std::vector<MaterialLayers> types;
    while (types.size() < kMaxTypes) {
        const auto text = lines.next();
        if (!text)
            return types;
        const auto header = parseHeader(*text);
        MaterialLayers type;
        if (!header || !readTypeLines(lines, info, layout, *header, type)) {
            error::MessagingSystem::control().notifySafelyFormatted(
                kSourcePath, layout.badFieldSourceLine, error::userErrorTrait, kBadField, "", lines.number());
            return std::nullopt;
        }
        types.push_back(std::move(type));
    }
    return types;
}

std::optional<std::vector<MaterialLayers>> readSecondLayout(TextLines& lines, const genPlanInfo& info)
{
    const auto second = lines.next();
    if (!second || !beginsWith(*second, "Wall Lines", 10)) {
        report(428, kNotTextFile);
        return std::nullopt;
    }
    return readTextTypes(lines, info, kSecondLayout);
}

// The types of the file after its magic and version; null (after a message) for a wrong magic or version.
std::optional<std::vector<MaterialLayers>> readTypeRecords(baseIOStream& stream)
{
    std::int16_t magic = 0;
    stream >> magic;
    if (magic != kBinaryMagic) {
        report(579, kBadMagic);
        return std::nullopt;
    }
    std::int32_t version = 0;
    stream >> version;
    if (version >= 1830) {
        report(586, kTooNewVersion);
        return std::nullopt;
    }
    stream.setVersion(version);
    std::int32_t count = 0;
    stream >> count;
    stored_count::checkStoredCount(stream, count, kLeastTypeBytes);
    std::vector<MaterialLayers> types(static_cast<std::size_t>(count));
    for (MaterialLayers& type : types)
        type.read(stream);
    return types;
}

} // namespace wall_types_file_detail

bool readWallTypeMaterials(baseIOStream& stream, genPlanInfo& info, std::vector<MaterialLayers>& types)
{
    using namespace wall_types_file_detail;
    try {
        for (MaterialLayers& type : types)
            for (unsigned i = 0; i < type.getLineCount(); ++i) {
                matDesc material;
                material.read(stream);
                type.getMaterialLayer(i).material = info.addMaterial(material);
            }
    } catch (baseIOStream::exception failure) {
        if (failure != baseIOStream::endOfData) {
            report(597, kUnreadable);
            return false;
        }
        report(640, kMaterialsCut);
    }
    return true;
}

std::optional<std::vector<MaterialLayers>> readWallTypesBinaryFile(const fileString& path, genPlanInfo& info)
{
    using namespace wall_types_file_detail;
    fileIOStream stream(path, kFileVersion, baseIOStream::in, false);
    if (!stream.isOpen()) {
        report(601, kUnreadable);
        return std::nullopt;
    }
    std::optional<std::vector<MaterialLayers>> types;
    try {
        types = readTypeRecords(stream);
    } catch (baseIOStream::exception) {
        report(597, kUnreadable);
        return std::nullopt;
    }
    if (types && !readWallTypeMaterials(stream, info, *types))
        return std::nullopt;
    return types;
}

fileString getDefaultWallTypesFile()
{
    return fileString(PathUtils::getObject().getProgramDirectory() + (sm_index != 0 ? "mwalllay.dat" : "iwalllay.dat"));
}

void readWallTypesFile(genPlanInfo& info, const std::optional<fileString>& path, bool replace)
{
    using namespace wall_types_file_detail;
    const fileString file = path ? *path : getDefaultWallTypesFile();
    std::optional<std::vector<MaterialLayers>> types;
    {
        TextLines lines;
        const auto first = lines.open(file) ? lines.next() : std::nullopt;
        if (!first)
            return;
        if (beginsWith(*first, "Wall Lines", 10))
            types = readTextTypes(lines, info, kFirstLayout);
        else if (beginsWith(*first, "V;2;", 4))
            types = readSecondLayout(lines, info);
        else
            types = readWallTypesBinaryFile(file, info);
    }
    if (types)
        mergeWallTypes(info, *types, replace);
}
