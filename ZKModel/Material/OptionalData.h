#pragma once
// Optional data blocks: a small keyed store that every model object carries, with at most one block per
// key, created only when an object needs one (a line acting as an arrow keeps its arrow settings, an edge of
// a roof or platform its edge record).
//
// Stream form, written right after the object's identifier:
//   uint8  present        1 when the object has blocks, 0 when not (nothing follows a 0)
//   uint32 count          number of entries
//   per entry: int32 key  (streams of version 1623 on; older streams store blocks under key 1)
//              the block  as an object record with its marker
// Streams older than 1619 carry no blocks at all. Entries are written in ascending key order.

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/IO/Streamable.h"
#include "ZKCommon/Interfaces/BaseObject.h"

#include <cstdint>
#include <memory>
#include <map>

class baseIOStream;

enum OptionalDatumType : std::int32_t {
    kOptionalDatumEdgeRecord = 1,    // the edge record of a line (roof, platform, wall-polyline edges ...)
    kOptionalDatumArrow = 2,         // arrow settings
    kOptionalDatumFromCustomHole = 3, // marks a hole made from a custom outline
    kOptionalDatumScalarTag = 4,     // a scalar tag
};

// One block of optional data.
class OptionalDatum : public virtual BaseObject, public Streamable
{
public:
    ~OptionalDatum() override;
    // A new copy of the block, owned by the caller.
    virtual OptionalDatum* clone() const = 0;

protected:
    OptionalDatum() = default;
    OptionalDatum(const OptionalDatum&) = default;
    OptionalDatum& operator=(const OptionalDatum&) = default;
};

class OptionalData
{
public:
    OptionalData() = default;
    // Copies every block (clone).
    OptionalData(const OptionalData& other);
    OptionalData& operator=(const OptionalData& other);
    OptionalData(OptionalData&&) noexcept = default;
    OptionalData& operator=(OptionalData&&) noexcept = default;
    ~OptionalData();

    // Stores a copy of the block under the key, deleting the block stored there before.
    void add(OptionalDatumType type, const OptionalDatum& datum);
    // Stores the block under the key, taking it over, and deletes a different block stored there before.
    void add(OptionalDatumType type, std::unique_ptr<OptionalDatum> datum);
    // Takes the block of the key out (the caller owns it); empty when there is none. The store drops its map
    // with the last block.
    std::unique_ptr<const OptionalDatum> release(OptionalDatumType type);
    // Deletes every block.
    void clear();
    bool hasData() const { return mOptionalDataMap != nullptr; }
    std::size_t size() const { return mOptionalDataMap ? mOptionalDataMap->size() : 0; }

    // The block of the key as a T; null when there is none. A block of another class is reported as an
    // assertion and answers null.
    template <class T>
    T* get(OptionalDatumType type) const;

    // Throws ArtException 272000004 for an entry without a block, before anything of that entry is written.
    baseIOStream& write(baseIOStream& stream) const;
    // Replaces the blocks by the stream's (an object that already has blocks is reported first).
    baseIOStream& read(baseIOStream& stream);

    // The stream versions at which the blocks and then their keys were first stored.
    static constexpr int kFirstVersionWithData = 1619;
    static constexpr int kFirstVersionWithKeys = 1623;

private:
    // Ordered by key, so that the stored blocks come out in the same order on every run.
    using Map = std::map<std::int32_t, std::unique_ptr<OptionalDatum>>;

    OptionalDatum* find(OptionalDatumType type) const;
    void store(OptionalDatumType type, std::unique_ptr<OptionalDatum> datum);
    static void reportWrongClass();

    std::unique_ptr<Map> mOptionalDataMap;
};

template <class T>
T* OptionalData::get(OptionalDatumType type) const
{
    OptionalDatum* const datum = find(type);
    T* const value = dynamic_cast<T*>(datum);
    if (value == nullptr && datum != nullptr)
        reportWrongClass();
    return value;
}
