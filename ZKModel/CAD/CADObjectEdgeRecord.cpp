// The edge record of a CAD object (a room edge, a wall-polyline edge, a truss outline edge ...): kept in the
// object's optional data, linked back to the object when it is a Line, unlinked before it is deleted so that
// a record never outlives its line still pointing at it. Also the records of old files, which stored them in
// the CAD object's or the line's own fields.

#include <memory>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/IO/StreamableFactory.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Stairs/landEdge.h"
#include "ZKModel/Stairs/lineBox.h"
#include "ZKModel/Stairs/treadEdge.h"
#include "ZKModel/Utility/roomLine.h"
#include "ZKModel/Utility/trussPolyEdge.h"
#include "ZKModel/Utility/wPolyEdge.h"

namespace cad_edge_record_detail {

constexpr const char* kSourceName = "ZKModel/CAD/CADObject";
// Reported when an old line carries a record of a class that is no edge record.
constexpr long kNotAnEdgeRecord = 272011607;
constexpr const char* kLineSourceName = "ZKModel/CAD/Line";
constexpr long kNoRecordOfThatKind = 314008118;
constexpr int kNoLineBoxLine = 1896;
constexpr int kNoLandEdgeLine = 1908;

bool isLegacyKind(std::int32_t kind)
{
    return (kind >= kPlatformEdge && kind <= kTrussPolyEdge) || kind == kTrussInfo || kind == kRoadEdge;
}

} // namespace cad_edge_record_detail

utility* CADObject::getUtilPtr() const
{
    return getOptionalData().get<utility>(kOptionalDatumEdgeRecord);
}

utility* CADObject::takeUtilPtr()
{
    if (getUtilPtr() == nullptr)
        return nullptr;
    std::unique_ptr<const OptionalDatum> taken = getOptionalData().release(kOptionalDatumEdgeRecord);
    auto* const record = const_cast<utility*>(dynamic_cast<const utility*>(taken.release()));
    record->setLinePtr(nullptr);
    return record;
}

void CADObject::setUtilPtr(utility* record)
{
    if (record != nullptr && record == getUtilPtr())
        return;
    deleteUtilPtr();
    if (record == nullptr) {
        error::assertionFailed(cad_edge_record_detail::kSourceName, __LINE__, "util != NULL");
        return;
    }
    getOptionalData().add(kOptionalDatumEdgeRecord, std::unique_ptr<OptionalDatum>(record));
    relinkUtility();
}

void CADObject::deleteUtilPtr()
{
    delete takeUtilPtr();
}

utilityType CADObject::getUtilityType() const
{
    const utility* const record = getUtilPtr();
    return record != nullptr ? record->getUtilityType() : kUtilityNone;
}

void CADObject::unlinkUtility()
{
    if (utility* const record = getUtilPtr())
        record->setLinePtr(nullptr);
}

void CADObject::relinkUtility()
{
    if (utility* const record = getUtilPtr())
        record->setLinePtr(dynamic_cast<Line*>(this));
}

// Files before 1028: the old kind byte and a presence value; the record is made empty from the kind (its
// body, when there is one, follows in the line's own fields).
void CADObject::readKindOnlyUtilityRecord(baseIOStream& stream)
{
    namespace detail = cad_edge_record_detail;
    std::uint8_t kind = 0;
    std::int32_t presence = 0;
    stream >> kind >> presence;
    if (presence == 0 || !detail::isLegacyKind(kind))
        return;
    StreamableFactory* const factory = StreamableFactory::getFactory();
    const std::int16_t code = whichTypeFromUtilityType(static_cast<utilityType>(kind));
    std::unique_ptr<Streamable> made(factory != nullptr ? factory->createObject(code, nullptr) : nullptr);
    auto* const record = dynamic_cast<utility*>(made.get());
    if (record == nullptr)
        return;
    made.release();
    setUtilPtr(record);
    if (record->getUtilityType() != static_cast<utilityType>(kind))
        error::assertionFailed(detail::kSourceName, __LINE__, "getUtilityType() == (utilityType) indicateu");
}

// Files from 1028 to 1618: a presence byte and, when set, the record as a whole object.
void CADObject::readStoredUtilityRecord(baseIOStream& stream)
{
    std::uint8_t presence = 0;
    stream >> presence;
    if (presence == 0)
        return;
    if (utility* const record = StreamableFactory::readObjectAs<utility>(stream, true))
        setUtilPtr(record);
}

// Lines of files from 404 to 1027 store their record after their own fields; it replaces the one made from
// the old kind. A record of another class ends the read.
void Line::readLegacyLineRecord(baseIOStream& stream)
{
    std::uint8_t presence = 0;
    stream >> presence;
    if (presence == 0)
        return;
    StreamableFactory* const factory = StreamableFactory::getFactory();
    Streamable* const object = factory != nullptr ? factory->readObject(stream, true) : nullptr;
    if (object == nullptr || object->which() == Streamable::nullTypeCode)
        return;
    auto* const record = dynamic_cast<utility*>(object);
    if (record == nullptr) {
        delete object;
        error::MessagingSystem::control().notifySafely(cad_edge_record_detail::kSourceName, __LINE__,
                                                       error::errorTrait, cad_edge_record_detail::kNotAnEdgeRecord,
                                                       std::string());
        throw baseIOStream::badFormat;
    }
    setUtilPtr(record);
}

// ---- Records of lines, made on demand: a record of another kind is replaced.

void Line::replaceRecord(utility* record)
{
    if (utility* const present = getUtilPtr())
        present->prepDelete();
    setUtilPtr(record);
}

template <class Record>
Record* Line::recordOnDemand()
{
    if (auto* const present = dynamic_cast<Record*>(getUtilPtr()))
        return present;
    replaceRecord(new Record());
    return static_cast<Record*>(getUtilPtr());
}

template <class Record>
Record* Line::recordIfPresent(int sourceLine)
{
    if (auto* const present = dynamic_cast<Record*>(getUtilPtr()))
        return present;
    error::MessagingSystem::control().notifyAssert(cad_edge_record_detail::kLineSourceName, sourceLine,
                                                   cad_edge_record_detail::kNoRecordOfThatKind);
    return nullptr;
}

roomLine* Line::getRoomLine()
{
    return recordOnDemand<roomLine>();
}

const roomLine* Line::getRoomLineC() const
{
    return dynamic_cast<const roomLine*>(getUtilPtr());
}

wPolyEdge* Line::getWPolyEdge()
{
    return recordOnDemand<wPolyEdge>();
}

trussPolyEdge* Line::getTrussPolyEdge()
{
    return recordOnDemand<trussPolyEdge>();
}

treadEdge* Line::getTreadEdge()
{
    return recordOnDemand<treadEdge>();
}

bool Line::getNoseEdge()
{
    return getTreadEdge()->isNoseEdge();
}

void Line::setNoseEdge(bool on)
{
    getTreadEdge()->setNoseEdge(on);
}

bool Line::getTreadBackEdge()
{
    return getTreadEdge()->isTreadBackEdge();
}

void Line::setTreadBackEdge(bool on)
{
    getTreadEdge()->setTreadBackEdge(on);
}

lineBox* Line::getLineBox()
{
    return recordIfPresent<lineBox>(cad_edge_record_detail::kNoLineBoxLine);
}

landEdge* Line::getLandEdge()
{
    return recordIfPresent<landEdge>(cad_edge_record_detail::kNoLandEdgeLine);
}

landEdge* Line::newLandEdge()
{
    replaceRecord(new landEdge());
    return static_cast<landEdge*>(getUtilPtr());
}
