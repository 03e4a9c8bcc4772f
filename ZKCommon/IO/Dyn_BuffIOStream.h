#pragma once
// Dyn_BuffIOStream: a stream over a byte vector that the caller owns and that grows with each write past its
// end (new bytes zero). The program keeps the objects of its library database as such byte blocks. The stream
// must not outlive the vector.

#include "ZKCommon/IO/baseIOStream.h"

#include <cstdint>
#include <vector>

class Dyn_BuffIOStream : public baseIOStream
{
public:
    Dyn_BuffIOStream(std::vector<unsigned char>& bytes, int version, baseIOStream::direction streamDirection);
    ~Dyn_BuffIOStream() override;

    unsigned skip(unsigned count) override;
    unsigned size() override;
    void setPosition(unsigned position) override;
    unsigned getPosition() override;
    unsigned readBytes(void* destination, unsigned count) override;
    unsigned writeBytes(const void* source, unsigned count) override;

private:
    std::vector<unsigned char>& mBytes;
    std::uint32_t mPosition = 0;
};
