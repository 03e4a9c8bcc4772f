#include "ZKModel/Image/MetaFileBox.h"

#include "ZKCommon/Geometry/location.h"
#include "ZKCommon/Interfaces/Visitor.h"

MetaFileBox::MetaFileBox(const EnhMetaFile& picture) : mMetafile(picture)
{
}

MetaFileBox::~MetaFileBox() = default;

lobject* MetaFileBox::makeCopy() const
{
    return new MetaFileBox(*this);
}

tPoint<int> MetaFileBox::getPictureSizeInPixels() const
{
    return tPoint<int>(mMetafile.GetWidth(), mMetafile.GetHeight());
}

pvector MetaFileBox::getDefaultAxis() const
{
    return pvector(location(0, 0), location(0, 1));
}

baseIOStream& MetaFileBox::read(baseIOStream& stream)
{
    BoxInterface::read(stream);
    return mMetafile.read(stream);
}

baseIOStream& MetaFileBox::write(baseIOStream& stream)
{
    BoxInterface::write(stream);
    return mMetafile.write(stream);
}

bool MetaFileBox::accept(BaseVisitor& guest)
{
    return visitAs(*this, guest) || (guest.catchAll() && ImageBox::accept(guest));
}

bool MetaFileBox::accept(BaseVisitor& guest) const
{
    return visitAs(*this, guest) || (guest.catchAll() && ImageBox::accept(guest));
}
