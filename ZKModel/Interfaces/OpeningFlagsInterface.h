#pragma once
// OpeningFlagsInterface: the flag word of a door, window or other opening as the parts embedded in the opening
// see it. The opening implements it; its label settings read and set the label-hidden bit through it.

#include <cstdint>

class OpeningFlagsInterface
{
public:
    // Set when the opening's label is hidden.
    static constexpr std::uint32_t kLabelHidden = 1U << 26;

    virtual std::uint32_t getFlags() const = 0;
    // Sets (on) or clears (off) the bits of `mask`, leaving the others.
    virtual void setFlags(std::uint32_t mask, bool on) = 0;

protected:
    OpeningFlagsInterface() = default;
    OpeningFlagsInterface(const OpeningFlagsInterface&) = default;
    OpeningFlagsInterface& operator=(const OpeningFlagsInterface&) = default;
    ~OpeningFlagsInterface() = default;
};
