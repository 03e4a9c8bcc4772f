#pragma once
// printerSetupInfo: the printer chosen for a plan, kept as two opaque byte blocks (the printer settings and
// the printer names records of the system that wrote them) so that a plan prints on the same printer with
// the same settings next time. Blocks read from a file are written back unchanged; an absent block differs
// from an empty one only in memory (both are stored as size 0).
//
// Stream form (written and read by its owner without an object header): printer settings block and printer
// names block, each a signed 32-bit size followed by that many bytes; 0 for an absent block.

#include "ZKCommon/IO/Streamable.h"

#include <cstdint>
#include <optional>
#include <vector>

class printerSetupInfo : public Streamable
{
public:
    using Block = std::vector<std::uint8_t>;
    static constexpr std::int16_t kTypeCode = 264;

    printerSetupInfo() = default;

    void clear();
    // Replaces the block held before.
    void setPrinterInfo(Block block) { mPrinterInfo = std::move(block); }
    void setPrinterNames(Block block) { mPrinterNames = std::move(block); }
    const std::optional<Block>& getPrinterInfo() const { return mPrinterInfo; }
    const std::optional<Block>& getPrinterNames() const { return mPrinterNames; }

    bool operator==(const printerSetupInfo& other) const
    {
        return mPrinterInfo == other.mPrinterInfo && mPrinterNames == other.mPrinterNames;
    }

    std::int16_t which() const override { return kTypeCode; }
    // A block size that is negative or larger than the data left is a bad record (badFormat).
    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;

private:
    std::optional<Block> mPrinterInfo;
    std::optional<Block> mPrinterNames;
};
