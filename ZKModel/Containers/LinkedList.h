#pragma once
// LinkedList: a doubly linked list of object pointers with its count. The list does not own its elements.
//
// Stream form (write/read): int32 count, then that many object records with their markers, no presence
// bytes. The reader empties the list first and appends every record that is an object of the element
// class; null records, the shared null object and objects of other classes are dropped (the last ones are
// destroyed, since nobody else holds them).

#include "ZKCommon/IO/Streamable.h"
#include "ZKCommon/IO/StreamableFactory.h"
#include "ZKCommon/IO/baseIOStream.h"

#include <cstdint>
#include <list>

template <class T>
class LinkedList
{
public:
    using iterator = typename std::list<T*>::iterator;
    using const_iterator = typename std::list<T*>::const_iterator;

    LinkedList() = default;
    LinkedList(const LinkedList&) = default;
    LinkedList& operator=(const LinkedList&) = default;
    virtual ~LinkedList() = default;

    long getCount() const { return static_cast<long>(mElements.size()); }
    bool empty() const { return mElements.empty(); }
    void append(T* element) { mElements.push_back(element); }
    void prepend(T* element) { mElements.push_front(element); }
    // Removes the first entry of the element; false when the list does not hold it.
    bool remove(T* element);
    // Forgets every entry without deleting the elements.
    void clear() { mElements.clear(); }
    // Deletes every element and empties the list.
    void deleteAll();

    iterator begin() { return mElements.begin(); }
    iterator end() { return mElements.end(); }
    const_iterator begin() const { return mElements.begin(); }
    const_iterator end() const { return mElements.end(); }

    baseIOStream& write(baseIOStream& stream) const;
    baseIOStream& read(baseIOStream& stream);

private:
    std::list<T*> mElements;
};

template <class T>
bool LinkedList<T>::remove(T* element)
{
    for (auto it = mElements.begin(); it != mElements.end(); ++it) {
        if (*it == element) {
            mElements.erase(it);
            return true;
        }
    }
    return false;
}

template <class T>
void LinkedList<T>::deleteAll()
{
    for (T* element : mElements)
        delete element;
    mElements.clear();
}

template <class T>
baseIOStream& LinkedList<T>::write(baseIOStream& stream) const
{
    stream << static_cast<std::int32_t>(getCount());
    for (T* element : mElements)
        static_cast<Streamable*>(element)->writeObject(stream, true);
    return stream;
}

template <class T>
baseIOStream& LinkedList<T>::read(baseIOStream& stream)
{
    mElements.clear();
    std::int32_t count = 0;
    stream >> count;
    if (count < 0)
        throw baseIOStream::badFormat;
    for (std::int32_t i = 0; i < count; ++i) {
        // Null records and the shared null object come back as null.
        Streamable* const object = StreamableFactory::readObjectAs<Streamable>(stream, true);
        if (T* const element = dynamic_cast<T*>(object))
            mElements.push_back(element);
        else
            delete object;
    }
    return stream;
}
