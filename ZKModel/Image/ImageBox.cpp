#include "ZKModel/Image/ImageBox.h"

#include "ZKCommon/Interfaces/Visitor.h"

ImageBox::ImageBox()
{
    setBoxFlag(outlineShown, false);
}

ImageBox::~ImageBox() = default;

bool ImageBox::accept(BaseVisitor& guest)
{
    return visitAs(*this, guest) || (guest.catchAll() && BoxInterface::accept(guest));
}

bool ImageBox::accept(BaseVisitor& guest) const
{
    return visitAs(*this, guest) || (guest.catchAll() && BoxInterface::accept(guest));
}
