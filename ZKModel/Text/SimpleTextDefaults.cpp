#include "ZKModel/Text/SimpleTextDefaults.h"

#include "ZKCommon/IO/baseIOStream.h"
#include "ZKModel/Defaults/HeldDefaultRecord.h"

SimpleTextDefaults::SimpleTextDefaults() : mText(nullptr)
{
}

SimpleTextDefaults::SimpleTextDefaults(const textObj& text) : mText(text)
{
}

SimpleTextDefaults::SimpleTextDefaults(const SimpleTextDefaults& source)
    : BaseObject(source),
      Streamable(source),
      CopyAssociatedDataInterface(source),
      DefaultObject(source),
      SaveableDefaultObject(source),
      mText(source.mText)
{
}

SimpleTextDefaults::~SimpleTextDefaults() = default;

SaveableDefaultObject* SimpleTextDefaults::do_clone() const
{
    return new SimpleTextDefaults(*this);
}

void SimpleTextDefaults::copyAssociatedData(const AssociatedData& source, AssociatedData& target)
{
    mText.copyAssociatedData(source, target);
}

bool SimpleTextDefaults::accept(BaseVisitor& guest)
{
    return visitAs(*this, guest) || DefaultObject::accept(guest);
}

bool SimpleTextDefaults::accept(BaseVisitor& guest) const
{
    return visitAs(*this, guest) || DefaultObject::accept(guest);
}

baseIOStream& SimpleTextDefaults::write(baseIOStream& stream)
{
    return held_default_record::write(*this, mText, stream);
}

baseIOStream& SimpleTextDefaults::read(baseIOStream& stream)
{
    return held_default_record::read(*this, mText, stream);
}
