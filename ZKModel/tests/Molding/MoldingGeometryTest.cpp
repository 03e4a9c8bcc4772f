#include "ZKModel/Molding/MoldingGeometry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZKCommon/Face/Face.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKCommon/Error/ArtException.h"
#include "ZKModel/3D/ViewSceneQueries.h"
#include "ZKModel/Interfaces/DocumentInterface.h"
#include "ZKModel/OtherObjects/ModelObject.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "ZKModel/tests/support/PlanObjectTestSupport.h"
#include "tests/support/ByteBuilder.h"

namespace {

// A profile-less cross-section, enough to exercise the base.
class PlainMolding : public MoldingGeometry
{
public:
    PlainMolding() = default;
    PlainMolding(const PlainMolding& other) = default;
    std::int16_t which() const override { return 122; }
    lobject* makeCopy() const override { return new PlainMolding(*this); }
    void make3DFaces(Build3D&) override {}
    LayerObject* getLayerObject() override { return this; }
    MaterialInterface* getMaterialInterface() override { return this; }
};

std::vector<unsigned char> record(const std::string& text, bool withInfo, std::int32_t manufacturer)
{
    testsupport::ByteBuilder bytes;
    bytes.str(text).u8(withInfo ? 1 : 0);
    if (withInfo)
        bytes.i32(manufacturer);
    auto const raw = bytes.bytes();
    return std::vector<unsigned char>(raw.begin(), raw.end());
}

TEST(MoldingGeometryTest, WritesTextPresenceByteAndManufacturer)
{
    PlainMolding molding;
    EXPECT_EQ(stream_test_support::objectBytes(molding), record("", false, 0));
    molding.setManufacturerText("oak");
    molding.setManufacturerObjectInfo(42);
    EXPECT_EQ(stream_test_support::objectBytes(molding), record("oak", true, 42));
}

TEST(MoldingGeometryTest, ReadsItsPartByStreamVersion)
{
    struct Case {
        int version;
        std::size_t consumed;
        const char* text;
        std::int32_t manufacturer;
    };
    auto const bytes = record("pine", true, 7);
    // Below 1225 nothing is stored; from 1225 on the text and the manufacturer (the base part stores nothing).
    Case const cases[] = {{1224, 0, "", -1}, {1250, bytes.size(), "pine", 7}, {1281, bytes.size(), "pine", 7},
                          {1282, bytes.size(), "pine", 7}, {1829, bytes.size(), "pine", 7}};
    for (Case const& c : cases) {
        PlainMolding molding;
        EXPECT_EQ(stream_test_support::readObjectBytes(molding, bytes, c.version), c.consumed) << c.version;
        EXPECT_EQ(molding.getManufacturerText(), c.text) << c.version;
        EXPECT_EQ(molding.getManufacturerObjectInfo().getManufacturerId(), c.manufacturer) << c.version;
    }
}

TEST(MoldingGeometryTest, ReadManufacturerReplacesTheHeldOne)
{
    PlainMolding molding;
    molding.setManufacturerObjectInfo(3);
    stream_test_support::readObjectBytes(molding, record("", true, 9));
    EXPECT_EQ(molding.getManufacturerObjectInfo().getManufacturerId(), 9);
}

TEST(MoldingGeometryTest, CopiesOwnTheirManufacturerInformation)
{
    PlainMolding molding;
    molding.setManufacturerObjectInfo(5);
    molding.setManufacturerText("maple");
    PlainMolding copy(molding);
    molding.setManufacturerObjectInfo(6);
    EXPECT_EQ(copy.getManufacturerObjectInfo().getManufacturerId(), 5);
    EXPECT_EQ(copy.getManufacturerText(), "maple");
}

TEST(MoldingGeometryTest, RemovingALockThatIsNotThereChangesNothing)
{
    PlainMolding molding;
    molding.setManufacturerObjectInfo(5);
    molding.removeManufacturerLock();
    EXPECT_NE(molding.getManufacturerObjectInfoPtr(), nullptr);
    EXPECT_EQ(molding.getManufacturerObjectInfo().getManufacturerId(), 5);
}

// An object of a scene that is or is not drawn there.
class SceneObject : public ValidateableInterface
{
public:
    explicit SceneObject(bool drawn) : mDrawn(drawn) {}
    void setValid3D(bool) override {}
    void make3DFaces(Build3D&) override {}
    bool shouldDrawInViewScene(const viewScene&) const override { return mDrawn; }

private:
    bool mDrawn;
};

TEST(MoldingGeometryTest, CabinetMoldingFacesFollowTheirObjectWhenTheSceneShowsObjectsOneByOne)
{
    struct Case
    {
        std::string name;
        FaceEnums::Type type;
        bool perObject;
        std::int32_t owner;
        bool expected;
    };
    SceneObject const shown(true);
    SceneObject const hidden(false);
    const std::vector<Case> cases{
        {"a cabinet molding face of a shown object", FaceEnums::CabinetMolding, true, 1, true},
        {"a cabinet molding face of a hidden object", FaceEnums::CabinetMolding, true, 2, false},
        {"a cabinet molding face of no object", FaceEnums::CabinetMolding, true, 3, false},
        {"a cabinet molding face, all objects at once", FaceEnums::CabinetMolding, false, 2, true},
        {"another face of a hidden object", FaceEnums::UndefinedType, true, 2, true},
    };
    auto const& scene = *reinterpret_cast<const viewScene*>(&shown);
    PlainMolding const molding;
    for (const Case& c : cases) {
        view_scene_queries::Queries const previous = view_scene_queries::install(
            {[&c](const viewScene&) { return c.perObject; },
             [&](const viewScene&, std::int32_t id) -> const ValidateableInterface* {
                 return id == 1 ? &shown : id == 2 ? &hidden : nullptr;
             }});
        Face face(3);
        face.setFaceType(c.type);
        face.setOwnerNumber(c.owner);
        EXPECT_EQ(molding.shouldDrawFaceInViewScene(face, scene), c.expected) << c.name;
        view_scene_queries::install(previous);
    }
}

// A library symbol that records the documents its associated data are carried between.
class CarriedSymbol : public ModelObject
{
public:
    lobject* makeCopy() const override { return new CarriedSymbol(*this); }
    std::int16_t which() const override { return 700; }
    basePlan* getBasePlanPtr() const override { return nullptr; }
    void associateWithDocumentImpl(Document& document, Document* previous) override
    {
        carried.emplace_back(&document, previous);
    }
    std::vector<std::pair<Document*, Document*>> carried;
};

// A molding with an optional symbol that records its set-up and binding steps.
class PlacedMolding : public PlainMolding
{
public:
    using MoldingGeometry::placeInPlanImpl;
    ModelObject* getSymbol() const override { return symbol; }
    void bindToPlanInformation(genPlanInfo& information) override { steps.push_back(&information); }
    void setUpForDocument(Document& document) override { steps.push_back(&document); }

    CarriedSymbol* symbol = nullptr;
    std::vector<const void*> steps;
};

// The program's document (its Document and plan information are tokens of its own address).
class MoldingDocument : public model_test_support::TestDocument, public DocumentInterface
{
public:
    explicit MoldingDocument(bool withInformation) : mWithInformation(withInformation) {}
    Document& getDocument() override { return *reinterpret_cast<Document*>(this); }
    genPlanInfo* getGenPlanInfo() const override
    {
        return mWithInformation ? reinterpret_cast<genPlanInfo*>(const_cast<MoldingDocument*>(this)) : nullptr;
    }

private:
    bool mWithInformation;
};

class MoldingPlan : public model_test_support::TestPlan
{
public:
    MoldingPlan(managedDocument& document, bool floor) : TestPlan(document), mFloor(floor) {}
    plan* getFloorPlan() override { return mFloor ? reinterpret_cast<plan*>(this) : nullptr; }

private:
    bool mFloor;
};

TEST(MoldingGeometryTest, PlacingInAFloorPlanCarriesTheSymbolAndBindsToThePlanInformation)
{
    MoldingDocument fromDocument(true);
    MoldingDocument toDocument(true);
    MoldingPlan from(fromDocument, true);
    MoldingPlan to(toDocument, true);
    Document* const target = &toDocument.getDocument();
    struct Case {
        basePlan* from;
        Document* previous;
    };
    Case const cases[] = {{&from, &fromDocument.getDocument()}, {nullptr, nullptr}};
    for (Case const& c : cases) {
        CarriedSymbol symbol;
        PlacedMolding molding;
        molding.symbol = &symbol;
        molding.placeInPlanImpl(to, model_test_support::NoAssociatedData(), c.from);
        EXPECT_EQ(&symbol.getManager(), static_cast<managedDocument*>(&toDocument));
        EXPECT_EQ(symbol.carried, (std::vector<std::pair<Document*, Document*>>{{target, c.previous}}));
        EXPECT_EQ(molding.steps, std::vector<const void*>{toDocument.getGenPlanInfo()});
    }
}

TEST(MoldingGeometryTest, PlacingInAPlanWithoutFloorPlanIsReportedAndStops)
{
    stream_test_support::ReportRecorder reports;
    MoldingDocument document(true);
    MoldingPlan notFloor(document, false);
    CarriedSymbol symbol;
    PlacedMolding molding;
    molding.symbol = &symbol;
    molding.placeInPlanImpl(notFloor, model_test_support::NoAssociatedData(), nullptr);
    std::vector<std::string> const texts = reports.assertionTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find("pln != NULL"), std::string::npos);
    EXPECT_TRUE(symbol.carried.empty());
    EXPECT_TRUE(molding.steps.empty());
}

TEST(MoldingGeometryTest, PlacingInADocumentSetsUpThenBindsAndNeedsPlanInformation)
{
    MoldingDocument document(true);
    PlacedMolding molding;
    molding.placeInDocument(document.getDocument());
    EXPECT_EQ(molding.steps, (std::vector<const void*>{&document.getDocument(), document.getGenPlanInfo()}));

    MoldingDocument bare(false);
    PlacedMolding unbound;
    EXPECT_THROW(unbound.placeInDocument(bare.getDocument()), ArtException);
    EXPECT_EQ(unbound.steps, std::vector<const void*>{&bare.getDocument()});
}

} // namespace
