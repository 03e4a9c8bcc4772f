// Reading and writing a floor: the body of a floor's object record, in every layout from the oldest
// readable file to today's (version 1829). Floors of files older than version 939 hold only their header
// here; their objects come from the record file that the legacy floor reader walks afterwards.

#include "source/Plan.h"

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/IO/StoredCount.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Layer/LayerID.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Arrow/arrowInfo.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Containers/CollectionStreams.h"
#include "ZKModel/Containers/LinkedList.h"
#include "ZKModel/Defaults/DefaultsOwner.h"
#include "ZKModel/Defaults/defCabData.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Plan/legacyPlanIOInfo.h"
#include "ZKModel/Plan/subDocInfo.h"
#include "ZKModel/Text/CalloutBase.h"
#include "ZKModel/Wall/WallVertex.h"
#include "source/Document.h"
#include "source/GenPlanInfo.h"
#include "source/GeneralUtils/ArtUtil.h"
#include "source/Platform/Platform.h"
#include "source/Room/Room.h"
#include "source/Wall/Wall.h"
#include "source/cabinet.h"
#include "source/cadDetail.h"

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plan_io {

constexpr const char* kSourceName = "PlanIO";
constexpr long kStreamFaultId = 272030113;
constexpr long kReservedByteError = 314009787;
constexpr long kOldRoomParameterError = 314009786;
constexpr int kCurrentLayoutVersion = 1829;
// "Floor Plan Dimensions" and "Layout Dimensions".
constexpr unsigned kFloorPlanDimensionsName = 3829;
constexpr unsigned kLayoutDimensionsName = 3832;
// From this version on a floor record holds the floor's objects, not only its header.
constexpr int kFirstObjectStreamVersion = 939;

template <class T>
T readValue(baseIOStream& stream)
{
    T value{};
    stream >> value;
    return value;
}

// A count that the floor itself stores, checked against the bytes left (each entry takes at least one).
std::int32_t readFloorCount(baseIOStream& stream)
{
    auto const count = readValue<std::int32_t>(stream);
    stored_count::checkStoredCount(stream, count, 1);
    return count;
}

// Makes the floor the stream's document and current floor while it lives, then puts back what was there.
class StreamContextScope
{
public:
    StreamContextScope(baseIOStream& stream, plan& floor)
        : mStream(stream), mDocument(stream.getManagedDocumentPtr()), mForUndo(stream.isForUndo()),
          mContext(stream.getReadingContext())
    {
        stream.setManagedDocumentPtr(&floor.getDocument(), floor.getDocument().isUndoFileActive());
        ReadingContext context = mContext;
        context.currentPlan = &floor;
        context.currentBasePlan = &floor;
        stream.setReadingContext(context);
    }
    ~StreamContextScope()
    {
        mStream.setManagedDocumentPtr(mDocument, mForUndo);
        mStream.setReadingContext(mContext);
    }
    StreamContextScope(const StreamContextScope&) = delete;
    StreamContextScope& operator=(const StreamContextScope&) = delete;

private:
    baseIOStream& mStream;
    managedDocument* mDocument;
    bool mForUndo;
    ReadingContext mContext;
};

// Reads the records of a presence-byte list and keeps the present ones.
template <class T, class Sequence>
void readPresentElements(baseIOStream& stream, Sequence& elements)
{
    readPresenceList<T>(stream, elements);
    elements.remove(nullptr);
}

// Reads the records of a presence-byte vector that no one keeps, and deletes them.
void readAndDropObjectVector(baseIOStream& stream)
{
    std::vector<lobject*> objects;
    readObjectVector(stream, objects);
    for (lobject* object : objects)
        delete object;
}

} // namespace plan_io

// ---------------------------------------------------------------------------------------------------------
// Reading

class PlanReader
{
public:
    PlanReader(plan& floor, baseIOStream& stream) : mFloor(floor), mStream(stream), mVersion(stream.getVersion()) {}

    void read()
    {
        if (!mFloor.legacyIOInfo)
            mFloor.legacyIOInfo = std::make_unique<legacyPlanIOInfo>(nullptr);
        mFloor.basePlan::read(mStream);
        readHeader();
        convertLegacyHeader();
        if (mVersion >= plan_io::kFirstObjectStreamVersion) {
            readObjectsGuarded();
            mFloor.updateRooms(true, mVersion);
        }
        if (mVersion < 962)
            settings().planOptions = mOptions;
    }

private:
    legacyPlanIOInfo::Settings& settings() { return mFloor.legacyIOInfo->getSettings(); }

    template <class T>
    T value()
    {
        return plan_io::readValue<T>(mStream);
    }

    void skip(unsigned count) { mStream.skip(count); }

    // ---- Header: the legacy fields of old files around the floor attribute, rebuild flag, flag word and
    // reserved byte of today's layout.
    void readHeader()
    {
        readCadPlanNumberAndAttribute();
        readLegacyLengths();
        readLegacyDimensionValues();
        if (mVersion < 300) {
            skip(1);
            readOldestRoomParameters();
        }
        mFloor.roomsOutOfDate = value<std::int8_t>();
        readLegacyBytesAndColors();
        mFloor.roomFlags = value<std::uint16_t>();
        readLegacyLayerStylesAndCallout();
        if (mVersion >= 480 && mVersion <= 1614)
            readOldCameras();
        if (mVersion >= 330 && value<std::uint8_t>() != 0)
            error::MessagingSystem::control().internalErrorDisplay(plan_io::kSourceName, 614,
                                                                   plan_io::kReservedByteError);
        readLegacyTail();
    }

    void readCadPlanNumberAndAttribute()
    {
        if (mVersion >= CadPlanOwner::kFirstVersionWithAvailableID && mVersion <= 1761)
            mFloor.readAvailableCadPlanID(mStream);
        if (mVersion < 963) {
            subDocInfo info;
            info.read(mStream);
            mFloor.legacyIOInfo->setSubDocInfo(info);
        }
        if (mVersion >= 696)
            mFloor.keptWord = value<std::int32_t>();
        if (mVersion < 301)
            skip(60);
        if (mVersion < plan_io::kFirstObjectStreamVersion)
            mFloor.legacyVertexCount = mVersion < 900 ? value<std::int16_t>() : value<std::int32_t>();
        if (mVersion < 947)
            skip(4);
        if (mVersion < 300)
            skip(96);
        if (mVersion < 966)
            skip(2);
    }

    void readLegacyLengths()
    {
        if (mVersion < 963)
            mSnapDistance = value<double>();
        if (mVersion < 300)
            skip(6);
        if (mVersion < 938) {
            LayerID first;
            LayerID second;
            first.read(mStream);
            second.read(mStream);
        }
        if (mVersion < 963) {
            auto arrowType = value<std::uint8_t>();
            if (mVersion < 165)
                arrowType = 0;
            arrowInfo::arrowTypeConvert(arrowType, mVersion);
            settings().arrowType = arrowType;
        }
        if (mVersion < 332)
            mColorIndex = value<std::uint8_t>();
        if (mVersion < 963) {
            mArrowSize = value<std::int16_t>();
            skip(1);
        }
        if (mVersion < 332)
            skip(1);
        if (mVersion < 963) {
            skip(2);
            mLengthValue = value<std::int16_t>();
            skip(mVersion >= 900 ? 8 : 4);
        }
        if (mVersion < 342)
            skip(2);
        if (mVersion >= 342 && mVersion <= 961)
            settings().length1 = mVersion >= 900 ? value<double>() : value<float>();
        if (mVersion < 947)
            skip(2);
        if (mVersion < 962)
            skip(4);
        if (mVersion < 301)
            skip(2);
        if (mVersion < 324)
            mOptionWords[2] = value<std::uint32_t>();
    }

    // The numbered legacy values 1 to 11 of old floors, kept in the legacy record's settings.
    void readLegacyDimensionValues()
    {
        if (mVersion >= 962)
            return;
        legacyPlanIOInfo::Settings& kept = settings();
        kept.setting1 = value<std::int16_t>();
        kept.setting2 = value<std::int16_t>();
        kept.dimensionSetting1 = mVersion >= 900 ? value<std::int16_t>() : value<std::uint8_t>();
        if (mVersion < 300)
            skip(1);
        kept.planLength2 = value<std::int16_t>();
        skip(2); // value 5, a length of the legacy dimension defaults
        kept.planLength3 = value<std::int16_t>();
        kept.length4 = value<std::int16_t>();
        kept.length5 = value<std::int16_t>();
        skip(2);
        kept.dimensionSetting2 = value<std::int16_t>();
        skip(1);
    }

    // Floors older than version 300 kept room settings in their header.
    void readOldestRoomParameters()
    {
        if (mVersion < 192)
            throw baseIOStream::unsupportedVersion; // the room settings of the oldest floors are not read
        if (mVersion < 234) {
            skip(30);
            return;
        }
        skip(4);
        bool allMarked = true;
        for (int i = 0; i < 13; ++i)
            allMarked = value<std::int16_t>() == 2989 && allMarked;
        if (allMarked)
            error::MessagingSystem::control().internalErrorDisplay(plan_io::kSourceName, 255,
                                                                   plan_io::kOldRoomParameterError);
    }

    void readLegacyBytesAndColors()
    {
        if (mVersion < 300)
            skip(1);
        if (mVersion < 940) {
            auto const firstByte = value<std::uint8_t>();
            if (mVersion < 186)
                settings().planByteA = firstByte;
        }
        if (mVersion < 947)
            skip(1);
        if (mVersion < 943)
            skip(mVersion >= 900 ? 4 : 2);
        if (mVersion < 962) {
            settings().setting3 = mVersion >= 900 ? value<std::int16_t>() : value<std::uint8_t>();
            settings().setting4 = value<std::uint8_t>();
        }
        if (mVersion < 943)
            skip(2);
        if (mVersion < 947)
            mFloor.legacyIOInfo->readLegacyLayerLineColors(mStream);
        if (mVersion < 324)
            mOptionWords[0] = value<std::uint32_t>();
        if (mVersion < 947)
            settings().planWord = value<std::int32_t>();
        if (mVersion < 324) {
            mOptionWords[1] = value<std::uint32_t>();
            copyBitRange(mOptions, mOptionWords[0], 0);
            copyBitRange(mOptions, mOptionWords[1], 32);
            copyBitRange(mOptions, mOptionWords[2], 52);
            Units::changeUnits(mOptions[32]);
        }
        if (mVersion < 947) {
            mFloor.legacyIOInfo->readLegacyDefaultColors(mStream);
            skip(2);
            mFloor.legacyIOInfo->readLegacyColors(mStream);
            skip(32);
        }
        if (mVersion < 300)
            skip(26);
        if (mVersion < 947)
            skip(2);
        if (mVersion < 300)
            skip(28);
    }

    void readLegacyLayerStylesAndCallout()
    {
        if (mVersion < 300)
            skip(20);
        if (mVersion < 949) {
            mFloor.legacyIOInfo->readLegacyLayerLineWeights(mStream);
            mFloor.legacyIOInfo->readLegacyLayerLineTypes(mStream);
        }
        if (mVersion >= 184 && mVersion <= 299)
            skip(14);
        if (mVersion >= 300 && mVersion <= 948) {
            auto data = std::make_unique<defCabData>();
            data->read(mStream);
            mFloor.legacyIOInfo->setDefaultCabData(std::move(data));
        }
        if (mVersion == 318) {
            settings().calloutSize = value<std::int16_t>();
            settings().calloutFlag = value<std::int16_t>() != 0 ? 1 : 0;
        }
        if (mVersion >= 320 && mVersion <= 962) {
            settings().calloutSize = static_cast<double>(value<std::int32_t>()) * sm_unit;
            settings().calloutFlag = value<std::uint8_t>();
        }
        if (mVersion >= 324 && mVersion <= 961) {
            readBitset128(mStream, mOptions);
            if (mVersion < 921) {
                std::bitset<128> second;
                readBitset128(mStream, second);
                copyBitRange(mOptions, static_cast<std::uint32_t>((second & std::bitset<128>(0xFFFFFFFFU)).to_ulong()),
                             52);
            }
            Units::changeUnits(mOptions[32]);
        }
    }

    // The cameras of floors of versions 480 to 1614 were kept with the floor; no file in use holds any, and
    // a floor that does cannot be read yet.
    void readOldCameras()
    {
        if (plan_io::readFloorCount(mStream) != 0)
            throw baseIOStream::badFormat;
    }

    void readLegacyTail()
    {
        if (mVersion < 963) {
            ColorInfo kept;
            if (mVersion >= 332) {
                ColorInfo second;
                kept.read(mStream);
                second.read(mStream);
            } else {
                kept.setColorByIndex(mVersion < 172 ? ColorInfo::kByLayerIndex : mColorIndex, false);
            }
            settings().arrowFillColor = kept;
        }
        if (mVersion >= legacyPlanIOInfo::kFirstVersionWithElectricalDefaults && mVersion <= 948)
            mFloor.legacyIOInfo->readElectricalDefaults(mStream);
        if (mVersion >= 381 && mVersion <= 961)
            skip(4); // the program kind and version of the writer
    }

    void convertLegacyHeader()
    {
        if (mVersion < 188)
            for (std::size_t bit : {22, 23, 29, 37})
                mOptions.set(bit);
        if (mVersion < 963) {
            bool const usable = mVersion >= 188 && mSnapDistance >= 0 && mSnapDistance <= 100;
            settings().snapDistance = usable ? mSnapDistance : 5.5 * sm_in;
            settings().arrowSize = mVersion < 165 ? static_cast<std::int16_t>(5 * sm_inch) : mArrowSize;
            settings().arrowLength =
                mVersion < 169 ? static_cast<std::int16_t>(mLengthValue * sm_unit) : mLengthValue;
        }
        if (mVersion < 545) {
            mOptions.reset(48);
            mOptions.reset(49);
        }
        if (mVersion < 380)
            mOptions.set(46);
    }

    // ---- Objects
    void readObjectsGuarded()
    {
        try {
            readObjects();
        } catch (baseIOStream::exception code) {
            if (code == baseIOStream::aborted)
                throw;
            mFloor.dimensionLines.remove(nullptr);
            error::MessagingSystem::control().notifyAssert(plan_io::kSourceName, 891, plan_io::kStreamFaultId);
        }
    }

    void readObjects()
    {
        readVertexTable();
        if (mVersion < 974)
            readOldPlanInformation();
        readDefaultRooms();
        if (mVersion < 949) {
            DefaultObject* foundation = nullptr;
            readOptionalObject(mStream, foundation);
            mFloor.legacyIOInfo->setDefaultFoundation(std::unique_ptr<DefaultObject>(foundation));
        }
        mFloor.walls.read(mStream);
        mFloor.legacyVertexTable.clear();
        mFloor.cabinets.read(mStream);
        mFloor.rooms.read(mStream);
        readObjectList();
        mFloor.platforms.read(mStream);
        mFloor.indexedObjects.read(mStream);
        readCadPlansAndDetails();
        readElectricals();
        mFloor.mPicture->read(mStream);
        if (mVersion < 1702)
            chooseDimensionDefaults();
        readDimensionsAndTail();
    }

    void readVertexTable()
    {
        std::int32_t const count = plan_io::readFloorCount(mStream);
        mFloor.legacyVertexTable.assign(static_cast<std::size_t>(count), nullptr);
        for (auto& vertex : mFloor.legacyVertexTable) {
            WallVertex* read = nullptr;
            readOptionalObject(mStream, read);
            vertex.reset(read);
        }
        mFloor.legacyVertexCount = static_cast<std::int32_t>(mFloor.legacyVertexTable.size());
    }

    // Floors below version 974 carried the plan information, and older ones more defaults.
    void readOldPlanInformation()
    {
        genPlanInfo* information = nullptr;
        readOptionalObject(mStream, information);
        if (information != nullptr)
            mFloor.getDocument().setGenInfo(std::unique_ptr<genPlanInfo>(information));
        if (mVersion < 940) {
            Streamable* roofParameters = nullptr; // no class keeps the roof parameters of such files yet
            readOptionalObject(mStream, roofParameters);
            delete roofParameters;
        }
        if (mVersion < 943) {
            LinkedList<lobject> defaults;
            defaults.read(mStream);
            for (lobject* object : defaults)
                mFloor.legacyDefaults.push_back(object);
        }
    }

    void readDefaultRooms()
    {
        if (mVersion >= 1606) {
            mFloor.defaultRoom->read(mStream);
        } else {
            Streamable* legacyParameters = nullptr; // the room settings of such files are not converted yet
            readOptionalObject(mStream, legacyParameters);
            delete legacyParameters;
        }
        if (mVersion >= 1616 && mVersion <= 1819)
            for (std::int16_t kind = 1; kind <= 3; ++kind)
                mFloor.getKindDefaultRoom(kind)->read(mStream);
    }

    void readObjectList()
    {
        LinkedList<lobject> objects;
        objects.read(mStream);
        for (lobject* object : objects)
            mFloor.ownedObjects.push_back(object);
        if (mVersion >= 951) {
            // The floor keeps its billboards among its objects.
            std::vector<lobject*> billboards;
            readObjectVector(mStream, billboards);
            for (lobject* billboard : billboards)
                if (billboard != nullptr)
                    mFloor.ownedObjects.push_back(billboard);
        }
        for (lobject* object : mFloor.ownedObjects)
            if (auto* callout = dynamic_cast<CalloutBase*>(object))
                mFloor.mPicture->addToDeferredReadList(callout);
    }

    void readCadPlansAndDetails()
    {
        if (mVersion >= 1762) {
            mFloor.CadPlanOwner::read(mStream);
        } else if (mVersion >= 1460) {
            std::int32_t const count = plan_io::readFloorCount(mStream);
            CadPlanOwner::CadPlanInserter const insert(mFloor);
            for (std::int32_t i = 0; i < count; ++i) {
                cadPlan* item = nullptr;
                readOptionalObject(mStream, item);
                insert(item);
            }
        } else {
            readOldCadPlanArray();
        }
        if (mVersion >= 1439)
            mFloor.cadDetails.read(mStream);
        if (mVersion < CadPlanOwner::kFirstVersionWithAvailableID)
            numberCadPlansFromLargest();
    }

    // Floors below version 1460 kept their CAD plans in a sparse array, below 1439 together with their
    // CAD details.
    void readOldCadPlanArray()
    {
        SparsePtrArray<Streamable*> entries;
        entries.read(mStream);
        bool allPlaced = true;
        for (Streamable* entry : entries) {
            if (auto* item = dynamic_cast<cadPlan*>(entry))
                mFloor.addCadPlan(std::unique_ptr<cadPlan>(item), false);
            else if (auto* detail = dynamic_cast<cadDetail*>(entry))
                allPlaced = placeOldCadDetail(detail) && allPlaced;
            else
                delete entry;
        }
        if (!allPlaced)
            throw baseIOStream::badFormat;
    }

    // A detail of an old floor goes to the slot it names. A slot past what the file could hold, or one taken
    // already, is bad data: the detail is dropped.
    bool placeOldCadDetail(cadDetail* detail)
    {
        std::int32_t const index = detail->getIndex();
        if (index < 0 || static_cast<std::uint32_t>(index) > mStream.remainingBytes() ||
            mFloor.cadDetails.isOccupied(index)) {
            delete detail;
            return false;
        }
        mFloor.cadDetails.setAt(index, detail);
        return true;
    }

    void numberCadPlansFromLargest()
    {
        std::int32_t largest = 0;
        for (cadPlan* item : mFloor.cadPlans)
            largest = std::max(largest, item->getCadPlanID());
        mFloor.setAvailableCadPlanID(largest + 1);
    }

    // Floors from version 1093 to 1318 kept their electrical objects in one collection record, which puts
    // them on the stream's current floor as it reads itself; older floors kept them in a form not read yet.
    void readElectricals()
    {
        if (mVersion < 1093)
            throw baseIOStream::badFormat;
        if (mVersion < 1319)
            delete StreamableFactory::readObjectAs<Streamable>(mStream, true);
        else
            plan_io::readPresentElements<lobject>(mStream, mFloor.electricals);
    }

    // Floors before version 1702 did not name the dimension defaults in force: the set named for floor plans
    // (or for layouts) becomes the current one, when the plan information has such a set.
    void chooseDimensionDefaults()
    {
        genPlanInfo* const information = mFloor.getGenInfo();
        if (information == nullptr)
            return;
        std::string const name = StringUtils::loadString(mFloor.getDocument().isLayout()
                                                              ? plan_io::kLayoutDimensionsName
                                                              : plan_io::kFloorPlanDimensionsName);
        DefaultsOwner& defaults = *information->getDefaultsOwner();
        auto const kind = SaveableDefaultObjectType::Dimension;
        boost::uuids::uuid const id = SaveableDefaultObject::lookupId(defaults.getSaveableDefaultObjects(kind), name);
        if (!id.is_nil())
            defaults.setCurrentSaveableDefaultObject(kind, id);
    }

    void readDimensionsAndTail()
    {
        plan_io::readPresentElements<dimenLine>(mStream, mFloor.dimensionLines);
        if (mVersion >= 1024)
            mFloor.roomAreasShown = value<std::uint8_t>() != 0;
        if (mVersion == 1303)
            plan_io::readAndDropObjectVector(mStream);
        if (mVersion >= 1304)
            readFreePlanObjects();
    }

    // Free plan objects are not kept as records yet: a floor written by this program holds none.
    void readFreePlanObjects()
    {
        if (plan_io::readFloorCount(mStream) != 0)
            throw baseIOStream::badFormat;
    }

    plan& mFloor;
    baseIOStream& mStream;
    int mVersion;
    std::bitset<128> mOptions;
    std::uint32_t mOptionWords[3] = {0, 0, 0};
    double mSnapDistance = 0;
    std::int16_t mArrowSize = 0;
    std::int16_t mLengthValue = 0;
    std::uint8_t mColorIndex = 0xFF;
};

baseIOStream& plan::read(baseIOStream& stream)
{
    plan_io::StreamContextScope const context(stream, *this);
    PlanReader(*this, stream).read();
    return stream;
}

// ---------------------------------------------------------------------------------------------------------
// Writing

class PlanWriter
{
public:
    PlanWriter(plan& floor, baseIOStream& stream) : mFloor(floor), mStream(stream) {}

    void write()
    {
        if (mFloor.roomsOutOfDate == 1)
            mFloor.updateRooms(false, plan_io::kCurrentLayoutVersion);
        mFloor.basePlan::write(mStream);
        mStream << mFloor.keptWord << static_cast<std::uint8_t>(mFloor.roomsOutOfDate) << mFloor.roomFlags
                << std::uint8_t{0};
        writeVertexTable(collectVertexTable());
        mFloor.defaultRoom->write(mStream);
        mFloor.walls.write(mStream);
        mFloor.cabinets.write(mStream);
        mFloor.rooms.write(mStream);
        writeObjectList();
        writeObjectVector(mStream, std::vector<lobject*>{}); // billboards are kept among the objects
        mFloor.platforms.write(mStream);
        mFloor.indexedObjects.write(mStream);
        mFloor.CadPlanOwner::write(mStream);
        mFloor.cadDetails.write(mStream);
        writeObjectVector(mStream, mFloor.electricals);
        mFloor.mPicture->write(mStream);
        writeObjectVector(mStream, mFloor.dimensionLines);
        mStream << static_cast<std::uint8_t>(mFloor.roomAreasShown ? 1 : 0);
        mStream << std::int32_t{0}; // free plan objects are not kept as records yet
    }

private:
    // Every wall vertex once, walls in slot order and each wall's vertices in its own order; each vertex
    // learns its place in the table.
    std::vector<std::shared_ptr<WallVertex>> collectVertexTable()
    {
        std::vector<std::shared_ptr<WallVertex>> table;
        for (Wall* wall : mFloor.walls) {
            if (wall == nullptr)
                continue;
            for (std::size_t n = 0; std::shared_ptr<WallVertex> vertex = wall->getWallVertex(n); ++n) {
                std::int32_t const index = vertex->getVertexIndex();
                if (index >= 0 && static_cast<std::size_t>(index) < table.size() && table[index] == vertex)
                    continue;
                vertex->setVertexIndex(static_cast<std::int32_t>(table.size()));
                table.push_back(vertex);
            }
        }
        return table;
    }

    void writeVertexTable(const std::vector<std::shared_ptr<WallVertex>>& table)
    {
        std::vector<WallVertex*> vertices;
        for (const std::shared_ptr<WallVertex>& vertex : table)
            vertices.push_back(vertex.get());
        writeObjectVector(mStream, vertices);
    }

    void writeObjectList()
    {
        LinkedList<lobject> objects;
        for (lobject* object : mFloor.ownedObjects)
            objects.append(object);
        objects.write(mStream);
    }

    plan& mFloor;
    baseIOStream& mStream;
};

baseIOStream& plan::write(baseIOStream& stream)
{
    plan_io::StreamContextScope const context(stream, *this);
    PlanWriter(*this, stream).write();
    return stream;
}
