#pragma once
// fileVersion: the record (type 259) in which a record file gives the 16-bit version of its data. It is only
// read; writing one is a mistake, reported and ignored.

#include "ZKCommon/IO/PictIOStreamable.h"
#include "ZKCommon/IO/Streamable.h"

#include <cstdint>

class fileVersion : public Streamable, public PictIOStreamable
{
public:
    static constexpr std::int16_t typeCode = 259;

    explicit fileVersion(short version = 0);

    short getVersion() const { return mVersion; }

    // The 16-bit version.
    baseIOStream& read(baseIOStream& stream) override;
    // Reports the assertion "false" and writes nothing.
    baseIOStream& write(baseIOStream& stream) override;
    std::int16_t which() const override;

private:
    std::int16_t mVersion;
};
