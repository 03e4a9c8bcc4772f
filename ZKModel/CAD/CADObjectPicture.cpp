// The CAD object's membership in a picture, and what it takes from the picture's settings.
#include "ZKModel/CAD/CADObject.h"

#include <cmath>
#include <numbers>

#include "ZKCommon/Numeric/LegacyAngleText.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Plan/basePlan.h"
#include "ZKCommon/Layer/layerSpec.h"
#include "ZKCommon/Line/lineStyle.h"
#include "ZKCommon/Line/lineStyleSet.h"
#include "ZKModel/Interfaces/GenPlanInfoDLLInterface.h"

namespace cad_object_picture_detail {

// Below this size a vector component counts as zero when deciding whether a segment runs along an axis.
constexpr double kAxisTolerance = 2.220446049250313e-14;

} // namespace cad_object_picture_detail

CADObject::CADObject(picture& owner) : CADObject()
{
    owner.addA(this, -1, false);
}

CADObject::~CADObject()
{
    // The optional data deletes the edge record after this body: it must not point at this object then.
    unlinkUtility();
    if (mPicture == nullptr)
        return;
    if (mSequence < 0) {
        mPicture->removeFromDeferredReadList(this);
        setPicture(nullptr, true);
    } else {
        mPicture->removeA(this, true);
    }
}

void CADObject::setPicture(picture* owner, bool manage)
{
    if (owner == mPicture)
        return;
    if (mPicture != nullptr)
        mPicture->removeFromDeferredReadList(this);
    if (manage) {
        if (owner == nullptr)
            unManage();
        else if (owner->isManaged())
            setManager(owner->getManager());
    }
    mPicture = owner;
}

void CADObject::removeFromPlanList()
{
    picture* const owner = mPicture;
    if (owner == nullptr)
        return;
    if (mSequence != kNoSequence)
        owner->removeA(this, false);
    setPicture(owner, true);
}

void CADObject::moveToFront()
{
    picture* const owner = mPicture;
    if (owner == nullptr)
        return;
    owner->removeA(this, false);
    owner->addA(this, owner->getCADList().getCount(), false);
}

bool CADObject::canMoveToFront() const
{
    return mSequence >= 0 && mPicture != nullptr;
}

bool CADObject::isFeedbackObject() const
{
    if (ModelObject::isFeedbackObject() || mPicture == nullptr || mSequence < 0)
        return true;
    return mPicture->getCADList().at(mSequence) != this;
}

basePlan* CADObject::getBasePlanPtr() const
{
    return mPicture != nullptr ? mPicture->getBasePlanPtr() : nullptr;
}

bool CADObject::isInView(const basePlan* plan, bool any3D) const
{
    if (plan != nullptr && mPicture != nullptr && plan->getPicture() == mPicture)
        return true;
    return ModelObject::isInView(plan, any3D);
}

const CadDefaults* CADObject::getPictureDefaults() const
{
    return mPicture != nullptr ? &mPicture->getCadDefaults() : nullptr;
}

std::string CADObject::getAngleText(const pvector& segment) const
{
    const vector direction = getReverseAngle() ? -segment.vec : segment.vec;
    const double degrees = std::atan2(direction.vGety(), direction.vGetx()) * 180.0 / std::numbers::pi;
    const std::int32_t style = mPicture != nullptr ? mPicture->getCadDefaults().getAngleStyle() : 0;
    const std::int32_t north = mPicture != nullptr ? mPicture->getNorthAngle() : picture::kDefaultNorthAngle;
    return cscAngle(degrees, static_cast<LegacyFormatting::AngleNumberStyle>(style), north);
}

bool CADObject::wantsAngleText(const pvector& segment) const
{
    using cad_object_picture_detail::kAxisTolerance;
    if (mPicture == nullptr || !getShowAngle())
        return false;
    const bool slanted =
        std::fabs(segment.vec.getDX()) >= kAxisTolerance && std::fabs(segment.vec.getDY()) >= kAxisTolerance;
    return getAlwaysShowAngle() || slanted;
}

std::string CADObject::formatNumAlongLine(const pvector& segment, const Line*, fontclass&, short& side) const
{
    side = 0;
    if (!getShowLength() || mPicture == nullptr)
        return std::string();
    return mPicture->getCadDefaults().getLineLengthFormat().formatNumber(segment.vec.getVectorLength());
}

lineStyle CADObject::getLineStyle(LayerID layer, const genPlanInfo& information) const
{
    if (mPicture == nullptr)
        return lineStyle();
    const GenPlanInfoDLLInterface* const plan = GenPlanInfoDLLInterface::of(&information);
    const lineStyleSet* const styles = plan != nullptr ? plan->getLineStyleSet() : nullptr;
    if (styles == nullptr || styles->size() == 0)
        return lineStyle();
    const unsigned short type =
        mLineType == kByLayer ? mPicture->getLayer(layer).getLineType() : static_cast<unsigned short>(mLineType);
    return styles->getLineStyle(type);
}
