// textObj: the stored form of the text box, written at the newest version and read with the gates of every
// older one (box size and text attributes of old records, old tab-stop records and old arrows).

#include <cmath>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/hyperLink.h"
#include "ZKCommon/Geometry/AngleX.h"
#include "ZKCommon/IDManager/managedDocument.h"
#include "ZKCommon/IO/StoredCount.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/IO/pictIO.h"
#include "ZKCommon/IO/pictIOStream.h"
#include "ZKCommon/Interfaces/ApplicationManagerDLLInterface.h"
#include "ZKCommon/Interfaces/CommonDocumentInterface.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Arrow/arrowObject.h"
#include "ZKModel/Text/textObj.h"

namespace text_obj_stream_detail {

constexpr const char* kSource = "Text/TextObj";

constexpr int kLastVersionWithLocation = 1036;
constexpr int kFirstVersionWithBoxRecord = 1054;
constexpr int kFirstVersionWithCurrentMacros = 1655;
constexpr int kFirstVersionWithSeparateStops = 204;
constexpr int kFirstVersionWithCountedStops = 300;
constexpr int kLastVersionWithoutAlignment = 586;
constexpr int kLastVersionWithShortAlignment = 899;
constexpr int kFirstVersionWithOwnSingleLineFlag = 210;
constexpr int kLastVersionWithOldArrow = 1061;
constexpr int kFirstVersionAlwaysWithOldArrow = 590;
constexpr int kFirstVersionWithArrowKind = 184;
constexpr int kFirstVersionWithSecondArrow = 200;
constexpr int kLastVersionWithoutLink = 1032;
constexpr int kFirstVersionWithHiddenBit = 1068;
constexpr int kLastVersionIgnoringHiddenBit = 1104;
constexpr int kLastVersionWithoutSizeFlags = 1099;
constexpr int kFirstVersionRefittedOnReading = 300;

constexpr std::size_t kOldStopCount = 10;
constexpr double kOldBoxWidthTabUnits = 1.4;
constexpr double kOldMarginTabUnits = 0.7;
constexpr double kLineHeightSizes = 1.55;
constexpr std::int16_t kOldArrowKind = 11;
constexpr std::uint8_t kStoredTextFlags = 0x7F;
constexpr std::uint8_t kStoredHiddenBit = 0x80;
constexpr std::uint8_t kStoredSizeFlags = 0x03;

} // namespace text_obj_stream_detail

baseIOStream& textObj::write(baseIOStream& stream)
{
    namespace detail = text_obj_stream_detail;
    BoxInterface::write(stream);
    rootTextObject::write(stream);
    stream.writeString(mText);
    stream << static_cast<std::int32_t>(mTabStops.size());
    for (const std::int16_t stop : mTabStops)
        stream << stop;
    stream << static_cast<std::int32_t>(mAlignment);
    mHyperLink->write(stream);
    const std::uint8_t hiddenBit = hidden() ? detail::kStoredHiddenBit : 0;
    stream << static_cast<std::uint8_t>((mTextFlags & detail::kStoredTextFlags) | hiddenBit);
    stream << static_cast<std::uint8_t>((mSizeFlags >> 1) & detail::kStoredSizeFlags);
    return stream << mLeftMargin << mTopMargin << mRightMargin << mBottomMargin;
}

baseIOStream& textObj::read(baseIOStream& stream)
{
    const int version = stream.getVersion();
    readBoxGeometry(stream, version);
    rootTextObject::read(stream);
    readLegacyBoxSize(stream, version);
    readTextAndStops(stream, version);
    calculateNumTabs();
    readOldArrow(stream, version);
    readFlagsAndMargins(stream, version);
    refitOldBox(version);
    return stream;
}

void textObj::readObjectIdentity(baseIOStream& stream)
{
    Manageable<managedDocument, TrelmUUID>::read(stream);
}

baseIOStream& textObj::readTail(baseIOStream& stream)
{
    namespace detail = text_obj_stream_detail;
    const int version = stream.getVersion();
    if (version >= detail::kFirstVersionWithCountedStops)
        return stream;
    if (!mText.empty()) {
        std::string characters(mText.size() + 1, '\0');
        stream.readByteArray(characters.data(), static_cast<unsigned>(characters.size()));
        characters.pop_back();
        mText = characters;
    }
    if (version < detail::kFirstVersionWithSeparateStops && mText.find('\t') == std::string::npos)
        setTextFlag(kShowTableGrid, false);
    calculateNumTabs();
    refitToText();
    return stream;
}

void textObj::readBoxGeometry(baseIOStream& stream, int version)
{
    namespace detail = text_obj_stream_detail;
    if (version >= detail::kFirstVersionWithBoxRecord) {
        BoxInterface::read(stream);
        return;
    }
    pvector axis = getObjectPVector();
    if (version <= detail::kLastVersionWithLocation)
        axis.start.read(stream);
    else
        axis.read(stream);
    setAxis(axis);
}

// Old boxes stored their size beside the text attributes and their direction along the text.
void textObj::readLegacyBoxSize(baseIOStream& stream, int version)
{
    namespace detail = text_obj_stream_detail;
    if (version >= detail::kFirstVersionWithBoxRecord)
        return;
    const double width = readOldLength(stream, version);
    setWidth(detail::kOldBoxWidthTabUnits * getCharWidthForTabStops() + width);
    const double height = readOldLength(stream, version);
    pvector axis = getObjectPVector();
    if (height < 0.0)
        axis.vec.setvector(-axis.vec.vGetx(), -axis.vec.vGety(), axis.vec.getVectorLength());
    axis.vec.setlength(std::fabs(height));
    axis.vec.rotateDeg(-90.0);
    setAxis(axis);
    if (std::lround(height / (detail::kLineHeightSizes * getCharSize())) == 1)
        setTextFlag(kSingleLine, true);
}

void textObj::readTextAndStops(baseIOStream& stream, int version)
{
    namespace detail = text_obj_stream_detail;
    if (version > detail::kLastVersionWithLocation) {
        stream.readString(mText);
        if (version < detail::kFirstVersionWithCurrentMacros)
            if (ApplicationManagerDLLInterface* const application = getApplicationManager())
                mText = application->convertLegacyTextMacros(mText, getBasePlanPtr());
    }
    if (version < detail::kFirstVersionWithSeparateStops) {
        mTabStops.clear();
        for (std::size_t i = 0; i < detail::kOldStopCount; ++i) {
            std::uint8_t stop = 0;
            stream >> stop;
            mTabStops.push_back(stop);
        }
    } else if (version < detail::kFirstVersionWithCountedStops) {
        stream.skip(detail::kOldStopCount);
    } else {
        mTabStops.clear();
        std::int32_t count = 0;
        stream >> count;
        stored_count::checkStoredCount(stream, count, sizeof(std::int16_t));
        for (std::int32_t i = 0; i < count; ++i) {
            std::int16_t stop = 0;
            stream >> stop;
            mTabStops.push_back(stop);
        }
    }
    if (version > detail::kLastVersionWithoutAlignment) {
        if (version > detail::kLastVersionWithShortAlignment) {
            std::int32_t alignment = 0;
            stream >> alignment;
            mAlignment = static_cast<text::HorizontalAlignment>(alignment);
        } else {
            std::int16_t alignment = 0;
            stream >> alignment;
            mAlignment = static_cast<text::HorizontalAlignment>(alignment);
        }
    }
    if (version < detail::kFirstVersionWithOwnSingleLineFlag)
        setTextFlag(kSingleLine, hasTextFlag(kFitBoxToText));
}

// Arrows that old files kept inside the text become arrow lines of the plan (or of the block being read).
void textObj::readOldArrow(baseIOStream& stream, int version)
{
    namespace detail = text_obj_stream_detail;
    if (version > detail::kLastVersionWithOldArrow ||
        (version < detail::kFirstVersionAlwaysWithOldArrow && !hasTextFlag(kOldArrowPresent)))
        return;
    arrowObject arrow;
    arrow.read(stream);
    if (version < detail::kFirstVersionWithArrowKind) {
        arrow.setArrowType(detail::kOldArrowKind);
        arrow.setArrowSize(static_cast<std::int16_t>(std::lround(getCharSize() * sm_inch)));
    }
    if (version < detail::kFirstVersionWithSecondArrow) {
        const vector downwards(0.0, -1.0, std::min(2.0 * sm_foot, 0.5 * getBoxWidth()));
        arrow.getTip(1) = arrow.getTip(0) + downwards;
        arrow.getBend(1) = arrow.getBend(0) + downwards;
        arrow.setFlag(1, true);
        arrow.setCount(1);
    }
    // The plan is still being read: its arrows join it once reading is done. Outside a plan or a block (a
    // text style, say) there is nowhere to put them.
    const ReadingContext& context = stream.getReadingContext();
    if (context.currentBasePlan != nullptr)
        arrow.convertToPolyline(context.currentBasePlan, this, true);
    else if (context.currentCadBlock != nullptr)
        arrow.convertToPolyline(context.currentCadBlock, this);
}

void textObj::readFlagsAndMargins(baseIOStream& stream, int version)
{
    namespace detail = text_obj_stream_detail;
    if (version > detail::kLastVersionWithoutLink)
        mHyperLink->read(stream);
    if (version > detail::kLastVersionWithLocation) {
        std::uint8_t stored = 0;
        stream >> stored;
        mTextFlags = static_cast<std::uint8_t>((mTextFlags & ~detail::kStoredTextFlags) |
                                               (stored & detail::kStoredTextFlags));
        if (version >= detail::kFirstVersionWithHiddenBit)
            setHidden(version > detail::kLastVersionIgnoringHiddenBit && (stored & detail::kStoredHiddenBit) != 0);
    }
    if (version > detail::kLastVersionWithoutSizeFlags) {
        std::uint8_t stored = 0;
        stream >> stored;
        setSizeFlag(kAutomaticWidth, (stored & 0x01) != 0);
        setSizeFlag(kAutomaticHeight, (stored & 0x02) != 0);
    }
    if (version < detail::kFirstVersionWithBoxRecord) {
        const double side = detail::kOldMarginTabUnits * getCharWidthForTabStops();
        setMargins(side, 0.0, side, 0.0);
    } else {
        stream >> mLeftMargin >> mTopMargin >> mRightMargin >> mBottomMargin;
    }
}

// Boxes of versions 300-1053 are fitted anew to their text.
void textObj::refitOldBox(int version)
{
    namespace detail = text_obj_stream_detail;
    if (version >= detail::kFirstVersionRefittedOnReading && version < detail::kFirstVersionWithBoxRecord)
        refitToText();
}

// A text of several lines is no single line; the box takes the height of its text.
void textObj::refitToText()
{
    std::vector<std::string> lines;
    getTabLines(lines);
    if (hasTextFlag(kSingleLine) && lines.size() > 1)
        setTextFlag(kSingleLine, false);
    setBoxHeight(0.0);
    expandToFit();
}

// The owner's fields of records older than version 1200.
void textObj::applyLegacyTextFields(const LegacyTextFields& fields, baseIOStream& stream)
{
    namespace detail = text_obj_stream_detail;
    if (fields.angleCode) {
        pvector axis = getObjectPVector();
        axis.vec.setvector(angleX::unitX(*fields.angleCode), angleX::unitY(*fields.angleCode),
                           axis.vec.getVectorLength());
        setAxis(axis);
    }
    if (fields.colourIndex) {
        ColorInfo colour;
        colour.setColorByIndex(*fields.colourIndex, false);
        setColorInfo(colour);
    }
    if (fields.layer)
        setRawLayerIndex(*fields.layer);
    if (fields.textBoxFlags)
        mTextFlags = static_cast<std::uint8_t>((mTextFlags & ~detail::kStoredTextFlags) |
                                               (*fields.textBoxFlags & detail::kStoredTextFlags));
    if (fields.transparent && fields.version < detail::kFirstVersionWithBoxRecord) {
        setTransparentPattern(*fields.transparent);
        FillObject fill = getFillObject();
        fill.setTransparentBackground(*fields.transparent);
        setFillObject(fill);
    }
    if (fields.roomLabel)
        setRoomLabel(true);
    if (fields.text)
        mText = *fields.text;
    if (fields.colour)
        setColorInfo(*fields.colour);
    if (fields.page)
        setLayoutPage(*fields.page, true);
    else if (fields.version < detail::kFirstVersionWithBoxRecord)
        takeOldLayoutPage(fields.layer, stream, LayerID(kTextLayer));
}

void textObj::readRelatedObjects(pictIO& io)
{
    namespace detail = text_obj_stream_detail;
    BoxInterface::readRelatedObjects(io);
    const int version = io.getVersion();
    if (version >= detail::kFirstVersionWithSeparateStops && version < detail::kFirstVersionWithCountedStops)
        readTabStops(io);
}

void textObj::readTabStops(pictIO& io)
{
    mTabStops.clear();
    short length = 0;
    const objectHeader* const header = io.readnext(length, false);
    if (header == nullptr)
        return;
    if (header->type != tabStopReadHelper::kTypeCode) {
        io.pushBack();
        return;
    }
    pictIOStreamIn stream(&io, io.getVersion());
    if (!io.getEncryptKey().empty())
        stream.decryptBuffer(io.getEncryptKey());
    tabStopReadHelper helper(*this, static_cast<std::size_t>(length) - sizeof(objectHeader));
    try {
        helper.read(stream);
    } catch (baseIOStream::exception fault) {
        // A damaged record keeps the stops read before the damage.
        if (fault == baseIOStream::aborted)
            throw;
    }
}

baseIOStream& tabStopReadHelper::read(baseIOStream& stream)
{
    const int version = stream.getVersion();
    if (version < 204 || version >= 300)
        error::assertionFailed(text_obj_stream_detail::kSource, __LINE__,
                               "s.getVersion() >= 204 && s.getVersion() < 300");
    for (std::size_t i = 0; i < mSize / 2; ++i) {
        std::int16_t stop = 0;
        stream >> stop;
        mText.appendTabStop(stop);
    }
    return stream;
}

baseIOStream& tabStopReadHelper::write(baseIOStream& stream)
{
    error::assertionFailed(text_obj_stream_detail::kSource, __LINE__, "false");
    return stream;
}
