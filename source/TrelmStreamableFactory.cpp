#include "source/TrelmStreamableFactory.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/DebugStream.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Interfaces/BasePlanPointerInterface.h"
#include "source/Document.h"
#include "source/GenPlanInfo.h"
#include "source/ObjectTypeTable.h"

#include <string>

namespace trelm_streamable_factory {

constexpr const char* kSourceName = "TrelmStreamableFactory";

[[noreturn]] void failNoConstructor(short type, int line)
{
    writeDebugOutput(std::string(kSourceName) + " (" + std::to_string(line) + ") : createObject(type =" +
                     std::to_string(type) + ") : No constructor.\n");
    throw baseIOStream::badFormat;
}

// A class that lives in a document cannot be built without one: reported, then refused like an unknown code.
[[noreturn]] void failMissingDocument(int line)
{
    error::assertionFailed(kSourceName, line, "doc != NULL");
    throw baseIOStream::badFormat;
}

void givePlan(Streamable& object, baseIOStream& stream)
{
    auto* const holder = dynamic_cast<BasePlanPointerInterface*>(&object);
    if (holder != nullptr && holder->hasBasePlanPtr())
        holder->setBasePlanPtr(stream.getReadingContext().currentBasePlan);
}

} // namespace trelm_streamable_factory

TrelmStreamableFactory::TrelmStreamableFactory()
{
    setFactory(this);
}

TrelmStreamableFactory::~TrelmStreamableFactory()
{
    if (getFactory() == this)
        setFactory(nullptr);
}

Streamable* TrelmStreamableFactory::createObject(short type, Document* document)
{
    using namespace trelm_streamable_factory;
    const ObjectTypeTable::Row* const row = ObjectTypeTable::program().find(type);
    if (row == nullptr)
        failNoConstructor(type, __LINE__);
    if (row->needsDocument && document == nullptr)
        failMissingDocument(__LINE__);
    return row->make ? row->make(document) : nullptr;
}

Streamable* TrelmStreamableFactory::readObjectHeader(baseIOStream& stream, bool marker)
{
    Units::UnitModeKeeper const unitMode; // a class's constructor may switch the unit mode
    std::int16_t const type = readTypeCode(stream, marker);
    if (type == Streamable::nullTypeCode)
        return getNullObject();
    auto* const document = dynamic_cast<Document*>(stream.getManagedDocumentPtr());
    Streamable* const object = getFactory()->createObject(type, document);
    if (object == nullptr)
        throw baseIOStream::badFormat;
    trelm_streamable_factory::givePlan(*object, stream);
    return object;
}

bool installStreamableFactory()
{
    static TrelmStreamableFactory factory;
    return true;
}
