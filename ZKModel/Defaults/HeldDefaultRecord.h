#pragma once
// The record of a saveable default set that holds one model object by value as its template (the text, callout
// and marker defaults): the streamable part, the saveable part, then the held object's own record. The template
// is never an object of a document: it is released from any identifier registry before it is written and after
// it is read.

#include "ZKCommon/IO/Streamable.h"
#include "ZKModel/Defaults/SaveableDefaultObject.h"

namespace held_default_record {

template <class Held>
void release(Held& held)
{
    if (held.isManaged())
        held.unManage();
}

template <class Set, class Held>
baseIOStream& write(Set& set, Held& held, baseIOStream& stream)
{
    set.Streamable::write(stream);
    set.SaveableDefaultObject::write(stream);
    release(held);
    return held.write(stream);
}

template <class Set, class Held>
baseIOStream& read(Set& set, Held& held, baseIOStream& stream)
{
    set.Streamable::read(stream);
    set.SaveableDefaultObject::read(stream);
    held.read(stream);
    release(held);
    return stream;
}

} // namespace held_default_record
