#include "ZKModel/Text/CalloutDefaults.h"

#include "ZKCommon/IO/baseIOStream.h"
#include "ZKModel/Defaults/HeldDefaultRecord.h"
#include "ZKCommon/Interfaces/Visitor.h"

CalloutDefaults::CalloutDefaults() = default;

CalloutDefaults::CalloutDefaults(const Callout& held) : callout(held)
{
    held_default_record::release(callout);
}

CalloutDefaults::CalloutDefaults(const CalloutDefaults& source)
    : BaseObject(source),
      Streamable(source),
      DefaultObject(source),
      SaveableDefaultObject(source),
      CopyAssociatedDataInterface(source),
      callout(source.callout)
{
    held_default_record::release(callout);
}

CalloutDefaults::~CalloutDefaults() = default;

SaveableDefaultObject* CalloutDefaults::do_clone() const
{
    return new CalloutDefaults(*this);
}

void CalloutDefaults::adjustDefaultsForDocType(Document& document)
{
    callout.adjustDefaultsForDocType(document);
}

void CalloutDefaults::copyAssociatedData(const AssociatedData& source, AssociatedData& target)
{
    callout.copyAssociatedData(source, target);
}

bool CalloutDefaults::accept(BaseVisitor& guest)
{
    return visitAs(*this, guest) || (guest.catchAll() && DefaultObject::accept(guest));
}

bool CalloutDefaults::accept(BaseVisitor& guest) const
{
    return visitAs(*this, guest) || (guest.catchAll() && DefaultObject::accept(guest));
}

baseIOStream& CalloutDefaults::write(baseIOStream& stream)
{
    return held_default_record::write(*this, callout, stream);
}

baseIOStream& CalloutDefaults::read(baseIOStream& stream)
{
    return held_default_record::read(*this, callout, stream);
}
