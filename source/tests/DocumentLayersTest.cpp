#include "source/Document.h"

#include "ZKCommon/Layer/layerGroup.h"
#include "ZKCommon/Layer/layerSet.h"
#include "ZKCommon/Layer/StandardLayerLookup.h"
#include "ZKCommon/Layer/layerSpec.h"
#include "source/GenPlanInfo.h"
#include "source/tests/support/DocumentTestSupport.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Layer sets resolve the standard layers.
class DocumentLayersTest : public document_test_support::DocumentTest
{
protected:
    DocumentLayersTest() { installStandardLayerLookup(); }
};

TEST_F(DocumentLayersTest, WithoutPlanInformationLayersComeFromTheDefaultGroup)
{
    std::shared_ptr<Document> document = Document::create();
    EXPECT_EQ(&document->getMainLayerGroup(), &layerGroup::getDefaultLayerGroup());
    EXPECT_EQ(&document->getLayerGroup(), &layerGroup::getDefaultLayerGroup());
    EXPECT_EQ(document->getDefaultLayerSetName(kCameraViewLayerSet), "");

    document->createGenPlanInfo();
    EXPECT_EQ(&document->getMainLayerGroup(), &document->getGenInfo()->getLayerGroup());
    EXPECT_EQ(document->getDefaultLayerSetName(kCameraViewLayerSet), "Camera View Set");
}

TEST_F(DocumentLayersTest, ANewDocumentHidesExactlyItsTwelveLayers)
{
    std::shared_ptr<Document> document = documentWithInfo();
    layerSet& active = document->getLayerSet();
    for (const auto& [id, spec] : active)
        spec->setLayerSpecDisplayed(true);

    document->hideNewDocumentLayers();

    std::set<std::int32_t> const hidden{1, 2, 3, 32, 31, 4, 5, -85, 8, 28, 29, 27};
    for (const auto& [id, spec] : active)
        EXPECT_EQ(spec->getLayerSpecDisplayed(), hidden.count(id.getValue()) == 0) << id.getValue();
}

TEST_F(DocumentLayersTest, LayersAreLookedUpOnlyWhenTheActiveSetHasThem)
{
    std::shared_ptr<Document> document = documentWithInfo();
    const layerSet& active = document->getLayerSet();
    ASSERT_NE(active.begin(), active.end());
    const auto& [known, spec] = *active.begin();
    std::optional<LayerSpecData> const found = document->lookupLayer(known);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->getName(), spec->getSpecData().getName());
    EXPECT_FALSE(document->lookupLayer(active.getUnusedLayerID()).has_value());
}

TEST_F(DocumentLayersTest, DefaultLayerSetsAreMadeByKindAndALayoutMakesNoneOfItsOwn)
{
    std::shared_ptr<Document> document = documentWithInfo();
    layerGroup& group = document->getMainLayerGroup();
    std::string const name = document->getDefaultLayerSetName(kSectionViewLayerSet);

    document->setLayout(true);
    document->createOwnDefaultLayerSet(kSectionViewLayerSet, false);
    EXPECT_FALSE(group.hasLayerSet(name));

    document->setLayout(false);
    std::string const active = group.getActiveLayerSetName();
    document->createOwnDefaultLayerSets();
    for (int kind = kAerialViewLayerSet; kind <= kPrintModelLayerSet; ++kind) {
        // A kind the plan information keeps no name for gets no set.
        std::string const kindName = document->getDefaultLayerSetName(static_cast<defaultLayerSetType>(kind));
        EXPECT_EQ(group.hasLayerSet(kindName), !kindName.empty()) << kind;
    }
    EXPECT_EQ(group.getActiveLayerSetName(), active);

    document->createDefaultLayerSet(kSectionViewLayerSet, group);
    EXPECT_EQ(group.getActiveLayerSetName(), name);
}

} // namespace
