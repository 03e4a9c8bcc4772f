#pragma once
// genPlanInfo: what a document keeps once for all of its floors: the unit and display option bits, the
// material table with the material of each of the 43 material roles and the material categories, the wall
// types and other layered assemblies, the default objects, line styles, layers, edit grids, text macros,
// CAD blocks, dimension and number-format defaults, the designer and client records and the activity
// sessions. Every document owns exactly one; the model library reaches it through GenPlanInfoDLLInterface.
//
// Lengths: int16 lengths are in fractions (sm_unit per base unit), doubles in base units (inch or cm).
//
// Material indexes are 16-bit; 0x8000 (any value with bit 15 set) means no material.

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/FileUtils/fileString.h"
#include "ZKCommon/IDManager/Manageable.h"
#include "ZKCommon/IDManager/TrelmUUID.h"
#include "ZKCommon/IO/PictIOStreamable.h"
#include "ZKCommon/IO/Streamable.h"
#include "ZKCommon/Layer/LayerID.h"
#include "ZKCommon/Line/lineStyleSet.h"
#include "ZKModel/Containers/SparsePtrArray.h"
#include "ZKModel/Interfaces/GenPlanInfoDLLInterface.h"
#include "ZKModel/Material/MaterialLayers.h"
#include "ZKModel/Pattern/filePattern.h"
#include "ZKModel/Plan/subDocInfo.h"
#include "source/MaterialTable.h"
#include "source/activitySession.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

class Backdrop;
class Document;
class LayerSetDefaults;
class MainLayerGroup;
class PlanDefaultsOwner;
class TemporaryDimensionDefaults;
class TextMacroManager;
class Terrain;
class cadBlock;
class editGrid;
class fontTable;
class managedDocument;
class materialList;
class numberFormatter;
class pictIO;
class plan;
class schedule;
class sym3DDxf;
class userInfo;
class wallFrameSpec;

// The options of 3-D views: a background colour, four switches and numbered switches (key 2 is not used).
struct View3DOptions
{
    RGBColor color{255, 255, 255};
    std::array<std::uint8_t, 4> bytes{0, 0, 1, 0};
    std::map<std::int32_t, std::uint8_t> switches{{0, 1}, {1, 0}, {3, 0}, {4, 0}, {5, 1}, {6, 1}, {7, 1}, {8, 0}};
};

class genPlanInfo : public Streamable,
                    public GenPlanInfoDLLInterface,
                    public PictIOStreamable,
                    public Manageable<managedDocument, TrelmUUID>,
                    public subDocInfo
{
public:
    static constexpr std::int16_t kTypeCode = 210;
    static constexpr unsigned kNumRoles = 43;
    static constexpr unsigned kNumDefaultMaterials = 65;
    static constexpr std::int16_t kNoMaterial = MaterialTable::kNoMaterial;
    using Options = std::bitset<128>;

    // The plan information of the document, with every member at its default (the document's layout flag
    // chooses the grids and layer-set defaults).
    explicit genPlanInfo(Document& document);
    ~genPlanInfo() override;
    genPlanInfo(const genPlanInfo&) = delete;
    genPlanInfo& operator=(const genPlanInfo&) = delete;

    std::int16_t which() const override { return kTypeCode; }
    Document* getOwningDocument() const { return mDocument; }

    // ---- Stream (GenPlanInfoStream.cpp). Writing always produces the current layout; it first brings the
    // default objects and the material roles up to date. Reading converts every layout from version 160 on.
    // Members whose kinds this program cannot store yet (cameras, lights, material lists, truss and roof
    // specifications) are written empty; a record that holds any of them is a record fault
    // (baseIOStream::badFormat) rather than a misread.
    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;
    std::uint8_t getTransientFlag() const { return transientFlag; }
    // ---- Older record files (GenPlanInfoLegacy.cpp). The plan information record of a record file, read
    // into new plan information on the floor's document, which takes it when it has none yet or the floor is
    // floor 1 (that object is returned; null when it was dropped, or with the assertion "pln != NULL" for no
    // floor). A damaged record is reported and what was read is kept.
    static genPlanInfo* readLegacyPlanInfo(pictIO& io, plan* floor);
    // The wall types of the record last read: an int32 count (an int16 and 2 bytes before record version
    // 300), then the sets, appended. A damaged record is reported and the sets read before stay.
    void readLegacyMaterialLayers(pictIO& io);
    Backdrop& getBackdrop() const { return *backdrop; }
    void setBackdrop(const Backdrop& other);
    // The backdrop's picture file as found among the picture folders; empty when the backdrop has none.
    fileString getBackdropImageFile() const;
    // The backdrop shows the picture file (looked for among the picture folders). A layout has no 3-D views:
    // there the name is refused (internal error 88765) and the backdrop keeps no file.
    void setBackdropFile(const fileString& name);
    // The version block of the record: the version text ("Pre Version 10" before version 1066), the two
    // stamps (0 and 0 read as 258 and 10) and the option bits with their repairs for the stream's version.
    void readVersionBlock(baseIOStream& stream);
    // The settings that files older than the version did not keep take their old defaults.
    void applyOldDefaults(int version);
    void setPercentages(const std::array<std::uint8_t, 3>& percentages);
    // Files before 1686: option bits 8 and 9 (or bit 8 of stampB) become the automatic dimension defaults'
    // overall-dimension and old opening-marking switches, and are cleared.
    void convertLegacyDimensionSwitches();
    // Files before 1702: the legacy dimension defaults, when there are any, replace the values of the current
    // dimension set, which is named "Floor Plan Dimensions" ("Layout Dimensions" for a layout), made unique,
    // and stays current; the legacy defaults are then dropped.
    void mergeLegacyDimensionDefaults();

    // ---- Option bits (bit n is bit n mod 32 of word n / 32)
    const Options& getOptions() const { return options; }
    void setOptions(const Options& bits) { options = bits; }
    // std::out_of_range for a bit of 128 or more; nothing changes then.
    void setOption(unsigned bit, bool on) { options.set(bit, on); }
    // The four 32-bit words of the option bits.
    std::uint32_t getOptionWord(unsigned word) const;

    // ---- Status bits: 0 platforms built, 1 on by default, 2 set: decks are not framed automatically
    std::uint8_t getStatusFlags() const { return statusFlags; }
    void clearStatusBit0() { statusFlags &= static_cast<std::uint8_t>(~0x1U); }
    void clearStatusBit1() { statusFlags &= static_cast<std::uint8_t>(~0x2U); }
    void clearStatusBit2() { statusFlags &= static_cast<std::uint8_t>(~0x4U); }
    void setStatusBit0() { statusFlags |= 0x1U; }
    void setStatusBit1() { statusFlags |= 0x2U; }
    void setStatusBit2() { statusFlags |= 0x4U; }
    bool autoFrameDecksEnabled() const { return (statusFlags & 0x4U) == 0; }

    // ---- Plain members
    const std::string& getVersionText() const { return versionText; }
    std::int16_t getStampA() const { return stampA; }
    std::int16_t getStampB() const { return stampB; }
    double getDimensionSizeA() const { return dimensionSizeA; }
    double getDimensionSizeB() const { return dimensionSizeB; }
    void setDimensionSizeB(double size) { dimensionSizeB = size; }
    std::int16_t getSmallSize() const { return smallSize; }
    double getSnapDistance() const { return snapDistance; }
    // The plan's own snap angles (radians), used when option bit 33 is set.
    const std::array<double, 8>& getPlanSnapAngles() const { return eightDoubles; }
    void setPlanSnapAngles(const std::array<double, 8>& angles) { eightDoubles = angles; }
    std::int16_t getDefaultWallThickness() const { return defaultWallThickness; }
    std::uint8_t getByteA() const { return byteA; }
    std::uint8_t getByteB() const { return byteB; }
    std::array<std::uint8_t, 3> getPercentages() const { return {percentA, percentB, percentC}; }
    userInfo& getOwnerInfo() { return *ownerInfo; }
    userInfo& getClientInfo() { return *clientInfo; }
    // The designer record from the preference "Default Designer Information", an empty client record.
    void resetDesignerAndClientInfo();
    MainLayerGroup& getLayerGroup() const { return *layerGroup; }
    LayerSetDefaults& getLayerSetDefaults() const { return *layerSetDefaults; }
    editGrid& getFineGrid() const { return *fineGrid; }
    editGrid& getCoarseGrid() const { return *coarseGrid; }
    TextMacroManager& getTextMacroManager() const { return *textMacros; }
    TemporaryDimensionDefaults& getTemporaryDimensionDefaults() const { return *temporaryDimensionDefaults; }
    numberFormatter& getNumberFormatter() const { return *numberFormat; }
    activitySessionList& getActivitySessions() { return activitySessions; }
    std::map<std::string, std::unique_ptr<materialList>>& getMaterialLists() { return materialLists; }
    const View3DOptions& getView3DOptions() const { return view3DOptions; }
    void setView3DOptions(const View3DOptions& options) { view3DOptions = options; }
    PlanDefaultsOwner& getDefaults() const { return *defaults; }
    // Makes a default wall framing specification when there is none; true when it made one.
    bool ensureWallFrameSpec();
    wallFrameSpec* getWallFrameSpec() const { return mWallFrameSpec.get(); }

    // ---- 3-D symbols read from DXF files, by index
    // Null when the index holds none.
    const sym3DDxf* getDxfSymbol(std::int32_t index) const;
    // A copy of the symbol, its own index set, goes to a free index; a taken one is an internal error and
    // nothing changes.
    void setDxfSymbol(const sym3DDxf& symbol, std::int32_t index);

    // ---- Fill patterns read from pattern files
    // The pattern at the index; null with an internal error for an index outside the table, and null with an
    // assertion while the plan keeps no table.
    filePattern* getFilePattern(int index) const;
    // The table, made on first use.
    FilePatternTable& getFilePatterns();

    // ---- Material table
    std::size_t getNumMaterials() const { return materials.size(); }
    // Empty for no material, any index with bit 15 set or an index past the end.
    std::shared_ptr<matDesc> getMaterial(std::int16_t index) const { return materials.get(index); }
    // The index of a live material equal to the description, else of a copy placed with slot reuse; no
    // material when it could not be placed.
    std::int16_t addMaterial(const matDesc& desc);
    // False for an empty pointer or a full table.
    bool insertMaterial(const std::shared_ptr<matDesc>& material, bool reuseSlot);
    void setMaterialAt(std::int16_t index, const std::shared_ptr<matDesc>& material);
    void copyMaterialsFrom(const genPlanInfo& other);
    // Makes the index, one of the source's, one of this plan (adding the material); no material when the
    // source holds none there.
    void importMaterialIndex(std::int16_t& index, const GenPlanInfoDLLInterface& source);
    // A sheathing (kind 3, 4 by 8 feet) or framing (kind 0) variant of the material, added; the given index
    // when there is no material or it is of that kind already.
    std::int16_t deriveSheathingMaterial(std::int16_t index);
    std::int16_t deriveFramingMaterial(std::int16_t index);
    MaterialTable& getMaterialTable() { return materials; }

    // ---- Material roles
    std::int16_t getRoleMaterialIndex(unsigned role) const;
    void setRoleMaterialIndex(unsigned role, std::int16_t index);
    // Roles 1, 2, 29, 30, 33 and 42 hold no material; they are cleared before every write.
    void clearUnusedRoles();
    // Gives every role its material (see the source for the steps); the legacy plan, an older floor being
    // read, supplies the old colours of the roles. Nothing once the roles are ready.
    void setupRoleMaterials(plan* legacyPlan);
    bool areRoleMaterialsReady() const { return roleMaterialsReady != 0; }
    // The repairs of a role table read from a file of the version.
    void repairRoleMaterials(int version);

    // ---- Default materials and categories
    // Appends the 65 default materials (names from the lists "WALLLAYERS" or "WALLLAYERSM" and
    // "WALLDXFCODE"); with a colour source (an older floor) they take its colours, else black.
    void makeDefaultMaterials(plan* colorSource);
    // False when categories exist already or one could not be added; else adds the 23 built-in categories
    // and gives the default materials without a category theirs.
    bool makeDefaultCategories();
    bool addMaterialCategory(matCategory* category) override;
    // -1 without categories or name, or when no category has the name (ignoring case).
    std::int16_t findMaterialCategory(const std::string& name) const;
    const SparsePtrArray<matCategory*>* getMaterialCategories() const { return materialCategories.get(); }
    // What a new plan starts with: default materials, framing specification, categories, roles.
    void setupNewPlanMaterials();
    // Adds the materials the document uses: those of the roles, the layer sets, the default objects and the
    // objects of every floor.
    void collectUsedMaterials(Document& document, std::set<std::int16_t>& used);
    // After reading a file older than 1368: kinds above 18 become 5, equal materials get unique names.
    void repairMaterialKinds();
    void makeMaterialNamesUnique();

    // ---- Wall types and other layered assemblies
    std::size_t getNumMaterialLayers() const { return materialLayers.size(); }
    // The default layer set for an index not below the count.
    const MaterialLayers& getMaterialLayers(unsigned index) const;
    // The layer set at an index below the count, to be changed in place.
    MaterialLayers& editMaterialLayers(unsigned index) { return materialLayers.at(index); }
    void addMaterialLayers(const MaterialLayers& layers) { materialLayers.push_back(layers); }
    void removeMaterialLayers(unsigned index);
    void resizeMaterialLayers(std::size_t count) { materialLayers.resize(count); }
    std::int16_t getExteriorWallType() const { return exteriorWallType; }
    std::int16_t getInteriorWallType() const { return interiorWallType; }
    // Dormer defaults that use the current exterior wall type follow it to the new one.
    void setExteriorWallType(std::int16_t index);
    std::int16_t setInteriorWallType(std::int16_t index) { return interiorWallType = index; }

    // ---- Defaults
    // The default of the kind as a schedule; asserts "defSched != NULL" and answers null otherwise.
    schedule* getDefaultSchedule(int kind);
    static int defaultsCommandToKind(int command);
    static int defaultsKindToCommand(int kind);
    static int saveableCommandToKind(int command);
    static int saveableKindToCommand(int kind);
    static std::string defaultsListName(int index);
    static std::string annotationDefaultsListName(int index);

    // ---- GenPlanInfoDLLInterface
    std::shared_ptr<matDesc> getMaterialDesc(std::int16_t index) const override { return getMaterial(index); }
    std::int16_t findOrAddMaterial(const matDesc& desc) override { return addMaterial(desc); }
    void moveMaterialIndex(std::int16_t& index, const GenPlanInfoDLLInterface& source) override
    {
        importMaterialIndex(index, source);
    }
    bool moveFillPattern(FillObject& fill, const GenPlanInfoDLLInterface& source) override;
    bool matchFillPattern(FillObject& fill, const GenPlanInfoDLLInterface& source) const override;
    bool addLegacyMaterial(std::shared_ptr<matDesc>& desc, pictIO& io, bool flag) override;
    std::int16_t getDefaultMaterial(unsigned id) const override { return getRoleMaterialIndex(id); }
    LayerID getCurrentLayer() const override { return layerId; }
    const lineStyleSet* getLineStyleSet() const override { return &lineStyles; }
    std::uint8_t getPlanInfoFlags() const override { return flagA; }
    SparsePtrArray<cadBlock*>* getCadBlockList() const override;
    Document* getBlockListDocument() const override { return mDocument; }
    DefaultsOwner* getDefaultsOwner() const override;

private:
    // ---- Stream steps (GenPlanInfoStream.cpp)
    void prepareForWrite(baseIOStream& stream);
    void writeHead(baseIOStream& stream);
    void writeMaterials(baseIOStream& stream);
    void writeTail(baseIOStream& stream);
    void readHead(baseIOStream& stream);
    void repairOptions(int version);
    void readDisplaySettings(baseIOStream& stream);
    void readLegacyViewOptionWord(baseIOStream& stream);
    void readBackdrop(baseIOStream& stream, std::int32_t width, std::int32_t height);
    void readRoles(baseIOStream& stream);
    void readDefaultsAndMaterials(baseIOStream& stream);
    void readMaterialLayers(baseIOStream& stream);
    void writeDxfSymbols(baseIOStream& stream);
    void readDxfSymbols(baseIOStream& stream);
    void readBlocksAndSpecifications(baseIOStream& stream);
    void readDimensionBlock(baseIOStream& stream);
    void readSnapAndLegacyDimensions(baseIOStream& stream);
    void readGridsAndRecords(baseIOStream& stream);
    void readStylesAndFormats(baseIOStream& stream);
    void setDefaultOptions();
    void setDefaultGrids(bool layout);
    std::shared_ptr<matDesc> makeDefaultMaterial(unsigned i, const std::string& name, const std::string& dxfName,
                                                 plan* colorSource, std::array<int, 19>& kindCounts) const;
    std::array<std::int16_t, 40> makeColorMaterials();
    void giveRolesTheirLegacyColors(const plan& legacyPlan, const std::array<std::int16_t, 40>& colors);
    void giveUnsetRolesDefaultMaterial();
    void linkFixedRoles();
    // The material of each named role that no other role shares takes the role's name after its own.
    void nameRoleMaterials();
    std::int16_t deriveMaterial(std::int16_t index, std::uint8_t kind, unsigned suffixString, bool sheathingSizes);

    Document* mDocument;

    std::int16_t exteriorWallType = 0;
    std::int16_t interiorWallType = 0;
    std::int16_t defaultWallThickness;
    std::unique_ptr<SparsePtrArray<matCategory*>> materialCategories;
    std::vector<MaterialLayers> materialLayers;
    MaterialTable materials;
    std::array<std::int16_t, kNumRoles> roleMaterials;
    std::uint8_t roleMaterialsReady = 0;
    activitySessionList activitySessions;
    Options options;
    std::uint8_t statusFlags = 0x2;
    std::string versionText;
    std::int16_t stampA = 10;
    std::int16_t stampB = 258;
    double dimensionSizeA;
    double dimensionSizeB;
    std::int16_t smallSize;
    std::uint8_t smallFlag = 0;
    double snapDistance;
    std::int32_t runningValue = 1;
    std::unique_ptr<userInfo> ownerInfo;
    std::unique_ptr<userInfo> clientInfo;
    lineStyleSet lineStyles;
    std::unique_ptr<TextMacroManager> textMacros;
    std::int16_t zeroWord = 0;
    std::array<double, 8> eightDoubles{};
    std::uint8_t percentA = 31;
    std::uint8_t percentB = 36;
    std::uint8_t percentC = 18;
    std::unique_ptr<fontTable> legacyFontTable;
    std::int32_t valueA = 0;
    std::int16_t valueB = 0;
    std::int32_t valueC = 0;
    std::unique_ptr<wallFrameSpec> mWallFrameSpec;
    SparsePtrArray<cadBlock*> blocks;
    std::uint8_t transientFlag = 0;
    std::uint8_t pruneUnusedBlocks = 1;
    std::unique_ptr<FilePatternTable> filePatterns;
    std::unique_ptr<editGrid> coarseGrid;
    std::unique_ptr<editGrid> fineGrid;
    std::unique_ptr<MainLayerGroup> layerGroup;
    std::unique_ptr<LayerSetDefaults> layerSetDefaults;
    View3DOptions view3DOptions;
    std::map<std::string, std::unique_ptr<materialList>> materialLists;
    std::map<std::int32_t, std::unique_ptr<sym3DDxf>> dxfSymbols;
    std::map<std::string, std::int32_t> dxfSymbolIndex;
    std::unique_ptr<PlanDefaultsOwner> defaults;
    std::uint8_t byteA;
    std::uint8_t byteB = 7;
    Terrain* terrain = nullptr;
    std::uint8_t flagA = 1;
    std::uint8_t flagB = 0;
    std::uint8_t flagC = 0;
    std::unique_ptr<TemporaryDimensionDefaults> temporaryDimensionDefaults;
    std::unique_ptr<numberFormatter> numberFormat;
    LayerID layerId{0};
    std::uint8_t sceneByte = 1;
    std::unique_ptr<Backdrop> backdrop;
};
