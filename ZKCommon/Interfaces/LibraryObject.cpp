#include "ZKCommon/Interfaces/LibraryObject.h"

#include <stdexcept>

#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Interfaces/GetAssociatedDataInterface.h"
#include "ZKCommon/Interfaces/LibraryIdentity.h"

namespace library_object_detail {

constexpr std::int16_t kLibraryObjectType = 299;

void writeTime(baseIOStream& stream, const boost::posix_time::ptime& time)
{
    std::int64_t const stored = Library::toStoredTime(time);
    stream.writeBytes(&stored, sizeof(stored));
}

boost::posix_time::ptime readBinaryTime(baseIOStream& stream)
{
    std::int64_t stored = 0;
    stream.readBytes(&stored, sizeof(stored));
    return Library::fromStoredTime(stored);
}

boost::posix_time::ptime readTextTime(baseIOStream& stream)
{
    std::string text;
    stream.readString(text);
    return Library::fromString<boost::posix_time::ptime>(text);
}

} // namespace library_object_detail

LibraryObject::LibraryObject()
    : mUniqueId(Library::generateUniqueId()),
      mCreationTime(Library::getTimeNow()),
      mModificationTime(Library::getTimeNow())
{
}

LibraryObject::~LibraryObject() = default;

void LibraryObject::prepForLibrary()
{
}

AssociatedData* LibraryObject::getAssociatedData()
{
    auto* const carrier = dynamic_cast<GetAssociatedDataInterface*>(this);
    return carrier != nullptr ? carrier->getAssociatedData() : nullptr;
}

void* LibraryObject::queryLibraryItem(int, int, void*, void*)
{
    return nullptr;
}

privilegedObject* LibraryObject::getPrivilegedObject()
{
    return nullptr;
}

void LibraryObject::libraryItemChanged(int)
{
}

void LibraryObject::validateExternalFiles()
{
}

bool LibraryObject::hasLibraryName() const
{
    return !getLibraryName().empty();
}

bool LibraryObject::accept(BaseVisitor& guest)
{
    return acceptAsRoot(*this, guest);
}

bool LibraryObject::accept(BaseVisitor& guest) const
{
    return acceptAsRoot(*this, guest);
}

baseIOStream& LibraryObject::read(baseIOStream& stream)
{
    try {
        readUniqueId(stream);
        readTimes(stream);
    } catch (const std::invalid_argument&) {
        throw baseIOStream::badFormat;
    }
    return stream;
}

void LibraryObject::readUniqueId(baseIOStream& stream)
{
    if (stream.getVersion() >= firstBinaryIdVersion) {
        stream.readByteArray(mUniqueId.data, static_cast<unsigned>(mUniqueId.size()));
        return;
    }
    std::string text;
    stream.readString(text);
    mUniqueId = Library::fromString<boost::uuids::uuid>(text);
}

void LibraryObject::readTimes(baseIOStream& stream)
{
    bool const binary = stream.getVersion() >= firstBinaryTimeVersion;
    auto const readTime = binary ? library_object_detail::readBinaryTime : library_object_detail::readTextTime;
    boost::posix_time::ptime const created = readTime(stream);
    boost::posix_time::ptime const modified = readTime(stream);
    mCreationTime = created;
    mModificationTime = modified;
}

baseIOStream& LibraryObject::write(baseIOStream& stream)
{
    stream.writeByteArray(mUniqueId.data, static_cast<unsigned>(mUniqueId.size()));
    library_object_detail::writeTime(stream, mCreationTime);
    library_object_detail::writeTime(stream, mModificationTime);
    return stream;
}

std::int16_t LibraryObject::which() const
{
    return library_object_detail::kLibraryObjectType;
}

bool operator==(const LibraryObject& left, const LibraryObject& right)
{
    return left.equal(right);
}

bool operator!=(const LibraryObject& left, const LibraryObject& right)
{
    return !(left == right);
}
