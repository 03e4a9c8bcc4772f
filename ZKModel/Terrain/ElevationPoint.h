#pragma once
// ElevationPoint: a plan marker that gives the ground elevation at its position: a Marker whose height is the
// elevation, and a library object. New points are cross markers (style 22) at angle 0. This is the point as
// plans and blocks read it; its ties to the terrain come with the terrain.
//
// Stored form (type 201): the marker record (Marker.h), then from version 1638 the library identity
// (LibraryObject.h).

#include <cstdint>
#include <string>
#include <vector>

#include "ZKCommon/Interfaces/EqualityTraits.h"
#include "ZKCommon/Interfaces/LibraryObject.h"
#include "ZKModel/Text/Marker.h"

class ElevationPoint : public Marker, public LibraryObject, public traits::equality_comparable<ElevationPoint>
{
public:
    static constexpr std::int16_t kTypeCode = 201;
    static constexpr short kNameIndex = 6384;
    static constexpr std::int32_t kElevationDataLayer = 22;
    static constexpr LibraryTypeBit kLibraryTypeBit = 8192;
    static constexpr libType kLibraryType = 13;
    static constexpr int kFirstVersionWithLibraryIdentity = 1638;

    // A default marker of the document, as a new point: style 22, angle 0.
    explicit ElevationPoint(Document* document);
    ElevationPoint(const ElevationPoint& other) = default;
    ~ElevationPoint() override;

    double getElevation() const { return getHeight(); }
    void setElevation(double elevation) { setHeight(elevation); }
    // Marker equality.
    bool operator==(const ElevationPoint& other) const { return Marker::operator==(other); }

    // ---- Object operations
    ElevationPoint* makeCopy() const override { return new ElevationPoint(*this); }
    std::int16_t which() const override { return kTypeCode; }
    short getObjectNameIndex() const override { return kNameIndex; }
    LayerID getDefaultLayerIndex() const override { return LayerID(kElevationDataLayer); }
    bool accept(BaseVisitor& guest) override;
    bool accept(BaseVisitor& guest) const override;

    // ---- Library object
    // The library preview is drawn by the library browser's generic drawing; nothing here.
    void displayInLibraryBrowser(drawingContext& context, const tRect<long>& rectangle, bool flag) override;
    LibraryTypeBit getLibraryTypeBit() const override { return kLibraryTypeBit; }
    std::vector<libType> getLibraryTypes() const override { return {kLibraryType}; }
    std::string getLibraryName() const override { return mLibraryName; }
    void setLibraryName(const std::string& name) override { mLibraryName = name; }
    bool canAddToLibrary() const override { return true; }
    bool canEditInLibrary() const override { return true; }

    // ---- Stored form
    baseIOStream& write(baseIOStream& stream) override;
    baseIOStream& read(baseIOStream& stream) override;

private:
    std::string mLibraryName;
};
