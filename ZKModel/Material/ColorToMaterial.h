#pragma once
// colorToMaterial: old plan files stored one of 40 colour numbers where objects now store a material index.
// While such a file is read, each object reader hands over the address of its material field with the old
// colour number; the field is filled at once when the plan's colour table is known, or remembered and filled
// when the table arrives (setMapping).
//
// The pending list holds raw addresses of fields of objects being read: a plan reader calls clear() when it
// starts and on every way out (exceptions included, see ColorToMaterialScope), so that no address outlives
// its object. One reader at a time; there is no lock.

#include <array>
#include <cstdint>
#include <vector>

class colorToMaterial
{
public:
    static constexpr int kNumColors = 40;
    static constexpr std::int16_t kNoMaterial = -32768;

    // The process-wide instance.
    static colorToMaterial& GetColorToMaterial();

    // Sets the field to the colour number and maps it now (table known) or later. A null field is reported;
    // a colour above 39 is reported as internal error 314004258 and the field becomes kNoMaterial.
    void mapColor(unsigned char color, short* material);
    // Takes the table, maps every pending field in order and empties the pending list.
    void setMapping(const short table[kNumColors]);
    // Empties the pending list and forgets that a table was set (its values stay).
    void clear();
    // Redirects pending entries of an object that was moved or copied while being read.
    void replaceColor(short* oldField, short* newField);

    bool hasPendingFields() const { return !mPending.empty(); }

private:
    colorToMaterial() = default;
    void mapField(short* material) const;

    std::vector<short*> mPending;
    std::array<short, kNumColors> mTable{};
    bool mHasMapping = false;
};

// Clears the pending list when it starts and again when it ends, however the reading ends.
class ColorToMaterialScope
{
public:
    ColorToMaterialScope();
    ~ColorToMaterialScope();
    ColorToMaterialScope(const ColorToMaterialScope&) = delete;
    ColorToMaterialScope& operator=(const ColorToMaterialScope&) = delete;
};
