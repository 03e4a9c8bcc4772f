#pragma once
// stairSection: one run of stairs in a floor plan, a path section divided into treads with risers from its
// bottom to its top height. Beside the path section it keeps the tread settings (count, depth, riser height),
// the heights its stair network hands out, the style lengths of its side pieces, railings and walk line, its
// shaped bottom (flare, rounded corners, starter treads), the sequence numbers of the sections joined alongside
// it, the materials of its eight material kinds, and 64 option and 32 flag bits. Lengths kept in 16-bit
// members count fractions (sm_inch to the inch); doubles are plan units.
//
// Material kinds: 0 Tread, 1 Carpet Runner, 2 Riser/Trim, 3 Support Wall, 4 Rails, 5 Newels, 6 Balusters,
// 7 Underside. Kinds 4 to 6 live in the railing attributes' material slots, the others here; a kind that is
// not set takes the material of the plan's default stair, else a plan default material.
//
// The steps, tread outlines, rail transitions and shaped-bottom outline come with the tread layout and the
// operations that build them.
//
// Stored record, after the path section's fields (streams from 1749 on): uint32 options 0-31 and 32-63;
// int16 railBuildLength, stepBuildLength, runnerWidth, walkLineOffset, styleLength; double networkRise,
// treadDepth; int16 numTreads; double riserHeight, networkBottom, networkTotalRise; int16 sideThickness;
// int16 materials of kinds 0, 1, 2, 3 and 7; int32 side neighbours 0 and 1; double flareFraction[end][point];
// int16 flareOffset[side][end][point]; int16 pairs cornerSize, treadCurve, starterDepth, starterWidth; int16
// starterCount; int32 outlineSideLine 0 and 1; int16 cornerRadius 0 and 1; uint32 flags; int16
// landingRailHeight, landingSideValue 0 and 1, symbolChoice; byte 1 and the whole library symbol object, or
// byte 0. Streams from 1200 to 1748 hold the older layout (readLegacyStairFields); still older streams are
// refused (badFormat) rather than misread.

#include <array>
#include <cstdint>
#include <memory>

#include "ZKModel/Interfaces/StairSectionDLLInterface.h"
#include "source/Stairs/pathSection.h"

class DefaultsOwner;
class PartSymbol;
class lineBox;
class GenPlanInfoDLLInterface;

class stairSection : public pathSection, public StairSectionDLLInterface
{
public:
    static constexpr std::int16_t kStairSectionType = 46;
    static constexpr int kObjectHelpIndex = 6046;
    static constexpr int kMaterialKinds = 8;
    static constexpr int kMaxTreads = 400;
    static constexpr std::int16_t kUnsetMaterial = -32768;
    // Plan default materials that the material kinds fall back on.
    static constexpr std::int16_t kInteriorWallsMaterial = 0;
    static constexpr std::int16_t kRailingsMaterial = 19;
    static constexpr std::int16_t kBalustersMaterial = 20;
    static constexpr std::int16_t kStairTreadMaterial = 21;
    // Entries of a table of tread-edge positions (edges 0 to 400).
    static constexpr int MAXSTAIRTREADS = 401;
    using TreadPositions = std::array<double, MAXSTAIRTREADS>;
    // Options read here.
    static constexpr int kTreadCountLockedOption = 1;
    static constexpr int kTreadDepthLockedOption = 10;
    static constexpr int kEvenTreadsOption = 12;
    static constexpr int kExteriorOption = 24;
    static constexpr int kWalkLineOffsetOption = 25;
    static constexpr int kOpenRisersOption = 22;
    static constexpr int kFirstRailTransitionOption = 35;
    static constexpr int kLastRailTransitionOption = 38;
    // Flag 6: the section leads its chain of sections joined alongside.
    static constexpr int kChainLeaderFlag = 6;
    // The oldest stream whose record is read.
    static constexpr int kFirstReadableVersion = 1200;

    stairSection();
    // Copies the path section, the tread settings and the style (copyStairStyle); never the joins alongside.
    stairSection(const stairSection& other, bool copyLines);
    stairSection& operator=(const stairSection&) = delete;
    ~stairSection() override;

    std::int16_t which() const override { return kStairSectionType; }
    int getObjectHelpIndex() const override { return kObjectHelpIndex; }
    stairSection* makeCopy() const override { return new stairSection(*this, true); }
    polyLine* makeCopyNoLines() const override { return new stairSection(*this, false); }

    // Every member to its default: options 19, 21, 23, 25, 33, 34, 35, 36, 39 and 42, 11 in treads, 6.75 in
    // risers, no joins, no materials.
    void resetStairDefaults();
    // The style of `from` (lengths, flags, options, own materials, shaped bottom) into `to`; nothing when `to`
    // is null or `from` itself.
    static void copyStairStyle(const stairSection& from, stairSection* to);

    // ---- StairSectionDLLInterface
    bool hasOption(int bit) const override;
    void setOption(int bit, bool on) override;
    bool testFlag(int bit) const override;
    void setFlag(int bit, bool on) override;
    bool testJoinFlag(int side) const override;
    StairSectionDLLInterface* getSideNeighbour(int side) const override;
    // The smaller of the side thickness and, with open risers, 0.75 in, else half the path width.
    double getSideThickness() const override;

    // ---- Joins alongside (sequence numbers; -1 for none)
    std::int32_t getStoredSideNeighbour(int side) const;
    // Sets or clears the join flag with the number. Joining a section to itself is reported
    // ("secNo < 0 || secNo != getSequence()") and not stored.
    void setSideNeighbour(int side, std::int32_t sequence);

    // ---- Materials
    // The material of a kind; one not set (or a kind outside 0 to 7) gives the default when useDefault is
    // true, else kUnsetMaterial.
    std::int16_t getMaterial(const GenPlanInfoDLLInterface* info, int kind, bool useDefault) const;
    // Stores the material of a kind (0 to 7); setting the Rails material also gives it to the rail moldings.
    void setMaterial(const GenPlanInfoDLLInterface* info, int kind, std::int16_t material);
    // The default stair's material of the kind, else the fallback of the kind; kUnsetMaterial without plan
    // information.
    std::int16_t getDefaultMaterial(const GenPlanInfoDLLInterface* info, int kind) const;
    void clearMaterials();

    // ---- Tread settings
    std::int16_t getNumTreads() const { return numTreads; }
    void setNumTreads(std::int16_t count) { numTreads = count; }
    double getTreadDepth() const { return treadDepth; }
    void setTreadDepth(double depth) { treadDepth = depth; }
    double getRiserHeight() const { return riserHeight; }
    void setRiserHeight(double height) { riserHeight = height; }
    double getNetworkRise() const { return networkRise; }
    void setNetworkRise(double rise) { networkRise = rise; }
    double getNetworkBottom() const { return networkBottom; }
    void setNetworkBottom(double bottom) { networkBottom = bottom; }
    double getNetworkTotalRise() const { return networkTotalRise; }
    void setNetworkTotalRise(double rise) { networkTotalRise = rise; }
    std::int16_t getStoredWalkLineOffset() const { return walkLineOffset; }
    void setStoredWalkLineOffset(std::int16_t offset) { walkLineOffset = offset; }
    std::int16_t getStoredSideThickness() const { return sideThickness; }
    void setStoredSideThickness(std::int16_t thickness) { sideThickness = thickness; }
    std::int16_t getStepBuildLength() const { return stepBuildLength; }
    std::int16_t getRailBuildLength() const { return railBuildLength; }
    std::int16_t getRunnerWidth() const { return runnerWidth; }
    void setRunnerWidth(std::int16_t widthFractions) { runnerWidth = widthFractions; }
    std::int16_t getStyleLength() const { return styleLength; }
    std::int16_t getLandingRailHeight() const { return landingRailHeight; }
    std::int16_t getStarterCount() const { return starterCount; }
    std::uint32_t getFlags() const { return flags; }
    std::int16_t getSymbolChoice() const { return symbolChoice; }
    void setSymbolChoice(std::int16_t choice) { symbolChoice = choice; }
    // The section's own library symbol (owned), or null.
    PartSymbol* getLibrarySymbol() const { return librarySymbol.get(); }
    void setLibrarySymbol(PartSymbol* symbol);

    // ---- Stored record
    // After reading, the tread counts are refreshed from the line boxes.
    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;

    // ---- Tread layout
    // The number of treads (1 to 400) and, when positions are given, the path distances of the tread edges:
    // over the whole walk line with option 12, else edge by edge from each edge's line box. The count is the
    // locked one (option 1), the walk length over the locked depth (option 10), the hint when positive, else
    // the walk length over the desired depth. With update the line boxes, the tread count and the tread depth
    // take the layout. A depth that is not positive counts as the usual 11 in.
    std::int16_t computeTreads(TreadPositions* positions, double desiredDepth, bool update, std::int16_t countHint);
    // The positions of the stored layout; answers how many entries were written.
    int treadEdgePositions(TreadPositions& positions) const;
    // The tread count and depth from the line boxes (at least one tread an edge); nothing with option 12.
    void refreshTreadCounts();
    // The tread depth on one path edge: the section's with option 12 or no edge, else the edge's line box's.
    double getLineTreadDepth(Line* edge) const;

    // ---- Operations of path sections
    bool needsNetworkRefresh() const override;
    // Any of options 35 to 38.
    bool hasRailing() const override;
    // With option 25 the stored offset, else the middle of the path.
    double getWalkLineOffset() const override;
    // Option 24.
    bool isExterior() const override;
    polyLineS2* makeFootprint(bool shrinkJoinedEnds) const override;
    // Beyond the ends the bottom height; smooth: the straight slope from the bottom, a riser higher; else the
    // height of the last step below the point (the bottom height while there are no steps).
    double getHeightAt(const location& point, bool smooth) const override;
    // The railing of the plan's default exterior or interior stair; none outside a plan with defaults.
    RailingObject* getDefaultRailingObject() const override;

private:
    std::int16_t stepBuildLength = 0;
    std::int16_t railBuildLength = 0;
    std::int16_t runnerWidth = 0;
    std::int16_t walkLineOffset = 0;
    std::int16_t styleLength = 0;
    double networkRise = 0.0;
    double treadDepth = 0.0;
    std::int16_t numTreads = 0;
    double riserHeight = 0.0;
    double networkBottom = 0.0;
    double networkTotalRise = 0.0;
    std::int16_t sideThickness = 0;
    std::array<std::int32_t, 2> sideNeighbour{-1, -1};
    std::array<std::int16_t, kMaterialKinds> material{};
    std::array<std::array<double, 2>, 2> flareFraction{};
    std::array<std::array<std::array<std::int16_t, 2>, 2>, 2> flareOffset{};
    std::array<std::int16_t, 2> cornerSize{};
    std::array<std::int16_t, 2> treadCurve{};
    std::array<std::int16_t, 2> starterDepth{};
    std::array<std::int16_t, 2> starterWidth{};
    std::int16_t starterCount = 0;
    std::array<std::int32_t, 2> outlineSideLine{-1, -1};
    std::array<std::int16_t, 2> cornerRadius{-1, -1};
    std::int16_t symbolChoice = 0;
    std::array<std::uint32_t, 2> options{};
    std::int16_t landingRailHeight = 0;
    std::array<std::int16_t, 2> landingSideValue{};
    std::uint32_t flags = 0;
    std::unique_ptr<PartSymbol> librarySymbol;

    void writeTreadFields(baseIOStream& stream) const;
    void writeShapeFields(baseIOStream& stream) const;
    void readTreadFields(baseIOStream& stream);
    void readShapeFields(baseIOStream& stream);
    // The layout of streams from 1200 to 1748, after the path section's older fields.
    void readLegacyStairFields(baseIOStream& stream);
    void readLegacyTreadFields(baseIOStream& stream);
    void readLegacyMaterials(baseIOStream& stream);
    void readLegacyShapeFields(baseIOStream& stream);
    void readLegacyRailingFields(baseIOStream& stream);
    // The options of older streams moved to where they live now.
    void convertLegacyStairOptions(int version);
    void moveOptionsToRailing();
    // The line box of an edge; a missing one is reported ("lbx != NULL").
    lineBox* edgeBox(Line* edge) const;
    // The edge-by-edge layout of computeTreads; answers the number of treads.
    std::int16_t layOutEdges(TreadPositions* positions, double desiredDepth, double depth, bool update,
                             std::int16_t countHint);
    // The plan's default exterior or interior stair (by option 24), or null.
    const stairSection* defaultStair(const DefaultsOwner& owner) const;
};
