#pragma once
// Wall: a wall, railing or other wall-like object of a floor. So far it holds what a floor asks of it: its
// kind bits (0x2000 and 0x4000 mark a fence), its markers (railing, deck railing, invisible, foundation), the
// deletion marker that the room builder sets on walls it wants deleted, and its wall vertices in order (shared
// with the other walls that meet there), which the floor numbers when it is written.

#include "source/FloorObject.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class WallVertex;

class Wall : public FloorObject
{
public:
    static constexpr std::int16_t kTypeCode = 6;
    static constexpr std::uint32_t kFenceBits = 0x6000;

    Wall() = default;

    lobject* makeCopy() const override { return new Wall(*this); }
    std::int16_t which() const override { return kTypeCode; }

    std::uint32_t getKindBits() const { return mKindBits; }
    void setKindBits(std::uint32_t bits) { mKindBits = bits; }
    bool isFence() const { return (mKindBits & kFenceBits) != 0; }
    bool isDeckRailing() const { return mDeckRailing; }
    void setDeckRailing(bool on) { mDeckRailing = on; }
    bool isRailing() const { return mRailing; }
    void setRailing(bool on) { mRailing = on; }
    bool isInvisible() const { return mInvisible; }
    void setInvisible(bool on) { mInvisible = on; }
    bool isFoundation() const { return mFoundation; }
    void setFoundation(bool on) { mFoundation = on; }
    bool isMarkedForDeletion() const { return mDeletionMarker != 0; }
    void setMarkedForDeletion(bool on) { mDeletionMarker = on ? 1 : 0; }

    // The wall's n-th vertex; empty past the last one.
    std::shared_ptr<WallVertex> getWallVertex(std::size_t n) const
    {
        return n < mVertices.size() ? mVertices[n] : nullptr;
    }
    void addWallVertex(std::shared_ptr<WallVertex> vertex) { mVertices.push_back(std::move(vertex)); }

private:
    std::vector<std::shared_ptr<WallVertex>> mVertices;
    std::uint32_t mKindBits = 0;
    bool mDeckRailing = false;
    bool mRailing = false;
    bool mInvisible = false;
    bool mFoundation = false;
    std::uint8_t mDeletionMarker = 0;
};
