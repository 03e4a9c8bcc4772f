#include "ZKModel/Plan/cadPlan.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Geometry/devTrans3.h"
#include "ZKCommon/IDManager/managedDocument.h"
#include "ZKCommon/Interfaces/CommonDocumentInterface.h"
#include "ZKCommon/Layer/layerGroup.h"
#include "ZKModel/CAD/CADObject.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Plan/CadPlanOwner.h"
#include "ZKModel/Plan/basePlan.h"
#include "ZKModel/Printing/pictframe.h"

#include <map>

namespace cad_plan_detail {

constexpr const char* kSourcePath = "source/CadPlan";

// The document's layer group, which a new CAD plan starts from; null when the plan's document has none.
const layerGroup* documentLayers(managedDocument& document)
{
    auto* const common = dynamic_cast<CommonDocumentInterface*>(&document);
    return common != nullptr ? &common->getLayerGroup() : nullptr;
}

// The objects of two pictures in step, each skipping its empty slots, until either runs out.
void mapPictureObjects(const picture& source, const picture& copy, lobject::ObjectMap& map)
{
    auto from = source.getCADList().begin();
    auto to = copy.getCADList().begin();
    auto const fromEnd = source.getCADList().end();
    auto const toEnd = copy.getCADList().end();
    while (true) {
        while (from != fromEnd && *from == nullptr)
            ++from;
        while (to != toEnd && *to == nullptr)
            ++to;
        if (from == fromEnd || to == toEnd)
            return;
        map[*from++] = *to++;
    }
}

} // namespace cad_plan_detail

cadPlan::cadPlan(managedDocument& document)
    : subDocument(document), mCameraTransform(std::make_unique<devTrans3>())
{
    mPicture = std::make_unique<picture>(*this);
    const layerGroup* const layers = cad_plan_detail::documentLayers(document);
    mLayers = layers != nullptr ? std::make_unique<layerGroup>(this, *layers) : std::make_unique<layerGroup>(this);
}

cadPlan::cadPlan(const cadPlan& other)
    : subDocument(other), mOptions(other.mOptions), mSaveFlag(other.mSaveFlag),
      mViewTransform(other.mViewTransform), mTransformChanged(other.mTransformChanged),
      mCameraTransform(std::make_unique<devTrans3>(*other.mCameraTransform)),
      mLayers(std::make_unique<layerGroup>(this, *other.mLayers))
{
    mPicture = std::make_unique<picture>(*this);
    copyObjectsFrom(other);
}

void cadPlan::copyObjectsFrom(const cadPlan& other)
{
    lobject::ObjectMap copies;
    for (const lobject* annotation : other.mAnnotations) {
        lobject* const copy = annotation->makeCopy();
        copies[annotation] = copy;
        mAnnotations.push_back(copy);
    }
    for (const dimenLine* dimension : other.mDimensions) {
        auto* const copy = dynamic_cast<dimenLine*>(dimension->makeCopy());
        copies[dimension] = copy;
        if (copy != nullptr)
            mDimensions.push_back(copy);
    }
    mPicture->assign(*other.mPicture);
    cad_plan_detail::mapPictureObjects(*other.mPicture, *mPicture, copies);
    for (dimenLine* dimension : mDimensions)
        dimension->remapMarkedObjects(copies);
}

cadPlan::~cadPlan()
{
    destroyObjects();
}

void cadPlan::destroyObjects()
{
    clearDimList();
    for (lobject* annotation : mAnnotations)
        delete annotation;
    mAnnotations.clear();
}

cadPlan* cadPlan::clone() const
{
    return new cadPlan(*this);
}

void cadPlan::clearContents()
{
    destroyObjects();
    mPicture->clear(true);
}

const MainLayerGroup& cadPlan::getMainLayerGroup() const
{
    return getCommonDocumentInterface().getMainLayerGroup();
}

MainLayerGroup& cadPlan::getMainLayerGroup()
{
    return getCommonDocumentInterface().getMainLayerGroup();
}

bool cadPlan::computeFillScreenRect(TrelmView&, tRect<double>&, twoThreeTrans&)
{
    return false;
}

void cadPlan::applySheetSetup(const sheetSetup& setup)
{
    mPicture->setSheetFrame(mPicture->getSheetFrame().makePictframe(setup));
}

plan* cadPlan::getOwnerPlan()
{
    if (auto* const owner = dynamic_cast<basePlan*>(mOwner))
        if (plan* const floor = owner->getFloorPlan())
            return floor;
    plan* const first = getCommonDocumentInterface().getFloorPlan(1);
    if (first == nullptr)
        error::MessagingSystem::control().notifyAssert(cad_plan_detail::kSourcePath, __LINE__, -1,
                                                       std::string("p != NULL"));
    return first;
}

void cadPlan::drawPlan(drawingContext& dc, const tRect<double>&)
{
    std::vector<lobject*> objects;
    getAllObjects(objects);
    mPicture->drawPict(dc, objects);
}

void cadPlan::forEachPlanObject(std::function<void(lobject*)> function)
{
    for (CADObject* object : mPicture->getCADList())
        if (object != nullptr)
            function(object);
}
