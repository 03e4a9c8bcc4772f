#pragma once
// Distributed objects repeat one prototype object along a path (PathDistributedObject) or over a region
// (RegionDistributedObject). The copies are not plan objects: their placements are computed on demand for
// drawing and bounding, and exploding turns them into real objects. The shape is the owner polyline itself.
//
// Stream form (no version tests): byte 1 when a prototype follows, the prototype as an object record with its
// header, double spacing, double baseAngle, int32 rotationMode, byte showObjects, byte showShape, byte
// alternate. A path object adds double sideOffset, double startOffset, byte fixedCount, int32 numObjects; a
// region object adds byte fromStartPoint, double startOffsetX, double startOffsetY.
//
// A spacing just above the smallest allowed over a large shape would make an enormous number of copies: at
// most kMaxPlacements copies are placed (and a region tests at most kMaxTestedPoints grid points); reaching
// the limit reports a warning, and the placements below it are unchanged.

#include <cstdint>
#include <memory>
#include <vector>

#include "ZKCommon/Interfaces/Visitor.h"

class AssociatedData;
class BoundingBox;
class Build3D;
class DistributedObjectChild;
class Edit;
class SymbolData;
class basePlan;
class coreWindow;
class libElement;
class DistributedObjectOwner;
class TrelmView;
class baseIOStream;
class drawingContext;
class lobject;
class location;
class materialList;
class polyLine;

// One placement of a copy: its point (model units), its rotation (radians) and whether it is mirrored.
struct distributedObjectTransform
{
    virtual ~distributedObjectTransform() = default;

    double x = 0;
    double y = 0;
    double angle = 0;
    bool reflected = false;
};

class DistributedObject : public virtual BaseVisitable<void>
{
public:
    enum RotationMode : std::int32_t { fixedAngle = 0, followShape = 1, randomAngle = 2 };

    static constexpr std::size_t kMaxPlacements = 100000;
    static constexpr std::size_t kMaxTestedPoints = 4 * kMaxPlacements;
    // Spacings and steps not above this are refused.
    static constexpr double kMinimumSpacing = 0.001;

    DistributedObject();
    DistributedObject(const DistributedObject& source);
    DistributedObject& operator=(const DistributedObject& source);
    ~DistributedObject() override;

    virtual DistributedObject* makeCopy() const = 0;
    virtual baseIOStream& read(baseIOStream& stream);
    virtual baseIOStream& write(baseIOStream& stream);
    // The number of copies; the base counts the placements.
    virtual int calculateNumObjects() const;
    virtual void calculateTransforms(std::vector<distributedObjectTransform>& transforms) const = 0;

    bool accept(BaseVisitor& guest) override;
    bool accept(BaseVisitor& guest) const override;

    // Stores the spacing only when it is above kMinimumSpacing.
    void setSpacing(double spacing);
    double getSpacing() const { return mSpacing; }
    void setShape(polyLine* shape) { mShape = shape; }
    polyLine* getShape() const { return mShape; }
    // Also gives the prototype the owner link.
    void setDistributedObjectOwner(DistributedObjectOwner* owner);
    DistributedObjectOwner* getDistributedObjectOwner() const { return mOwner; }
    // A copy of the object becomes the prototype (null clears it); a copy that cannot be a prototype is
    // dropped and the prototype stays.
    void setChildObject(const lobject* object);
    lobject* getChildObject() const;

    double getBaseAngle() const { return mBaseAngle; }
    void setBaseAngle(double radians) { mBaseAngle = radians; }
    std::int32_t getRotationMode() const { return mRotationMode; }
    void setRotationMode(std::int32_t mode) { mRotationMode = mode; }
    bool getShowObjects() const { return mShowObjects; }
    void setShowObjects(bool show) { mShowObjects = show; }
    bool getShowShape() const { return mShowShape; }
    void setShowShape(bool show) { mShowShape = show; }
    bool getAlternate() const { return mAlternate; }
    void setAlternate(bool alternate) { mAlternate = alternate; }

    // Forwarded to the prototype; nothing (or 0) without one.
    void setValid3D(bool valid);
    short updateObject(short how);
    // Drops the cached box and invalidates the prototype.
    void invalidateObject();

    // Moves, turns and mirrors a copy into its placement.
    static void placeCopy(lobject& copy, const distributedObjectTransform& placement);

    // The shape when showShape is set or the context is moving an edit; then, unless moving, every copy.
    void draw(drawingContext& dc);
    // The union of the copies' boxes, cached per box type until invalidateObject.
    void getBoundingBox(const TrelmView* view, BoundingBox& box) const;
    // The prototype's faces in every placement: the prototype itself is moved there, built and moved back.
    void make3DFaces(Build3D& builder);
    // A placed copy per placement, put into the prototype's plan as an independent object (owned by the
    // caller and the plan). A prototype without a plan is reported ("bPlan != NULL") and nothing is made.
    std::vector<lobject*> explodeObject(const TrelmView& view);

    // ---- Plan membership: the prototype follows the plan but stays out of its object list
    // Places the prototype in the plan (its layers, materials and plan follow), then takes it out of the
    // plan's object list again: the prototype belongs to the owner.
    void placeInPlanImpl(basePlan& plan, const AssociatedData& data, basePlan* from);
    // Forwarded to the prototype; nothing, false or null without one (or when it lacks the part asked for).
    bool hasBasePlanPtr() const;
    basePlan* getBasePlanPtr() const;
    void setBasePlanPtrImpl(basePlan* plan);
    void removeFromPlanList();
    void unManage();
    void prepForLibrary();
    void generateSymbolData(SymbolData* data, libElement* owner);
    bool hasDataOwner() const;
    void setDataOwner(const libElement* owner);
    void blockSearchObject(short* found, int count, short bits);
    // The prototype's property dialog through the installed dialog factory; 0 without a prototype.
    int doPropertiesDialog(Edit& edit, coreWindow* parent);
    // The prototype registers its materials-list records once per copy (calculateNumObjects times).
    void loadMatData(materialList& list);

protected:
    // A pseudo-random angle that depends on the rounded position only.
    double getRandomAngle(const location& point) const;
    // Reports that the placements were cut at the limit.
    static void reportPlacementLimit();

private:
    void replacePrototype(std::unique_ptr<DistributedObjectChild> prototype);
    void readPrototype(baseIOStream& stream);

    DistributedObjectOwner* mOwner = nullptr;
    polyLine* mShape = nullptr;
    std::unique_ptr<DistributedObjectChild> mChild;
    double mSpacing;
    double mBaseAngle = 0;
    std::int32_t mRotationMode = fixedAngle;
    bool mShowObjects = true;
    bool mShowShape = true;
    bool mAlternate = false;
    mutable std::unique_ptr<BoundingBox> mCachedBox;
};

class PathDistributedObject : public DistributedObject
{
public:
    PathDistributedObject();

    DistributedObject* makeCopy() const override { return new PathDistributedObject(*this); }
    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;
    // numObjects in fixed-count mode, else the number of placements.
    int calculateNumObjects() const override;
    void calculateTransforms(std::vector<distributedObjectTransform>& transforms) const override;

    void setSideOffset(double offset) { mSideOffset = offset; }
    double getSideOffset() const { return mSideOffset; }
    void setStartOffset(double offset) { mStartOffset = offset; }
    double getStartOffset() const { return mStartOffset; }
    void setFixedCount(bool fixed) { mFixedCount = fixed; }
    bool getFixedCount() const { return mFixedCount; }
    void setNumObjects(int count) { mNumObjects = count; }
    int getNumObjects() const { return mNumObjects; }

private:
    double stepAlong(double perimeter) const;
    double startAlong(double perimeter) const;

    double mSideOffset = 0;
    double mStartOffset = 0;
    bool mFixedCount = false;
    std::int32_t mNumObjects = 3;
};

class RegionDistributedObject : public DistributedObject
{
public:
    RegionDistributedObject() = default;

    DistributedObject* makeCopy() const override { return new RegionDistributedObject(*this); }
    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;
    void calculateTransforms(std::vector<distributedObjectTransform>& transforms) const override;

    void setFromStartPoint(bool fromStart) { mFromStartPoint = fromStart; }
    bool getFromStartPoint() const { return mFromStartPoint; }
    void setStartOffsetX(double offset) { mStartOffsetX = offset; }
    void setStartOffsetY(double offset) { mStartOffsetY = offset; }
    double getStartOffsetX() const { return mStartOffsetX; }
    double getStartOffsetY() const { return mStartOffsetY; }

private:
    double rowAngle() const;

    bool mFromStartPoint = false;
    double mStartOffsetX = 0;
    double mStartOffsetY = 0;
};
