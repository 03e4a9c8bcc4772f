#include "ZKModel/OtherObjects/ModelObject.h"
#include "ZKModel/Interfaces/DocumentInterface.h"
#include "ZKModel/tests/support/ContainerTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"

#include "ZKCommon/Error/ArtException.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using container_test_support::Bytes;
using container_test_support::Reader;
using container_test_support::TagDatum;
using container_test_support::TestFactory;
using container_test_support::datumRecord;
using container_test_support::written;
using model_test_support::ShownMessages;
using model_test_support::TestPlan;
using testsupport::ByteBuilder;

// The program's document as a model object reaches it. Its Document is a stand-in whose address is all the
// tests compare.
class ProgramDocument : public model_test_support::TestDocument, public DocumentInterface
{
public:
    Document& getDocument() override { return *reinterpret_cast<Document*>(&mDocumentTag); }
    genPlanInfo* getGenPlanInfo() const override { return reinterpret_cast<genPlanInfo*>(&mInfoTag); }

private:
    char mDocumentTag = 0;
    mutable char mInfoTag = 0;
};

class PlainModelObject : public ModelObject
{
public:
    PlainModelObject() = default;
    explicit PlainModelObject(managedDocument& document) : ModelObject(document) {}
    PlainModelObject(const PlainModelObject&) = default;

    lobject* makeCopy() const override { return new PlainModelObject(*this); }
    std::int16_t which() const override { return 700; }
    basePlan* getBasePlanPtr() const override { return plan; }
    location getCenter() const override { return location(3, 4); }
    short updateObject(short how) override
    {
        updates.push_back(how);
        return 0;
    }
    using ModelObject::associateWithDocumentImpl;

    basePlan* plan = nullptr;
    std::vector<short> updates;
};

// The edit behaviour is only handed on by the code under test.
EditBehavior& anyBehavior()
{
    static char behavior = 0;
    return *reinterpret_cast<EditBehavior*>(&behavior);
}

TEST(ModelObjectStream, ReadConsumesTheHeadOfItsVersion)
{
    struct Case
    {
        int version;
        Bytes identifier;
        bool hasBlock;
    };
    ByteBuilder fullID;
    for (int i = 1; i <= 16; ++i)
        fullID.u8(static_cast<std::uint8_t>(i));
    const Case cases[] = {
        {1616, {}, false},
        {1617, ByteBuilder().u32(77).bytes(), false},
        {1618, ByteBuilder().u32(77).bytes(), false},
        {1619, ByteBuilder().u32(77).bytes(), true},
        {1633, ByteBuilder().u32(77).bytes(), true},
        {1634, fullID.bytes(), true},
    };
    for (const Case& c : cases) {
        TestFactory factory;
        ShownMessages shown;
        ProgramDocument document;
        ByteBuilder head;
        head.raw(c.identifier);
        if (c.hasBlock) {
            head.u8(1).u32(1);
            if (c.version >= OptionalData::kFirstVersionWithKeys)
                head.i32(kOptionalDatumArrow);
            datumRecord(head, 12);
        }
        head.raw({0xEE, 0xEE}); // the next field of the record
        Reader reader(head.bytes(), c.version);
        reader.stream.setManagedDocumentPtr(&document, false);
        PlainModelObject object;

        object.read(reader.stream);

        EXPECT_EQ(reader.stream.getPosition(), head.bytes().size() - 2) << c.version;
        EXPECT_EQ(object.isManaged(), !c.identifier.empty()) << c.version;
        EXPECT_EQ(object.getOptionalData().hasData(), c.hasBlock) << c.version;
        object.unManage();
    }
}

TEST(ModelObjectStream, WritesIdentifierThenOptionalData)
{
    ProgramDocument document;
    PlainModelObject object(document);
    object.getOptionalData().add(kOptionalDatumArrow, TagDatum(12));
    const TrelmUUID::Bytes id = object.getID().toBytes();
    ByteBuilder expected;
    expected.raw(Bytes(id.begin(), id.end()));
    datumRecord(expected.u8(1).u32(1).i32(kOptionalDatumArrow), 12);
    EXPECT_EQ(written([&](baseIOStream& stream) { object.write(stream); }), expected.bytes());

    PlainModelObject unmanaged;
    EXPECT_EQ(written([&](baseIOStream& stream) { unmanaged.write(stream); }), Bytes(17, 0));
}

TEST(ModelObjectIdentity, CopyOfManagedObjectGetsFreshIdentifierInSameDocument)
{
    ProgramDocument document;
    PlainModelObject original(document);
    original.getOptionalData().add(kOptionalDatumScalarTag, TagDatum(5));
    std::unique_ptr<lobject> copy(original.makeCopy());
    auto& copied = dynamic_cast<PlainModelObject&>(*copy);
    ASSERT_TRUE(copied.isManaged());
    EXPECT_EQ(&copied.getManager(), static_cast<managedDocument*>(&document));
    EXPECT_NE(copied.getID(), original.getID());
    EXPECT_EQ(document.getIDManager().lock(copied.getID()).get(), static_cast<ManagedObject*>(&copied));
    EXPECT_EQ(copied.getOptionalData().get<TagDatum>(kOptionalDatumScalarTag)->value, 5);
}

TEST(ModelObjectIdentity, CopyInsideUnmanagedCopyScopeIsUnmanaged)
{
    ProgramDocument document;
    PlainModelObject original(document);
    document.getIDManager().setInUnmanagedCopyScope(true);
    std::unique_ptr<lobject> copy(original.makeCopy());
    document.getIDManager().setInUnmanagedCopyScope(false);
    auto& copied = dynamic_cast<PlainModelObject&>(*copy);
    EXPECT_FALSE(copied.isManaged());
    EXPECT_TRUE(copied.getID().isNoID());
}

TEST(ModelObjectDocument, WithoutPlanOrManagerThereIsNoDocument)
{
    PlainModelObject object;
    EXPECT_EQ(object.getDocPtr(), nullptr);
    EXPECT_EQ(object.getGenPlanInfo(), nullptr);
    EXPECT_THROW(object.getDoc(), ArtException);
}

TEST(ModelObjectDocument, ManagerAnswersWithoutPlan)
{
    ProgramDocument document;
    PlainModelObject object(document);
    EXPECT_EQ(object.getDocPtr(), &document.getDocument());
    EXPECT_EQ(&object.getDoc(), &document.getDocument());
    EXPECT_EQ(object.getGenPlanInfo(), document.getGenPlanInfo());
}

TEST(ModelObjectDocument, PlanComesBeforeManager)
{
    ProgramDocument planDocument;
    ProgramDocument objectDocument;
    TestPlan plan(planDocument);
    PlainModelObject object(objectDocument);
    object.plan = &plan;
    EXPECT_EQ(object.getDocPtr(), &planDocument.getDocument());
    object.plan = nullptr;
}

TEST(ModelObjectDocument, PlanWithoutDocumentIsReported)
{
    ShownMessages shown;
    ProgramDocument document;
    TestPlan plan(document);
    plan.unManage();
    PlainModelObject object;
    object.plan = &plan;
    EXPECT_EQ(object.getDocPtr(), nullptr);
    ASSERT_EQ(shown.all().size(), 1u);
    EXPECT_NE(shown.all()[0].mMessage.find("owner != NULL"), std::string::npos);
}

TEST(ModelObjectDocument, AssociatingMovesAManagedObjectKeepingItsIdentifier)
{
    ProgramDocument first;
    ProgramDocument second;
    PlainModelObject object(first);
    const TrelmUUID id = object.getID();

    object.associateWithDocumentImpl(first.getDocument(), nullptr);
    EXPECT_EQ(&object.getManager(), static_cast<managedDocument*>(&first));

    object.associateWithDocumentImpl(second.getDocument(), &first.getDocument());
    EXPECT_EQ(&object.getManager(), static_cast<managedDocument*>(&second));
    EXPECT_EQ(object.getID(), id);
    EXPECT_EQ(second.getIDManager().lock(id).get(), static_cast<ManagedObject*>(&object));
    EXPECT_EQ(first.getIDManager().lock(id), nullptr);

    PlainModelObject unmanaged;
    unmanaged.associateWithDocumentImpl(second.getDocument(), nullptr);
    EXPECT_FALSE(unmanaged.isManaged());
}

TEST(ModelObjectReferences, AttachesAtItsCentreAndUpdatesOnRequest)
{
    PlainModelObject object;
    std::vector<location> points;
    object.getAttachPoints(points, true);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].pGetx(), 3);
    EXPECT_EQ(points[0].pGety(), 4);
    object.update();
    EXPECT_EQ(object.updates, std::vector<short>{0});
}

TEST(ModelObjectEditing, PostEditUpdatesReferenceOwnersThenTheObject)
{
    ProgramDocument document;
    PlainModelObject object(document);
    object.postEdit(anyBehavior(), true);
    EXPECT_TRUE(document.referenceUpdates.empty());
    EXPECT_TRUE(object.updates.empty());

    object.postEdit(anyBehavior(), false);
    EXPECT_EQ(document.referenceUpdates, std::vector<RelativeReferenceable*>{&object});
    EXPECT_EQ(object.updates, std::vector<short>{2});
}

TEST(ModelObjectEditing, PostEditOfUnmanagedObjectIsReportedAndStillUpdates)
{
    ShownMessages shown;
    PlainModelObject object;
    object.postEdit(anyBehavior(), false);
    EXPECT_EQ(shown.all().size(), 1u);
    EXPECT_EQ(object.updates, std::vector<short>{2});
}

} // namespace
