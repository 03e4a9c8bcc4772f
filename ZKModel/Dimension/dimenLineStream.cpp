// The stream record of a dimension line, with every older layout, and lines of old record files.

#include <memory>
#include <string>

#include <boost/uuid/string_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/IDManager/managedDocument.h"
#include "ZKCommon/IO/StoredCount.h"
#include "ZKCommon/IO/StreamFlags.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/IO/pictIO.h"
#include "ZKCommon/IO/pictIOStream.h"
#include "ZKCommon/Interfaces/CommonDocumentInterface.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Arrow/arrowInfo.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Dimension/dimenLineDefaults.h"
#include "ZKModel/Plan/basePlan.h"

namespace dimen_line_stream_detail {

// Versions at which the stored layout of a line changed.
constexpr int kFirstWithoutOldPadding = 300;
constexpr int kFirstWithIdentity = 1062;
constexpr int kFirstWithModelObject = 1617;
constexpr int kFirstWithDimensionMixin = 1431;
constexpr int kFirstWithReferencedDefaults = 1694;
constexpr int kFirstWith3DLine = 1409;
constexpr int kFirstWithoutOwnLayer = 1458;
constexpr int kFirstWithLayerNumbersKept = 159;
constexpr int kFirstWithMarkRecords = 446;
constexpr int kFirstWithoutFlagPadding = 633;
constexpr int kFirstWithoutDoublePadding = 552;
constexpr int kFirstWithLegacyArrows = 165;
constexpr int kFirstWithArrowColourRecord = 332;
constexpr int kFirstWithMixinNumberHeight = 1681;
constexpr int kFirstKeepingMarksOfDeletedObjects = 1355;
constexpr int kFirstWithoutInchFlag = 1436;
// With this plan option set, lines of old files whose numbers were in inches follow their defaults' formats.
constexpr int kDefaultFormatsForInchLinesOption = 39;
constexpr int kFirstWithDistToFixedMark = 561;
constexpr int kFirstWithLayoutPage = 1031;
constexpr int kFirstWithSuppressWallWidths = 1647;
constexpr int kFirstKeepingClearedFlag = 1649;

// The number height that says "no height of the line's own".
constexpr std::int16_t kNoOwnNumberHeight = 32766;
constexpr std::uint8_t kNoColourIndex = 255;
// The raw layer that makes a line of a very old file take the default layer.
constexpr std::int32_t kTakeDefaultLayer = -55;
// Bytes one stored mark takes at least (a current record with an empty type object).
constexpr std::size_t kMinimumMarkBytes = 8;

// The legacy arrow values of a line before the dimension mix-in was stored.
struct LegacyArrow
{
    std::uint8_t type = Dimension::kDefaultArrowType;
    std::uint8_t colourIndex = kNoColourIndex;
    std::int16_t size = Dimension::kDefaultArrowSize;
};

bool isLayoutDocument(managedDocument* document)
{
    const auto* const common = dynamic_cast<const CommonDocumentInterface*>(document);
    return common != nullptr && common->isLayout();
}

std::shared_ptr<boost::uuids::uuid> parseIdentifier(const std::string& text)
{
    try {
        return std::make_shared<boost::uuids::uuid>(boost::uuids::string_generator()(text));
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

} // namespace dimen_line_stream_detail

baseIOStream& dimenLine::write(baseIOStream& stream)
{
    anchorOrphanedMarks();
    ModelObject::write(stream);
    Dimension::write(stream);
    stream.writeString(refDefaultsId ? boost::uuids::to_string(*refDefaultsId) : std::string());
    line.write(stream);
    sideVector.write(stream);
    stream << mType << static_cast<std::int32_t>(dMark.size());
    for (const dimenMark& mark : dMark)
        mark.write(stream);
    stream << flags << distToFixedMark << layoutPage;
    stream_flags::writeFlag(stream, suppressWallWidths);
    return stream;
}

baseIOStream& dimenLine::read(baseIOStream& stream)
{
    readIdentity(stream);
    Dimension::read(stream);
    readReferencedDefaults(stream);
    readGeometry(stream);
    const LayerID oldLayer = readKindAndLayer(stream);
    readMarks(stream);
    readFlagsAndArrows(stream);
    readTrailingFields(stream, oldLayer);
    return stream;
}

void dimenLine::readIdentity(baseIOStream& stream)
{
    using namespace dimen_line_stream_detail;
    const int version = stream.getVersion();
    if (version >= kFirstWithModelObject)
        ModelObject::read(stream);
    else if (version >= kFirstWithIdentity)
        Manageable::read(stream);
    else if (managedDocument* const document = stream.getManagedDocumentPtr())
        setManager(*document);
}

void dimenLine::readReferencedDefaults(baseIOStream& stream)
{
    using namespace dimen_line_stream_detail;
    genPlanInfo* const info = DimensionDefaultsLookup::planInfoOf(getBasePlanPtr());
    if (stream.getVersion() < kFirstWithReferencedDefaults) {
        if (info != nullptr)
            if (const DimensionDefaultValues* current = DimensionDefaultsLookup::current(info))
                refDefaultsId = current->id;
        return;
    }
    std::string text;
    stream.readString(text);
    refDefaultsId.reset();
    if (info == nullptr || text.empty())
        return;
    refDefaultsId = parseIdentifier(text);
    if (!refDefaultsId)
        return;
    if (const DimensionDefaultValues* stored = DimensionDefaultsLookup::withId(info, *refDefaultsId))
        if (stored->id)
            refDefaultsId = stored->id;
}

void dimenLine::readGeometry(baseIOStream& stream)
{
    using namespace dimen_line_stream_detail;
    const int version = stream.getVersion();
    if (version >= kFirstWith3DLine) {
        line.read(stream);
    } else {
        pvector planLine;
        planLine.read(stream);
        line = PVector3(planLine, 0.0);
    }
    if (version >= kFirstWithDimensionMixin)
        sideVector.read(stream);
}

LayerID dimenLine::readKindAndLayer(baseIOStream& stream)
{
    using namespace dimen_line_stream_detail;
    const int version = stream.getVersion();
    stream >> mType;
    if (version < kFirstWithoutOldPadding)
        stream.skip(1);
    LayerID oldLayer{-1};
    if (version < kFirstWithoutOwnLayer) {
        oldLayer.read(stream);
        setRawDimLayerIndex(version < kFirstWithLayerNumbersKept ? LayerID(kTakeDefaultLayer) : oldLayer);
    }
    if (version < kFirstWithoutOldPadding)
        stream.skip(4);
    return oldLayer;
}

void dimenLine::readMarks(baseIOStream& stream)
{
    using namespace dimen_line_stream_detail;
    if (stream.getVersion() < kFirstWithMarkRecords) {
        std::int16_t count = 0;
        stream >> count;
        stored_count::checkStoredCount(stream, count, 0);
        dMark.assign(static_cast<std::size_t>(count), dimenMark());
        return;
    }
    std::int32_t count = 0;
    stream >> count;
    stored_count::checkStoredCount(stream, count, kMinimumMarkBytes);
    MarkList marks(static_cast<std::size_t>(count));
    for (dimenMark& mark : marks)
        mark.read(stream);
    dMark = std::move(marks);
}

void dimenLine::readFlagsAndArrows(baseIOStream& stream)
{
    using namespace dimen_line_stream_detail;
    const int version = stream.getVersion();
    if (version < kFirstWithoutFlagPadding)
        stream.skip(1);
    stream >> flags;
    if (version < kFirstKeepingClearedFlag)
        flags &= static_cast<std::uint8_t>(~kFlagCleared);
    if (version < kFirstWithoutOldPadding)
        stream.skip(4);
    if (version < kFirstWithoutDoublePadding)
        stream.skip(8);
    if (version < kFirstWithoutOldPadding)
        stream.skip(4);

    LegacyArrow arrow;
    std::int16_t numberHeightSixteenths = kNoOwnNumberHeight;
    const bool legacyArrows = version < kFirstWithDimensionMixin;
    if (legacyArrows && version >= kFirstWithLegacyArrows) {
        stream >> arrow.type;
        if (version < kFirstWithArrowColourRecord)
            stream >> arrow.colourIndex;
        stream >> arrow.size >> numberHeightSixteenths;
    } else if (!legacyArrows && version < kFirstWithMixinNumberHeight) {
        stream >> numberHeightSixteenths;
    }
    if (legacyArrows) {
        arrowInfo::arrowTypeConvert(arrow.type, version);
        setArrowType(nullptr, arrow.type);
        setArrowSize(nullptr, arrow.size);
    }
    if (version < kFirstWithMixinNumberHeight) {
        if (numberHeightSixteenths == kNoOwnNumberHeight)
            setOwnNumberHeight(std::nullopt);
        else
            setOwnNumberHeight(numberHeightSixteenths * sm_frac);
    }
    if (version < kFirstKeepingMarksOfDeletedObjects)
        flags |= kFlagOldFile;
    if (version < kFirstWithoutInchFlag) {
        if ((flags & kFlagNumbersInInches) != 0)
            takeInchNumberFormat(stream.getReadingContext().currentBasePlan);
        flags &= static_cast<std::uint8_t>(~kFlagNumbersInInches);
    }
    if (legacyArrows) {
        ColorInfo colour;
        if (version >= kFirstWithArrowColourRecord)
            colour.read(stream);
        else
            colour.setColorByIndex(arrow.colourIndex, false);
        setArrowFillColor(nullptr, colour);
    }
}

void dimenLine::takeInchNumberFormat(const basePlan* plan)
{
    using namespace dimen_line_stream_detail;
    if (plan == nullptr || plan->isPlanOptionSet(kDefaultFormatsForInchLinesOption))
        return;
    const DimensionDefaultValues* defaults = referencedDefaultsFor(plan);
    if (defaults == nullptr)
        return;
    numberFormatter format = defaults->firstNumberFormat;
    format.setPrimaryUnit("\"");
    format.setSecondaryUnit("");
    format.setUseSecondaryUnit(false);
    setFirstNumberFormat(format);
    setFirstFormatFromDefaults(false);
}

void dimenLine::readTrailingFields(baseIOStream& stream, LayerID oldLayer)
{
    using namespace dimen_line_stream_detail;
    const int version = stream.getVersion();
    if (version >= kFirstWithDistToFixedMark)
        stream >> distToFixedMark;
    if (version >= kFirstWithLayoutPage) {
        stream >> layoutPage;
    } else if (isLayoutDocument(stream.getManagedDocumentPtr())) {
        layoutPage = static_cast<std::int16_t>(oldLayer.getValue());
        setRawDimLayerIndex(LayerID(-1));
    } else {
        layoutPage = 0;
    }
    if (version >= kFirstWithSuppressWallWidths) {
        suppressWallWidths = stream_flags::readFlag(stream);
    } else {
        suppressWallWidths = (flags & kFlagSuppressWallWidths) != 0;
        flags &= static_cast<std::uint8_t>(~kFlagSuppressWallWidths);
    }
}

// ---- Old record files

dimenLine* dimenLine::readDimen(pictIO& io, basePlan* pln)
{
    auto dline = std::make_unique<dimenLine>(nullptr, pln);
    io.readObject(*dline);
    if (io.getVersion() < dimen_line_stream_detail::kFirstWithMarkRecords)
        dline->readLegacyMarkRecord(io);
    if (pln != nullptr)
        pln->addDimList(dline.get(), 0);
    else
        dline->setBasePlanPtr(nullptr);
    return dline.release();
}

void dimenLine::readLegacyMarkRecord(pictIO& io)
{
    if (dMark.empty())
        error::assertionFailed(__FILE__, __LINE__, "!dline->dMark.empty()");
    short length = 0;
    io.readnext(length, true);
    pictIOStreamIn stream(&io, io.getVersion());
    const std::int32_t numItems = stored_count::readListRecordCount(stream);
    if (numItems <= 0) {
        error::assertionFailed(__FILE__, __LINE__, "numItems > 0");
        return;
    }
    stored_count::checkStoredCount(stream, numItems, 0);
    MarkList marks(static_cast<std::size_t>(numItems));
    for (dimenMark& mark : marks)
        mark.read(stream);
    if (dMark.size() != marks.size())
        error::assertionFailed(__FILE__, __LINE__, "dline->dMark.size() == toUnsignedInt(numItems)");
    dMark = std::move(marks);
}
