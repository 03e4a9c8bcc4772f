#pragma once
// ManagedObjectList: an ordered, growable list of references by document identity (ProxySmartID), with
// checked element access and random-access iterators that are (list, index) pairs.

#include <compare>
#include <cstddef>
#include <iterator>
#include <vector>

#include "ZKModel/Utility/ProxySmartID.h"

// An iterator over a list with checked element access: the list and an index into it. ListType may be const.
template <class ValueType, class ListType>
class IndexedListIterator
{
public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = std::remove_const_t<ValueType>;
    using difference_type = std::ptrdiff_t;
    using pointer = ValueType*;
    using reference = ValueType&;

    IndexedListIterator() = default;
    IndexedListIterator(ListType& list, unsigned index) : mList(&list), mIndex(index) {}

    reference operator*() const { return mList->at(mIndex); }
    pointer operator->() const { return &mList->at(mIndex); }
    reference operator[](difference_type offset) const { return *(*this + offset); }

    IndexedListIterator& operator++() { ++mIndex; return *this; }
    IndexedListIterator operator++(int) { IndexedListIterator old = *this; ++mIndex; return old; }
    IndexedListIterator& operator--() { --mIndex; return *this; }
    IndexedListIterator operator--(int) { IndexedListIterator old = *this; --mIndex; return old; }
    IndexedListIterator& operator+=(difference_type offset) { mIndex = static_cast<unsigned>(mIndex + offset); return *this; }
    IndexedListIterator& operator-=(difference_type offset) { return *this += -offset; }
    friend IndexedListIterator operator+(IndexedListIterator it, difference_type offset) { return it += offset; }
    friend IndexedListIterator operator+(difference_type offset, IndexedListIterator it) { return it += offset; }
    friend IndexedListIterator operator-(IndexedListIterator it, difference_type offset) { return it -= offset; }
    friend difference_type operator-(const IndexedListIterator& a, const IndexedListIterator& b)
    {
        return static_cast<difference_type>(a.mIndex) - static_cast<difference_type>(b.mIndex);
    }
    bool operator==(const IndexedListIterator& other) const { return mList == other.mList && mIndex == other.mIndex; }
    auto operator<=>(const IndexedListIterator& other) const { return mIndex <=> other.mIndex; }

private:
    ListType* mList = nullptr;
    unsigned mIndex = 0;
};

template <class ValueType, class ListType>
using random_access_iterator = IndexedListIterator<ValueType, ListType>;
template <class ValueType, class ListType>
using const_random_access_iterator = IndexedListIterator<const ValueType, const ListType>;

class ManagedObjectList
{
public:
    using iterator = random_access_iterator<ProxySmartID, ManagedObjectList>;
    using const_iterator = const_random_access_iterator<ProxySmartID, ManagedObjectList>;

    ManagedObjectList() = default;

    unsigned size() const { return static_cast<unsigned>(mItems.size()); }
    bool empty() const { return mItems.empty(); }
    iterator begin() { return iterator(*this, 0); }
    iterator end() { return iterator(*this, size()); }
    const_iterator begin() const { return const_iterator(*this, 0); }
    const_iterator end() const { return const_iterator(*this, size()); }

    // Throw std::out_of_range("Reading beyond end of list.") when index is not below size().
    ProxySmartID& at(unsigned index);
    const ProxySmartID& at(unsigned index) const;
    ProxySmartID& operator[](unsigned index) { return at(index); }
    const ProxySmartID& operator[](unsigned index) const { return at(index); }

    void push_back(const ProxySmartID& reference) { mItems.push_back(reference); }
    void clear() { mItems.clear(); }

private:
    std::vector<ProxySmartID> mItems;
};
