#include "ZKModel/Printing/printerSetupInfo.h"

#include "ZKCommon/IO/baseIOStream.h"

#include <algorithm>
#include <cstdint>

namespace printer_setup_detail {

// A stream that knows its whole data refuses a size larger than what is left; a buffered stream (which may
// continue in further records) is read in pieces so that a false size fails at the end of the data before it
// allocates much.
void checkBlockSize(baseIOStream& stream, std::int32_t size)
{
    if (size < 0)
        throw baseIOStream::badFormat;
    if (!stream.isBuffered() && static_cast<unsigned>(size) > stream.size() - std::min(stream.getPosition(), stream.size()))
        throw baseIOStream::badFormat;
}

void readBlock(baseIOStream& stream, std::optional<printerSetupInfo::Block>& block)
{
    constexpr std::size_t kPiece = 65536;
    std::int32_t size = 0;
    stream >> size;
    block.reset();
    if (size == 0)
        return;
    checkBlockSize(stream, size);
    printerSetupInfo::Block bytes;
    while (bytes.size() < static_cast<std::size_t>(size)) {
        std::size_t const start = bytes.size();
        std::size_t const piece = std::min(static_cast<std::size_t>(size) - start, kPiece);
        bytes.resize(start + piece);
        stream.readByteArray(bytes.data() + start, static_cast<unsigned>(piece));
    }
    block = std::move(bytes);
}

void writeBlock(baseIOStream& stream, const std::optional<printerSetupInfo::Block>& block)
{
    if (!block || block->empty()) {
        stream << std::int32_t{0};
        return;
    }
    if (block->size() > static_cast<std::size_t>(INT32_MAX))
        throw baseIOStream::writeFailed;
    stream << static_cast<std::int32_t>(block->size());
    stream.writeByteArray(block->data(), static_cast<unsigned>(block->size()));
}

} // namespace printer_setup_detail

void printerSetupInfo::clear()
{
    mPrinterInfo.reset();
    mPrinterNames.reset();
}

baseIOStream& printerSetupInfo::read(baseIOStream& stream)
{
    Streamable::read(stream);
    printer_setup_detail::readBlock(stream, mPrinterInfo);
    printer_setup_detail::readBlock(stream, mPrinterNames);
    return stream;
}

baseIOStream& printerSetupInfo::write(baseIOStream& stream)
{
    Streamable::write(stream);
    printer_setup_detail::writeBlock(stream, mPrinterInfo);
    printer_setup_detail::writeBlock(stream, mPrinterNames);
    return stream;
}
