#include "ZKCommon/IO/Streamable.h"

#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/IO/baseIOStream.h"

#include <stdexcept>

namespace streamable_detail {

// Versions below 300 kept 4 bytes before every object's own data.
constexpr int firstVersionWithoutObjectPrefix = 300;
constexpr unsigned oldObjectPrefixSize = 4;

} // namespace streamable_detail

Streamable::~Streamable() = default;

baseIOStream& Streamable::read(baseIOStream& stream)
{
    if (stream.getVersion() < streamable_detail::firstVersionWithoutObjectPrefix)
        stream.skip(streamable_detail::oldObjectPrefixSize);
    return stream;
}

baseIOStream& Streamable::write(baseIOStream& stream)
{
    return stream;
}

void Streamable::postReadObject()
{
}

void Streamable::postWriteObject()
{
}

bool Streamable::isPersistent() const
{
    return true;
}

std::int16_t Streamable::whichIO() const
{
    return which();
}

void Streamable::writeObject(baseIOStream& stream, bool marker)
{
    bool const framed = marker && !stream.isForUndo();
    if (framed)
        stream << objectMarker;
    std::int16_t const type = whichIO();
    // A null record is the code alone: the reader reads no length and no data after it.
    if (!isPersistent() || type == nullTypeCode) {
        stream << nullTypeCode;
        return;
    }
    if (type == 0)
        StdRaiser<std::runtime_error>::Throw("type != 0", __FILE__, __LINE__);
    stream << type;

    bool const withLength = framed && stream.hasObjectLengths();
    unsigned const lengthPosition = withLength ? stream.getPosition() : 0;
    if (withLength)
        stream << std::int32_t{0};
    write(stream);
    if (withLength) {
        unsigned const end = stream.getPosition();
        stream.setPosition(lengthPosition);
        stream << static_cast<std::int32_t>(end - lengthPosition);
        stream.setPosition(end);
    }
    postWriteObject();
}
