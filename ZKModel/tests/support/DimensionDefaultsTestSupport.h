#pragma once
// A program document with general plan information whose current dimension defaults the test sets: what
// arrowheads and the dimension font of a drawing context read through a plan.

#include "ZKModel/Dimension/dimenLineDefaults.h"
#include "ZKModel/Interfaces/DocumentInterface.h"
#include "ZKModel/tests/support/ModelTestSupport.h"

namespace dimension_defaults_test_support {

class PlanInformationDocument : public model_test_support::TestDocument, public DocumentInterface
{
public:
    // The values of a new defaults set: arrow kind 0, five inches (imperial), a black fill of its own.
    PlanInformationDocument()
    {
        defaults.arrowSize = 80;
        defaults.arrowFillColor = ColorInfo(RGBColor(0, 0, 0), false);
        DimensionDefaultsLookup::installLookup(
            [this](genPlanInfo& information, const boost::uuids::uuid*) -> const DimensionDefaultValues* {
                return &information == planInformation() && withDefaults ? &defaults : nullptr;
            });
    }
    ~PlanInformationDocument() { DimensionDefaultsLookup::installLookup({}); }
    PlanInformationDocument(const PlanInformationDocument&) = delete;
    PlanInformationDocument& operator=(const PlanInformationDocument&) = delete;

    Document& getDocument() override { return *reinterpret_cast<Document*>(&mDocumentTag); }
    genPlanInfo* getGenPlanInfo() const override { return withInformation ? planInformation() : nullptr; }

    DimensionDefaultValues defaults;
    bool withInformation = true;
    bool withDefaults = true;

private:
    genPlanInfo* planInformation() const
    {
        return reinterpret_cast<genPlanInfo*>(const_cast<int*>(&mPlanInformationTag));
    }

    int mDocumentTag = 0;
    int mPlanInformationTag = 0;
};

} // namespace dimension_defaults_test_support
