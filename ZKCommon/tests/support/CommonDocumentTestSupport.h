#pragma once
// A stand-in for the program's document: the CommonDocumentInterface with neutral answers, for tests of code
// that only needs a document to exist (its list, its identity registry, its layout flag). Its layer group is
// empty, with no active set.

#include "ZKCommon/IDManager/RelativeReferenceManager.h"
#include "ZKCommon/IDManager/managedDocument.h"
#include "ZKCommon/Interfaces/CommonDocumentInterface.h"
#include "ZKCommon/Layer/layerGroup.h"

#include <functional>
#include <stdexcept>
#include <vector>

namespace document_test_support {

class StubDocument : public managedDocument, public CommonDocumentInterface
{
public:
    const layerGroup& getLayerGroup() const override { return mLayers; }
    layerGroup& getLayerGroup() override { return mLayers; }

    bool isLayout() const override { return mLayout; }
    void setLayout(bool layout) { mLayout = layout; }
    void setLegacyFile(bool legacy) override { mLegacyFile = legacy; }
    bool isLegacyFile() const { return mLegacyFile; }
    fileString getFileName() const override { return mFileName; }
    void setFileName(const fileString& name) { mFileName = name; }
    const RelativeReferenceManager& getRelativeReferenceManager() const override { return mReferences; }
    RelativeReferenceManager& getRelativeReferenceManager() override { return mReferences; }
    void setupRelativeReference(RelativeReference&, RelativeReferenceable*) override {}
    // Records the objects whose reference owners it was asked to update.
    void updateRelativeReferenceOwners(EditBehavior&, RelativeReferenceable& object) override
    {
        referenceUpdates.push_back(&object);
    }
    double getCrossSize() const override { return mLayout ? 0.05 : 2.5; }
    plan* getFloorPlan(int) override { return nullptr; }
    void forEachDocumentObject(std::function<void(cadPlan*)>) override {}
    void updatePlanInfoStatus() override {}
    void clearPlanInfoStatus() override {}
    roofParms* getDefaultRoofParms() override { return nullptr; }
    const roofParms* getDefaultRoofParms() const override { return nullptr; }

    std::vector<RelativeReferenceable*> referenceUpdates;

private:
    RelativeReferenceManager mReferences;
    fileString mFileName;
    bool mLayout = false;
    bool mLegacyFile = true;
    layerGroup mLayers{this};
};

} // namespace document_test_support
