#include "ZKCommon/Views/TrelmViewBase.h"

#include "ZKCommon/GeneralUtils/Raisers.h"

TrelmViewBase::~TrelmViewBase() = default;

Document& TrelmViewBase::getViewDoc() const
{
    if (!mDocument)
        NullPointerRaiser::Throw("getDocPtr()", "TrelmViewBase", 130);
    return *mDocument;
}

void TrelmViewBase::setSharedDocumentPtr(std::shared_ptr<Document>& document)
{
    mDocument = document;
}

void TrelmViewBase::onBasePlanChange(basePlan*) {}

void TrelmViewBase::setBasePlanShared(std::shared_ptr<basePlan> plan)
{
    onBasePlanChange(plan.get());
    mPlan = std::move(plan);
}

void TrelmViewBase::setDocState(windArrayDocStateData state)
{
    setSharedDocumentPtr(state.document);
    setBasePlanShared(std::move(state.plan));
}

void TrelmViewBase::initialize()
{
    mPlan.reset();
    mReferenceFloor = 0;
    mViewFlag = false;
    mShowReference = false;
    mType = TrelmViewUnknown;
    mWindow = nullptr;
    mDocument.reset();
    mPrintPreviewBase = false;
    mPaintingSwatch = false;
}
