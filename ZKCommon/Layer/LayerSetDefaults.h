#pragma once
// The kinds of default layer sets and, per document or preference store, the name of the set that each kind
// of view uses by default.
//
// Stream form: ten strings (int32 length, text, NUL), the slots in the order 0, 5, 4, 6, 2, 1, 3, 8, 7, 9.

#include <array>
#include <string>

class baseIOStream;

enum defaultLayerSetType {
    kAerialViewLayerSet = 1,
    kCameraViewLayerSet = 2,
    kCADDetailLayerSet = 3,
    kPlanFootprintLayerSet = 4,
    kFramingLayerSet = 5,
    kReferenceDisplayLayerSet = 6,
    kSectionViewLayerSet = 7,
    kWallDetailLayerSet = 8,
    kTrussDetailLayerSet = 9,
    kPrintModelLayerSet = 10,
    kAllOnLayerSet = 11,
    kAllOffLayerSet = 12,
};

class LayerSetDefaults
{
public:
    static constexpr std::size_t kSlotCount = 10;

    // All slots empty; unless `leaveEmpty`, every slot but the CAD detail one holds its kind's default name.
    explicit LayerSetDefaults(bool leaveEmpty);

    // The slot's name for kinds 1 to 10, the default name for kinds 11 and 12, empty for others.
    std::string getLayerSetName(defaultLayerSetType kind) const;
    // Sets the slot of kinds 1 to 10; other kinds are ignored.
    void setLayerSetName(defaultLayerSetType kind, const std::string& name);
    // The kind's default name from the program's strings; empty for unknown kinds.
    static std::string getDefaultLayerSetName(defaultLayerSetType kind);

    void write(baseIOStream& stream) const;
    void read(baseIOStream& stream);

    bool operator==(const LayerSetDefaults& other) const = default;

private:
    std::array<std::string, kSlotCount> mSlots;
};
