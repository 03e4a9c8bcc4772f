#include "ZKModel/Terrain/ElevationPoint.h"

#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Interfaces/Visitor.h"

ElevationPoint::ElevationPoint(Document* document) : Marker(document)
{
    // The marker already points along angle 0.
    setStyle(CrossMarker);
}

ElevationPoint::~ElevationPoint() = default;

void ElevationPoint::displayInLibraryBrowser(drawingContext&, const tRect<long>&, bool) {}

bool ElevationPoint::accept(BaseVisitor& guest)
{
    return visitAs(*this, guest) || Marker::accept(guest);
}

bool ElevationPoint::accept(BaseVisitor& guest) const
{
    return visitAs(*this, guest) || Marker::accept(guest);
}

baseIOStream& ElevationPoint::write(baseIOStream& stream)
{
    Marker::write(stream);
    return LibraryObject::write(stream);
}

baseIOStream& ElevationPoint::read(baseIOStream& stream)
{
    Marker::read(stream);
    if (stream.getVersion() >= kFirstVersionWithLibraryIdentity)
        LibraryObject::read(stream);
    return stream;
}
