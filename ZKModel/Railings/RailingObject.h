#pragma once
// RailingObject: the railing settings that every railed object carries as a base (railing walls, fences and
// deck railings, stair and ramp sections, landings): heights, newel and baluster sizes and spacing, the rail
// moldings (entry 0 is the handrail) and four material slots. The owner answers a few operations so that the
// railing code reaches it without knowing its class. Lengths are kept in fractions (Units.h); the setters and
// getters in plan units convert.
//
// Stream form: int32 rail height; int16 newel type; int32 newel height; int16 newel width, spacing, offset,
// baluster type, width, spacing and panel type; three flag bytes (bits 0-1, bits 2-4 and bits 5-7, each
// shifted down); the molding array (int32 count, then per slot a presence byte and the molding's object
// record with its marker); four int16 materials. Streams before 1749 hold only a flag byte (bits 0-1) from
// version 1077 on; streams before 1803 have no third flag byte.

#include <array>
#include <cstdint>
#include <memory>

#include "ZKModel/Containers/SparsePtrArray.h"

class FaceObject;
class baseIOStream;
class basePlan;
class managedDocument;
class moldingObject;

class RailingObject
{
public:
    using Moldings = SparsePtrArray<moldingObject*>;

    static constexpr int kVersionRampRailings = 1749;
    static constexpr int kFirstVersionWithLegacyFlags = 1077;
    static constexpr int kFirstVersionWithWallSizeFlags = 1803;
    static constexpr std::int16_t kUnsetMaterial = -32768;
    static constexpr int kMaterialCount = 4;
    // What the default handrail molding is made of, and its type (a handrail).
    static constexpr std::int16_t kHandrailMaterial = -19;

    // Bits of the railing flags.
    enum Flag : std::uint8_t
    {
        kNewelsBalustersAsDefault = 0x01,
        kDrawNewelsBalusters = 0x02,
        kHasShoe = 0x04,
        kRaiseShoe = 0x08,
        kPostToRail = 0x10,
        kRailWidthFromWall = 0x20,
        kNewelWidthFromWall = 0x40,
        kLargePosts = 0x80
    };

    // The defaults: 36 in rail and newel height, 2 in newels every 96 in, 1.5 in balusters every 5 in, flags
    // 29, and one handrail molding 2 in square made by the object factory (none, after the assertion
    // "newMolding != NULL", when the factory makes none).
    RailingObject();
    // Copies every value; the moldings are copied too.
    RailingObject(const RailingObject& other);
    RailingObject& operator=(const RailingObject& other);
    virtual ~RailingObject();

    // ---- What the owner answers
    // The owner as the holder of its 3-D faces.
    virtual FaceObject* getFaceObject() = 0;
    // The owner's object number, which tags its 3-D faces.
    virtual long getOwnerNumber() const = 0;
    // The railing of the owner's default object; null when there is none.
    virtual RailingObject* getDefaultRailingObject() const = 0;
    // The plan the owner lives in; null outside one.
    virtual basePlan* getPlan() const = 0;
    virtual bool isExterior() const = 0;
    // The width of the handrail molding (plan units); 2 in without one. Throws the null-pointer error
    // without a molding array.
    virtual double getRailWidth() const;
    // The newel width in fractions.
    virtual std::int16_t getNewelWidth() const;
    virtual bool isWallRailing() const;

    // ---- Moldings (owned; entry 0 is the handrail)
    Moldings* getRailMoldings() const { return mRailMoldings.get(); }
    // Replaces the moldings by copies of the given ones (none for null); the railing's own array changes
    // nothing.
    void setRailMoldings(const Moldings* moldings);
    // An int32 count and that many molding slots, in place of the rail moldings.
    void readRailMoldingArray(baseIOStream& stream);
    // Entry 0, or null.
    moldingObject* getRailMolding() const;
    // The depth of the handrail molding (plan units); 2 in without one. Throws the null-pointer error without
    // a molding array.
    double getRailDepth() const;
    // Write the size into every molding. Throw the null-pointer error without a molding array.
    void setRailWidth(double width);
    void setRailDepth(double depth);
    // Sets material 0 of every molding.
    void setRailMoldingMaterial(std::int16_t material);
    // Registers the moldings with the document, or removes them from it.
    void setManagerRailing(managedDocument& document);
    void unManageRailing();

    // ---- Sizes in plan units
    double getRailHeight() const;
    void setRailHeight(double height);
    void setNewelWidth(double width);

    // ---- Stored values (fractions for lengths)
    std::int32_t getStoredRailHeight() const { return mRailHeight; }
    void setStoredRailHeight(std::int32_t height) { mRailHeight = height; }
    std::int16_t getNewelType() const { return mNewelType; }
    void setNewelType(std::int16_t type) { mNewelType = type; }
    std::int32_t getNewelHeight() const { return mNewelHeight; }
    void setNewelHeight(std::int32_t height) { mNewelHeight = height; }
    std::int16_t getStoredNewelWidth() const { return mNewelWidth; }
    void setStoredNewelWidth(std::int16_t width) { mNewelWidth = width; }
    std::int16_t getNewelSpacing() const { return mNewelSpacing; }
    void setNewelSpacing(std::int16_t spacing) { mNewelSpacing = spacing; }
    std::int16_t getNewelOffset() const { return mNewelOffset; }
    void setNewelOffset(std::int16_t offset) { mNewelOffset = offset; }
    std::int16_t getBalusterType() const { return mBalusterType; }
    void setBalusterType(std::int16_t type) { mBalusterType = type; }
    std::int16_t getBalusterWidth() const { return mBalusterWidth; }
    void setBalusterWidth(std::int16_t width) { mBalusterWidth = width; }
    std::int16_t getBalusterSpacing() const { return mBalusterSpacing; }
    void setBalusterSpacing(std::int16_t spacing) { mBalusterSpacing = spacing; }
    std::int16_t getPanelType() const { return mPanelType; }
    void setPanelType(std::int16_t type) { mPanelType = type; }
    std::int16_t getRailMaterial(int slot) const { return mRailMaterials.at(slot); }
    void setRailMaterial(int slot, std::int16_t material) { mRailMaterials.at(slot) = material; }
    std::uint8_t getRailingFlags() const { return mRailingFlags; }
    void setRailingFlags(std::uint8_t flags) { mRailingFlags = flags; }
    bool hasRailingFlag(Flag flag) const { return (mRailingFlags & flag) != 0; }
    void setRailingFlag(Flag flag, bool on);

    // Whether newels and balusters are drawn: the default railing's choice when this one follows it and the
    // owner has one, else this railing's own.
    bool getDrawNewelsBalusters() const;

    // Every stored value and flag equal; the moldings are not compared.
    bool operator==(const RailingObject& other) const;
    bool operator!=(const RailingObject& other) const { return !(*this == other); }

    // A molding count that is negative or larger than the rest of the record can hold throws
    // baseIOStream::badFormat; a stored rail height of 0 reads as 36 in.
    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream) const;

private:
    void readLegacy(baseIOStream& stream);
    void readCurrent(baseIOStream& stream);
    void readFlagBits(baseIOStream& stream, int shift, std::uint8_t mask);
    void writeFlagBits(baseIOStream& stream, int shift, std::uint8_t mask) const;
    void addDefaultMolding();
    Moldings& checkedMoldings() const;
    void deleteMoldings();

    std::int32_t mRailHeight;
    std::int16_t mNewelType = 0;
    std::int32_t mNewelHeight;
    std::int16_t mNewelWidth;
    std::int16_t mNewelSpacing;
    std::int16_t mNewelOffset = 0;
    std::int16_t mBalusterType = 0;
    std::int16_t mBalusterWidth;
    std::int16_t mBalusterSpacing;
    std::int16_t mPanelType = 0;
    std::unique_ptr<Moldings> mRailMoldings;
    std::array<std::int16_t, kMaterialCount> mRailMaterials{kUnsetMaterial, kUnsetMaterial, kUnsetMaterial,
                                                             kUnsetMaterial};
    std::uint8_t mRailingFlags = kNewelsBalustersAsDefault | kHasShoe | kRaiseShoe | kPostToRail;
};
