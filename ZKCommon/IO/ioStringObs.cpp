#include "ZKCommon/IO/ioStringObs.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/IO/baseIOStream.h"

#include <cstring>
#include <string>

namespace io_string_obs_detail {

constexpr int firstVersionWithStrings = 300;

} // namespace io_string_obs_detail

ioStringObs::ioStringObs(char* buffer, unsigned size) : mBuffer(buffer), mSize(size)
{
}

std::int16_t ioStringObs::which() const
{
    return typeCode;
}

baseIOStream& ioStringObs::read(baseIOStream& stream)
{
    if (stream.getVersion() < io_string_obs_detail::firstVersionWithStrings)
        readOldText(stream);
    else
        readString(stream);
    return stream;
}

baseIOStream& ioStringObs::write(baseIOStream& stream)
{
    error::assertionFailed(__FILE__, __LINE__, "false");
    return stream;
}

void ioStringObs::reportTooLong()
{
    error::assertionFailed(__FILE__, __LINE__, "instr.length() < bufSize");
}

void ioStringObs::readOldText(baseIOStream& stream)
{
    if (mSize == 0)
        return;
    if (stream.readNullTermString(mBuffer, mSize) > mSize) {
        reportTooLong();
        mBuffer[mSize - 1] = '\0';
    }
}

void ioStringObs::readString(baseIOStream& stream)
{
    Streamable::read(stream);
    std::string instr;
    stream.readString(instr);
    if (instr.length() >= mSize) {
        reportTooLong();
        if (mSize == 0)
            return;
        instr.resize(mSize - 1);
    }
    std::memcpy(mBuffer, instr.c_str(), instr.length() + 1);
}
