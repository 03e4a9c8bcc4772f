#include "ZKModel/Text/MarkerDefaults.h"

#include "ZKCommon/IO/baseIOStream.h"
#include "ZKModel/Defaults/HeldDefaultRecord.h"
#include "ZKCommon/Interfaces/Visitor.h"

MarkerDefaults::MarkerDefaults() = default;

MarkerDefaults::MarkerDefaults(const Marker& held) : marker(held)
{
    held_default_record::release(marker);
}

MarkerDefaults::MarkerDefaults(const MarkerDefaults& source)
    : BaseObject(source),
      Streamable(source),
      DefaultObject(source),
      SaveableDefaultObject(source),
      CopyAssociatedDataInterface(source),
      marker(source.marker)
{
    held_default_record::release(marker);
}

MarkerDefaults::~MarkerDefaults() = default;

SaveableDefaultObject* MarkerDefaults::do_clone() const
{
    return new MarkerDefaults(*this);
}

void MarkerDefaults::adjustDefaultsForDocType(Document& document)
{
    marker.adjustDefaultsForDocType(document);
}

void MarkerDefaults::copyAssociatedData(const AssociatedData& source, AssociatedData& target)
{
    marker.copyAssociatedData(source, target);
}

bool MarkerDefaults::accept(BaseVisitor& guest)
{
    return visitAs(*this, guest) || (guest.catchAll() && DefaultObject::accept(guest));
}

bool MarkerDefaults::accept(BaseVisitor& guest) const
{
    return visitAs(*this, guest) || (guest.catchAll() && DefaultObject::accept(guest));
}

baseIOStream& MarkerDefaults::write(baseIOStream& stream)
{
    return held_default_record::write(*this, marker, stream);
}

baseIOStream& MarkerDefaults::read(baseIOStream& stream)
{
    return held_default_record::read(*this, marker, stream);
}
