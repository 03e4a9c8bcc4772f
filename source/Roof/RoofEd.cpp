#include "source/Roof/RoofEd.h"

#include <algorithm>
#include <cmath>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/IO/StoredCount.h"
#include "ZKCommon/IO/StreamableFactory.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/IDManager/TrelmUUID.h"
#include "ZKModel/CAD/Line.h"
#include "source/Document.h"
#include "source/GenPlanInfo.h"
#include "source/Roof/curveRoofEdge.h"

namespace roof_ed_detail {

constexpr long kStillAttachedError = 314008112;
constexpr const char* kLineSourceName = "ZKModel/CAD/Line";
constexpr long kNotARoofEdgeError = 314008118;
constexpr double kLargestOldSkew = 100.0;
// Reported when a record holds an object of another class than the one expected.
constexpr long kUnexpectedObjectClass = 272032347;

// The flags in stream order.
constexpr std::array<std::uint8_t roofEd::*, 13> kFlagsInOrder = {
    &roofEd::mFasciaEdge,       &roofEd::mEaveFascia,      &roofEd::mJoined,        &roofEd::mFramed,
    &roofEd::mAgainstWall,      &roofEd::mFasciaMeetsAtEnd, &roofEd::mFasciaMeetsAtStart, &roofEd::mButtsPlane,
    &roofEd::mAtticWallEdge,    &roofEd::mEaveTurnAtStart, &roofEd::mEaveTurnAtEnd,  &roofEd::mWallAdjusted,
    &roofEd::mInsertedEdge};
// The flags stored as single bytes before the wall-adjustment flags were added: all but the last two.
constexpr std::size_t kOlderFlagByteCount = 11;

struct FlagBit
{
    int bit;
    std::uint8_t roofEd::*flag;
};
// The bits of the flag word of streams before version 1533; bits 4, 6, 7, 11 and 13 are not used.
constexpr std::array<FlagBit, 11> kFlagWordBits = {{{0, &roofEd::mFasciaEdge},
                                                    {1, &roofEd::mEaveFascia},
                                                    {2, &roofEd::mJoined},
                                                    {3, &roofEd::mFramed},
                                                    {5, &roofEd::mAgainstWall},
                                                    {8, &roofEd::mFasciaMeetsAtEnd},
                                                    {9, &roofEd::mFasciaMeetsAtStart},
                                                    {10, &roofEd::mButtsPlane},
                                                    {12, &roofEd::mAtticWallEdge},
                                                    {14, &roofEd::mEaveTurnAtStart},
                                                    {15, &roofEd::mEaveTurnAtEnd}}};

std::uint8_t readByte(baseIOStream& stream)
{
    std::uint8_t value = 0;
    stream >> value;
    return value;
}

bool isUnsetOrModest(double skew)
{
    return skew == roofEd::kNotSet || std::abs(skew) <= kLargestOldSkew;
}

std::size_t storedIdentifierSize(int version)
{
    return version >= TrelmUUID::firstFullIDVersion ? 16 : 8;
}

} // namespace roof_ed_detail

roofEd::roofEd(const roofEd& source) : BaseObject(source), utility(source), RoofEdgeRecordInterface(source)
{
    copyFields(source);
    setUtilityValue(0);
    for (int slot = 0; slot < kCurvedEdgeSlots; ++slot) {
        if (const CurvedEdgePtr& edge = source.mCurvedEdges[slot])
            setCurvedEdge(std::make_shared<curveRoofEdge>(*edge, true), slot);
    }
}

roofEd::~roofEd()
{
    reportIfStillAttached("source/Roof/RoofEd.cpp", __LINE__, roof_ed_detail::kStillAttachedError);
    forEachCurvedEdge([](curveRoofEdge& edge) { edge.setRoofEd(nullptr); });
}

Line* roofEd::newRoofEd()
{
    Line* const edge = new Line();
    edge->setUtilPtr(new roofEd());
    return edge;
}

void roofEd::copyFields(const roofEd& source)
{
    mAdjacentNumber = source.mAdjacentNumber;
    for (std::uint8_t roofEd::*flag : roof_ed_detail::kFlagsInOrder)
        this->*flag = source.*flag;
    mOutlineExtension = source.mOutlineExtension;
    mEndSkews = source.mEndSkews;
    mAbuttingEdges = source.mAbuttingEdges;
    mEndNeighbors = source.mEndNeighbors;
    mEdgeNormal = source.mEdgeNormal;
}

void roofEd::assignu(const utility* other)
{
    const auto* source = dynamic_cast<const roofEd*>(other);
    if (source == nullptr || source == this)
        return;
    copyFields(*source);
    setUtilityValue(source->getUtilityValue());
    for (int slot = 0; slot < kCurvedEdgeSlots; ++slot)
        resetCurvedEdge(slot);
}

// ---- Abutting edges

void roofEd::addAbuttingEdge(Line& line)
{
    const bool listed = std::any_of(mAbuttingEdges.begin(), mAbuttingEdges.end(), [&line](const LineRef& entry) {
        return entry.getCachedPointer() == &line || (entry.isManaged() && entry == LineRef(&line));
    });
    if (!listed)
        mAbuttingEdges.emplace_back(&line);
}

void roofEd::addAbuttingEdges(const std::vector<SmartID>& edges)
{
    for (const SmartID& id : edges) {
        const bool listed = std::any_of(mAbuttingEdges.begin(), mAbuttingEdges.end(),
                                        [&id](const LineRef& entry) { return entry.SmartID::operator==(id); });
        if (listed)
            continue;
        LineRef& added = mAbuttingEdges.emplace_back();
        added.SmartID::operator=(id);
    }
}

void roofEd::removeAbuttingEdge(const Line* line)
{
    std::erase_if(mAbuttingEdges, [line](const LineRef& entry) {
        return entry.getCachedPointer() == line || (entry.isManaged() && ProxySmartID::resolve(entry) == line);
    });
}

// ---- Curved edges

void roofEd::setCurvedEdge(const CurvedEdgePtr& edge, int slot)
{
    mCurvedEdges.at(slot) = edge;
    if (edge != nullptr)
        edge->setRoofEd(this);
}

void roofEd::resetCurvedEdge(int slot)
{
    mCurvedEdges.at(slot).reset();
}

void roofEd::releaseCurvedEdge(const curveRoofEdge& edge)
{
    for (CurvedEdgePtr& slot : mCurvedEdges) {
        if (slot.get() == &edge)
            slot.reset();
    }
}

template <class Action>
void roofEd::forEachCurvedEdge(Action action) const
{
    for (const CurvedEdgePtr& edge : mCurvedEdges) {
        if (edge != nullptr)
            action(*edge);
    }
}

void roofEd::unManage()
{
    for (LineRef& entry : mAbuttingEdges)
        entry.unManage();
    for (LineRef& entry : mEndNeighbors)
        entry.unManage();
    forEachCurvedEdge([](curveRoofEdge& edge) { edge.unManage(); });
}

void roofEd::setManager(managedDocument& document)
{
    for (LineRef& entry : mAbuttingEdges)
        entry.setManager(document);
    for (LineRef& entry : mEndNeighbors)
        entry.setManager(document);
    forEachCurvedEdge([&document](curveRoofEdge& edge) { edge.setManager(document); });
}

void roofEd::move3(const Vector3& offset)
{
    forEachCurvedEdge([&offset](curveRoofEdge& edge) { edge.move3(offset); });
}

void roofEd::rotate(transform& trans)
{
    forEachCurvedEdge([&trans](curveRoofEdge& edge) { edge.rotate(trans); });
}

void roofEd::vresize(const location& fixedPoint, double xFactor, double yFactor)
{
    forEachCurvedEdge([&](curveRoofEdge& edge) { edge.vresize(fixedPoint, xFactor, yFactor); });
}

void roofEd::vreflect(const pvector& axis)
{
    forEachCurvedEdge([&axis](curveRoofEdge& edge) { edge.vreflect(axis); });
}

// ---- Stream

baseIOStream& roofEd::write(baseIOStream& stream)
{
    utility::write(stream);
    setUtilityValue(0);
    stream << mAdjacentNumber;
    for (std::uint8_t roofEd::*flag : roof_ed_detail::kFlagsInOrder)
        stream << this->*flag;
    stream << mOutlineExtension << mEndSkews[0] << mEndSkews[1];
    stream << static_cast<std::int32_t>(mAbuttingEdges.size());
    for (const LineRef& entry : mAbuttingEdges)
        entry.write(stream);
    mEdgeNormal.write(stream);
    for (const LineRef& entry : mEndNeighbors)
        entry.write(stream);
    for (const CurvedEdgePtr& edge : mCurvedEdges) {
        stream << static_cast<std::uint8_t>(edge != nullptr ? 1 : 0);
        if (edge != nullptr)
            edge->writeObject(stream, true);
    }
    return stream;
}

baseIOStream& roofEd::read(baseIOStream& stream)
{
    const int version = stream.getVersion();
    utility::read(stream);
    stream >> mAdjacentNumber;
    setUtilityValue(0);
    readFlags(stream, version);
    if (version >= kExtensionDoubleVersion) {
        stream >> mOutlineExtension;
    } else {
        std::int16_t extensionIn256ths = 0;
        stream >> extensionIn256ths;
        mOutlineExtension = extensionIn256ths / 256.0;
    }
    stream >> mEndSkews[0] >> mEndSkews[1];
    if (version >= kAbuttingEdgesVersion) {
        readAbuttingEdges(stream);
        mEdgeNormal.read(stream);
    }
    if (version >= kEndNeighborsVersion) {
        for (LineRef& entry : mEndNeighbors)
            entry.read(stream);
    }
    repairOldStream(stream, version);
    if (version >= kCurvedEdgesVersion)
        readCurvedEdges(stream, version);
    return stream;
}

void roofEd::readFlags(baseIOStream& stream, int version)
{
    using namespace roof_ed_detail;
    if (version >= kFlagBytesVersion) {
        for (std::size_t i = 0; i < kOlderFlagByteCount; ++i)
            this->*kFlagsInOrder[i] = readByte(stream);
    } else {
        std::int16_t word = 0;
        stream >> word;
        for (const FlagBit& entry : kFlagWordBits)
            this->*entry.flag = static_cast<std::uint8_t>((static_cast<std::uint16_t>(word) >> entry.bit) & 1U);
    }
    if (version >= kWallAdjustedVersion) {
        mWallAdjusted = readByte(stream);
        mInsertedEdge = readByte(stream);
    }
}

// The count is checked against the bytes left before the list is sized.
void roofEd::readAbuttingEdges(baseIOStream& stream)
{
    mAbuttingEdges.clear();
    std::int32_t count = 0;
    stream >> count;
    stored_count::checkStoredCount(stream, count, roof_ed_detail::storedIdentifierSize(stream.getVersion()));
    mAbuttingEdges.resize(static_cast<std::size_t>(count));
    for (LineRef& entry : mAbuttingEdges)
        entry.read(stream);
}

void roofEd::readCurvedEdges(baseIOStream& stream, int version)
{
    const int firstSlot = version < kFourCurvedEdgesVersion ? 1 : 0;
    for (int slot = firstSlot; slot < kCurvedEdgeSlots; ++slot) {
        if (roof_ed_detail::readByte(stream) != 0)
            setCurvedEdge(readCurvedEdge(stream), slot);
        else
            resetCurvedEdge(slot);
    }
    if (version >= kFirstExtraCurvedEdgeVersion && version < kNoExtraCurvedEdgeVersion &&
        roof_ed_detail::readByte(stream) != 0)
        readCurvedEdge(stream);
}

// The curved edge of an object record; empty for the null record and for a record that could not be read
// (a stream with nothing left then ends the read). A record of another class is a type error.
roofEd::CurvedEdgePtr roofEd::readCurvedEdge(baseIOStream& stream)
{
    StreamableFactory* const factory = StreamableFactory::getFactory();
    if (factory == nullptr)
        NullPointerRaiser::Throw("StreamableFactory::getFactory()", __FILE__, __LINE__);
    Streamable* const object = factory->readObject(stream, true);
    if (object == nullptr)
        stored_count::checkDataLeft(stream);
    if (object == nullptr || object->which() == Streamable::nullTypeCode)
        return nullptr;
    auto* const edge = dynamic_cast<curveRoofEdge*>(object);
    if (edge == nullptr) {
        delete object;
        error::MessagingSystem::control().notifySafely(__FILE__, __LINE__, error::errorTrait,
                                                       roof_ed_detail::kUnexpectedObjectClass, std::string());
        throw baseIOStream::badFormat;
    }
    return CurvedEdgePtr(edge);
}

// Old streams lack what the automatic roofs rely on: the document is told to rebuild them.
void roofEd::repairOldStream(baseIOStream& stream, int version) const
{
    auto* const document = dynamic_cast<Document*>(stream.getManagedDocumentPtr());
    if (document == nullptr)
        return;
    if (version < kSkewCheckBeforeVersion && mFasciaEdge != 0 &&
        !(roof_ed_detail::isUnsetOrModest(mEndSkews[0]) && roof_ed_detail::isUnsetOrModest(mEndSkews[1]))) {
        document->clearGenInfoStatusBit0();
        document->clearGenInfoStatusBit1();
    }
    if (version < kAbuttingEdgesVersion)
        document->clearGenInfoStatusBit1();
    if (version < kEndNeighborsVersion)
        document->clearGenInfoStatusBit1();
}

// ---- The roof edge record of a line

roofEd* Line::getRoofEd()
{
    if (getUtilityType() == kRoofEdge) {
        if (auto* const record = dynamic_cast<roofEd*>(getUtilPtr()))
            return record;
    }
    error::MessagingSystem::control().notifyAssert(roof_ed_detail::kLineSourceName, __LINE__,
                                                   roof_ed_detail::kNotARoofEdgeError);
    return nullptr;
}
