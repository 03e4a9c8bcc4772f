#pragma once
// moldingObject: a molding (base, chair rail, crown, handrail or gutter) as a plan object: a cross-section
// (its profile, owned) placed at a width and height, with an offset from a reference line, the reference it
// is measured from, the side it sits on and the molding's type. Walls, rooms, openings, cabinets, railings and
// other objects keep theirs in a numbered array (SparsePtrArray), so a molding knows its slot. The molding
// builds no 3-D itself: its owner sweeps the profile along its own path.
//
// Stream form (type 93): the library identity part; width and height (double); the offset (vector); the
// offset reference and the molding type (int16); inside and proportional-scale flags (byte); a presence byte
// and, when 1, the profile as a whole object record with its marker. Older versions are read by their own
// rules (see read).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ZKCommon/Geometry/vector.h"
#include "ZKCommon/Interfaces/LibraryObject.h"
#include "ZKModel/Material/ManufacturerObjectInfo.h"
#include "ZKModel/OtherObjects/DeprecatedLObject.h"

class MoldingGeometry;
class managedDocument;

class moldingObject : public DeprecatedLObject,
                      public LibraryObject,
                      public ManufacturerInterface,
                      public traits::equality_comparable<moldingObject>
{
public:
    static constexpr std::int16_t kTypeCode = 93;
    static constexpr short kObjectNameIndex = 6680;
    static constexpr LibraryTypeBit kLibraryTypeBit = 0x800;
    static constexpr libType kMoldingLibraryType = 11;

    // The molding's type.
    enum MoldingType : std::int16_t
    {
        kNoType = -1,
        kBase = 0,
        kChairRail = 1,
        kCrown = 2,
        kHandrail = 3,
        kNone = 4,
        kGutter = 5
    };
    // The reference the vertical offset is measured from.
    enum OffsetReference : std::int16_t
    {
        kFromTop = 0,
        kFromBottom = 1
    };

    // Versions where the stored form changed.
    static constexpr int kFirstVersionWithLibraryPart = 1638;
    static constexpr int kFirstVersionWithDoubleSizes = 900;
    static constexpr int kFirstVersionWithOffsetVector = 1739;
    static constexpr int kFirstVersionWithType = 558;
    static constexpr int kFirstVersionWithInside = 568;
    static constexpr int kFirstVersionWithProportionalScale = 1506;
    static constexpr int kFirstVersionWithProfileObject = 1225;
    static constexpr int kFirstVersionWithProfileFlag = 556;
    static constexpr int kFirstVersionWithOldMaterial = 570;
    static constexpr int kLastVersionWithOldMaterial = 1293;
    static constexpr int kFirstVersionWithMaterialList = 1227;
    static constexpr int kLastVersionWithMaterialList = 1293;
    static constexpr int kLastVersionSettingProfileMaterial = 1289;
    static constexpr int kLastVersionWithUnsetOldMaterial = 575;
    // The material an old profile took when its molding stored none.
    static constexpr std::int16_t kUnsetOldMaterial = -3;

    // A molding without a profile, of size 0.
    moldingObject();
    // Copies every value; the profile is copied too.
    moldingObject(const moldingObject& other);
    moldingObject& operator=(const moldingObject&) = delete;
    ~moldingObject() override;

    std::int16_t which() const override { return kTypeCode; }
    moldingObject* makeCopy() const override;

    // Visited as a molding when the guest visits moldings; otherwise, after the guest's catch-all, as a plan
    // object.
    bool accept(BaseVisitor& guest) override;
    bool accept(BaseVisitor& guest) const override;

    // The molding's slot in its owner's array; -1 outside one.
    long getSequence() const { return mSequence; }
    void setSequence(long sequence) { mSequence = static_cast<std::int32_t>(sequence); }

    // ---- Profile (owned): replacing it deletes the previous one unless it is the same.
    MoldingGeometry* getProfile() const { return mProfile.get(); }
    void setProfile(MoldingGeometry* profile);

    // ---- Placed size and position (plan units)
    double getWidth() const { return mWidth; }
    void setWidth(double width) { mWidth = width; }
    double getHeight() const { return mHeight; }
    void setHeight(double height) { mHeight = height; }
    const vector& getOffset() const { return mOffset; }
    void setOffset(const vector& offset) { mOffset = offset; }
    std::int16_t getOffsetFrom() const { return mOffsetFrom; }
    void setOffsetFrom(std::int16_t from) { mOffsetFrom = from; }
    std::int16_t getMoldingType() const { return mMoldingType; }
    void setMoldingType(std::int16_t type) { mMoldingType = type; }
    bool getIsInside() const { return mIsInside; }
    void setIsInside(bool inside) { mIsInside = inside; }
    bool getScaleProportionally() const { return mScaleProportionally; }
    void setScaleProportionally(bool proportional) { mScaleProportionally = proportional; }
    // Set while an old stream's profile, stored as a record of its own, is still to come.
    bool isLegacyProfilePending() const { return mLegacyProfilePending; }

    // ---- Materials: the profile's; without a profile none (kNoMaterial) and nothing is set.
    std::int16_t getMaterial(const genPlanInfo* info, unsigned index, bool resolveDefault,
                             bool forDisplay) const override;
    void setMaterial(unsigned index, std::int16_t material) override;
    std::int16_t getDefaultMaterial(const genPlanInfo* info, unsigned index) const override;
    void getMaterialNames(std::vector<std::string>& names) const override;
    unsigned getNumberOfMaterials() const override;
    void getAllMaterials(genPlanInfo* info, std::set<std::int16_t>& materials) const override;
    bool isLockedMaterialIndex(int index) const override { return hasManufacturerLock(); }

    // ---- Manufacturer: the profile's.
    const ManufacturerObjectInfo* getManufacturerObjectInfoPtr() const override;
    void setManufacturerObjectInfo(std::int32_t manufacturerId) override;
    bool hasManufacturerLock() const override;

    // ---- Document management: the profile's.
    void setManager(managedDocument& document);
    void unManage();

    // ---- Name and library
    short getObjectNameIndex() const override { return kObjectNameIndex; }
    // The name of the molding kind: the text of string 6680.
    std::string getLibraryName() const override { return getObjectName(); }
    // Moldings take their name from their profile; the molding keeps none of its own.
    void setLibraryName(const std::string&) override {}
    LibraryTypeBit getLibraryTypeBit() const override { return kLibraryTypeBit; }
    std::vector<libType> getLibraryTypes() const override { return {kMoldingLibraryType}; }
    bool canAddToLibrary() const override { return true; }
    bool canEditInLibrary() const override { return true; }
    // Without a profile nothing is drawn; otherwise the molding is drawn as plan objects are.
    void displayInLibraryBrowser(drawingContext& context, const tRect<long>& rectangle, bool flag) override;

    // ---- Plan drawing and extent: a molding shows only through its owner.
    void draw(drawingContext&) override {}
    location getCenter() const override { return location(0.0, 0.0); }

    // Equal manufacturer information, sizes, offset, offset reference, type and flags (the profile and the
    // library identity are not compared).
    friend bool operator==(const moldingObject& left, const moldingObject& right);

    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;

private:
    void readSizes(baseIOStream& stream);
    void readProfile(baseIOStream& stream);

    std::unique_ptr<MoldingGeometry> mProfile;
    double mWidth = 0.0;
    double mHeight = 0.0;
    vector mOffset;
    std::int16_t mOffsetFrom = kFromTop;
    std::int16_t mMoldingType = kNoType;
    bool mIsInside = true;
    bool mScaleProportionally = false;
    bool mLegacyProfilePending = false;
    std::int32_t mSequence = -1;
};
