// The stream forms of pattern, patternName and the legacy family records, and reading a pattern from a
// record file.
#include "ZKCommon/Pattern/pattern.h"

#include <algorithm>
#include <cstring>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/FileUtils/PathUtils.h"
#include "ZKCommon/IO/StoredCount.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/IO/pictIO.h"

namespace pattern_stream_detail {

constexpr long notAPatternRecord = 314000613;

bool readFlag(baseIOStream& stream, bool wide)
{
    if (wide) {
        std::int16_t value = 0;
        stream >> value;
        return value != 0;
    }
    std::uint8_t value = 0;
    stream >> value;
    return value != 0;
}

double readReal(baseIOStream& stream, bool asFloat)
{
    if (asFloat) {
        float value = 0;
        stream >> value;
        return value;
    }
    double value = 0;
    stream >> value;
    return value;
}

// The element count in front of an array; it must match the family count.
void readElementCount(baseIOStream& stream, std::int16_t expected)
{
    std::int32_t count = 0;
    stream >> count;
    if (count != expected)
        throw baseIOStream::badFormat;
}

struct ArrayForm
{
    bool counted;
    bool floats;
};

void readReals(baseIOStream& stream, std::vector<double>& values, ArrayForm form)
{
    if (form.counted)
        readElementCount(stream, static_cast<std::int16_t>(values.size()));
    for (double& value : values)
        value = readReal(stream, form.floats);
}

void writeReals(baseIOStream& stream, const std::vector<double>& values)
{
    stream << static_cast<std::int32_t>(values.size());
    for (double value : values)
        stream << value;
}

void readDotList(baseIOStream& stream, patternDotList& dots, bool floats)
{
    stream >> dots.count;
    if (dots.count < 0 || dots.count > patternDotList::maxDots)
        throw baseIOStream::badFormat;
    for (double& fraction : dots.fractions)
        fraction = readReal(stream, floats);
}

// Little-endian decoding of the legacy buffer.
class ByteReader
{
public:
    explicit ByteReader(const std::vector<unsigned char>& bytes) : mBytes(bytes) {}
    std::uint64_t unsignedValue(int size)
    {
        std::uint64_t value = 0;
        for (int i = 0; i < size; ++i)
            value |= std::uint64_t(byteAt(mPosition + static_cast<std::size_t>(i))) << (8 * i);
        mPosition += static_cast<std::size_t>(size);
        return value;
    }
    float f32()
    {
        const auto bits = static_cast<std::uint32_t>(unsignedValue(4));
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    double f64()
    {
        const std::uint64_t bits = unsignedValue(8);
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    std::int16_t i16() { return static_cast<std::int16_t>(unsignedValue(2)); }
    void skip(std::size_t count) { mPosition += count; }

private:
    unsigned char byteAt(std::size_t at) const { return at < mBytes.size() ? mBytes[at] : 0; }
    const std::vector<unsigned char>& mBytes;
    std::size_t mPosition = 0;
};

} // namespace pattern_stream_detail

// ---- pattern

void pattern::readFlagsAndBox(baseIOStream& stream)
{
    namespace detail = pattern_stream_detail;
    const int version = stream.getVersion();
    mAxisSnap = detail::readFlag(stream, version < 1305);
    stream >> mCurrentLine;
    if (version < 1232)
        stream.skip(version >= 954 ? 4 : 2);
    stream >> mDashPhaseSet;
    mFlipY = detail::readFlag(stream, version < 1305);
    std::int16_t count = 0;
    stream >> count;
    if (count > patternData::maxFamilies)
        throw baseIOStream::badFormat;
    // From version 300 the families follow in this stream, each at least a byte: the arrays are sized by the
    // count only when the data can hold it.
    if (version >= 300)
        stored_count::checkStoredCount(stream, count, 1);
    mData.count = count;
    mSurfaceMode = version < 549 ? detail::readReal(stream, true) != 0 : detail::readFlag(stream, false);
    if (version < 300)
        stream.skip(40);
    stream >> mAxisU >> mAxisV;
    for (double* value : {&mBoxMinU, &mBoxMinV, &mBoxMaxU, &mBoxMaxV})
        *value = detail::readReal(stream, version < 1418);
    if (version < 1278)
        stream.skip(4);
}

baseIOStream& pattern::read(baseIOStream& stream)
{
    const int version = stream.getVersion();
    Streamable::read(stream);
    readFlagsAndBox(stream);
    mPlaneTransform.read(stream);
    mInversePlaneTransform.read(stream);
    stream >> mUsePlaneTransform;
    if (version < 190)
        stream.skip(4);
    else if (version <= 434)
        stream.skip(8);
    if (version < 300)
        stream.skip(8);
    stream >> mVertexCount;
    if (version >= 190 && version < 300)
        stream.skip(4);
    mData.resize(mData.count);
    if (version >= 300)
        readArrays(stream);
    return stream;
}

void pattern::readArrays(baseIOStream& stream)
{
    namespace detail = pattern_stream_detail;
    const detail::ArrayForm form{stream.getVersion() >= 1345, stream.getVersion() < 1418};
    for (std::vector<double>* values : {&mData.angles, &mData.periods, &mData.dashes, &mData.gaps, &mData.spacings})
        detail::readReals(stream, *values, form);
    if (form.counted)
        detail::readElementCount(stream, mData.count);
    for (std::int16_t& kind : mData.lineKinds)
        stream >> kind;
    for (std::vector<double>* values : {&mData.originsX, &mData.originsY, &mData.shifts})
        detail::readReals(stream, *values, form);
    if (form.counted)
        detail::readElementCount(stream, mData.count);
    for (patternDotList& dots : mData.dotLists)
        detail::readDotList(stream, dots, form.floats);
}

baseIOStream& pattern::write(baseIOStream& stream)
{
    Streamable::write(stream);
    stream << static_cast<std::uint8_t>(mAxisSnap) << mCurrentLine << mDashPhaseSet << static_cast<std::uint8_t>(mFlipY)
           << mData.count << static_cast<std::uint8_t>(mSurfaceMode) << mAxisU << mAxisV << mBoxMinU << mBoxMinV
           << mBoxMaxU << mBoxMaxV;
    mPlaneTransform.write(stream);
    mInversePlaneTransform.write(stream);
    stream << mUsePlaneTransform << mVertexCount;
    writeArrays(stream);
    return stream;
}

void pattern::writeArrays(baseIOStream& stream) const
{
    namespace detail = pattern_stream_detail;
    for (const std::vector<double>* values : {&mData.angles, &mData.periods, &mData.dashes, &mData.gaps, &mData.spacings})
        detail::writeReals(stream, *values);
    stream << static_cast<std::int32_t>(mData.lineKinds.size());
    for (std::int16_t kind : mData.lineKinds)
        stream << kind;
    for (const std::vector<double>* values : {&mData.originsX, &mData.originsY, &mData.shifts})
        detail::writeReals(stream, *values);
    stream << static_cast<std::int32_t>(mData.dotLists.size());
    for (const patternDotList& dots : mData.dotLists) {
        stream << dots.count;
        for (double fraction : dots.fractions)
            stream << fraction;
    }
}

std::unique_ptr<pattern> pattern::readPattern(pictIO& io, patternName& name)
{
    short length = 0;
    const objectHeader* header = io.readnext(length, true);
    if (header->type == patternName::typeCode) {
        io.readObject(name);
        header = io.readnext(length, true);
    } else {
        name.clear();
    }
    if (header->type != typeCode) {
        io.pushBack();
        error::MessagingSystem::control().internalErrorDisplay(__FILE__, __LINE__,
                                                               pattern_stream_detail::notAPatternRecord);
        name.clear();
        return nullptr;
    }
    auto result = std::make_unique<pattern>();
    io.readObject(*result);
    if (io.getVersion() < 300) {
        legacyPatternData legacy(*result);
        while (const objectHeader* next = io.readnext(length, false)) {
            if (next->type != legacyPatternData::typeCode) {
                io.pushBack();
                break;
            }
            io.readObject(legacy);
        }
    }
    return result;
}

// ---- legacyPatternData

legacyPatternData::legacyPatternData(pattern& target)
    : mTarget(target), mBuffer(bytesPerFamily * static_cast<std::size_t>(std::max<int>(target.getPatternData().count, 0)), 0)
{
}

legacyPatternData::~legacyPatternData()
{
    decode();
}

baseIOStream& legacyPatternData::read(baseIOStream& stream)
{
    const unsigned left = stream.size() > stream.getPosition() ? stream.size() - stream.getPosition() : 0;
    const std::size_t room = mBuffer.size() - mFilled;
    const std::size_t taken = std::min<std::size_t>(left, room);
    if (taken > 0)
        stream.readByteArray(mBuffer.data() + mFilled, static_cast<unsigned>(taken));
    mFilled += taken;
    stream.skip(static_cast<unsigned>(left - taken));
    return stream;
}

baseIOStream& legacyPatternData::write(baseIOStream& stream)
{
    error::assertionFailed(__FILE__, __LINE__, "false");
    return stream;
}

void legacyPatternData::decode() const
{
    patternData& data = mTarget.getPatternData();
    data.resize(data.count);
    pattern_stream_detail::ByteReader reader(mBuffer);
    for (std::vector<double>* values : {&data.angles, &data.periods, &data.dashes, &data.gaps, &data.spacings,
                                        &data.originsX, &data.originsY, &data.shifts})
        for (double& value : *values)
            value = reader.f32();
    for (patternDotList& dots : data.dotLists) {
        dots.count = std::clamp<std::int16_t>(reader.i16(), 0, patternDotList::maxDots);
        reader.skip(6);
        for (double& fraction : dots.fractions)
            fraction = reader.f64();
    }
    for (std::int16_t& kind : data.lineKinds)
        kind = reader.i16();
}

// ---- patternName

const char* const patternName::defaultFileName = "TRELMDOX.PAT";

patternName::patternName(std::string description, std::string fileName) : mDescription(std::move(description))
{
    setFileName(fileName);
}

patternName::patternName(const patternName& other)
    : Streamable(other), PictIOStreamable(other), mDescription(other.mDescription), mFile(other.mFile)
{
}

patternName& patternName::operator=(const patternName& other)
{
    if (*this == other)
        return *this;
    mDescription = other.mDescription;
    mFile = other.mFile;
    return *this;
}

fileString patternName::getFileName() const
{
    return mFile.isValid() ? mFile.getFileName() : fileString();
}

void patternName::setFileName(const fileString& name)
{
    mFile.set(name, FILE_TYPE_PATTERN);
}

bool patternName::isNULL() const
{
    return mDescription.empty() && getFileName().empty();
}

bool patternName::operator==(const patternName& other) const
{
    return mDescription == other.mDescription && getFileName() == other.getFileName();
}

void patternName::clear()
{
    mDescription.clear();
    mFile.unset();
}

baseIOStream& patternName::read(baseIOStream& stream)
{
    const int version = stream.getVersion();
    fileString file;
    if (version >= 300) {
        stream.readString(mDescription);
        if (version >= 348)
            file.read(stream);
        else
            file = PathUtils::getObject().getPatternPath() + defaultFileName;
    } else {
        const unsigned size = stream.size() > stream.getPosition() ? stream.size() - stream.getPosition() : 0;
        std::vector<char> body(size + 1, '\0');
        if (size > 0)
            stream.readByteArray(body.data(), size);
        body.back() = '\0';
        mDescription = body.data();
        const std::size_t after = mDescription.size() + 1;
        file = after < body.size() ? fileString(body.data() + after) : fileString();
    }
    setFileName(file);
    return stream;
}

baseIOStream& patternName::write(baseIOStream& stream)
{
    stream.writeString(mDescription);
    getFileName().write(stream);
    return stream;
}
