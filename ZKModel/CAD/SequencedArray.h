#pragma once
// SequencedArray: the slot array for objects that carry their own index (their sequence). While an object is
// in the array its sequence equals its slot; an object outside any array has sequence -1.

#include "ZKModel/Containers/SparsePtrArray.h"

template <class T>
class SequencedArray : public SparsePtrArray<T>
{
public:
    using Base = SparsePtrArray<T>;
    using Object = typename Base::Object;

    // The element of the slot; null for an index that is negative or not below the count.
    T at(long index) const { return Base::getAt(index); }

    // Takes the object of the slot out (its sequence becomes -1). Answers the index, or -1 for a bad index.
    long removeAt(long index)
    {
        if (index < 0 || index >= Base::getCount())
            return -1;
        if (Object* const object = SparseElementTraits<T>::get(Base::getAt(index))) {
            SparseSlotNumber<Object>::set(*object, -1);
            Base::setAt(index, T{});
        }
        return index;
    }
    // Takes the object out of the slot its sequence names; -1 for null and for an object that slot does not
    // hold.
    long removeObject(Object* object)
    {
        if (object == nullptr)
            return -1;
        long const index = SparseSlotNumber<Object>::get(*object);
        if (SparseElementTraits<T>::get(at(index)) != object)
            return -1;
        return removeAt(index);
    }
    // Whether a slot holds the object (searched from slot 0).
    bool holds(const Object* object) const
    {
        for (const T& element : *this)
            if (SparseElementTraits<T>::get(element) == object)
                return true;
        return false;
    }
};
