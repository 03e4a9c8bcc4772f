#include "ZKModel/Defaults/SaveableDefaultObject.h"

#include <algorithm>

#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Interfaces/LibraryIdentity.h"

namespace saveable_default_detail {

char upperAscii(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace saveable_default_detail

SaveableDefaultObject::SaveableDefaultObject()
    : mName("Default"), mCurrent(false), mId(std::make_shared<boost::uuids::uuid>(Library::generateUniqueId()))
{
}

// Each copy holds its own identifier value, so that resetId on one never changes another.
SaveableDefaultObject::SaveableDefaultObject(const SaveableDefaultObject& source)
    : mName(source.mName), mCurrent(source.mCurrent), mId(std::make_shared<boost::uuids::uuid>(*source.mId))
{
}

SaveableDefaultObject& SaveableDefaultObject::operator=(const SaveableDefaultObject& source)
{
    mName = source.mName;
    mCurrent = source.mCurrent;
    setId(*source.mId);
    return *this;
}

SaveableDefaultObject::~SaveableDefaultObject() = default;

SaveableDefaultObject* SaveableDefaultObject::clone() const
{
    SaveableDefaultObject* const copy = do_clone();
    copy->mName = mName;
    copy->mCurrent = mCurrent;
    copy->setId(*mId);
    return copy;
}

void SaveableDefaultObject::resetId()
{
    setId(Library::generateUniqueId());
}

void SaveableDefaultObject::setId(const boost::uuids::uuid& id)
{
    mId = std::make_shared<boost::uuids::uuid>(id);
}

bool SaveableDefaultObject::operator==(const std::string& name) const
{
    return namesEqual(mName, name);
}

bool SaveableDefaultObject::namesEqual(const std::string& left, const std::string& right)
{
    return left.size() == right.size() &&
           std::equal(left.begin(), left.end(), right.begin(), [](char a, char b) {
               return saveable_default_detail::upperAscii(a) == saveable_default_detail::upperAscii(b);
           });
}

baseIOStream& SaveableDefaultObject::read(baseIOStream& stream)
{
    stream.readString(mName);
    std::uint8_t current = 0;
    stream >> current;
    mCurrent = current != 0;
    readIdentifier(stream);
    return stream;
}

void SaveableDefaultObject::readIdentifier(baseIOStream& stream)
{
    if (stream.getVersion() < kFirstBinaryIdVersion) {
        std::string text;
        stream.readString(text);
        setId(Library::fromString<boost::uuids::uuid>(text));
        return;
    }
    boost::uuids::uuid id{};
    stream.readByteArray(id.data, static_cast<unsigned>(id.size()));
    setId(id);
}

baseIOStream& SaveableDefaultObject::write(baseIOStream& stream) const
{
    stream.writeString(mName);
    stream << static_cast<std::uint8_t>(mCurrent ? 1 : 0);
    stream.writeByteArray(mId->data, static_cast<unsigned>(mId->size()));
    return stream;
}

const SaveableDefaultObject* SaveableDefaultObject::findByName(const SaveableDefaultObjectList& sets,
                                                               const std::string& name)
{
    const auto found = std::find_if(sets.begin(), sets.end(),
                                    [&name](const SaveableDefaultObject& set) { return set == name; });
    return found == sets.end() ? nullptr : &*found;
}

boost::uuids::uuid SaveableDefaultObject::lookupId(const SaveableDefaultObjectList& sets, const std::string& name)
{
    const SaveableDefaultObject* const found = findByName(sets, name);
    return found == nullptr ? boost::uuids::uuid{} : found->getId();
}

bool SaveableDefaultObject::isNameUnique(const SaveableDefaultObjectList& sets, const std::string& name)
{
    return findByName(sets, name) == nullptr;
}

std::string SaveableDefaultObject::makeNameUnique(const SaveableDefaultObjectList& sets, const std::string& name)
{
    if (isNameUnique(sets, name))
        return name;
    for (unsigned long number = 2;; ++number) {
        std::string candidate = name + " " + std::to_string(number);
        if (isNameUnique(sets, candidate))
            return candidate;
    }
}

SaveableDefaultObject* new_clone(const SaveableDefaultObject& source)
{
    return source.clone();
}
