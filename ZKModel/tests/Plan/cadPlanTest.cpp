#include "ZKModel/Plan/cadPlan.h"

#include "ZKCommon/Geometry/devTrans3.h"
#include "ZKCommon/IO/StreamableFactory.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKCommon/Layer/StandardLayerLookup.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Printing/pictframe.h"
#include "ZKCommon/FileUtils/filePtrList.h"
#include "ZKModel/tests/support/CadObjectTestSupport.h"
#include "ZKModel/tests/support/CadPlanTestSupport.h"
#include "ZKModel/tests/support/ContainerTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

namespace cad_plan_test {

using container_test_support::Bytes;
using container_test_support::Reader;

// Makes CAD plans and the sheet frames of their pictures.
class CadPlanFactory : public stream_test_support::LenientTestFactory
{
public:
    explicit CadPlanFactory(managedDocument& document) : mDocument(document) { setFactory(this); }
    ~CadPlanFactory() override { setFactory(nullptr); }

    Streamable* createObject(short type, Document*) override
    {
        if (type == cadPlan::kTypeCode)
            return new cadPlan(mDocument);
        if (type == pictframe::kTypeCode)
            return new pictframe;
        return nullptr;
    }

private:
    managedDocument& mDocument;
};

class CadPlanTest : public ::testing::Test
{
protected:
    // Writing the layer group resolves the document's layer sets.
    CadPlanTest() { installStandardLayerLookup(); }

    Bytes writtenPlan(cadPlan& item)
    {
        return container_test_support::written([&](baseIOStream& stream) {
            stream.setManagedDocumentPtr(&document, false);
            item.write(stream);
        });
    }

    // A plan with a camera identifier (the identity of a plan of the document stands for the camera).
    std::unique_ptr<cadPlan> planWithCamera()
    {
        auto item = std::make_unique<cadPlan>(document);
        item->setCameraID(SmartID(*camera));
        return item;
    }

    model_test_support::TestDocument document;
    std::shared_ptr<model_test_support::EmptyCadPlan> camera =
        std::make_shared<model_test_support::EmptyCadPlan>(document);
    CadPlanFactory factory{document};
};

TEST_F(CadPlanTest, ANewPlanHasNoIdOwnerOrCameraAndNoOptions)
{
    cadPlan item(document);
    EXPECT_EQ(item.which(), 80);
    EXPECT_EQ(item.getCadPlanID(), -1);
    EXPECT_EQ(item.getOwner(), nullptr);
    EXPECT_TRUE(item.getCameraID().getID().isNoID());
    EXPECT_TRUE(item.getOptionBits().none());
    EXPECT_FALSE(item.getSaveFlag());
    EXPECT_FALSE(item.isTransformChanged());
    EXPECT_NE(item.getPicture(), nullptr);
    EXPECT_TRUE(item.getDimList().empty());
    EXPECT_TRUE(item.getAngularDimensionList().empty());
}

TEST_F(CadPlanTest, OptionBitsStopAtBit127)
{
    cadPlan item(document);
    item.setOption(127, true);
    EXPECT_TRUE(item.isOptionSet(127));
    EXPECT_THROW(item.setOption(128, true), std::out_of_range);
    EXPECT_THROW((void)item.isOptionSet(128), std::out_of_range);
    EXPECT_EQ(item.getOptionBits().count(), 1U);
}

TEST_F(CadPlanTest, WritingAndReadingKeepsEverythingButTheCameraTransform)
{
    std::unique_ptr<cadPlan> source = planWithCamera();
    source->setCadPlanID(12);
    source->setSaveFlag(true);
    cadPlan::PlanOptions options;
    options.set(0).set(64).set(127);
    source->setOptionBits(options);
    source->setTransformChanged(true);
    source->getCameraTransform().setScale(3.0, -3.0);

    Bytes const bytes = writtenPlan(*source);
    cadPlan copy(document);
    Reader reader(bytes);
    reader.stream.setManagedDocumentPtr(&document, false);
    copy.read(reader.stream);

    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(copy.getCadPlanID(), 12);
    EXPECT_TRUE(copy.getSaveFlag());
    EXPECT_EQ(copy.getOptionBits(), options);
    EXPECT_TRUE(copy.isTransformChanged());
    EXPECT_EQ(copy.getCameraID().getID(), camera->getID());
    EXPECT_EQ(copy.getLegacyCameraNumber(), -1);
    EXPECT_FALSE(copy.getLegacyCamera().has_value());
    EXPECT_NE(copy.getCameraTransform().getScaleX(), 3.0);
}

TEST_F(CadPlanTest, APlanWithoutCameraThrowsBeforeItsCameraIdentifier)
{
    cadPlan item(document);
    std::unique_ptr<cadPlan> withCamera = planWithCamera();
    Bytes const full = writtenPlan(*withCamera);
    Bytes bytes;
    {
        Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::out);
        stream.setManagedDocumentPtr(&document, false);
        EXPECT_THROW(item.write(stream), std::runtime_error);
    }
    // Everything up to the transform-changed byte, then nothing: the identifier takes 16 bytes.
    EXPECT_EQ(bytes.size(), full.size() - 16);
}

TEST_F(CadPlanTest, ACopyHasNoIdOwnerOrCameraButTheSettingsOfItsSource)
{
    std::unique_ptr<cadPlan> source = planWithCamera();
    source->setCadPlanID(4);
    source->setSaveFlag(true);
    source->setOption(9, true);
    std::unique_ptr<cadPlan> copy(source->clone());
    EXPECT_EQ(copy->getCadPlanID(), -1);
    EXPECT_EQ(copy->getOwner(), nullptr);
    EXPECT_TRUE(copy->getCameraID().getID().isNoID());
    EXPECT_TRUE(copy->getSaveFlag());
    EXPECT_TRUE(copy->isOptionSet(9));
    EXPECT_NE(copy->getPicture(), source->getPicture());
}

TEST_F(CadPlanTest, HugeObjectCountsAreRecordFaults)
{
    std::unique_ptr<cadPlan> source = planWithCamera();
    Bytes bytes = writtenPlan(*source);
    // The dimension count follows the sub-document part, the id, the saved byte and the 16 option bytes.
    Bytes const head = container_test_support::written([&](baseIOStream& stream) {
        stream.setManagedDocumentPtr(&document, false);
        source->subDocument::write(stream);
    });
    std::size_t const countAt = head.size() + 4 + 1 + 16;
    for (std::int32_t count : {0x7FFFFFFF, -1}) {
        Bytes damaged = bytes;
        std::memcpy(damaged.data() + countAt, &count, sizeof count);
        cadPlan copy(document);
        Reader reader(damaged);
        reader.stream.setManagedDocumentPtr(&document, false);
        EXPECT_THROW(copy.read(reader.stream), baseIOStream::exception);
    }
}

// A CAD object that refers to one outside file.
class FileUser : public cad_object_test_support::PlainCADObject
{
public:
    explicit FileUser(const std::string& name) : mFile(std::make_shared<fileObject>(fileString(name), FILE_TYPE_BITMAP_BOX))
    {
    }
    lobject* makeCopy() const override { return new FileUser(*this); }
    void getAssociatedExternalFiles(filePtrList& files, std::list<Document*>&) override { files.add(mFile); }

private:
    std::shared_ptr<fileObject> mFile;
};

TEST_F(CadPlanTest, ExternalFilesComeFromTheAnnotationThenThePicture)
{
    cadPlan item(document);
    item.getPicture()->addA(new FileUser("/plans/drawn.png"), -1, false);
    item.addAngularDimensionList(new FileUser("/plans/noted.png"));
    filePtrList files;
    std::list<Document*> documents;
    item.getAssociatedExternalFiles(files, documents);
    ASSERT_EQ(files.size(), 2U);
    EXPECT_EQ(files.at(0)->getFileName(), fileString("/plans/noted.png"));
    EXPECT_EQ(files.at(1)->getFileName(), fileString("/plans/drawn.png"));
    EXPECT_TRUE(documents.empty());
}

} // namespace cad_plan_test
