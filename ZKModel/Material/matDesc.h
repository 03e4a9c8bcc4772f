#pragma once
// matDesc (type 57): a material description, the unit of appearance that surfaces, layers and objects refer
// to by their index in the plan's material list: a name, a base colour, a 2-D fill pattern (a standard kind
// sized by the pattern numbers, or a pattern of its own), texture and bump images with their scales, offsets
// and angle, shading numbers and a render material (Material) carrying the lighting properties.
//
// Lengths (pattern sizes, frame thickness, gap) are in the plan's smallest unit (sm_frac).
//
// A description is also a library item (publishing metadata through privilegedObject, identity through
// LibraryObject) whose preview is its texture and fill pattern.
//
// Stream form (matDescStream.cpp): the publishing metadata part (from version 1017), the library identity
// part (from version 1638), the name (string), index, flags, category (int16 each), base and pattern
// colours, pattern weight (uint16), kind (uint8), length, height, frame thickness, gap (int16 each), divisions
// (uint8), angle (int16), DXF code (string), texture name (fileString), texture scales (2 x double), the
// pattern as an object after a presence byte, pattern scale (double), shade contrast (uint8), bump name
// (fileString), global-map flag, bump option (uint8 each), bump amount (double), texture angle (int16), pattern
// and texture offsets (4 x double), then manufacturer, edge pattern and render material, each after a
// presence byte. Older versions are read field by field by their own rules; 190 and below are the old fixed
// record (MatDescOld).

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/FileUtils/FileObject.h"
#include "ZKCommon/IO/PictIOStreamable.h"
#include "ZKCommon/IO/Streamable.h"
#include "ZKCommon/Interfaces/LibraryObject.h"
#include "ZKCommon/Pattern/pattern.h"
#include "ZKModel/Defaults/privilegedObject.h"
#include "ZKModel/Interfaces/ExternalFileInterface.h"
#include "ZKModel/Material/ManufacturerObjectInfo.h"
#include "ZKModel/Material/Material.h"
#include "ZKModel/Material/MaterialAttributesInterface.h"
#include "ZKModel/Pattern/EdgePattern.h"

class basePlan;
class genPlanInfo;
class imageObj;
class matRecord;
class pictIO;
class plan;

// The three preset levels of brightness, shininess and emission; none = not one of them.
enum materialLevel : std::int16_t { materialLevelLow = 0, materialLevelMedium = 1, materialLevelHigh = 2, materialLevelNone = 3 };

class matDesc : public privilegedObject,
                public PictIOStreamable,
                public ManufacturerInterface,
                public ExternalFileInterface,
                public LibraryObject,
                public traits::equality_comparable<matDesc>,
                public MaterialAttributesInterface
{
public:
    // Streams of this version and below hold the old fixed record.
    static constexpr int lastOldRecordVersion = 190;
    // The longest name of the old int16-length form, terminator included.
    static constexpr int maxNameLength = 64;

    static constexpr std::int16_t typeCode = 57;
    static constexpr unsigned typeNameId = 6057;
    static constexpr std::uint8_t framingKind = 0;
    static constexpr std::uint8_t firstCustomPatternKind = 19;
    // Bit 0 of the flag word: the texture is painted over with the base colour.
    static constexpr std::int16_t paintedFlag = 1;
    // The library category of materials, and its bit.
    static constexpr libType libraryType = 8;
    static constexpr LibraryTypeBit libraryTypeBit = LibraryTypeBit{1} << libraryType;
    // The first versions that store the publishing metadata part and the library identity part.
    static constexpr int firstVersionWithPrivilegedPart = 1017;
    static constexpr int firstVersionWithLibraryPart = 1638;

    matDesc();
    // The description of an old colour number: named "Color <n + 1>", coloured by the plan's old-colour table
    // (yellow when the plan has no legacy reading state).
    matDesc(std::int16_t colorIndex, std::int16_t category, plan* pln);
    matDesc(const matDesc& other);
    matDesc& operator=(const matDesc& other);
    ~matDesc() override;

    // The publishing metadata and everything but the index, the DXF code, the pattern object, the library
    // identity and the caches; texture and bump files are compared by name without folder and extension.
    bool operator==(const matDesc& other) const;
    bool operator!=(const matDesc& other) const { return !(*this == other); }

    std::int16_t which() const override { return typeCode; }
    using traits::equality_comparable<matDesc>::equal;

    // Writes the current layout; reads any version into this (normally default) description. A negative old
    // name length is bad data (baseIOStream::badFormat).
    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;
    // One material record of an old record file into `out`, with the texture name and pattern records that
    // follow it; `out` is emptied when the plan refuses the material and left unchanged without a plan or
    // without plan information.
    static void readMaterial(pictIO& io, basePlan* pln, std::shared_ptr<matDesc>& out);
    // An old record said that its texture name follows as a separate record.
    bool hasLegacyTexture() const { return mHasLegacyTexture; }
    // An old record said that its pattern follows as a separate record.
    bool isPatternPending() const { return mPatternPending; }
    static unsigned getTypeNameId() { return typeNameId; }

    // Name and simple fields.
    const std::string& getMaterialName() const { return mName; }
    void setMaterialName(const std::string& name, int unused = 0) { mName = name; }
    std::int16_t getIndex() const { return mIndex; }
    void setIndex(std::int16_t index) { mIndex = index; }
    std::int16_t getCategory() const { return mCategory; }
    void setCategory(std::int16_t category) { mCategory = category; }
    const RGBColor& getMatColor() const { return mColor; }
    // Drops the cached texture image: a painted texture depends on the colour.
    void setMatColor(const RGBColor& color);
    void setIsPainted(bool painted);
    bool isPainted() const;
    bool isSolidColor() const;
    const std::string& getDxfCode() const { return mDxfCode; }
    void setDxfCode(const std::string& code) { mDxfCode = code; }
    bool isBlank() const { return mIsBlank; }
    void setBlank(bool blank) { mIsBlank = blank; }
    bool isUnavailable() const { return mIsUnavailable; }
    // The materials-list unit kind of the material; 0 = the material does not report itself to the materials
    // list. Held in memory and copied, not stored.
    std::uint8_t getMatListType() const { return mMatListType; }
    void setMatListType(std::uint8_t type) { mMatListType = type; }
    void setUnavailable(bool unavailable) { mIsUnavailable = unavailable; }

    // Fill pattern.
    std::uint8_t getPatternKind() const { return mPatternKind; }
    void setPatternKind(std::uint8_t kind) { mPatternKind = kind; }
    bool hasPattern() const;
    void setPatternColor(const RGBColor& color) { mPatternColor = color; }
    void setPatternWeight(std::uint16_t weight) { mPatternWeight = weight; }
    std::int16_t getPatternLength() const { return mPatternSizes[0]; }
    std::int16_t getPatternHeight() const { return mPatternSizes[1]; }
    std::int16_t getFrameThickness() const { return mPatternSizes[2]; }
    void setPatternSizes(std::int16_t length, std::int16_t height, std::int16_t frameThickness);
    std::int16_t getPatternGap() const { return mPatternGap; }
    void setPatternGap(std::int16_t gap) { mPatternGap = gap; }
    std::uint8_t getPatternDivisions() const { return mPatternDivisions; }
    void setPatternDivisions(std::uint8_t divisions) { mPatternDivisions = divisions; }
    std::int16_t getPatternAngle() const { return mPatternAngle; }
    void setPatternAngle(std::int16_t angle) { mPatternAngle = angle; }
    const patternName& getPatternName() const { return mPatternName; }
    void setPatternName(const patternName& name) { mPatternName = name; }
    pattern* getPattern() const { return mPattern.get(); }
    void setPattern(std::unique_ptr<pattern> definition, bool custom);
    bool isCustomPattern() const { return mCustomPattern; }
    void deletePattern() { mPattern.reset(); }
    double getPatternScale() const { return mPatternScale; }
    void setPatternScale(double scale) { mPatternScale = scale; }
    double getPatternOffsetX() const { return mPatternOffsetX; }
    double getPatternOffsetY() const { return mPatternOffsetY; }
    void setPatternOffset(double x, double y);
    void setShadeContrast(std::uint8_t contrast) { mShadeContrast = contrast; }
    std::uint8_t getStoredShadeContrast() const { return mShadeContrast; }
    std::int16_t getFlags() const { return mFlags; }
    void setFlags(std::int16_t flags) { mFlags = flags; }

    // Names: drywall when the name holds "sheetrock" or "drywall"; steel framing for the framing kind with
    // "steel" in the name (any case).
    bool isDrywall() const;
    bool isSteelFraming() const;
    // On-centre spacing of framing (the pattern length, or 450 metric / 16 units imperial) in the plan's
    // framing unit, and the member thickness (38 metric, 24 imperial when not set).
    std::int16_t wlUSEOC() const;
    std::int16_t wlFRAMETHK() const;

    // Texture and bump.
    void setTextureScales(double x, double y);
    // The texture scales as the plan shows them: the stored value times 2.5 when the plan information's flag
    // bit 0 is set. The setters store the shown value back the same way.
    double getTextureXScale(const genPlanInfo& info) const;
    double getTextureYScale(const genPlanInfo& info) const;
    void setTextureXScale(double scale, const genPlanInfo& info);
    void setTextureYScale(double scale, const genPlanInfo& info);
    double getStoredTextureXScale() const { return mTextureXScale; }
    double getStoredTextureYScale() const { return mTextureYScale; }
    std::uint8_t getBumpOption() const { return mBumpOption; }
    void setBumpOption(std::uint8_t option) { mBumpOption = option; }
    double getBumpAmount() const { return mBumpAmount; }
    void setBumpAmount(double amount) { mBumpAmount = amount; }
    void setTextureAngle(std::int16_t angle) { mTextureAngle = angle; }
    void setTextureOffset(double x, double y);
    // Empty, with an internal error, for a blank or unavailable description.
    fileString getTextureNameConst() const;
    fileString getBumpName() const;
    // The first call searches for the file (again later while messages are ignored).
    fileString getTextureName();
    void setTextureName(const fileString& name, bool search);
    void setBumpName(const fileString& name, bool search);
    void validateImageFiles();
    // The file to hand to an exporter: the texture name, or for a painted texture a new file holding the
    // painted picture, created exclusively in the temporary folder and named after the texture (its folder
    // parts dropped) with a number before the extension. The texture name when that file cannot be made.
    fileString getTextureNameForExport();
    // The greyscale image of the texture's alpha channel (white where the texture has no alpha).
    void makeClipMap();
    const std::shared_ptr<imageObj>& getClipMap() const { return mClipMap; }
    // The texture and bump files, for saving or packing a document (nothing for a blank or unavailable one).
    void getAssociatedExternalFiles(filePtrList& files, std::list<Document*>& documents) override;

    // Levels.
    materialLevel getBrite() const;
    void setBrite(int level);
    materialLevel getShiny() const;
    void setShiny(int level);
    void setEmissiveLevel(int level);

    // Render properties: each value is clamped to [0, 1]; a render material that does not carry the
    // property becomes a General one first. Shininess is stored as 1 - roughness.
    void setDiffuse(float value);
    void setSpecular(float value);
    void setRoughness(float value);
    void setShininess(float value);
    void setEmissive(float value);
    void setTransparency(float value);
    void setReflectivity(float value);
    void changeMaterialType(MaterialType type);
    // A copy of the given material; an empty pointer is reported and leaves the render data as it was.
    void setMaterialData(const std::shared_ptr<Material>& material);
    const std::shared_ptr<Material>& getMaterialData() const { return mMaterialData; }

    // The base or pattern colour darkened by a shade of 1 to 7 (others leave it unchanged).
    RGBColor shadeMaterialColor(std::int16_t shade) const;
    RGBColor shadePatternColor(std::int16_t shade) const;

    // Takes over another description's data (the pattern travels by name unless it is the other's own).
    void replaceData(const matDesc* desc);
    std::unique_ptr<matDesc> makeMaterialCopy() const;

    // LibraryObject: a material is item kind 256 of library category 8, named by its material name.
    matDesc* makeCopy() const override;
    void displayInLibraryBrowser(drawingContext& context, const tRect<long>& rectangle, bool split) override;
    LibraryTypeBit getLibraryTypeBit() const override { return libraryTypeBit; }
    std::vector<libType> getLibraryTypes() const override { return {libraryType}; }
    std::string getLibraryName() const override { return mName; }
    void setLibraryName(const std::string& name) override { mName = name; }
    bool canAddToLibrary() const override { return true; }
    bool canEditInLibrary() const override { return true; }
    privilegedObject* getPrivilegedObject() override { return this; }
    // Searches for the texture and bump files with messages suppressed.
    void validateExternalFiles() override;
    // The library preview: the texture (fitted to its aspect ratio, or its ".thm" thumbnail) and the fill
    // pattern; with `split` the texture takes the right half and the pattern the left.
    void drawPreview(drawingContext& context, const tRect<long>& rectangle, bool split);

    // A visitor of matDesc gets the description; otherwise, when its catch-all allows, a visitor of
    // LibraryObject.
    bool accept(BaseVisitor& guest) override;
    bool accept(BaseVisitor& guest) const override;

    const EdgePattern* getEdgePattern() const { return mEdgePattern.get(); }
    void setEdgePattern(const EdgePattern* edgePattern);

    // ManufacturerInterface
    const ManufacturerObjectInfo* getManufacturerObjectInfoPtr() const override { return mManufacturerInfo.get(); }
    void setManufacturerObjectInfo(std::int32_t manufacturerId) override;
    void releaseLockedManufacturerInfo() override;

    // MaterialAttributesInterface
    bool isValid() const override { return !mIsBlank && !mIsUnavailable; }
    RGBColor getBaseColor() const override { return mColor; }
    float getDiffuse() const override;
    float getSpecular() const override;
    float getRoughness() const override;
    float getShininess() const override;
    float getEmissive() const override;
    float getTransparency() const override;
    float getReflectivity() const override;
    float getShadeContrast() const override { return mShadeContrast / 100.0f; }
    std::shared_ptr<imageObj> getTextureImageConst() const override;
    bool hasTransparencyInVectorView() const override { return false; }
    const RGBColor& getPatternColor() const override { return mPatternColor; }
    std::uint16_t getPatternWeight() const override { return mPatternWeight; }
    bool getGlobalMaterialMap() const override { return mGlobalMaterialMap; }
    void setGlobalMaterialMap(bool global) { mGlobalMaterialMap = global; }
    double getTextureOffsetX() const override { return mTextureOffsetX; }
    double getTextureOffsetY() const override { return mTextureOffsetY; }
    std::int16_t getTexureAngleDeg() const override { return mTextureAngle; }
    const matDesc* getMatDesc() const override { return this; }
    matDesc* getMatDesc() override { return this; }

    // The texture image, loaded once and painted over with the base colour when painted.
    std::shared_ptr<imageObj> getTextureImage();

private:
    friend void readLegacyMaterial(matDesc* desc, baseIOStream& stream);

    void readName(baseIOStream& stream);
    void readPatternFields(baseIOStream& stream);
    void readTexture(baseIOStream& stream);
    void readPattern(baseIOStream& stream);
    void readOldLighting(baseIOStream& stream);
    // Answers the old reflectivity percent (0 when the stream has none).
    std::uint8_t readBump(baseIOStream& stream);
    void fixTextureScales(baseIOStream& stream);
    void readOffsets(baseIOStream& stream);
    void readManufacturerAndEdgePattern(baseIOStream& stream);
    void readRenderData(baseIOStream& stream);
    void convertOldRenderData(int version);
    void copyFrom(const matDesc& other);
    void takePatternOf(const matDesc& desc);
    // False (after the assertion) when there is no render data at all.
    bool makeSureHasProperty(MaterialPropertyType type, int line);
    void setRenderProperty(MaterialPropertyType type, float value, int line);
    float greyValue(MaterialPropertyType type) const;
    RGBColor shade(const RGBColor& color, std::int16_t shade) const;
    std::shared_ptr<imageObj> cachedTextureImage(const fileString& textureName) const;

    std::string mName;
    std::int16_t mIndex = 0;
    std::int16_t mFlags = 0;
    std::int16_t mCategory = -1;
    RGBColor mColor{255, 255, 255};
    std::uint8_t mPatternKind = 5;
    RGBColor mPatternColor{0, 0, 0};
    std::uint16_t mPatternWeight = 0;
    // Length, height and frame thickness.
    std::array<std::int16_t, 3> mPatternSizes{0, 0, 0};
    std::int16_t mPatternGap = 0;
    std::uint8_t mPatternDivisions = 0;
    std::int16_t mPatternAngle = 0;
    double mTextureXScale = 20.0;
    double mTextureYScale = 20.0;
    patternName mPatternName;
    std::unique_ptr<pattern> mPattern;
    bool mCustomPattern = false;
    double mPatternScale = 1.0;
    std::uint8_t mShadeContrast = 31;
    bool mGlobalMaterialMap = false;
    std::uint8_t mBumpOption = 0;
    double mBumpAmount = 1.0;
    std::int16_t mTextureAngle = 0;
    double mTextureOffsetX = 0.0;
    double mTextureOffsetY = 0.0;
    double mPatternOffsetX = 0.0;
    double mPatternOffsetY = 0.0;
    bool mHasLegacyTexture = false;
    // Set by old records whose pattern follows as a record of its own; cleared when it has been read.
    bool mPatternPending = false;
    bool mIsBlank = false;
    bool mIsUnavailable = false;
    std::uint8_t mMatListType = 0;
    std::string mDxfCode;
    fileObjectReference mTexture;
    fileObjectReference mBump;
    std::shared_ptr<imageObj> mClipMap;
    std::unique_ptr<ManufacturerObjectInfo> mManufacturerInfo;
    std::unique_ptr<EdgePattern> mEdgePattern;
    bool mTextureChecked = false;
    mutable std::shared_ptr<imageObj> mTextureImage;
    std::shared_ptr<Material> mMaterialData = std::make_shared<GeneralMaterial>();
};

// Appends the description's name to the record's type/style text; nothing without a description.
void addMatDescToMatRecord(matRecord& record, const std::shared_ptr<matDesc>& desc);
