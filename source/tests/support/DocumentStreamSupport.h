#pragma once
// The pieces of the document stream tests: an object factory for floors, plan information and empty CAD
// plans, and memory streams over byte vectors.

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/IO/StreamableFactory.h"
#include "ZKModel/Defaults/AnnotationDefaults.h"
#include "ZKModel/Defaults/defCabData.h"
#include "ZKModel/Dimension/AutomaticDimensionDefaults.h"
#include "ZKModel/Dimension/DimensionDefaults.h"
#include "ZKModel/Material/matCategory.h"
#include "ZKModel/Printing/pictframe.h"
#include "ZKModel/Material/matDesc.h"
#include "ZKModel/tests/support/CadPlanTestSupport.h"
#include "ZKModel/tests/support/DefaultsOwnerTestSupport.h"
#include "ZKModel/tests/support/MaterialTestSupport.h"
#include "source/Document.h"
#include "source/GenPlanInfo.h"
#include "source/Plan.h"
#include "source/Room/Room.h"

#include <functional>
#include <vector>

namespace document_stream_support {

using Bytes = std::vector<unsigned char>;

// Makes floors (30), plan information (210), materials with their render data, material categories, the
// default objects and sets of a plan, CAD plans (80) with their sheet frames and empty CAD plans on the
// stream's document.
// A room that reads its record in today's layout whatever the stream's version.
class TodaysRoom : public Room
{
public:
    TodaysRoom() : Room(false) {}
    baseIOStream& read(baseIOStream& stream) override
    {
        const int version = stream.getVersion();
        stream.setVersion(currentStreamVersion);
        Room::read(stream);
        stream.setVersion(version);
        return stream;
    }
};

class DocumentFactory : public material_test_support::MaterialFactory
{
public:
    // For tests that read today's bytes as an older version: rooms keep reading today's layout.
    bool roomsInTodaysLayout = false;

    Streamable* createObject(short type, Document* document) override
    {
        if (document == nullptr)
            return MaterialFactory::createObject(type, document);
        switch (type) {
        case plan::kTypeCode:
            return new plan(*document);
        case genPlanInfo::kTypeCode:
            return new genPlanInfo(*document);
        case cadPlan::kTypeCode:
            return new cadPlan(*document);
        case pictframe::kTypeCode:
            return new pictframe;
        case model_test_support::EmptyCadPlan::kType:
            return new model_test_support::EmptyCadPlan(*document);
        case matDesc::typeCode:
            return new matDesc;
        case matCategory::typeCode:
            return new matCategory;
        case DimensionDefaults::kTypeCode:
            return new DimensionDefaults;
        case AnnotationDefaults::kTypeCode:
            return new AnnotationDefaults;
        case defCabData::kTypeCode:
            return new defCabData;
        case AutomaticDimensionDefaults::kTypeCode:
            return new AutomaticDimensionDefaults;
        case defaults_test_support::StandInSet::kTypeCode:
            return new defaults_test_support::StandInSet;
        case Room::kTypeCode:
            return roomsInTodaysLayout ? new TodaysRoom() : new Room(false);
        default:
            return MaterialFactory::createObject(type, document);
        }
    }
    // A record of a type it does not know is a record fault, so that no test reads on after it unnoticed.
    Streamable* readObjectHeader(baseIOStream& stream, bool marker) override
    {
        std::int16_t const type = readTypeCode(stream, marker);
        if (type == Streamable::nullTypeCode)
            return getNullObject();
        Streamable* const object = createObject(type, dynamic_cast<Document*>(stream.getManagedDocumentPtr()));
        if (object == nullptr)
            throw baseIOStream::badFormat;
        return object;
    }
};

// The plan keeps no classes yet for the annotation sets of kinds 3 to 7; stand-in sets take their place, so
// that its default objects are complete.
inline void completeDefaults(genPlanInfo& info)
{
    DefaultsOwner& defaults = *info.getDefaultsOwner();
    for (int kind = 3; kind <= 7; ++kind)
        defaults.addSaveableDefaultObject(static_cast<SaveableDefaultObjectType>(kind),
                                          std::make_unique<defaults_test_support::StandInSet>(kind), true);
    defaults.makeDefaultObjects(false);
}

// What the function writes on a memory stream of the current version.
inline Bytes written(const std::function<void(baseIOStream&)>& write)
{
    Bytes bytes;
    Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::out);
    write(stream);
    return bytes;
}

// A stream reading the bytes (which it keeps).
struct Reader
{
    explicit Reader(const Bytes& data, int version = currentStreamVersion)
        : bytes(data), stream(bytes, version, baseIOStream::in)
    {
    }
    Bytes bytes;
    Dyn_BuffIOStream stream;
};

} // namespace document_stream_support
