#include "ZKCommon/Preferences/regKeyStream.h"

#include "ZKCommon/Error/MessagingSystem.h"

#include <cstdint>
#include <exception>
#include <optional>

namespace reg_key_stream_detail {
// A registry stream has no key, or nothing valid to store.
constexpr long invalidRegistryStream = 314002874;
} // namespace reg_key_stream_detail

regKeyStream::regKeyStream(HKEY key, const std::string& valueName, baseIOStream::direction direction)
    : buffIOStream(nullptr, 0, currentStreamVersion, direction), mKey(key), mValueName(valueName),
      mExceptionsAtStart(std::uncaught_exceptions())
{
    rebind(mBuffer, bufferSize);
    if (mKey == nullptr) {
        error::MessagingSystem::control().internalErrorDisplay(__FILE__, __LINE__,
                                                               reg_key_stream_detail::invalidRegistryStream);
        return;
    }
    if (direction == out) {
        *this << static_cast<std::int32_t>(currentStreamVersion);
        setVersion(currentStreamVersion);
    } else {
        readValue();
    }
}

regKeyStream::~regKeyStream()
{
    if (getDirection() == out || getDirection() == inout)
        storeValue();
}

void regKeyStream::readValue()
{
    const std::optional<unsigned> length = mKey->readBinary(mValueName, mBuffer, bufferSize);
    mReadGood = length.has_value();
    rebind(mBuffer, length.value_or(0));
    if (!mReadGood)
        return;
    std::int32_t version = 0;
    *this >> version; // a value shorter than the version throws endOfData
    setVersion(version);
    if (version > currentStreamVersion)
        mReadGood = false;
}

bool regKeyStream::isReadGood() const
{
    if (getDirection() != in && getDirection() != inout)
        error::assertionFailed(__FILE__, __LINE__, "getDirection() == in || getDirection() == inout");
    return mReadGood;
}

unsigned regKeyStream::writeBytes(const void* source, unsigned count)
{
    if (mOverflowed)
        return 0;
    try {
        buffIOStream::writeBytes(source, count);
    } catch (baseIOStream::exception) {
        mOverflowed = true;
        mWritten = false;
        return 0;
    }
    mWritten = true;
    return count;
}

void regKeyStream::storeValue() noexcept
{
    const bool abandoned = std::uncaught_exceptions() > mExceptionsAtStart;
    if (mKey == nullptr || !mWritten || abandoned) {
        reportStoreFailure();
        return;
    }
    try {
        if (mKey->writeBinary(mValueName, mBuffer, getPosition()))
            return;
    } catch (...) {
    }
    reportStoreFailure();
}

void regKeyStream::reportStoreFailure() const noexcept
{
    try {
        error::MessagingSystem::control().internalErrorDisplay(__FILE__, __LINE__,
                                                               reg_key_stream_detail::invalidRegistryStream);
    } catch (...) {
        // A destructor must not throw, whatever the messaging behaviour in force.
    }
}
