// textObj::readTextAndCallouts: the texts, callouts, markers and elevation points of old record files.

#include <cmath>
#include <memory>

#include "ZKCommon/Geometry/tRect.h"
#include "ZKCommon/IO/pictIO.h"
#include "ZKModel/Interfaces/DocumentInterface.h"
#include "ZKModel/Terrain/ElevationPoint.h"
#include "ZKModel/Text/Callout.h"
#include "ZKModel/Text/Marker.h"
#include "ZKModel/Text/textObj.h"

namespace text_legacy_read_detail {

constexpr short kTextRecord = 25;
constexpr short kTextWithArrowRecord = 26;
constexpr short kCalloutRecord = 27;
constexpr short kMarkerRecord = 67;
constexpr short kElevationPointRecord = 201;
// Files before 233 fitted boxes flagged so to their text when they were read; before 210 the box grew about
// its middle; before 188 the table flags meant nothing.
constexpr int kFitBoxesBelow = 233;
constexpr int kCentreGrowthBelow = 210;
constexpr int kTableFlagsBelow = 188;
constexpr double kAxisSlack = 2.220446e-14;

Document* fileDocument(const pictIO& io)
{
    managedDocument* const registry = io.getManagedDocumentPtr();
    DocumentInterface* const program = registry != nullptr ? getDocumentInterface(*registry) : nullptr;
    return program != nullptr ? &program->getDocument() : nullptr;
}

template <class Object>
std::unique_ptr<lobject> readInto(pictIO& io, std::unique_ptr<Object> object)
{
    io.readObject(*object);
    return object;
}

void fitOldBox(textObj& text, int version)
{
    tRect<double> rect{};
    text.setUpRect(rect);
    const double width = rect.right - rect.left;
    const double height = std::fabs(rect.top - rect.bottom);
    if (version < kCentreGrowthBelow) {
        const double shift = (width - text.getBoxWidth()) / 2.0;
        const vector& axis = text.getObjectPVector().vec;
        location origin = text.getOrigin();
        if (std::fabs(axis.getDY()) < kAxisSlack)
            origin = location(origin.pGetx() + shift, origin.pGety());
        else if (std::fabs(axis.getDX()) < kAxisSlack)
            origin = location(origin.pGetx(), origin.pGety() + shift);
        text.setOrigin(origin);
    }
    text.setBoxWidth(width);
    text.setBoxHeight(height);
    if (version < kTableFlagsBelow) {
        text.setTextFlag(textObj::kShowTableGrid, false);
        text.setTextFlag(textObj::kDoubleLineUnderHeader, false);
        text.setTextFlag(textObj::kTitleRow, false);
    }
}

std::unique_ptr<lobject> readRecord(pictIO& io, short type, Document* document)
{
    switch (type) {
    case kTextRecord:
        return readInto(io, std::make_unique<textObj>(document));
    case kTextWithArrowRecord: {
        auto text = std::make_unique<textObj>(document);
        text->setTextFlag(textObj::kOldArrowPresent, true);
        return readInto(io, std::move(text));
    }
    case kCalloutRecord:
        return readInto(io, std::make_unique<Callout>(document));
    case kMarkerRecord:
        return readInto(io, std::make_unique<Marker>(document));
    case kElevationPointRecord:
        return readInto(io, std::make_unique<ElevationPoint>(document));
    default:
        return nullptr;
    }
}

} // namespace text_legacy_read_detail

lobject* textObj::readTextAndCallouts(pictIO& io, short type)
{
    namespace detail = text_legacy_read_detail;
    std::unique_ptr<lobject> object = detail::readRecord(io, type, detail::fileDocument(io));
    auto* const text = dynamic_cast<textObj*>(object.get());
    if (text != nullptr && text->hasTextFlag(kFitBoxToText) && io.getVersion() < detail::kFitBoxesBelow)
        detail::fitOldBox(*text, io.getVersion());
    return object.release();
}
