// Writing and reading the defaults owner with its plan, and turning the tables of older streams into the
// present one.
#include "ZKModel/Defaults/DefaultsOwner.h"

#include "ZKCommon/IDManager/managedDocument.h"
#include "ZKCommon/IO/StoredCount.h"
#include "ZKCommon/IO/StreamableFactory.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKModel/Defaults/DefaultObject.h"

namespace defaults_owner_stream_detail {

// The fewest bytes of a stored slot (its presence byte), a stored kind (kind and count) and a stored set
// (an object record's type code).
constexpr std::size_t kSmallestSlot = 1;
constexpr std::size_t kSmallestKindEntry = 8;
constexpr std::size_t kSmallestSetRecord = 2;

// Slots of the older tables that the conversions address.
constexpr std::size_t kTextSlot = 27;
constexpr std::size_t kCalloutSlot = 28;
constexpr std::size_t kRichTextSlot = 33;

bool inRange(int version, int first, int last)
{
    return version >= first && version <= last;
}

std::int32_t readCount(baseIOStream& stream, std::size_t bytesPerEntry)
{
    std::int32_t count = 0;
    stream >> count;
    stored_count::checkStoredCount(stream, count, bytesPerEntry);
    return count;
}

// Rich-text sets can be registered with a document; the owner keeps them out of every registry.
void keepOutOfRegistry(SaveableDefaultObjectType kind, SaveableDefaultObject& set)
{
    if (kind != SaveableDefaultObjectType::RichText)
        return;
    auto* const managed = dynamic_cast<ManagedObject*>(&set);
    if (managed != nullptr && managed->isManaged())
        managed->unManage();
}

std::unique_ptr<SaveableDefaultObject> readSetRecord(baseIOStream& stream)
{
    std::unique_ptr<SaveableDefaultObject> set(StreamableFactory::readObjectAs<SaveableDefaultObject>(stream, true));
    if (set == nullptr)
        NullPointerRaiser::Throw("obj", __FILE__, __LINE__);
    return set;
}

} // namespace defaults_owner_stream_detail

baseIOStream& DefaultsOwner::write(baseIOStream& stream)
{
    writeTable(stream);
    writeSaveableLists(stream);
    return stream;
}

void DefaultsOwner::writeTable(baseIOStream& stream)
{
    stream << static_cast<std::int32_t>(gpiDefaultObjects.size());
    for (DefaultObject* object : gpiDefaultObjects) {
        stream << static_cast<std::uint8_t>(object != nullptr ? 1 : 0);
        if (object != nullptr)
            object->writeObject(stream, true);
    }
}

void DefaultsOwner::writeSaveableLists(baseIOStream& stream)
{
    stream << static_cast<std::int32_t>(mSaveableDefaultObjects.size());
    for (auto& [kind, sets] : mSaveableDefaultObjects) {
        stream << static_cast<std::int32_t>(kind) << static_cast<std::int32_t>(sets.size());
        for (SaveableDefaultObject& set : sets) {
            defaults_owner_stream_detail::keepOutOfRegistry(kind, set);
            auto* const record = dynamic_cast<Streamable*>(&set);
            if (record == nullptr)
                NullPointerRaiser::Throw("record", __FILE__, __LINE__);
            record->writeObject(stream, true);
        }
    }
}

baseIOStream& DefaultsOwner::read(baseIOStream& stream)
{
    const int version = stream.getVersion();
    clearDefaults();
    readTable(stream);
    if (version >= kFirstVersionWithSaveableMap)
        readSavedDefaultsMap(stream, mSaveableDefaultObjects);
    else if (version >= kFirstVersionWithSaveableLists)
        readSavedDefaultsLegacy(stream);
    convertTable(version);
    makeDefaultObjects(false);
    if (version >= kFirstVersionResolvingAnnotations)
        resolveAllAnnotationSets();
    return stream;
}

void DefaultsOwner::readTable(baseIOStream& stream)
{
    gpiDefaultObjects.clear();
    const std::int32_t count =
        defaults_owner_stream_detail::readCount(stream, defaults_owner_stream_detail::kSmallestSlot);
    for (std::int32_t slot = 0; slot < count; ++slot) {
        std::uint8_t present = 0;
        stream >> present;
        gpiDefaultObjects.push_back(nullptr);
        if (present != 0)
            gpiDefaultObjects.back() = StreamableFactory::readObjectAs<DefaultObject>(stream, true);
    }
}

baseIOStream& DefaultsOwner::readSavedDefaultsMap(baseIOStream& stream, SaveableDefaultsMap& sets)
{
    namespace detail = defaults_owner_stream_detail;
    const std::int32_t kinds = detail::readCount(stream, detail::kSmallestKindEntry);
    for (std::int32_t k = 0; k < kinds; ++k) {
        std::int32_t kind = 0;
        stream >> kind;
        const std::int32_t count = detail::readCount(stream, detail::kSmallestSetRecord);
        sets[static_cast<SaveableDefaultObjectType>(kind)];
        for (std::int32_t i = 0; i < count; ++i)
            appendReadSet(sets, static_cast<SaveableDefaultObjectType>(kind), detail::readSetRecord(stream));
    }
    return stream;
}

void DefaultsOwner::appendReadSet(SaveableDefaultsMap& sets, SaveableDefaultObjectType kind,
                                  std::unique_ptr<SaveableDefaultObject> set)
{
    defaults_owner_stream_detail::keepOutOfRegistry(kind, *set);
    sets[kind].push_back(set.release());
}

baseIOStream& DefaultsOwner::readSavedDefaultsLegacy(baseIOStream& stream)
{
    namespace detail = defaults_owner_stream_detail;
    constexpr int kLastVersionWithSkippedByte = 1711;
    const std::int32_t kinds = detail::readCount(stream, detail::kSmallestKindEntry);
    for (std::int32_t k = 0; k < kinds; ++k) {
        std::int32_t storedKind = 0;
        stream >> storedKind;
        const auto kind = static_cast<SaveableDefaultObjectType>(storedKind);
        // Some entries of these versions hold a count and no records: only the sign can be checked here.
        const std::int32_t count = detail::readCount(stream, 0);
        if (kind == SaveableDefaultObjectType::Callout || kind == SaveableDefaultObjectType::Marker) {
            readLegacyCalloutsOrMarkers(stream, kind, count);
            continue;
        }
        for (std::int32_t i = 0; i < count; ++i) {
            if (stream.getVersion() <= kLastVersionWithSkippedByte)
                stream.skip(1);
            appendReadSet(mSaveableDefaultObjects, kind, detail::readSetRecord(stream));
        }
    }
    return stream;
}

// Callouts and markers were stored as the objects themselves; older versions kept only the count.
void DefaultsOwner::readLegacyCalloutsOrMarkers(baseIOStream& stream, SaveableDefaultObjectType kind,
                                                std::int32_t count)
{
    constexpr int kFirstVersionWithCallouts = 1714;
    constexpr int kFirstVersionWithMarkers = 1719;
    const bool callouts = kind == SaveableDefaultObjectType::Callout;
    if (stream.getVersion() < (callouts ? kFirstVersionWithCallouts : kFirstVersionWithMarkers))
        return;
    const LegacyDefaultConversion conversion =
        callouts ? LegacyDefaultConversion::CalloutSet : LegacyDefaultConversion::MarkerSet;
    for (std::int32_t i = 0; i < count; ++i) {
        const std::unique_ptr<DefaultObject> old(StreamableFactory::readObjectAs<DefaultObject>(stream, true));
        if (old == nullptr)
            NullPointerRaiser::Throw("obj.get()", __FILE__, __LINE__);
        std::unique_ptr<SaveableDefaultObject> set = convertLegacyDefault(conversion, *old);
        if (set == nullptr)
            throw baseIOStream::badFormat;
        set->resetId();
        appendReadSet(mSaveableDefaultObjects, kind, std::move(set));
    }
}

void DefaultsOwner::requireTableSlots(std::size_t count) const
{
    if (gpiDefaultObjects.size() < count)
        throw baseIOStream::badFormat;
}

void DefaultsOwner::convertTable(int version)
{
    convertDroppedSlot(version);
    convertCalloutAndMarkerSlots(version);
    convertRichTextSlot(version);
    convertArrowSlot(version);
    convertTextSlot(version);
}

// Versions 938 to 1061 kept one more default in slot 28.
void DefaultsOwner::convertDroppedSlot(int version)
{
    constexpr std::size_t kDroppedSlot = defaults_owner_stream_detail::kCalloutSlot;
    if (defaults_owner_stream_detail::inRange(version, 938, 1061) && gpiDefaultObjects.size() > kDroppedSlot &&
        gpiDefaultObjects[kDroppedSlot] != nullptr)
        removeSlot(kDroppedSlot);
}

// Versions 1044 to 1718 kept the default callout (up to 1713) and the default marker in the table.
void DefaultsOwner::convertCalloutAndMarkerSlots(int version)
{
    namespace detail = defaults_owner_stream_detail;
    if (!detail::inRange(version, 1044, 1718))
        return;
    const bool withCallout = version <= 1713;
    const std::size_t removed = withCallout ? 2 : 1;
    requireTableSlots(detail::kCalloutSlot + removed);
    if (withCallout) {
        convertSlotToSet(detail::kCalloutSlot, LegacyDefaultConversion::CalloutSet, SaveableDefaultObjectType::Callout);
        destroySlot(detail::kCalloutSlot);
    }
    const std::size_t markerSlot = detail::kCalloutSlot + removed - 1;
    convertSlotToSet(markerSlot, LegacyDefaultConversion::MarkerSet, SaveableDefaultObjectType::Marker);
    destroySlot(markerSlot);
    const auto first = gpiDefaultObjects.begin() + static_cast<std::ptrdiff_t>(detail::kCalloutSlot);
    gpiDefaultObjects.erase(first, first + static_cast<std::ptrdiff_t>(removed));
}

// Versions 1447 to 1719 kept the default rich-text box in slot 33.
void DefaultsOwner::convertRichTextSlot(int version)
{
    namespace detail = defaults_owner_stream_detail;
    if (!detail::inRange(version, 1447, 1719))
        return;
    requireTableSlots(detail::kRichTextSlot + 1);
    convertSlotToSet(detail::kRichTextSlot, LegacyDefaultConversion::RichTextSet, SaveableDefaultObjectType::RichText);
    removeSlot(detail::kRichTextSlot);
}

// Versions 1069 to 1722 kept the default arrow settings in the default text object; the slot stays.
void DefaultsOwner::convertArrowSlot(int version)
{
    namespace detail = defaults_owner_stream_detail;
    if (!detail::inRange(version, 1069, 1722))
        return;
    requireTableSlots(detail::kTextSlot + 1);
    convertSlotToSet(detail::kTextSlot, LegacyDefaultConversion::ArrowSet, SaveableDefaultObjectType::Arrow);
}

// Versions 938 to 1723 kept the default text object in slot 27.
void DefaultsOwner::convertTextSlot(int version)
{
    namespace detail = defaults_owner_stream_detail;
    if (!detail::inRange(version, 938, 1723))
        return;
    requireTableSlots(detail::kTextSlot + 1);
    convertSlotToSet(detail::kTextSlot, LegacyDefaultConversion::TextSet, SaveableDefaultObjectType::Text);
    removeSlot(detail::kTextSlot);
}

void DefaultsOwner::convertSlotToSet(std::size_t slot, LegacyDefaultConversion conversion,
                                     SaveableDefaultObjectType kind)
{
    const DefaultObject* const old = gpiDefaultObjects[slot];
    if (old == nullptr)
        return;
    std::unique_ptr<SaveableDefaultObject> set = convertLegacyDefault(conversion, *old);
    if (set != nullptr)
        addSaveableDefaultObject(kind, std::move(set), true);
}

void DefaultsOwner::resolveAllAnnotationSets()
{
    for (SaveableDefaultObject& set : getSaveableDefaultObjects(SaveableDefaultObjectType::Annotation)) {
        auto* const def = dynamic_cast<AnnotationDefaults*>(&set);
        if (def == nullptr)
            NullPointerRaiser::Throw("def", __FILE__, __LINE__);
        def->resolveIds(*this);
    }
}
