#pragma once
// ioStringObs: reads a stored string into a character buffer of the caller (type code 18). It is only read;
// writing it is a programming error. A string that does not fit the buffer is reported and cut, so that the
// buffer always ends with a zero byte and nothing is written past it.

#include "ZKCommon/IO/PictIOStreamable.h"
#include "ZKCommon/IO/Streamable.h"

#include <cstdint>

class ioStringObs : public Streamable, public PictIOStreamable
{
public:
    static constexpr std::int16_t typeCode = 18;

    ioStringObs(char* buffer, unsigned size);

    // Versions below 300 hold a zero-terminated text; later ones the stream's string form.
    baseIOStream& read(baseIOStream& stream) override;
    // Reports the assertion "false" and writes nothing.
    baseIOStream& write(baseIOStream& stream) override;
    std::int16_t which() const override;

private:
    void readOldText(baseIOStream& stream);
    void readString(baseIOStream& stream);
    static void reportTooLong();

    char* mBuffer;
    std::uint32_t mSize;
};
