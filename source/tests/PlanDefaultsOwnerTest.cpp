#include "source/PlanDefaultsOwner.h"

#include "source/tests/support/DocumentTestSupport.h"

#include <gtest/gtest.h>

namespace {

using PlanDefaultsOwnerTest = document_test_support::DocumentTest;

// The owner with its making of single kinds in reach.
class OpenDefaultsOwner : public PlanDefaultsOwner
{
public:
    using PlanDefaultsOwner::PlanDefaultsOwner;
    using PlanDefaultsOwner::createDefaultObject;
    using PlanDefaultsOwner::createSaveableDefaultObject;
};

TEST_F(PlanDefaultsOwnerTest, MakesTheDefaultsWhoseObjectsTheProgramHas)
{
    std::shared_ptr<Document> document = documentWithInfo();
    OpenDefaultsOwner defaults(*document);
    for (DefaultObjectType kind : {DefaultObjectType::CabinetInfo, DefaultObjectType::AutomaticDimensions,
                                   DefaultObjectType::ExteriorDoor})
        defaults.createDefaultObject(kind);
    EXPECT_TRUE(defaults.isDefaultSet(DefaultObjectType::CabinetInfo));
    EXPECT_TRUE(defaults.isDefaultSet(DefaultObjectType::AutomaticDimensions));
    EXPECT_FALSE(defaults.isDefaultSet(DefaultObjectType::ExteriorDoor));

    DefaultObject* const held = defaults.getDefaultObject(DefaultObjectType::CabinetInfo);
    defaults.createDefaultObject(DefaultObjectType::CabinetInfo);
    EXPECT_EQ(defaults.getDefaultObject(DefaultObjectType::CabinetInfo), held); // a made default stays

    for (SaveableDefaultObjectType kind : {SaveableDefaultObjectType::Dimension, SaveableDefaultObjectType::Annotation,
                                           SaveableDefaultObjectType::Raytrace})
        defaults.createSaveableDefaultObject(kind);
    EXPECT_NE(defaults.getLastSaveableDefaultObject(SaveableDefaultObjectType::Dimension), nullptr);
    EXPECT_NE(defaults.getLastSaveableDefaultObject(SaveableDefaultObjectType::Annotation), nullptr);
    EXPECT_EQ(defaults.getLastSaveableDefaultObject(SaveableDefaultObjectType::Raytrace), nullptr);
}

} // namespace
