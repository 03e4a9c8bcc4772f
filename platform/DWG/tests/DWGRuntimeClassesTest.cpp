// The class registry of the DWG layer, protocol extensions and the entity importer.
#include <gtest/gtest.h>

#include <memory>

#include "platform/DWG/DWGRuntimeClasses.h"

namespace dwg_runtime_classes_test {

using namespace DWGDirectToolkit;

int codeOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const OdError& error) {
        return error.code();
    }
    return -1;
}

// An importer that counts the entities it is given.
class CountingImporter : public OdDbEntity_Importer
{
public:
    void importEntity(std::shared_ptr<OdDbEntity>, DWGDirectImportProcessor&, DWGDirectImportProcessorData*) override
    {
        ++imported;
    }
    int imported = 0;
};

// A registered entity class of its own, registered once per test and removed after it.
class LineEntity : public OdDbEntity
{
public:
    static const OdRxClass* descriptor;
    const OdRxClass* isA() const override { return descriptor; }
};
const OdRxClass* LineEntity::descriptor = nullptr;

class DWGRuntimeClassesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LineEntity::descriptor = OdRxClass::registerClass("TestLine", OdDbEntity::desc(), nullptr);
    }
    void TearDown() override
    {
        OdRxClass::unregisterClass("TestLine");
        if (OdDbEntity_Importer::desc() != nullptr)
            OdDbEntity_Importer::rxUninit();
    }
};

TEST_F(DWGRuntimeClassesTest, TheImporterClassMustBeRegisteredOnceBeforeUse)
{
    EXPECT_EQ(OdDbEntity_Importer::desc(), nullptr);
    EXPECT_EQ(codeOf([] { OdDbEntity_Importer::createObject(); }), OdError::kNotRegistered);
    EXPECT_EQ(codeOf([] { OdDbEntity_Importer::rxUninit(); }), OdError::kNotRegistered);
    OdDbEntity_Importer::rxInit();
    ASSERT_NE(OdDbEntity_Importer::desc(), nullptr);
    EXPECT_EQ(OdDbEntity_Importer::desc()->name(), "OdDbEntity_Importer");
    EXPECT_EQ(OdDbEntity_Importer::desc()->parent(), OdRxObject::desc());
    EXPECT_EQ(codeOf([] { OdDbEntity_Importer::rxInit(); }), OdError::kAlreadyRegistered);
    EXPECT_EQ(OdDbEntity_Importer::createObject(), nullptr) << "the class has no maker";
}

TEST_F(DWGRuntimeClassesTest, AnEntityGoesToTheImporterItsClassCarries)
{
    OdDbEntity_Importer::rxInit();
    auto importer = std::make_shared<CountingImporter>();
    const_cast<OdRxClass*>(OdDbEntity::desc())->addX(OdDbEntity_Importer::desc(), importer);
    DWGDirectImportProcessor processor;
    importEntityInto(std::make_shared<LineEntity>(), processor, nullptr);
    EXPECT_EQ(importer->imported, 1) << "a class without its own importer takes its parent's";
    EXPECT_EQ(OdDbEntity_Importer::cast(nullptr), nullptr);
    EXPECT_EQ(OdDbEntity_Importer::cast(importer.get()), importer) << "an importer is its own extension";
    const_cast<OdRxClass*>(OdDbEntity::desc())->addX(OdDbEntity_Importer::desc(), nullptr);
    EXPECT_THROW(importEntityInto(std::make_shared<LineEntity>(), processor, nullptr), OdError_NotThatKindOfClass);
}

} // namespace dwg_runtime_classes_test
