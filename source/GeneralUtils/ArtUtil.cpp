#include "source/GeneralUtils/ArtUtil.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/IO/baseIOStream.h"

void readBitset128(baseIOStream& stream, std::bitset<128>& flags)
{
    for (std::size_t byte = 0; byte < 16; ++byte) {
        std::uint8_t stored = 0;
        stream >> stored;
        for (std::size_t bit = 0; bit < 8; ++bit)
            flags.set(8 * byte + bit, ((stored >> bit) & 1U) != 0);
    }
}

void copyBitRange(std::bitset<128>& flags, std::uint32_t value, std::size_t offset)
{
    for (std::size_t i = 0; i < 32; ++i) {
        if (i + offset > flags.size())
            error::assertionFailed("GeneralUtils/ArtUtil", 219, "i + offset <= N");
        flags.set(i + offset, ((value >> i) & 1U) != 0); // std::out_of_range past the set
    }
}
