#pragma once
// Helpers of the stream tests: a recorder of the reports the messaging system shows, a stream that counts its
// transfers, and scratch files.

#include "ZKCommon/Error/MessagingHooks.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/IO/StreamableFactory.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace stream_test_support {

// Records every message shown while it lives (answering each with its default button) and puts the
// system's own message box and clock back afterwards. Its clock moves an hour on each message, so that no
// report is taken for a repetition of an earlier one and dropped.
class ReportRecorder
{
public:
    ReportRecorder()
    {
        error::messagingHooks().showSystemBox = [this](const error::MessageInformation& message) {
            mReports.push_back(message);
            return message.mLayout.getButton(0);
        };
        error::messagingHooks().currentTime = [] {
            static std::int64_t clock = std::time(nullptr);
            return clock += 3600;
        };
    }
    ~ReportRecorder()
    {
        error::messagingHooks().showSystemBox = mSavedHooks.showSystemBox;
        error::messagingHooks().currentTime = mSavedHooks.currentTime;
    }
    ReportRecorder(const ReportRecorder&) = delete;
    ReportRecorder& operator=(const ReportRecorder&) = delete;

    std::vector<long> ids() const
    {
        std::vector<long> found;
        for (const error::MessageInformation& report : mReports)
            found.push_back(report.mId);
        return found;
    }

    // The texts of the assertions reported by expression (id -1).
    std::vector<std::string> assertionTexts() const
    {
        std::vector<std::string> found;
        for (const error::MessageInformation& report : mReports)
            if (report.mId == -1)
                found.push_back(report.mMessage);
        return found;
    }

private:
    const error::MessagingHooks mSavedHooks = error::messagingHooks();
    std::vector<error::MessageInformation> mReports;
};

// A stream over a byte vector that counts its readBytes and writeBytes calls; buffered or not as asked.
class CountingStream : public baseIOStream
{
public:
    CountingStream(bool buffered, std::vector<unsigned char> bytes = {})
        : baseIOStream(currentStreamVersion, inout), mBuffered(buffered), mBytes(std::move(bytes))
    {
    }

    bool isBuffered() const override { return mBuffered; }
    unsigned skip(unsigned count) override
    {
        need(count);
        mPosition += count;
        return count;
    }
    unsigned size() override { return static_cast<unsigned>(mBytes.size()); }
    void setPosition(unsigned position) override { mPosition = position; }
    unsigned getPosition() override { return mPosition; }
    unsigned readBytes(void* destination, unsigned count) override
    {
        ++mReads;
        need(count);
        std::copy_n(mBytes.begin() + mPosition, count, static_cast<unsigned char*>(destination));
        mPosition += count;
        return count;
    }
    unsigned writeBytes(const void* source, unsigned count) override
    {
        ++mWrites;
        auto const* bytes = static_cast<const unsigned char*>(source);
        mBytes.insert(mBytes.end(), bytes, bytes + count);
        mPosition += count;
        return count;
    }

    int reads() const { return mReads; }
    int writes() const { return mWrites; }

private:
    void need(unsigned count) const
    {
        if (mPosition + count > mBytes.size())
            throw endOfData;
    }

    bool mBuffered;
    std::vector<unsigned char> mBytes;
    unsigned mPosition = 0;
    int mReads = 0;
    int mWrites = 0;
};

// A path in a fresh scratch folder (the test main points TMPDIR at a folder of its own).
inline std::filesystem::path scratchPath(const std::string& name)
{
    std::filesystem::path const folder = std::filesystem::temp_directory_path() / "stream-tests";
    std::filesystem::create_directories(folder);
    return folder / name;
}

inline void writeFileBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<std::uint8_t> readFileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A factory that the test gives its record types through createObject; a null record reads as the shared null
// object and a type code the test does not make gives no object.
class LenientTestFactory : public StreamableFactory
{
public:
    Streamable* readObjectHeader(baseIOStream& stream, bool marker) override
    {
        const std::int16_t type = readTypeCode(stream, marker);
        if (type == Streamable::nullTypeCode)
            return getNullObject();
        return createObject(type, nullptr);
    }
};

// A factory that the test gives its record types through createObject; a null record reads as the shared null
// object and an unknown type code is bad data.
class StrictTestFactory : public StreamableFactory
{
public:
    Streamable* readObjectHeader(baseIOStream& stream, bool marker) override
    {
        const std::int16_t type = readTypeCode(stream, marker);
        if (type == Streamable::nullTypeCode)
            return getNullObject();
        Streamable* const object = createObject(type, nullptr);
        if (object == nullptr)
            throw baseIOStream::badFormat;
        return object;
    }
};

// The bytes an object's write puts on a fresh memory stream of the version.
template <class Object>
std::vector<unsigned char> objectBytes(Object&& object, int version = currentStreamVersion)
{
    std::vector<unsigned char> bytes;
    Dyn_BuffIOStream stream(bytes, version, baseIOStream::out);
    object.write(stream);
    return bytes;
}

// Reads the object from the bytes at the version; answers how many bytes the read consumed.
template <class Object>
std::size_t readObjectBytes(Object& object, std::vector<unsigned char> bytes, int version = currentStreamVersion)
{
    Dyn_BuffIOStream stream(bytes, version, baseIOStream::in);
    object.read(stream);
    return stream.getPosition();
}

} // namespace stream_test_support
