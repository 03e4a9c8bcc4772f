// privilegedObject: publishing metadata of library items, its comparison and its stored form.

#include "ZKModel/Defaults/privilegedObject.h"

#include <array>

#include "ZKCommon/IO/StoredCount.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKModel/Defaults/lobject.h"

namespace privileged_object_detail {

// Versions that changed the stored form.
constexpr int kCopyrightSince = 399;
constexpr int kDroppedTextFrom = 1087;
constexpr int kDroppedTextUntil = 1211;
constexpr int kNameSince = 535;
constexpr int kSizeSince = 541;
constexpr int kMaterialsSince = 501;
constexpr int kKeywordsSince = 1003;
constexpr int kDroppedTagWordSince = 1042;
constexpr int kTagsSince = 1266;

// The smallest stored keyword (an empty text: its length and the zero byte) and tag.
constexpr std::size_t kBytesPerKeyword = 5;
constexpr std::size_t kBytesPerTag = 4;

constexpr char kUnmappable = '?';

// The code points of the Windows-1252 bytes 0x80 to 0x9F; 0 where the code page has no character.
constexpr std::array<char32_t, 32> kHighControlRange = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char windows1252Byte(char32_t codePoint)
{
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<char>(codePoint);
    for (std::size_t i = 0; i < kHighControlRange.size(); ++i)
        if (kHighControlRange[i] != 0 && kHighControlRange[i] == codePoint)
            return static_cast<char>(0x80 + i);
    return kUnmappable;
}

// Length of the well-formed UTF-8 sequence at `at` and its code point; 0 when the bytes there are no such
// sequence.
std::size_t decodeUtf8(const std::string& text, std::size_t at, char32_t& codePoint)
{
    auto const lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    if (length == 0 || at + length > text.size())
        return 0;
    codePoint = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        auto const next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    bool const overlong = (length == 3 && codePoint < 0x800) || (length == 4 && codePoint < 0x10000);
    return overlong || codePoint > 0x10FFFF ? 0 : length;
}

// UTF-8 text to Windows-1252; bytes that form no UTF-8 sequence are taken as Windows-1252 already.
std::string toWindows1252(const std::string& text)
{
    std::string converted;
    converted.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        char32_t codePoint = 0;
        std::size_t const length = static_cast<unsigned char>(text[at]) < 0x80 ? 0 : decodeUtf8(text, at, codePoint);
        converted.push_back(length == 0 ? text[at] : windows1252Byte(codePoint));
        at += length == 0 ? 1 : length;
    }
    return converted;
}

} // namespace privileged_object_detail

privilegedObject::~privilegedObject() = default;

privilegedObject& privilegedObject::operator=(const privilegedObject& other)
{
    if (*this == other)
        return *this;
    MaterialObject::operator=(other);
    mCopyrightName = other.mCopyrightName;
    mName = other.mName;
    mSize = other.mSize;
    if (this != &other) {
        mKeywords = other.mKeywords;
        mTags = other.mTags;
    }
    return *this;
}

bool privilegedObject::operator==(const privilegedObject& other) const
{
    return MaterialObject::operator==(other) && mCopyrightName == other.mCopyrightName && mName == other.mName &&
           mSize == other.mSize && mKeywords == other.mKeywords && mTags == other.mTags;
}

const std::string& privilegedObject::getCopyrightName() const
{
    return mCopyrightName;
}

void privilegedObject::setCopyrightName(const std::string& name)
{
    mCopyrightName = privileged_object_detail::toWindows1252(name);
}

const std::string& privilegedObject::getName() const
{
    return mName;
}

void privilegedObject::setName(const std::string& name)
{
    mName = name;
}

std::string privilegedObject::getDescriptiveName() const
{
    const auto* planObject = dynamic_cast<const lobject*>(this);
    if (planObject == nullptr)
        return mName;
    std::string const sizeText = mSize.computeSize(static_cast<const materialListAPI*>(planObject));
    return sizeText.empty() ? mName : mName + " [" + sizeText + "]";
}

void privilegedObject::addKeywords(const std::set<std::string>& keywords)
{
    mKeywords.insert(keywords.begin(), keywords.end());
}

baseIOStream& privilegedObject::write(baseIOStream& stream)
{
    stream.writeString(mCopyrightName);
    stream.writeString(mName);
    mSize.write(stream);
    MaterialObject::write(stream);
    stream << static_cast<std::int32_t>(mKeywords.size());
    for (const std::string& keyword : mKeywords)
        stream.writeString(keyword);
    stream << static_cast<std::int32_t>(mTags.size());
    for (std::int32_t tag : mTags)
        stream << tag;
    return stream;
}

baseIOStream& privilegedObject::read(baseIOStream& stream)
{
    using namespace privileged_object_detail;
    int const version = stream.getVersion();
    if (version >= kCopyrightSince)
        stream.readString(mCopyrightName);
    if (version >= kDroppedTextFrom && version <= kDroppedTextUntil) {
        std::string dropped;
        stream.readString(dropped);
    }
    if (version >= kNameSince)
        stream.readString(mName);
    if (version >= kSizeSince)
        mSize.read(stream);
    if (version >= kMaterialsSince)
        MaterialObject::read(stream);
    if (version >= kKeywordsSince)
        readKeywords(stream);
    if (version >= kTagsSince) {
        readTags(stream);
    } else if (version >= kDroppedTagWordSince) {
        std::int32_t dropped = 0;
        stream >> dropped;
    }
    return stream;
}

void privilegedObject::readKeywords(baseIOStream& stream)
{
    mKeywords.clear();
    std::int32_t count = 0;
    stream >> count;
    stored_count::checkStoredCount(stream, count, privileged_object_detail::kBytesPerKeyword);
    for (std::int32_t i = 0; i < count; ++i) {
        std::string keyword;
        stream.readString(keyword);
        mKeywords.insert(keyword);
    }
}

void privilegedObject::readTags(baseIOStream& stream)
{
    mTags.clear();
    std::int32_t count = 0;
    stream >> count;
    stored_count::checkStoredCount(stream, count, privileged_object_detail::kBytesPerTag);
    for (std::int32_t i = 0; i < count; ++i) {
        std::int32_t tag = 0;
        stream >> tag;
        mTags.insert(tag);
    }
}
