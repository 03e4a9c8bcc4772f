#pragma once
// Finding objects: which objects lie under a point.
//
// A search (FindInfoParameters) is applied, as a function object, to each candidate object of a plan. Every
// object measures itself against the search location in its own findObject and reports a signed distance;
// the search keeps the hits that are close enough in one list ordered by absolute distance, nearest first,
// and the caller takes them one by one with nextObject. The result list is shared by every copy of the
// parameters, so a plan may apply copies of the search to its objects and the caller still sees all hits.
//
// Beside it: the record of one hit (FindInfoResult), the record of a rectangle search (FindInfoRect) and the
// object predicates with which callers restrict a search or a selection to one kind of object.

#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "ZKCommon/Geometry/EditSurfaceData.h"
#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Geometry/location.h"
#include "ZKCommon/Geometry/tRect.h"

class Line;
class TrelmView;
class basePlan;
class layerSet;
class lobject;

// One hit of a search.
class __attribute__((visibility("default"))) FindInfoResult
{
public:
    // The distance of an object that is not near.
    static constexpr double kNotNear = std::numeric_limits<double>::max();
    static constexpr std::uint32_t kNoItem = std::numeric_limits<std::uint32_t>::max();

    explicit FindInfoResult(lobject* object = nullptr);

    // The object hit; null: no hit.
    lobject* mObject;
    // Signed distance from the search location, as the object's findObject reports it (compared by its
    // absolute value); kNotNear: not near.
    double mDistance;
    // Which part of the object was hit, as the object sets it (for an edge: an end or the body).
    std::int16_t mPart;
    // The edge of the object that gave the distance (polylines and their kin), else null.
    Line* mEdge;
    // The index of a sub-item (a segment or surface number) where the object reports one.
    std::uint32_t mItemIndex;
    // The edit surface on which the hit lies.
    EditSurfacePtr mEditSurface;
};

// A search near a location.
class __attribute__((visibility("default"))) FindInfoParameters
{
public:
    using ResultList = std::deque<FindInfoResult>;
    using Filter = std::function<bool(const lobject&)>;

    // A search without a view; the caller sets mPlan before running it.
    explicit FindInfoParameters(double closeDistance);
    // A search in the view: its plan, and the snap distance of the edit data in plan units as the pick
    // tolerance.
    explicit FindInfoParameters(const TrelmView& view);

    // Measures the object and keeps it when it is close enough.
    void operator()(lobject& object);
    // Measures the object and keeps it with the given distance in place of the measured one, whatever its
    // size (3-D searches pass the squared distance from the eye).
    void find3D(lobject& object, double distance);
    // Moves the nearest kept hit into `result`; with no hit left: a null object, kNotNear and part 3.
    void nextObject(FindInfoResult& result);
    // The pick tolerance stepped `priority` representable doubles toward zero: the distance an object
    // reports when it is picked by a click inside it, so that a higher priority wins a tie by a hair.
    double getPriorityCloseDistance(unsigned priority) const;
    // The distance less 100000 double epsilons.
    static double computeCloserInsideDistance(double distance);
    // The view's plan when there is a view with a plan, else mPlan.
    basePlan* getBasePlanPtr() const;

    location mLocation{0.0, 0.0};
    location mDeviceLocation{0.0, 0.0};
    EditSurfacePtr mEditSurface;
    const TrelmView* mView = nullptr;
    const layerSet* mLayerSet = nullptr;
    basePlan* mPlan = nullptr;
    // The kind of search: modes 2 and 5 let a closed outline be picked by clicking inside it; mode 5 also
    // searches arcs by their centres.
    std::int32_t mMode = 0;
    const std::vector<lobject*>* mExcluded = nullptr;
    const Line* mExcludedEdge = nullptr;
    bool mFindLocked = false;
    bool mFindHidden = false;
    // Keeps CAD objects marked to keep their place on offsets (their flags A bit 5: images of tilted 3-D
    // arcs among them) among the candidates of a CAD pick.
    bool mKeepPlaceKeepers = false;
    Filter mFilter;
    bool mTrivialReject = false;
    double mRejectMargin = std::numeric_limits<double>::max();
    const void* mFace = nullptr;
    std::uint32_t mMaxResults = std::numeric_limits<std::uint32_t>::max();
    double mCloseDistance;
    std::shared_ptr<ResultList> mResults;
    std::optional<Location3> mHit3D;

private:
    bool accepts(const lobject& object) const;
    FindInfoResult probe(lobject& object) const;
    void keep(const FindInfoResult& hit);
    bool isDroppedByPlan(const lobject& object) const;
};

// A rectangle search handed to the objects.
class __attribute__((visibility("default"))) FindInfoRect
{
public:
    FindInfoRect(const tRect<double>& rect, const TrelmView& view);

    const tRect<double>& mRect;
    const TrelmView& mView;
    double mValues[8] = {};
    bool mFlag = false;
};

// ---- Object predicates

// A text box, or a plain text object (stream type 25).
struct __attribute__((visibility("default"))) IsTextObject
{
    static constexpr std::int16_t kTextObjectType = 25;
    bool operator()(const lobject& object) const;
};

// The object has an arrow interface and its arrow is present.
struct __attribute__((visibility("default"))) IsArrowObject
{
    bool operator()(const lobject& object) const;
};

// An arrow object whose head or tail reference is attached.
struct __attribute__((visibility("default"))) IsAttached
{
    bool operator()(const lobject& object) const;
};

// An arrow object whose tail refers to a text object.
struct __attribute__((visibility("default"))) IsArrowObjectAttachedToText
{
    bool operator()(const lobject& object) const;
};

// A 2-D CAD object that is neither a roof nor a root text object.
struct __attribute__((visibility("default"))) IsGenericCad
{
    bool operator()(const lobject& object) const;
};

// A roof with its skylight flag set.
struct __attribute__((visibility("default"))) IsSkyLight
{
    bool operator()(const lobject& object) const;
};

// An opening that is neither a fireplace nor a hatch.
struct __attribute__((visibility("default"))) IsPureOpening
{
    bool operator()(const lobject& object) const;
};

// A bump-out window, or a window whose plan-setting byte equals the predicate's.
struct __attribute__((visibility("default"))) IsSelectableWindowObject
{
    explicit IsSelectableWindowObject(bool planSetting) : mPlanSetting(planSetting) {}
    bool operator()(const lobject& object) const;

private:
    bool mPlanSetting;
};

// A terrain feature whose feature flags have the hole bit (value 2).
struct __attribute__((visibility("default"))) IsTerrainHole
{
    static constexpr std::uint32_t kHoleFeature = 2;
    bool operator()(const lobject& object) const;
};

// A CAD object whose CAD flag byte marks it a bearing line.
struct __attribute__((visibility("default"))) IsBearingLine
{
    bool operator()(const lobject& object) const;
};

// A CAD object whose CAD flag byte marks it a joist direction line.
struct __attribute__((visibility("default"))) IsJoistDirectionLine
{
    bool operator()(const lobject& object) const;
};

// A CAD object whose CAD flag byte marks it a gable or roof line.
struct __attribute__((visibility("default"))) IsGableLine
{
    bool operator()(const lobject& object) const;
};

// The object's general properties can be compared (canSelectLoadSame).
struct __attribute__((visibility("default"))) CanSelectLoadSame
{
    bool operator()(const lobject& object) const;
};
