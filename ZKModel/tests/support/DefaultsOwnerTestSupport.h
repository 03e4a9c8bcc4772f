#pragma once
// Stand-ins for the program's side of the defaults owner: a tagged default object, a plain saveable set, an
// old-style object that older plans kept in the default table (callout, marker, text, rich-text box), an
// owner subclass that makes and converts them, and a factory that reads them back.

#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/IDManager/managedDocument.h"
#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKModel/Defaults/AnnotationDefaults.h"
#include "ZKModel/Defaults/DefaultObject.h"
#include "ZKModel/Defaults/DefaultsOwner.h"
#include "ZKModel/Defaults/SaveableDefaultObject.h"

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace defaults_test_support {

// A default object that carries a number and remembers the kind it was prepared for.
class TagDefault : public DefaultObject
{
public:
    static constexpr std::int16_t kTypeCode = 9001;

    explicit TagDefault(std::int32_t tagValue = 0) : tag(tagValue) {}

    std::int16_t which() const override { return kTypeCode; }
    baseIOStream& write(baseIOStream& stream) override { return stream << tag; }
    baseIOStream& read(baseIOStream& stream) override { return stream >> tag; }
    bool prepareAsDefault(int kind) override
    {
        preparedAs = kind;
        return true;
    }

    std::int32_t tag;
    int preparedAs = 0;
};

// A saveable set of any kind but 9, with one value of its own.
class StandInSet : public DefaultObject, public SaveableDefaultObject
{
public:
    static constexpr std::int16_t kTypeCode = 9100;

    explicit StandInSet(std::int32_t valueOfSet = 0) : value(valueOfSet) {}

    std::int16_t which() const override { return kTypeCode; }
    baseIOStream& write(baseIOStream& stream) override
    {
        SaveableDefaultObject::write(stream);
        return stream << value;
    }
    baseIOStream& read(baseIOStream& stream) override
    {
        SaveableDefaultObject::read(stream);
        return stream >> value;
    }

    std::int32_t value;

private:
    SaveableDefaultObject* do_clone() const override { return new StandInSet(*this); }
};

// An object that older plans kept in the default table or the callout and marker lists; its saveable part
// stands for the name and flag that a callout's reader keeps.
class LegacyObject : public DefaultObject, public SaveableDefaultObject
{
public:
    static constexpr std::int16_t kTypeCode = 9200;
    enum Role : std::int32_t { Callout = 1, Marker = 2, Text = 3, RichText = 4 };

    LegacyObject(Role roleOfObject = Callout, std::int32_t tagValue = 0, bool withArrows = false)
        : role(roleOfObject), tag(tagValue), arrows(withArrows)
    {
    }

    std::int16_t which() const override { return kTypeCode; }
    baseIOStream& write(baseIOStream& stream) override
    {
        stream << role << tag << arrows;
        return SaveableDefaultObject::write(stream);
    }
    baseIOStream& read(baseIOStream& stream) override
    {
        stream >> role >> tag >> arrows;
        return SaveableDefaultObject::read(stream);
    }

    Role role;
    std::int32_t tag;
    bool arrows;

private:
    SaveableDefaultObject* do_clone() const override { return new LegacyObject(*this); }
};

// The program's side: every default is a TagDefault tagged 1000 + kind (unless the kind is refused), the first
// set of a kind is a StandInSet valued 100 x kind (an AnnotationDefaults for kind 9), and old objects become
// StandInSets valued with their tag.
class TestDefaultsOwner : public DefaultsOwner
{
public:
    explicit TestDefaultsOwner(managedDocument& document, std::set<int> refused = {})
        : DefaultsOwner(document), refusedKinds(std::move(refused))
    {
        makeDefaultSchedules();
    }

    void createDefaultObject(DefaultObjectType kind) override
    {
        const int number = static_cast<int>(kind);
        madeKinds.push_back(number);
        if (!isDefaultSet(kind) && refusedKinds.count(number) == 0)
            setDefaultObject(kind, new TagDefault(1000 + number));
    }

    void createSaveableDefaultObject(SaveableDefaultObjectType kind) override
    {
        if (getLastSaveableDefaultObject(kind) != nullptr || refusedSetKinds.count(static_cast<int>(kind)) != 0)
            return;
        if (kind == SaveableDefaultObjectType::Annotation)
            addSaveableDefaultObject(kind, std::make_unique<AnnotationDefaults>(), true);
        else
            addSaveableDefaultObject(kind, std::make_unique<StandInSet>(100 * static_cast<int>(kind)), true);
    }

    std::unique_ptr<SaveableDefaultObject> convertLegacyDefault(LegacyDefaultConversion conversion,
                                                                const DefaultObject& old) const override
    {
        const auto* legacy = dynamic_cast<const LegacyObject*>(&old);
        if (legacy == nullptr || !takes(conversion, *legacy))
            return nullptr;
        auto set = std::make_unique<StandInSet>(legacy->tag);
        if (conversion == LegacyDefaultConversion::CalloutSet || conversion == LegacyDefaultConversion::MarkerSet ||
            conversion == LegacyDefaultConversion::RichTextSet) {
            set->setName(legacy->getName());
            set->setCurrent(legacy->isCurrent());
        }
        if (conversion == LegacyDefaultConversion::RichTextSet)
            set->setId(legacy->getId());
        return set;
    }

    std::set<int> refusedKinds;
    std::set<int> refusedSetKinds;
    std::vector<int> madeKinds;

private:
    static bool takes(LegacyDefaultConversion conversion, const LegacyObject& legacy)
    {
        switch (conversion) {
        case LegacyDefaultConversion::CalloutSet: return legacy.role == LegacyObject::Callout;
        case LegacyDefaultConversion::MarkerSet: return legacy.role == LegacyObject::Marker;
        case LegacyDefaultConversion::RichTextSet: return legacy.role == LegacyObject::RichText;
        case LegacyDefaultConversion::ArrowSet: return legacy.role == LegacyObject::Text && legacy.arrows;
        case LegacyDefaultConversion::TextSet: return legacy.role == LegacyObject::Text;
        }
        return false;
    }
};

// Reads the stand-ins and annotation sets back; installed while it lives.
class DefaultsFactory : public stream_test_support::StrictTestFactory
{
public:
    DefaultsFactory() { setFactory(this); }
    ~DefaultsFactory() override { setFactory(nullptr); }

    Streamable* createObject(short type, Document*) override
    {
        switch (type) {
        case TagDefault::kTypeCode: return new TagDefault;
        case StandInSet::kTypeCode: return new StandInSet;
        case LegacyObject::kTypeCode: return new LegacyObject;
        case AnnotationDefaults::kTypeCode: return new AnnotationDefaults;
        default: return nullptr;
        }
    }
};

// The tag of the default in each slot of the owner (-1 for an empty slot), read through the const access.
inline std::vector<std::int32_t> slotTags(const DefaultsOwner& owner)
{
    std::vector<std::int32_t> tags;
    for (std::size_t slot = 0; slot < DefaultNumDefaults; ++slot) {
        const auto* tagged = dynamic_cast<const TagDefault*>(owner.getDefaultObject(static_cast<DefaultObjectType>(slot)));
        tags.push_back(tagged == nullptr ? -1 : tagged->tag);
    }
    return tags;
}

// Whether the call throws the exception of a missing (or wrongly typed) required object. The exception does
// not carry the expression text, so the cases are told apart by what leads to them.
template <class Call>
bool throwsMissingObject(Call call)
{
    try {
        call();
    } catch (const ArtException& exception) {
        return exception.getExceptionType() == ExceptionNullPointer;
    }
    return false;
}

inline std::vector<unsigned char> ownerBytes(DefaultsOwner& owner, int version = currentStreamVersion)
{
    std::vector<unsigned char> bytes;
    Dyn_BuffIOStream stream(bytes, version, baseIOStream::out);
    owner.write(stream);
    return bytes;
}

inline void readOwner(DefaultsOwner& owner, std::vector<unsigned char> bytes, int version = currentStreamVersion)
{
    Dyn_BuffIOStream stream(bytes, version, baseIOStream::in);
    owner.read(stream);
}

} // namespace defaults_test_support
