#include "ZKCommon/IO/baseIOStream.h"

#include "ZKCommon/IO/ElapsedTimeProgressDlgInterface.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>

namespace baseIOStream_detail {

constexpr std::uint32_t progressInterval = 100; // ms between two progress reports
// Strings are read in pieces of at most this size, so that a forged length costs no huge allocation before
// the data runs out.
constexpr std::size_t stringReadChunk = 64 * 1024;

// Milliseconds of a monotonic clock, wrapping at 2^32 like the system tick count.
std::uint32_t tickCount()
{
    auto const sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count());
}

} // namespace baseIOStream_detail

baseIOStream::baseIOStream(int version, direction streamDirection)
    : mVersion(version), mDirection(streamDirection), mLastProgressTick(baseIOStream_detail::tickCount())
{
}

baseIOStream::~baseIOStream() = default;

void baseIOStream::setVersion(int version)
{
    mVersion = version;
}

bool baseIOStream::isBuffered() const
{
    return false;
}

unsigned baseIOStream::remainingBytes()
{
    unsigned const total = size();
    return total - std::min(getPosition(), total);
}

bool baseIOStream::hasObjectLengths() const
{
    return false;
}

bool baseIOStream::isOpen() const
{
    return true;
}

void baseIOStream::finish()
{
}

void baseIOStream::setManagedDocumentPtr(managedDocument* document, bool forUndo)
{
    mDocument = document;
    mForUndo = forUndo;
}

bool baseIOStream::isOldConsumer() const
{
    return mVersion < 817 && mVersion % 2 != 0;
}

unsigned baseIOStream::readNullTermString(char* buffer, unsigned limit)
{
    for (unsigned index = 0; index < limit; ++index) {
        readBytes(buffer + index, 1);
        if (buffer[index] == '\0')
            return index + 1;
    }
    return limit + 1;
}

void baseIOStream::readByteArray(void* destination, unsigned count)
{
    if (!isBuffered()) {
        readBytes(destination, count);
        return;
    }
    auto* bytes = static_cast<unsigned char*>(destination);
    for (unsigned index = 0; index < count; ++index)
        readBytes(bytes + index, 1);
}

void baseIOStream::writeByteArray(const void* source, unsigned count)
{
    if (!isBuffered()) {
        writeBytes(source, count);
        return;
    }
    auto const* bytes = static_cast<const unsigned char*>(source);
    for (unsigned index = 0; index < count; ++index)
        writeBytes(bytes + index, 1);
}

void baseIOStream::readString(std::string& text)
{
    std::int32_t length = 0;
    readBytes(&length, sizeof(length));
    if (length < 0)
        throw badFormat;
    std::size_t const stored = static_cast<std::size_t>(length) + 1;
    if (stored > remainingBytes())
        throw badFormat;

    std::string bytes;
    while (bytes.size() < stored) {
        std::size_t const start = bytes.size();
        std::size_t const piece = std::min(stored - start, baseIOStream_detail::stringReadChunk);
        bytes.resize(start + piece);
        readByteArray(bytes.data() + start, static_cast<unsigned>(piece));
    }
    bytes[static_cast<std::size_t>(length)] = '\0';
    text.assign(bytes.c_str());
}

void baseIOStream::writeString(const std::string& text)
{
    if (text.size() >= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw writeFailed;
    auto const length = static_cast<std::int32_t>(text.size());
    writeBytes(&length, sizeof(length));
    writeByteArray(text.c_str(), static_cast<unsigned>(length) + 1);
}

void baseIOStream::reportProgress()
{
    if (mProgressDialog == nullptr)
        return;
    std::uint32_t const now = baseIOStream_detail::tickCount();
    if (static_cast<std::uint32_t>(now - mLastProgressTick) <= baseIOStream_detail::progressInterval)
        return;
    unsigned const total = size();
    if (total == 0)
        return;
    mProgressDialog->setProgress(static_cast<double>(getPosition()) / static_cast<double>(total) * 100.0);
    mLastProgressTick = now;
}
