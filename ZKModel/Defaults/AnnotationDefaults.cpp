#include "ZKModel/Defaults/AnnotationDefaults.h"

#include "ZKCommon/IO/StoredCount.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Interfaces/LibraryIdentity.h"
#include "ZKModel/Interfaces/AssociatedData.h"

namespace annotation_defaults_detail {

// A stored chosen set: its kind and at least the length and the zero byte of its identifier text.
constexpr std::size_t kSmallestChosenSetEntry = 4 + 4 + 1;

// The kinds a new choice takes the owner's current sets of, in the order they are asked for.
constexpr SaveableDefaultObjectType kChosenKinds[] = {
    SaveableDefaultObjectType::Dimension, SaveableDefaultObjectType::RichText, SaveableDefaultObjectType::Text,
    SaveableDefaultObjectType::Callout,   SaveableDefaultObjectType::Marker,   SaveableDefaultObjectType::Arrow,
};

bool isChosenKind(std::int32_t kind)
{
    for (SaveableDefaultObjectType chosenKind : kChosenKinds)
        if (static_cast<std::int32_t>(chosenKind) == kind)
            return true;
    return false;
}

bool listHoldsId(const SaveableDefaultObjectList& sets, const boost::uuids::uuid& id)
{
    for (const SaveableDefaultObject& set : sets)
        if (set.getId() == id)
            return true;
    return false;
}

} // namespace annotation_defaults_detail

AnnotationDefaults::AnnotationDefaults() : mLayer(0)
{
}

AnnotationDefaults::AnnotationDefaults(const AnnotationDefaults& source) = default;

AnnotationDefaults& AnnotationDefaults::operator=(const AnnotationDefaults& source) = default;

AnnotationDefaults::~AnnotationDefaults() = default;

SaveableDefaultObject* AnnotationDefaults::do_clone() const
{
    return new AnnotationDefaults(*this);
}

boost::uuids::uuid AnnotationDefaults::chosen(SaveableDefaultObjectType kind) const
{
    const auto found = mChosenSets.find(kind);
    return found == mChosenSets.end() ? boost::uuids::uuid{} : found->second;
}

void AnnotationDefaults::resolveIds(DefaultsOwner& owner)
{
    if (mChosenSets.empty())
        chooseCurrentSets(owner);
    else
        replaceLostChoices(owner);
}

void AnnotationDefaults::chooseCurrentSets(DefaultsOwner& owner)
{
    for (SaveableDefaultObjectType kind : annotation_defaults_detail::kChosenKinds)
        if (!owner.getSaveableDefaultObjects(kind).empty())
            choose(kind, owner.getCurrentSaveableDefaultObject(kind).getId());
    mLayer = LayerID(0);
}

void AnnotationDefaults::replaceLostChoices(DefaultsOwner& owner)
{
    for (auto& [kind, id] : mChosenSets)
        if (!owner.getSaveableDefaultObjects(kind).empty() &&
            !annotation_defaults_detail::listHoldsId(owner.getSaveableDefaultObjects(kind), id))
            id = owner.getCurrentSaveableDefaultObject(kind).getId();
}

void AnnotationDefaults::copyAssociatedData(const AssociatedData& source, AssociatedData& target)
{
    mLayer = target.addLayer(source, mLayer);
}

bool AnnotationDefaults::accept(BaseVisitor& guest)
{
    return visitAs(*this, guest) || DefaultObject::accept(guest);
}

bool AnnotationDefaults::accept(BaseVisitor& guest) const
{
    return visitAs(*this, guest) || DefaultObject::accept(guest);
}

baseIOStream& AnnotationDefaults::write(baseIOStream& stream)
{
    SaveableDefaultObject::write(stream);
    mLayer.write(stream);
    stream << static_cast<std::int32_t>(mChosenSets.size());
    for (const auto& [kind, id] : mChosenSets) {
        stream << static_cast<std::int32_t>(kind);
        stream.writeString(Library::toString(id));
    }
    stream.writeString(mLayerSetName);
    return stream;
}

baseIOStream& AnnotationDefaults::read(baseIOStream& stream)
{
    SaveableDefaultObject::read(stream);
    mLayer.read(stream);
    readChosenSets(stream);
    if (stream.getVersion() > kLastVersionWithoutLayerSetName)
        stream.readString(mLayerSetName);
    return stream;
}

void AnnotationDefaults::readChosenSets(baseIOStream& stream)
{
    std::int32_t count = 0;
    stream >> count;
    stored_count::checkStoredCount(stream, count, annotation_defaults_detail::kSmallestChosenSetEntry);
    for (std::int32_t i = 0; i < count; ++i) {
        std::int32_t kind = 0;
        stream >> kind;
        if (!annotation_defaults_detail::isChosenKind(kind))
            throw baseIOStream::badFormat;
        std::string text;
        stream.readString(text);
        choose(static_cast<SaveableDefaultObjectType>(kind), Library::fromString<boost::uuids::uuid>(text));
    }
}
