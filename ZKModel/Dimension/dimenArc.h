#pragma once
// dimenArc: the angular dimension of a plan: a circular arc between two marked objects (typically two walls
// or lines meeting at an angle), with arrowheads at both ends and a number that gives the angle in degrees.
// It is a CAD arc and keeps, on top, a reference to the object at each end (`marks`, mark i at end i), the
// signed radial distance from the arc to each of them (`gaps`), an optional number height and the style of
// the angle number. A plan keeps its angular dimensions in a list of their own: an arc joins it when it is
// placed in the plan and leaves it when it is destroyed.
//
// Arrow type, size and fill colour follow the plan document's current dimension defaults while they hold
// their sentinels (type 255, size 32766, the default flag of the colour).
//
// Stream form (after the CAD arc's record): mark 0, mark 1 (sPtr records), gap 0, gap 1 (doubles), a presence
// byte and, when 1, the number height (double), the angle number style (int32).

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Dimension/sPtr.h"

class dimenArc : public cirArc
{
public:
    static constexpr std::int16_t kTypeCode = 65;
    static constexpr int kHelpIndex = 6065;
    static constexpr std::uint8_t kArrowTypeFollowsDefaults = 255;
    static constexpr std::int16_t kArrowSizeFollowsDefaults = 32766;
    // Record versions: arrows on both ends from 696; doubles for the gaps after 899; two legacy bytes below
    // 934; a style byte after 1299 and an int32 style after 1687; the presence byte of the height after 1681.
    static constexpr int kFirstVersionWithArrowFlags = 696;
    static constexpr int kLastVersionWithFloatGaps = 899;
    static constexpr int kFirstVersionWithoutLegacyBytes = 934;
    static constexpr int kLastVersionWithoutStyle = 1299;
    static constexpr int kLastVersionWithInt16Height = 1681;
    static constexpr int kLastVersionWithByteStyle = 1687;
    // Files up to this version name the marked objects by number and kind, to be found after reading.
    static constexpr int kLastVersionWithNumberedMarks = 1639;

    dimenArc();
    // The arc's geometry, the marks and the plan taken; arrows on both ends following the defaults.
    dimenArc(const sPtr marks[2], const cirArc& arc, basePlan* plan);
    // The arc about the crossing of the two arms through (the circle images of) the two picked points. Arms
    // that do not cross (parallel) leave the arc at the first picked point with radius 0.
    dimenArc(const sPtr marks[2], const location ends[2], const pvector arms[2], basePlan* plan);
    // The copy has no plan until it is placed.
    dimenArc(const dimenArc& other);
    // Copies the plan pointer too.
    dimenArc& operator=(const dimenArc& other);
    ~dimenArc() override;

    std::int16_t which() const override { return kTypeCode; }
    lobject* makeCopy() const override;
    int getObjectHelpIndex() const override { return kHelpIndex; }
    bool canEdit() const override;
    bool isInView(const basePlan* plan, bool any3D) const override;
    bool hasBasePlanPtr() const override { return true; }
    basePlan* getBasePlanPtr() const override { return ownerPlan; }
    void setManager(managedDocument& document) override;
    void unManage() override;

    // The arc's record, then the fields of the angular dimension.
    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;
    // The fields that follow the arc's record (the arrows set on both ends for files before 696 are the
    // caller's part).
    void readDimensionFields(baseIOStream& stream);
    void writeDimensionFields(baseIOStream& stream);

    // ---- Marks and measures
    sPtr& getMark(int end) { return marks.at(static_cast<std::size_t>(end)); }
    const sPtr& getMark(int end) const { return marks.at(static_cast<std::size_t>(end)); }
    double getGap(int end) const { return gaps.at(static_cast<std::size_t>(end)); }
    void setGap(int end, double gap) { gaps.at(static_cast<std::size_t>(end)) = gap; }
    // The gap of each end: how far the marked object's segment lies outside (positive) or inside (negative)
    // the arc, 0 when the circle passes between its ends. False when a mark's object reports failure (the gaps
    // of the later ends keep their values).
    bool setupD();
    // Where the extension line of the end starts beyond the arc: −s for a gap above sm_in, +s below −sm_in,
    // else 0, s being 5 × sm_in or the length of the arc's own line when shorter.
    double getExtensionOffset(int end) const;
    // Moves the arc to the crossing of the two marked segments, keeping its radius, with each end on its
    // segment on the side it was before; then the gaps (setupD). Without a refit (a mark failing, or
    // causeRemoved) the answer is whether the arc itself is the cause; segments that do not cross answer
    // false. With redraw the arc is redrawn.
    bool fitToMarks(basePlan* plan, bool causeRemoved, bool redraw, lobject* cause);
    // For old files: each mark takes the location of its arc end and finds its object there.
    void hookUpMarkedObjects(int version);
    // Refits to each marked object in turn; a mark whose refit fails is cleared. Answers 0.
    short updateObject(short how) override;
    // Refits every angular dimension of the plan that marks the changed object (a polyline edge stands for
    // its polyline) or is that object, except those in skip; one that cannot be refitted leaves the plan's
    // list and is deleted. Answers 0.
    static std::int16_t updateDimenArc(lobject* changed, basePlan* plan, std::int16_t causeRemoved,
                                       const std::vector<lobject*>* skip);
    // Arc length / radius in degrees.
    double getDimensionAngle() const;
    // The own height, else the current dimension defaults' number height of the arc's plan.
    double getNumberHeight() const;
    const std::optional<double>& getOwnNumberHeight() const { return numberHeight; }
    void setOwnNumberHeight(std::optional<double> height) { numberHeight = height; }
    std::int32_t getAngleNumberStyle() const { return angleNumberStyle; }
    void setAngleNumberStyle(std::int32_t style) { angleNumberStyle = style; }

    // ---- Arrows: sentinels follow the defaults of the plan's document.
    std::uint8_t getArrowType(basePlan* plan) const override;
    void setArrowType(basePlan* plan, std::uint8_t type) override;
    const ColorInfo& getArrowFillColor(basePlan* plan) const override;
    void setArrowFillColor(basePlan* plan, const ColorInfo& colour) override;
    std::int16_t getArrowSize(basePlan* plan) const override;
    void setArrowSize(basePlan* plan, std::int16_t size) override;
    void setArrowBothEnds(bool bothEnds) override;
    std::uint8_t getArrowTypeDefault(basePlan* plan) const override;
    const ColorInfo& getArrowFillColorDefault(basePlan* plan) const override;
    std::int16_t getArrowSizeDefault(basePlan* plan) const override;

protected:
    void placeInPlanImpl(basePlan& plan, const AssociatedData& data, basePlan* from) override;
    void setBasePlanPtrImpl(basePlan* plan) override;

private:
    void followDefaultArrows(basePlan* plan);
    void readNumberHeight(baseIOStream& stream);
    void readAngleNumberStyle(baseIOStream& stream);
    bool isMarking(const lobject* object) const;

    std::array<sPtr, 2> marks;
    basePlan* ownerPlan = nullptr;
    std::array<double, 2> gaps{};
    std::optional<double> numberHeight;
    std::int32_t angleNumberStyle = 0;
};
