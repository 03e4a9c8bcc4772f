#include "ZKCommon/Interfaces/LibraryIdentity.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <mutex>
#include <optional>
#include <random>
#include <stdexcept>
#include <vector>

#include <boost/date_time/posix_time/posix_time.hpp>
#include <boost/uuid/uuid_io.hpp>
#include <uuid/uuid.h>

namespace library_identity_detail {

// The system's generator of new identifiers, in the byte order it defines them.
boost::uuids::uuid createSystemUuid()
{
    uuid_t generated;
    uuid_generate(generated);
    boost::uuids::uuid id{};
    std::copy(std::begin(generated), std::end(generated), id.begin());
    return id;
}

// Seeds from the system's entropy source mixed with the clock, so that processes started in the same second
// make different identifiers.
std::mt19937 makeSeededEngine()
{
    auto const ticks = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    std::vector<std::uint32_t> seeds{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
    try {
        std::random_device device;
        for (int i = 0; i < 4; ++i)
            seeds.push_back(device());
    } catch (const std::exception&) {
        // Without an entropy source the clock alone seeds the engine.
    }
    std::seed_seq sequence(seeds.begin(), seeds.end());
    return std::mt19937(sequence);
}

// The process-wide fallback generator, made on first use and guarded for callers on several threads.
boost::uuids::uuid generateRandomUniqueId()
{
    static std::mutex guard;
    static std::mt19937 engine = makeSeededEngine();
    std::array<std::uint32_t, 4> words{};
    {
        std::lock_guard<std::mutex> const lock(guard);
        std::generate(words.begin(), words.end(), [] { return static_cast<std::uint32_t>(engine()); });
    }
    return Library::makeVersion4Id(words);
}

// Reads identifier text one character at a time, skipping blanks before each.
class IdTextReader
{
public:
    explicit IdTextReader(const std::string& text) : mText(text) {}

    std::optional<char> peek()
    {
        while (mPosition < mText.size() && isBlank(mText[mPosition]))
            ++mPosition;
        if (mPosition == mText.size())
            return std::nullopt;
        return mText[mPosition];
    }

    std::optional<char> next()
    {
        std::optional<char> const c = peek();
        if (c)
            ++mPosition;
        return c;
    }

    std::optional<std::uint8_t> nextByte()
    {
        std::optional<int> const high = hexValue(next());
        std::optional<int> const low = hexValue(next());
        if (!high || !low)
            return std::nullopt;
        return static_cast<std::uint8_t>(*high * 16 + *low);
    }

private:
    static bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

    static std::optional<int> hexValue(std::optional<char> c)
    {
        if (!c)
            return std::nullopt;
        if (*c >= '0' && *c <= '9')
            return *c - '0';
        if (*c >= 'a' && *c <= 'f')
            return *c - 'a' + 10;
        if (*c >= 'A' && *c <= 'F')
            return *c - 'A' + 10;
        return std::nullopt;
    }

    const std::string& mText;
    std::size_t mPosition = 0;
};

bool isHyphenAfter(std::size_t byteIndex)
{
    return byteIndex == 3 || byteIndex == 5 || byteIndex == 7 || byteIndex == 9;
}

std::optional<boost::uuids::uuid> parseIdText(const std::string& text)
{
    IdTextReader reader(text);
    bool const braced = reader.peek() == '{';
    if (braced)
        reader.next();
    boost::uuids::uuid id{};
    for (std::size_t i = 0; i < id.size(); ++i) {
        std::optional<std::uint8_t> const byte = reader.nextByte();
        if (!byte)
            return std::nullopt;
        id.data[i] = *byte;
        if (isHyphenAfter(i) && reader.next() != '-')
            return std::nullopt;
    }
    if (braced && reader.next() != '}')
        return std::nullopt;
    return id;
}

const boost::posix_time::ptime& epoch()
{
    static const boost::posix_time::ptime start(boost::gregorian::date(1970, 1, 1));
    return start;
}

// The counts of the first and the last microsecond that a time can hold (years 1400 to 9999).
std::int64_t earliestStoredTime()
{
    static const std::int64_t earliest =
        (boost::posix_time::ptime(boost::gregorian::date(1400, 1, 1)) - epoch()).total_microseconds();
    return earliest;
}

std::int64_t latestStoredTime()
{
    static const std::int64_t latest =
        (boost::posix_time::ptime(boost::gregorian::date(9999, 12, 31), boost::posix_time::hours(24)) - epoch())
            .total_microseconds() -
        1;
    return latest;
}

constexpr std::int64_t kNotADateTime = std::numeric_limits<std::int64_t>::max() - 1;
constexpr std::int64_t kPlusInfinity = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMinusInfinity = std::numeric_limits<std::int64_t>::min();

} // namespace library_identity_detail

namespace Library {

boost::uuids::uuid generateUniqueId()
{
    boost::uuids::uuid const id = library_identity_detail::createSystemUuid();
    return id.is_nil() ? library_identity_detail::generateRandomUniqueId() : id;
}

boost::uuids::uuid makeVersion4Id(const std::array<std::uint32_t, 4>& words)
{
    boost::uuids::uuid id{};
    for (std::size_t word = 0; word < words.size(); ++word)
        for (std::size_t byte = 0; byte < 4; ++byte)
            id.data[word * 4 + byte] = static_cast<std::uint8_t>(words[word] >> (24 - 8 * byte));
    id.data[8] = static_cast<std::uint8_t>((id.data[8] & 0x3F) | 0x80);
    id.data[6] = static_cast<std::uint8_t>((id.data[6] & 0x0F) | 0x40);
    return id;
}

boost::posix_time::ptime getTimeNow()
{
    return boost::posix_time::microsec_clock::universal_time();
}

template <>
std::string toString<boost::uuids::uuid>(const boost::uuids::uuid& id)
{
    return boost::uuids::to_string(id);
}

template <>
std::string toString<boost::posix_time::ptime>(const boost::posix_time::ptime& time)
{
    return boost::posix_time::to_iso_string(time);
}

template <>
boost::uuids::uuid fromString<boost::uuids::uuid>(const std::string& text)
{
    return library_identity_detail::parseIdText(text).value_or(boost::uuids::uuid{});
}

template <>
boost::posix_time::ptime fromString<boost::posix_time::ptime>(const std::string& text)
{
    if (text.empty())
        return boost::posix_time::ptime(boost::posix_time::not_a_date_time);
    try {
        return boost::posix_time::from_iso_string(text);
    } catch (const std::exception&) {
        throw std::invalid_argument("not a time: \"" + text + "\"");
    }
}

std::int64_t toStoredTime(const boost::posix_time::ptime& time)
{
    if (time.is_not_a_date_time())
        return library_identity_detail::kNotADateTime;
    if (time.is_pos_infinity())
        return library_identity_detail::kPlusInfinity;
    if (time.is_neg_infinity())
        return library_identity_detail::kMinusInfinity;
    return (time - library_identity_detail::epoch()).total_microseconds();
}

boost::posix_time::ptime fromStoredTime(std::int64_t microseconds)
{
    switch (microseconds) {
    case library_identity_detail::kNotADateTime:
        return boost::posix_time::ptime(boost::posix_time::not_a_date_time);
    case library_identity_detail::kPlusInfinity:
        return boost::posix_time::ptime(boost::posix_time::pos_infin);
    case library_identity_detail::kMinusInfinity:
        return boost::posix_time::ptime(boost::posix_time::neg_infin);
    default:
        break;
    }
    if (microseconds < library_identity_detail::earliestStoredTime() ||
        microseconds > library_identity_detail::latestStoredTime())
        throw std::invalid_argument("stored time out of range: " + std::to_string(microseconds));
    return library_identity_detail::epoch() + boost::posix_time::microseconds(microseconds);
}

} // namespace Library
