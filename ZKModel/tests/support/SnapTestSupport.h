#pragma once
// Shared pieces of the snapping tests: a view with a plain plan transform, a snap object that answers fixed
// targets and crossings on the plane z = 0, owned by a shared pointer like document objects are, and
// builders of algorithm lists and snapping points.

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ZKCommon/GeneralUtils/DebugStream.h"
#include "ZKCommon/GeneralUtils/Timers.h"
#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/Views/TrelmView.h"
#include "ZKModel/Edit/MakeEditSurfaceFactory.h"
#include "ZKModel/Edit/editingData.h"
#include "ZKModel/Shape/Surface.h"
#include "ZKModel/Snapping/GenericSnapAlgorithm.h"
#include "ZKModel/Snapping/IntersectionSnapAlgorithm.h"
#include "ZKModel/Snapping/SnapInfo.h"
#include "ZKModel/Snapping/SnapObject.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/tests/support/ModelTestSupport.h"

namespace snap_test_support {

// A view whose transform maps plan units one to one onto device pixels.
class PlainView : public TrelmView
{
public:
    const genTrans& getViewConv() const override { return trans; }
    const devTrans& getView2DConv() const override { return trans; }
    const layerGroup& getLayerGroup() const override { throw std::logic_error("no layers in snapping tests"); }
    layerGroup& getLayerGroup() override { throw std::logic_error("no layers in snapping tests"); }

    devTrans trans;
};

// A snap object on the plane z = 0 with a fixed target per kind and fixed crossings per partner.
class FakeSnapObject : public SnapObject, public std::enable_shared_from_this<FakeSnapObject>
{
public:
    basePlan* getBasePlanPtr() const override { return nullptr; }
    std::weak_ptr<SnapObject const> getWeakPtr() const override { return shared_from_this(); }
    void intersectWithObject(SnapObject const& other, std::vector<location>& out) const override
    {
        if (whenAsked)
            whenAsked();
        const auto found = crossings.find(&other);
        if (found != crossings.end())
            out.insert(out.end(), found->second.begin(), found->second.end());
    }
    void intersectWithCADObject(CADObject const&, std::vector<location>& out) const override
    {
        out.insert(out.end(), cadCrossings.begin(), cadCrossings.end());
    }

    std::vector<location> cadCrossings;
    std::map<SnapFilter, location> targets;
    std::map<SnapObject const*, std::vector<location>> crossings;
    ExtensionList extensions;
    // Runs whenever the object is asked for a target or a crossing (tests move the clock with it).
    std::function<void()> whenAsked;

private:
    std::optional<location> getSnapToPoint2D(SnapFilter kind, location const&, double) const override
    {
        if (whenAsked)
            whenAsked();
        const auto found = targets.find(kind);
        if (found == targets.end())
            return std::nullopt;
        return found->second;
    }
    ExtensionList getSnapExtensions2D(SnapFilter, location const&) const override { return extensions; }
    Surface makeSnapEditSurfaceIMPL() const override { return Surface(); }
};

inline std::shared_ptr<FakeSnapObject> makeObjectWithTarget(SnapFilter kind, location const& target)
{
    auto object = std::make_shared<FakeSnapObject>();
    object->targets[kind] = target;
    return object;
}

inline SnapAlgorithmList makeGenericList(std::initializer_list<SnapFilter> kinds)
{
    SnapAlgorithmList list;
    for (SnapFilter kind : kinds)
        list.push_back(new GenericSnapAlgorithm(kind));
    return list;
}

inline SnappingPoint makeSnappingPoint(Location3 const& at, SnapAlgorithmList const& algorithms, bool cursor = true)
{
    SnappingPoint point;
    point.setup3DSnappingPoint(nullptr, at);
    point.setSnapAlgorithms(algorithms);
    point.setIsCursor(cursor);
    return point;
}

// A request at the cursor whose only snapping point is the cursor with the given algorithms.
inline void setUpCursorRequest(SnapInfo& info, Location3 const& cursor, SnapAlgorithmList const& algorithms)
{
    info.cursor = cursor;
    info.algorithms = algorithms.clone();
    info.mainSnappingPoint = makeSnappingPoint(cursor, algorithms);
    info.snappingPoints = {info.mainSnappingPoint};
}

// Sets the snap distance of the edit data and restores it; collects debugger output; freezes the timers' clock.
class SnapEnvironment
{
public:
    explicit SnapEnvironment(int pixels = 12) : mSavedPixels(editingData::getEditData().snapDistance)
    {
        editingData::getEditData().snapDistance = pixels;
        mSavedSink = setDebugSink([this](const std::string& text) { debugOutput += text; });
        mSavedClock = setTimerClock(&frozenClock);
        now() = std::chrono::steady_clock::time_point();
    }
    ~SnapEnvironment()
    {
        editingData::getEditData().snapDistance = mSavedPixels;
        setDebugSink(mSavedSink);
        setTimerClock(mSavedClock);
    }
    SnapEnvironment(SnapEnvironment const&) = delete;
    SnapEnvironment& operator=(SnapEnvironment const&) = delete;

    static std::chrono::steady_clock::time_point& now()
    {
        static std::chrono::steady_clock::time_point current;
        return current;
    }
    static std::chrono::steady_clock::time_point frozenClock() { return now(); }

    std::string debugOutput;

private:
    std::int32_t mSavedPixels;
    DebugSink mSavedSink;
    TimerClock mSavedClock;
};

// A plan with a CAD drawing for snap objects and layer lines to hang on.
class DrawingPlan : public model_test_support::TestPlan
{
public:
    using TestPlan::TestPlan;
    picture* getPicture() const override { return &drawing; }
    picture* getPicture() override { return &drawing; }

    mutable picture drawing{*this};
};

// The plan's floor as the edit surface of every object, installed while it lives.
class FloorSurfaceFactory : public MakeEditSurfaceFactory
{
public:
    FloorSurfaceFactory() { setFactory(this); }
    ~FloorSurfaceFactory() override { setFactory(nullptr); }

protected:
    Surface makeSurface(const lobject&, std::shared_ptr<EditSurfaceData>) override
    {
        return Surface::makePlane(Location3(0, 0, 0), Vector3(0, 0, 1), Vector3(1, 0, 0));
    }
};

} // namespace snap_test_support
