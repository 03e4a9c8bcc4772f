#pragma once
// legacy_objList: the object lists of symbol data in streams before version 1210 (type 60, for blocks and for
// DXF symbols alike). It is only ever read; writing it is a fault.
//
// Stored form (v = the stream's version), after the Streamable part:
//   v <= 308: int16 (not used), int16 n (then 4 bytes skipped when v < 300); n slots, all of them marked;
//   v >  308: int32 slot count, int32 used count, int32 last index, int32 object count, then last index + 1
//             int32 slot indices; each non-negative one marks its slot;
//   v >  555: then, for each marked slot in order, the body of a new object.
// Up to version 555 the objects are the records that follow the list in a record file (readRelatedObjects).
//
// Slot indices beyond the last index have no slot and are ignored; counts are checked against the bytes left.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/IO/PictIOStreamable.h"
#include "ZKCommon/IO/StoredCount.h"
#include "ZKCommon/IO/Streamable.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/IO/pictIO.h"

// How the element class is made from the next record of a record file.
template <class T>
struct LegacyRecordMaker
{
    static std::unique_ptr<T> make(pictIO& io) { return std::make_unique<T>(io); }
};

template <class T>
class legacy_objList : public Streamable, public PictIOStreamable
{
public:
    static constexpr std::int16_t kLegacyListType = 60;

    explicit legacy_objList(int slotCount)
        : mSlotCount(slotCount), mSlots(static_cast<std::size_t>(slotCount > 0 ? slotCount : 0)),
          mMarked(mSlots.size(), false)
    {
    }
    legacy_objList(const legacy_objList&) = delete;
    legacy_objList& operator=(const legacy_objList&) = delete;
    ~legacy_objList() override = default;

    std::int16_t which() const override { return kLegacyListType; }
    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;
    // Fills the marked slots, in slot order, from the records that follow (record files before version 556).
    void readRelatedObjects(pictIO& io) override;

    std::int32_t getSlotCount() const { return mSlotCount; }
    std::int32_t getUsedCount() const { return mUsedCount; }
    std::int32_t getLastIndex() const { return mLastIndex; }
    std::int32_t getObjectCount() const { return mObjectCount; }
    bool isMarked(int slot) const { return slot >= 0 && slot < static_cast<int>(mMarked.size()) && mMarked[slot]; }
    int markedCount() const;
    T* getAt(int slot) const { return slot >= 0 && slot < slotsHeld() ? mSlots[slot].get() : nullptr; }
    // Hands the object of the slot to the caller.
    std::unique_ptr<T> release(int slot) { return slot >= 0 && slot < slotsHeld() ? std::move(mSlots[slot]) : nullptr; }
    int slotsHeld() const { return static_cast<int>(mSlots.size()); }

private:
    void readOldCounts(baseIOStream& stream, int version);
    void readCountsAndIndices(baseIOStream& stream);
    void readBodies(baseIOStream& stream);
    void resizeSlots(std::int32_t count);

    static constexpr int kFirstIndexedVersion = 309;
    static constexpr int kFirstPrefixFreeVersion = 300;
    static constexpr int kFirstInlineBodyVersion = 556;
    static constexpr int kOldPrefixBytes = 4;

    std::int32_t mSlotCount;
    std::int32_t mUsedCount = 0;
    std::int32_t mLastIndex = -1;
    std::vector<std::unique_ptr<T>> mSlots;
    std::vector<bool> mMarked;
    std::int32_t mObjectCount = 0;
};

template <class T>
int legacy_objList<T>::markedCount() const
{
    int count = 0;
    for (bool marked : mMarked)
        count += marked ? 1 : 0;
    return count;
}

template <class T>
void legacy_objList<T>::resizeSlots(std::int32_t count)
{
    mSlots.clear();
    mSlots.resize(static_cast<std::size_t>(count));
    mMarked.assign(static_cast<std::size_t>(count), false);
}

template <class T>
baseIOStream& legacy_objList<T>::read(baseIOStream& stream)
{
    Streamable::read(stream);
    int const version = stream.getVersion();
    if (version < kFirstIndexedVersion)
        readOldCounts(stream, version);
    else
        readCountsAndIndices(stream);
    if (version >= kFirstInlineBodyVersion)
        readBodies(stream);
    return stream;
}

template <class T>
void legacy_objList<T>::readOldCounts(baseIOStream& stream, int version)
{
    std::int16_t unused = 0;
    std::int16_t count = 0;
    stream >> unused >> count;
    if (version < kFirstPrefixFreeVersion)
        stream.skip(kOldPrefixBytes);
    if (count < 0)
        throw baseIOStream::badFormat;
    mSlotCount = mUsedCount = mObjectCount = count;
    mLastIndex = count - 1;
    resizeSlots(count);
    mMarked.assign(mMarked.size(), true);
}

template <class T>
void legacy_objList<T>::readCountsAndIndices(baseIOStream& stream)
{
    stream >> mSlotCount >> mUsedCount >> mLastIndex >> mObjectCount;
    if (mLastIndex < -1)
        throw baseIOStream::badFormat;
    std::int64_t const indexCount = static_cast<std::int64_t>(mLastIndex) + 1;
    stored_count::checkStoredCount(stream, indexCount, sizeof(std::int32_t));
    mSlotCount = std::max<std::int32_t>(std::max<std::int32_t>(mSlotCount, mLastIndex + 1), 1);
    resizeSlots(mLastIndex + 1);
    for (std::int64_t i = 0; i < indexCount; ++i) {
        std::int32_t slot = -1;
        stream >> slot;
        // An index beyond the last index has no slot.
        if (slot >= 0 && slot <= mLastIndex)
            mMarked[static_cast<std::size_t>(slot)] = true;
    }
}

template <class T>
void legacy_objList<T>::readBodies(baseIOStream& stream)
{
    for (int slot = 0; slot < slotsHeld(); ++slot) {
        if (!mMarked[static_cast<std::size_t>(slot)])
            continue;
        try {
            auto object = std::make_unique<T>();
            object->read(stream);
            mSlots[static_cast<std::size_t>(slot)] = std::move(object);
        } catch (...) {
            for (int rest = slot; rest < slotsHeld(); ++rest)
                mSlots[static_cast<std::size_t>(rest)].reset();
            throw;
        }
    }
}

template <class T>
baseIOStream& legacy_objList<T>::write(baseIOStream& stream)
{
    error::assertionFailed("ZKCommon/Containers/LegacyObjList", __LINE__, "false");
    return stream;
}

template <class T>
void legacy_objList<T>::readRelatedObjects(pictIO& io)
{
    if (io.getVersion() >= kFirstInlineBodyVersion)
        return;
    int slot = 0;
    for (std::int32_t made = 0; made < mObjectCount; ++made) {
        while (slot < slotsHeld() && !mMarked[static_cast<std::size_t>(slot)])
            ++slot;
        // More objects than marked slots: the extra records are left to the reader.
        if (slot >= slotsHeld())
            return;
        mSlots[static_cast<std::size_t>(slot)] = LegacyRecordMaker<T>::make(io);
        ++slot;
    }
}
