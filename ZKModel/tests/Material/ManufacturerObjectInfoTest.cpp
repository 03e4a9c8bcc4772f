#include <gtest/gtest.h>

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKLibrary/Manufacturers/ManufacturerManager.h"
#include "ZKModel/Material/ManufacturerObjectInfo.h"

#include "tests/support/ByteBuilder.h"

namespace manufacturer_info_test {

constexpr std::int32_t lockedId = 8402;
constexpr std::int32_t openId = 8403;

class ManufacturerInfoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ManufacturerManager& manager = ManufacturerManager::getManufacturerManager();
        manager.setAllowManufacturerEdit(false);
        manager.setManufacturer(lockedId, Manufacturer{"Locked Maker", "", "", "", "", "", true});
        manager.setManufacturer(openId, Manufacturer{"Open Maker", "", "", "", "", "", false});
    }
    void TearDown() override { ManufacturerManager::cleanup(); }
};

class ObjectWithInfo : public ManufacturerInterface
{
public:
    const ManufacturerObjectInfo* getManufacturerObjectInfoPtr() const override { return info.get(); }
    std::unique_ptr<ManufacturerObjectInfo> info;
};

TEST_F(ManufacturerInfoTest, LockFollowsManufacturerAndEditPermission)
{
    struct Case
    {
        std::int32_t id;
        bool allowEdit;
        bool locked;
    };
    const Case cases[] = {{lockedId, false, true}, {lockedId, true, false}, {openId, false, false},
                          {ManufacturerObjectInfo::noManufacturer, false, false}, {9999, false, false}};
    for (const Case& c : cases) {
        ManufacturerManager::getManufacturerManager().setAllowManufacturerEdit(c.allowEdit);
        EXPECT_EQ(ManufacturerObjectInfo(c.id).hasManufacturerLock(), c.locked) << c.id << " " << c.allowEdit;
    }
}

TEST_F(ManufacturerInfoTest, NamesComeFromTheManager)
{
    EXPECT_EQ(ManufacturerObjectInfo(lockedId).getManufacturerName(), "Locked Maker");
    EXPECT_EQ(ManufacturerObjectInfo().getManufacturerName(), "");
    EXPECT_EQ(ManufacturerManager::getManufacturerManager().getIdNameMap().at(openId), "Open Maker");
}

TEST_F(ManufacturerInfoTest, ObjectWithoutInfoAnswersTheDefault)
{
    ObjectWithInfo object;
    EXPECT_EQ(object.getManufacturerObjectInfo().getManufacturerId(), -1);
    EXPECT_FALSE(object.hasManufacturerLock());
    EXPECT_FALSE(object.hasManufacturerLockForEdit());
    object.info = std::make_unique<ManufacturerObjectInfo>(lockedId);
    EXPECT_TRUE(object.hasManufacturerLock());
    EXPECT_EQ(object.getManufacturerObjectInfo(), ManufacturerObjectInfo(lockedId));
}

TEST_F(ManufacturerInfoTest, StoredAsFourBytes)
{
    std::vector<unsigned char> bytes;
    {
        Dyn_BuffIOStream out(bytes, currentStreamVersion, baseIOStream::out);
        ManufacturerObjectInfo(1234).write(out);
    }
    EXPECT_EQ(bytes, testsupport::ByteBuilder().i32(1234).bytes());
    ManufacturerObjectInfo back;
    Dyn_BuffIOStream in(bytes, currentStreamVersion, baseIOStream::in);
    back.read(in);
    EXPECT_EQ(back.getManufacturerId(), 1234);
}

} // namespace manufacturer_info_test
