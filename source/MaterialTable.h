#pragma once
// MaterialTable: the materials of a plan, addressed by 16-bit index. An entry may be empty or hold a
// description marked deleted (blank); both count as free. Indexes below kFirstReusableIndex are never
// handed out again to a new material, so that the built-in materials keep their numbers. Any index with
// bit 15 set means no material; an index above kMaxIndex is never handed out.
//
// Beside the entries the table keeps two materials of the 3-D scene, which are not stored.

#include <cstdint>
#include <memory>
#include <vector>

class matDesc;

class MaterialTable
{
public:
    using Entry = std::shared_ptr<matDesc>;

    static constexpr std::int16_t kNoMaterial = static_cast<std::int16_t>(0x8000);
    static constexpr std::int16_t kFirstReusableIndex = 43;
    static constexpr std::size_t kMaxIndex = 0x7FFF;

    static bool isNoMaterial(std::int16_t index) { return (static_cast<std::uint16_t>(index) & 0x8000U) != 0; }

    std::size_t size() const { return mEntries.size(); }
    // The entry at the index; empty for no material or an index past the end.
    Entry get(std::int16_t index) const;
    // The index of the first live (not deleted) entry equal to the description; -1 when none.
    int findEqual(const matDesc& desc) const;
    // The index of the entry holding this very description; -1 when none.
    int indexOf(const matDesc* desc) const;
    // Places the material: with reuse, in the first free entry from kFirstReusableIndex on; otherwise, or
    // when none is free, at the end. The material learns its index. False for an empty pointer, and (with an
    // internal error) when the table holds kMaxIndex + 1 entries already.
    bool place(const Entry& material, bool reuseSlot);
    // Stores the material at the index, growing the table to reach it; ignored for a negative index.
    void setAt(std::int16_t index, const Entry& material);
    // Becomes an element-wise copy of the other table with fresh copies of its materials, so that the two
    // share no material.
    void copyFrom(const MaterialTable& other);

    const std::vector<Entry>& entries() const { return mEntries; }

    const Entry& getSceneMaterialA() const { return mSceneMaterialA; }
    const Entry& getSceneMaterialB() const { return mSceneMaterialB; }
    void setSceneMaterialA(const Entry& material) { mSceneMaterialA = material; }
    void setSceneMaterialB(const Entry& material) { mSceneMaterialB = material; }

private:
    static bool isFree(const Entry& entry);
    std::size_t firstFreeFrom(std::size_t start) const;

    std::vector<Entry> mEntries;
    Entry mSceneMaterialA;
    Entry mSceneMaterialB;
};
