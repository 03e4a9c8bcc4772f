#pragma once
// A CAD plan that holds nothing: the least a test needs to put objects in a plan of type 640 or to keep
// plans in an owner.

#include <cstdint>
#include <functional>

#include "ZKModel/Plan/cadPlan.h"

namespace model_test_support {

class EmptyCadPlan : public cadPlan
{
public:
    static constexpr std::int16_t kType = 640;

    explicit EmptyCadPlan(managedDocument& document) : cadPlan(document) {}

    const layerGroup& getLayerGroup() const override { return reinterpret_cast<const layerGroup&>(mGroup); }
    layerGroup& getLayerGroup() override { return reinterpret_cast<layerGroup&>(mGroup); }
    std::int16_t which() const override { return kType; }
    void invalidatePlan3D() override {}
    void clearContents() override {}
    bool computeFillScreenRect(TrelmView&, tRect<double>&, twoThreeTrans&) override { return false; }
    PlanOptions getPlanOptions() const override { return {}; }
    void setPlanOptions(const PlanOptions&) override {}
    const DimensionList& getDimList() const override { return mDimensions; }
    DimensionList& getDimList() override { return mDimensions; }
    void applySheetSetup(const sheetSetup&) override {}
    AngularDimensionList& getAngularDimensionList() override { return mAngular; }
    const AngularDimensionList& getAngularDimensionList() const override { return mAngular; }
    picture* getPicture() const override { return nullptr; }
    picture* getPicture() override { return nullptr; }
    plan* getFloorPlan() override { return nullptr; }
    void drawPlan(drawingContext&, const tRect<double>&) override {}
    void forEachPlanObject(std::function<void(lobject*)>) override {}

private:
    char mGroup = 0;
    DimensionList mDimensions;
    AngularDimensionList mAngular;
};

} // namespace model_test_support
