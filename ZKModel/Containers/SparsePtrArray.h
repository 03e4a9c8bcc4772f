#pragma once
// SparsePtrArray: a growable array of numbered slots holding pointers (plain or shared), any of which may be
// empty. Objects of a floor keep their slot number and others refer to them by it, so slots never move
// except through insertAt, compact and reindexElements.
//
// The array remembers its first-free index: every slot below it is occupied, and a new element added by
// BaseObjectList::add goes there. The index never exceeds the count; after changes it may name an occupied
// slot until the next setAt advances it.
//
// Slot numbers come from files and from objects, so setAt refuses a slot above kMaxIndex (a corrupt number
// would otherwise ask for gigabytes): it reports an internal error and answers -1, changing nothing.
//
// The array does not own its elements: destroying it frees the slots only. deleteAll deletes the elements of
// an array of plain pointers (for shared pointers it releases them).
//
// Stream form (write/read): int32 count, then per slot a presence byte (1 present, 0 empty; a reader takes
// any non-zero value as 1) and, when present, the element's object record with its marker.

#include "ZKCommon/IO/Streamable.h"
#include "ZKCommon/IO/StreamableFactory.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKModel/Containers/StreamReservation.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

// What an element is: a plain pointer or a shared pointer to its object.
template <class T>
struct SparseElementTraits;

template <class U>
struct SparseElementTraits<U*>
{
    using Object = U;
    static U* get(U* element) { return element; }
    static U* wrap(U* object) { return object; }
    static void destroy(U*& element)
    {
        delete element;
        element = nullptr;
    }
};

template <class U>
struct SparseElementTraits<std::shared_ptr<U>>
{
    using Object = U;
    static U* get(const std::shared_ptr<U>& element) { return element.get(); }
    static std::shared_ptr<U> wrap(U* object) { return std::shared_ptr<U>(object); }
    static void destroy(std::shared_ptr<U>& element) { element.reset(); }
};

// How an element learns and reports its own slot number. Objects that know their slot answer getSequence
// and setSequence; a class that names them otherwise specialises this template.
template <class Object>
struct SparseSlotNumber
{
    static long get(const Object& object) { return object.getSequence(); }
    static void set(Object& object, long index) { object.setSequence(index); }
};

template <class T>
class SparsePtrArray
{
public:
    using Traits = SparseElementTraits<T>;
    using Object = typename Traits::Object;
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    // The highest slot setAt accepts.
    static constexpr long kMaxIndex = (1L << 22) - 1;

    SparsePtrArray() = default;
    SparsePtrArray(const SparsePtrArray&) = default;
    SparsePtrArray& operator=(const SparsePtrArray&) = default;
    SparsePtrArray(SparsePtrArray&&) noexcept = default;
    SparsePtrArray& operator=(SparsePtrArray&&) noexcept = default;
    virtual ~SparsePtrArray() = default;

    // The number of slots, empty ones included.
    long getCount() const { return static_cast<long>(mSlots.size()); }
    bool empty() const { return mSlots.empty(); }
    long getFirstFree() const { return mFirstFree; }
    // The element of a slot; empty for a slot outside the array.
    T getAt(long index) const { return isInRange(index) ? mSlots[static_cast<std::size_t>(index)] : T{}; }
    T operator[](long index) const { return getAt(index); }
    bool isOccupied(long index) const { return Traits::get(getAt(index)) != nullptr; }

    iterator begin() { return mSlots.begin(); }
    iterator end() { return mSlots.end(); }
    const_iterator begin() const { return mSlots.begin(); }
    const_iterator end() const { return mSlots.end(); }

    // Stores the element (possibly empty) at the slot, growing the array to reach it; clearing the last
    // slot drops the empty slots at the end. Returns the index; std::out_of_range for a negative index; -1
    // (reported as an internal error) for an index above kMaxIndex.
    long setAt(long index, T element);
    // Stores the element at the first free slot and returns that slot.
    long add(T element) { return setAt(mFirstFree, std::move(element)); }
    bool contains(const Object* object) const { return indexOf(object) != -1; }
    // The first slot that holds the object; -1 when none does (or for null).
    long indexOf(const Object* object) const;
    // Empties the first slot that holds the object (the object is not deleted). The slot, or -1 when none
    // held it.
    long remove(const Object* object);
    // Inserts at the slot, moving the later slots up, then renumbers the whole array (empty slots vanish).
    // Returns the index, or -1 for a negative index.
    long insertAt(T element, long index);
    // Puts an object that has no slot yet (slot number -1) at the slot. Returns the index, or -1 for a null
    // object, an object that already has a slot or a negative index.
    long insertObjectAt(T object, long index);
    // Grows with empty slots or cuts to n slots.
    void resize(long n);
    void reserve(long n) { mSlots.reserve(static_cast<std::size_t>(n)); }
    // Removes the empty slots, keeping the order of the others.
    void compact();
    // compact, then tells every element its slot number.
    void reindexElements();
    // Clears the slots from the last one down, deleting each element.
    void deleteAll();
    // Forgets every slot without deleting the elements.
    void clear();

    baseIOStream& write(baseIOStream& stream) const;
    // Reads into a new, empty array (the slots are set, not cleared first).
    baseIOStream& read(baseIOStream& stream);
    // The slots of a record whose count the caller has read (and checked): per slot a presence byte and,
    // when present, the element's record.
    baseIOStream& readSlots(baseIOStream& stream, std::int32_t count);

private:
    bool isInRange(long index) const { return index >= 0 && index < getCount(); }
    bool occupiedSlot(long index) const { return Traits::get(mSlots[static_cast<std::size_t>(index)]) != nullptr; }
    void advanceFirstFree(long last);
    void dropEmptyTail(long last);

    std::vector<T> mSlots;
    long mFirstFree = 0;
};

namespace sparse_array_detail {

// Reports a refused slot number as an internal error.
void reportIndexAboveBound(long index);

} // namespace sparse_array_detail

template <class T>
long SparsePtrArray<T>::setAt(long index, T element)
{
    if (index < 0)
        throw std::out_of_range("SparsePtrArray::setAt: negative index");
    if (index > kMaxIndex) {
        sparse_array_detail::reportIndexAboveBound(index);
        return -1;
    }
    if (getCount() < index + 1) {
        if (mSlots.capacity() < static_cast<std::size_t>(index + 1))
            mSlots.reserve(static_cast<std::size_t>(2 * index + 2));
        resize(index + 1);
    }
    long const last = getCount();
    bool const present = Traits::get(element) != nullptr;
    mSlots[static_cast<std::size_t>(index)] = std::move(element);
    if (present && index == mFirstFree)
        advanceFirstFree(last);
    if (!present) {
        if (index < mFirstFree)
            mFirstFree = index;
        if (index + 1 == last)
            dropEmptyTail(last);
    }
    return index;
}

template <class T>
long SparsePtrArray<T>::indexOf(const Object* object) const
{
    if (object == nullptr)
        return -1;
    for (long i = 0; i < getCount(); ++i)
        if (Traits::get(mSlots[static_cast<std::size_t>(i)]) == object)
            return i;
    return -1;
}

template <class T>
long SparsePtrArray<T>::remove(const Object* object)
{
    long const index = indexOf(object);
    if (index != -1)
        setAt(index, T{});
    return index;
}

template <class T>
void SparsePtrArray<T>::advanceFirstFree(long last)
{
    ++mFirstFree;
    while (mFirstFree < last && occupiedSlot(mFirstFree))
        ++mFirstFree;
}

template <class T>
void SparsePtrArray<T>::dropEmptyTail(long last)
{
    while (last > 0 && !occupiedSlot(last - 1))
        --last;
    resize(last);
}

template <class T>
long SparsePtrArray<T>::insertAt(T element, long index)
{
    if (index < 0)
        return -1;
    for (long j = getCount(); j > index; --j)
        setAt(j, getAt(j - 1));
    setAt(index, std::move(element));
    reindexElements();
    return index;
}

template <class T>
long SparsePtrArray<T>::insertObjectAt(T object, long index)
{
    Object* const raw = Traits::get(object);
    if (raw == nullptr || SparseSlotNumber<Object>::get(*raw) != -1 || index < 0)
        return -1;
    if (index < getCount() && occupiedSlot(index))
        return insertAt(std::move(object), index);
    setAt(index, std::move(object));
    SparseSlotNumber<Object>::set(*raw, index);
    return index;
}

template <class T>
void SparsePtrArray<T>::resize(long n)
{
    if (n < mFirstFree)
        mFirstFree = n;
    mSlots.resize(static_cast<std::size_t>(n));
}

template <class T>
void SparsePtrArray<T>::compact()
{
    std::erase_if(mSlots, [](const T& element) { return Traits::get(element) == nullptr; });
    mFirstFree = getCount();
}

template <class T>
void SparsePtrArray<T>::reindexElements()
{
    compact();
    for (long i = 0; i < getCount(); ++i)
        SparseSlotNumber<Object>::set(*Traits::get(mSlots[static_cast<std::size_t>(i)]), i);
}

template <class T>
void SparsePtrArray<T>::deleteAll()
{
    while (!mSlots.empty()) {
        T element = std::move(mSlots.back());
        setAt(getCount() - 1, T{});
        Traits::destroy(element);
    }
}

template <class T>
void SparsePtrArray<T>::clear()
{
    mSlots.clear();
    mFirstFree = 0;
}

template <class T>
baseIOStream& SparsePtrArray<T>::write(baseIOStream& stream) const
{
    stream << static_cast<std::int32_t>(getCount());
    for (const T& element : mSlots) {
        Object* const object = Traits::get(element);
        stream << static_cast<std::uint8_t>(object != nullptr ? 1 : 0);
        if (object != nullptr)
            static_cast<Streamable*>(object)->writeObject(stream, true);
    }
    return stream;
}

namespace sparse_array_detail {

// The smallest stored slot: its presence byte.
inline constexpr std::size_t kBytesPerSlot = 1;

} // namespace sparse_array_detail

template <class T>
baseIOStream& SparsePtrArray<T>::read(baseIOStream& stream)
{
    std::int32_t count = 0;
    stream >> count;
    if (count < 0)
        throw baseIOStream::badFormat;
    return readSlots(stream, count);
}

template <class T>
baseIOStream& SparsePtrArray<T>::readSlots(baseIOStream& stream, std::int32_t count)
{
    mSlots.reserve(container_streams::reservationFor(stream, count, sparse_array_detail::kBytesPerSlot));
    for (long i = 0; i < count; ++i) {
        std::uint8_t present = 0;
        stream >> present;
        // readObjectAs answers null for the shared null object, so an array of Streamable leaves it out too.
        Object* const object = present != 0 ? StreamableFactory::readObjectAs<Object>(stream, true) : nullptr;
        // An empty slot beyond the end is empty already; growing to it would only be undone at once.
        if (object != nullptr || i < getCount())
            setAt(i, object != nullptr ? Traits::wrap(object) : T{});
    }
    return stream;
}
