#pragma once
// layerSpec: one layer as one layer set sees it. It holds the layer's LayerSpecData (name, line attributes,
// displayed, materials list, locked), its number, the set it belongs to (not owned; the layer spec reads the set's
// display override through it) and working flags that the layer dialogs and file conversion use:
//
//   bit 0  3-D legacy: the old per-layer flag for display in 3-D views
//   bit 1  reference legacy: the old per-layer flag for display in the reference display
//   bit 2  has items: some object of the document is on the layer
//   bit 3  has default items: some default object uses the layer
//   bit 4  selected in the layer dialog
//   bit 5  empty name read: an old file stored no name and the default name was put in its place
//
// Stream form from version 1718 on: the LayerSpecData form, then one byte: bit 0 has default items, bit 1
// has items, bit 2 selected. Older forms are read field by field (see read).
//
// Layer sets make their specs; a spec is not copied on its own (it would keep pointing at the set it was
// made for), only assigned or made again in a set from another spec.

#include <cstdint>
#include <string>

#include "ZKCommon/Layer/LayerID.h"
#include "ZKCommon/Layer/LayerSpecData.h"

class baseIOStream;
class layerSet;

class layerSpec
{
public:
    // Default data and the default name of `number`; 3-D legacy flag set, the other working flags clear.
    layerSpec(const layerSet& set, LayerID number);
    // The data and working flags 0 to 4 of `from`, under `number` in `set`; the empty-name-read flag clear.
    layerSpec(const layerSet& set, LayerID number, const layerSpec& from);
    layerSpec(const layerSpec&) = delete;
    // Takes the data (an empty name too), working flags 0 to 4 and the number; keeps the set and the
    // empty-name-read flag.
    layerSpec& operator=(const layerSpec& other);

    const LayerSpecData& getSpecData() const { return mData; }
    // Takes the name, line attributes and data flags of data arriving from another document.
    void setSpecData(const LayerSpecData& data);

    const std::string& getName() const { return mData.getName(); }
    // An empty name is ignored.
    void setName(const std::string& name) { mData.setName(name); }
    const LineAttributes& getLineAttributes() const { return mData.getLineAttributes(); }
    void setLineAttributes(const LineAttributes& attributes) { mData.setLineAttributes(attributes); }
    const RGBColor& getColor() const { return mData.getColor(); }
    void setColor(const RGBColor& colour) { mData.setColor(colour); }
    // The colour becomes standard colour `index` (a warning for an index outside the table).
    void setColorByIndex(unsigned char index);
    unsigned short getLineWeight() const { return mData.getLineWeight(); }
    void setLineWeight(unsigned short weight) { mData.setLineWeight(weight); }
    unsigned short getLineType() const { return mData.getLineType(); }
    void setLineType(unsigned short lineType) { mData.setLineType(lineType); }
    bool getIncludeInMaterialList() const { return mData.getIncludeInMaterialList(); }
    void setIncludeInMaterialList(bool include) { mData.setIncludeInMaterialList(include); }
    bool getLayerSpecLocked() const { return mData.getLocked(); }
    void setLayerSpecLocked(bool locked) { mData.setLocked(locked); }
    // The display state in force: the set's display override for the sign of the number, else the layer's
    // own flag.
    bool getLayerSpecDisplayed() const;
    // Sets the layer's own display flag (an override of the set may still mask it).
    void setLayerSpecDisplayed(bool displayed) { mData.setDisplayed(displayed); }

    LayerID getLayerNumber() const { return mNumber; }
    void setLayerNumber(const LayerID& number) { mNumber = number; }
    // True for the plan layers (negative numbers).
    bool getPlanLayer() const { return mNumber.getValue() < 0; }

    bool getLayerSpec3DLegacy() const { return hasWorkingFlag(k3DLegacyFlag); }
    void setLayerSpec3DLegacy(bool on) { setWorkingFlag(k3DLegacyFlag, on); }
    bool getlayerSpecRefLegacy() const { return hasWorkingFlag(kRefLegacyFlag); }
    void setlayerSpecRefLegacy(bool on) { setWorkingFlag(kRefLegacyFlag, on); }
    bool getHasItems() const { return hasWorkingFlag(kHasItemsFlag); }
    void setHasItems(bool on) { setWorkingFlag(kHasItemsFlag, on); }
    bool getHasDefaultItems() const { return hasWorkingFlag(kHasDefaultItemsFlag); }
    void setHasDefaultItems(bool on) { setWorkingFlag(kHasDefaultItemsFlag, on); }
    bool getSelected() const { return hasWorkingFlag(kSelectedFlag); }
    void setSelected(bool on) { setWorkingFlag(kSelectedFlag, on); }
    bool getEmptyNameRead() const { return hasWorkingFlag(kEmptyNameReadFlag); }
    void setEmptyNameRead(bool on) { setWorkingFlag(kEmptyNameReadFlag, on); }

    // Takes the line attributes, the data flags and working flags 0 to 4 of `other`; name and number stay.
    void copyStyle(const layerSpec& other);
    // Working flags back to those of a new spec (the empty-name-read flag kept), then the default name. The
    // line attributes and data flags stay.
    void resetStyle();

    // Equal display state in force, 3-D legacy, materials list, lock, reference legacy, line attributes,
    // number and name (exactly). The usage, selection and empty-name-read flags are not compared.
    bool operator==(const layerSpec& other) const;
    bool operator!=(const layerSpec& other) const { return !(*this == other); }
    // Equal display state in force, colour, line weight and line type.
    bool isDisplayEqual(const layerSpec& other) const;

    // The name of the number from the program's layer names: the name of a built-in layer, or the number
    // itself for user layers and plan layers beyond the built-in ones.
    void defaultName();
    // Names read from files older than version 975 (and newer than 0): an empty name (or, with the
    // preference "Legacy Reset Layer Names", any name of a built-in layer) gives the default name and sets
    // the empty-name-read flag; with "Legacy Prepend Layer Numbers" drawing layers get their number in front
    // ("007 Walls").
    void setLegacyLayerName(const std::string& name, int version);
    // True for layers that layer lists leave out: obsolete layers always; for a layout every built-in layer
    // except the text, callout, marker and CAD layers; otherwise the layout box borders.
    bool getHidden(bool forLayout) const;

    // Reads the form of the stream's version; a spec read half-way keeps what was read.
    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream) const;

private:
    static constexpr std::uint8_t k3DLegacyFlag = 0x01;
    static constexpr std::uint8_t kRefLegacyFlag = 0x02;
    static constexpr std::uint8_t kHasItemsFlag = 0x04;
    static constexpr std::uint8_t kHasDefaultItemsFlag = 0x08;
    static constexpr std::uint8_t kSelectedFlag = 0x10;
    static constexpr std::uint8_t kEmptyNameReadFlag = 0x20;
    // The working flags that copies and assignments take over.
    static constexpr std::uint8_t kCopiedWorkingFlags = 0x1F;

    bool hasWorkingFlag(std::uint8_t flag) const { return (mWorkingFlags & flag) != 0; }
    void setWorkingFlag(std::uint8_t flag, bool on);
    // The own display flag under the set's display override.
    bool applyDisplayOverride(bool ownFlag) const;
    void readCurrentForm(baseIOStream& stream);
    void readOlderForm(baseIOStream& stream);
    void readOldUsageFlags(baseIOStream& stream);
    void readOldMaterialListFlags(baseIOStream& stream);
    void readOldLineAttributes(baseIOStream& stream);
    void readOldName(baseIOStream& stream);
    void readOldColour(baseIOStream& stream, unsigned char paletteIndex);

    LayerSpecData mData;
    LayerID mNumber;
    const layerSet* mSet;
    std::uint8_t mWorkingFlags;
};
