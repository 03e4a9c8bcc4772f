#include "ZKModel/Roof/RoofBaseline.h"

#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/Interfaces/BaseObject.h"
#include "ZKCommon/Interfaces/Visitor.h"
#include "ZKModel/Roof/RoofDLLInterface.h"

namespace roof_baseline_detail {

// Shows the broken assumption, then refuses to go on without a roof plane.
[[noreturn]] void missingRoofPlane(const char* file, int line, const char* expression)
{
    error::assertionFailed(file, line, expression);
    throw ArtException(file, line, ExceptionNoManagingDocument, "");
}

} // namespace roof_baseline_detail

RoofDLLInterface& roofBaseline::getBasePlaneRef() const
{
    return isSecondBaseline() ? roofOfCurveData() : roofOfOwner();
}

RoofDLLInterface& roofBaseline::roofOfCurveData() const
{
    const auto* cur = dynamic_cast<const RoofCurveDLLInterface*>(mOwner);
    if (cur == nullptr || cur->getROwner() == nullptr)
        roof_baseline_detail::missingRoofPlane(__FILE__, __LINE__, "cur != NULL && cur->getROwner() != NULL");
    return *cur->getROwner();
}

RoofDLLInterface& roofBaseline::roofOfOwner() const
{
    auto* rp = dynamic_cast<RoofDLLInterface*>(mOwner);
    if (rp == nullptr)
        roof_baseline_detail::missingRoofPlane(__FILE__, __LINE__, "rp != NULL");
    return *rp;
}

bool roofBaseline::canEdit() const { return true; }

bool roofBaseline::connectToOthers(Edit&, ManagedObjectList&, std::set<lobject*>&) { return false; }

bool roofBaseline::canCurve() const { return false; }

short roofBaseline::updateObject(short flags)
{
    Line::updateObject(flags);
    RoofDLLInterface& roof = getBasePlaneRef();
    if (!isSecondBaseline()) {
        roof.updatePlane();
        roof.updateHolePlanes();
    }
    if (const auto* curved = dynamic_cast<CurvedRoofDLLInterface*>(&roof))
        if (RoofCurveDLLInterface* curve = curved->getCurveDataInterface())
            curve->updateObject(flags);
    if (auto* roofObject = dynamic_cast<lobject*>(&roof))
        roofObject->updateObject(flags);
    return 0;
}

void roofBaseline::doEditDelete() {}

bool roofBaseline::canCopy() const { return false; }

bool roofBaseline::canDelete() const { return false; }

bool roofBaseline::canPutInCADBlock() const { return false; }

void roofBaseline::placeInPlanImpl(basePlan&, const AssociatedData&, basePlan*) {}

void roofBaseline::addedToPicture(picture*, bool)
{
    StdRaiser<std::runtime_error>::Throw("false", __FILE__, __LINE__);
}

bool roofBaseline::canConnect(const Line&, short&) const { return false; }

bool roofBaseline::canBeRelativeReferenceOwner() const { return false; }

LayerID roofBaseline::getDefaultLayerIndex() const { return LayerID(kBaselineLayer); }

short roofBaseline::getObjectNameIndex() const
{
    return isSecondBaseline() ? kSecondBaselineNameIndex : kBaselineNameIndex;
}

bool roofBaseline::accept(BaseVisitor& guest) { return visitAs(*this, guest) || Line::accept(guest); }

bool roofBaseline::accept(BaseVisitor& guest) const { return visitAs(*this, guest) || Line::accept(guest); }
