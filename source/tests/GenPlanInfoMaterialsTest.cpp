#include "source/GenPlanInfo.h"

#include "ZKModel/Material/matCategory.h"
#include "ZKModel/Material/matDesc.h"
#include "ZKModel/Plan/legacyPlanIOInfo.h"
#include "ZKModel/tests/support/ContainerTestSupport.h"
#include "source/Plan.h"
#include "source/Wall/Wall.h"
#include "source/tests/support/DocumentTestSupport.h"
#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class GenPlanInfoMaterialsTest : public document_test_support::DocumentTest
{
protected:
    GenPlanInfoMaterialsTest() : document(documentWithInfo()), info(*document->getGenInfo()) {}

    std::shared_ptr<matDesc> named(const std::string& name)
    {
        auto desc = std::make_shared<matDesc>();
        desc->setMaterialName(name);
        return desc;
    }

    std::shared_ptr<Document> document;
    genPlanInfo& info;
};

TEST_F(GenPlanInfoMaterialsTest, TheDefaultListGivesMaterials0To64InOrder)
{
    info.makeDefaultMaterials(nullptr);
    info.makeDefaultCategories();
    ASSERT_EQ(info.getNumMaterials(), 65U);
    struct Row
    {
        std::int16_t index;
        std::uint8_t kind;
        std::int16_t category;
    };
    for (const Row& row : {Row{0, 0, 7}, Row{4, 4, 7}, Row{5, 3, 9}, Row{23, 1, 1}, Row{64, 6, 21}}) {
        const std::shared_ptr<matDesc> material = info.getMaterial(row.index);
        ASSERT_NE(material, nullptr) << row.index;
        EXPECT_EQ(material->getIndex(), row.index);
        EXPECT_EQ(material->getPatternKind(), row.kind) << row.index;
        EXPECT_EQ(material->getCategory(), row.category) << row.index;
        EXPECT_EQ(material->getMaterialName(), "Material " + std::to_string(row.index));
        EXPECT_EQ(material->getDxfCode(), "DXF " + std::to_string(row.index));
        EXPECT_EQ(material->getMatColor(), RGBColor(0, 0, 0));
    }
    EXPECT_EQ(info.getMaterial(46)->getPatternAngle(), 90);
    EXPECT_EQ(info.getMaterial(45)->getPatternAngle(), 0);
    // Framing materials alternate 16 and 24 inches on centre; sheathing is 4 by 8 feet.
    EXPECT_EQ(info.getMaterial(0)->getPatternLength(), 16 * 16);
    EXPECT_EQ(info.getMaterial(1)->getPatternLength(), 24 * 16);
    EXPECT_EQ(info.getMaterial(1)->getPatternHeight(), 18 * 16);
    EXPECT_EQ(info.getMaterial(5)->getPatternLength(), 48 * 16);
    EXPECT_EQ(info.getMaterial(5)->getPatternHeight(), 96 * 16);
}

TEST_F(GenPlanInfoMaterialsTest, CategoriesAreMadeOnceAndFoundIgnoringCase)
{
    EXPECT_EQ(info.findMaterialCategory("Glass"), -1);
    EXPECT_TRUE(info.makeDefaultCategories());
    EXPECT_FALSE(info.makeDefaultCategories());
    EXPECT_EQ(info.getMaterialCategories()->getCount(), 23);
    EXPECT_EQ(info.findMaterialCategory("paint/colors"), 12);
    EXPECT_EQ(info.findMaterialCategory("Fabric"), 22);
    EXPECT_EQ(info.findMaterialCategory(""), -1);
    EXPECT_FALSE(info.addMaterialCategory(nullptr));
}

TEST_F(GenPlanInfoMaterialsTest, AddingAMaterialReusesEqualLiveOnesAndFreeSlotsFrom43)
{
    for (int i = 0; i < 45; ++i)
        info.insertMaterial(named("m" + std::to_string(i)), false);
    info.getMaterial(10)->setBlank(true); // deleted, below the reusable range
    info.getMaterial(44)->setBlank(true);
    info.setMaterialAt(43, nullptr);

    EXPECT_EQ(info.addMaterial(*named("m7")), 7);
    matDesc likeDeleted(*info.getMaterial(44));
    likeDeleted.setBlank(false);
    std::int16_t const placed = info.addMaterial(likeDeleted);
    EXPECT_EQ(placed, 43);
    EXPECT_EQ(info.getMaterial(43)->getIndex(), 43);
    EXPECT_EQ(info.addMaterial(*named("new")), 44);
    EXPECT_EQ(info.addMaterial(*named("newer")), 45);
}

TEST_F(GenPlanInfoMaterialsTest, AFullTableRefusesNewMaterialsInsteadOfWrapping)
{
    const std::shared_ptr<matDesc> filler = named("filler");
    for (int i = 0; i <= 0x7FFF; ++i)
        info.setMaterialAt(static_cast<std::int16_t>(i), filler);
    EXPECT_EQ(static_cast<std::uint16_t>(info.addMaterial(*named("one more"))), 0x8000);
    EXPECT_EQ(info.getNumMaterials(), 0x8000U);
    EXPECT_EQ(document_test_support::internalErrors(shown), std::vector<long>{314009903});
}

TEST_F(GenPlanInfoMaterialsTest, ImportingAMaterialIndexAddsTheMaterial)
{
    std::shared_ptr<Document> source = documentWithInfo();
    source->getGenInfo()->insertMaterial(named("brick"), false);
    std::int16_t index = 0;
    info.importMaterialIndex(index, *source->getGenInfo());
    EXPECT_EQ(info.getMaterial(index)->getMaterialName(), "brick");
    EXPECT_NE(info.getMaterial(index), source->getGenInfo()->getMaterial(0));
    index = 5;
    info.importMaterialIndex(index, *source->getGenInfo());
    EXPECT_EQ(static_cast<std::uint16_t>(index), 0x8000);
}

TEST_F(GenPlanInfoMaterialsTest, VariantsOfAMaterial)
{
    auto wood = named("Oak");
    wood->setPatternKind(5);
    info.insertMaterial(wood, false);
    std::int16_t const sheathing = info.deriveSheathingMaterial(0);
    EXPECT_EQ(info.getMaterial(sheathing)->getMaterialName(), "Oak Sheathing");
    EXPECT_EQ(info.getMaterial(sheathing)->getPatternKind(), 3);
    EXPECT_EQ(info.getMaterial(sheathing)->getPatternLength(), 48 * 16);
    std::int16_t const framing = info.deriveFramingMaterial(0);
    EXPECT_EQ(info.getMaterial(framing)->getMaterialName(), "Oak Framing");
    std::size_t const count = info.getNumMaterials();
    EXPECT_EQ(info.deriveFramingMaterial(framing), framing);
    EXPECT_EQ(info.getNumMaterials(), count);
    EXPECT_EQ(info.deriveFramingMaterial(static_cast<std::int16_t>(0x8000)), static_cast<std::int16_t>(0x8000));
}

TEST_F(GenPlanInfoMaterialsTest, ANewPlanGivesEveryRoleAMaterial)
{
    info.setupNewPlanMaterials();
    EXPECT_TRUE(info.areRoleMaterialsReady());
    EXPECT_NE(info.getWallFrameSpec(), nullptr);
    // 65 defaults, 40 colours, the shared default material and its framing variant.
    EXPECT_EQ(info.getNumMaterials(), 65U + 40U + 2U);
    std::int16_t const shared = info.getRoleMaterialIndex(0);
    EXPECT_EQ(shared, 105);
    EXPECT_EQ(info.getMaterial(shared)->getMaterialName(), "Default");
    EXPECT_EQ(info.getMaterial(shared)->getMatColor(), RGBColor(255, 255, 255));
    EXPECT_EQ(info.getRoleMaterialIndex(8), 106);
    EXPECT_EQ(info.getMaterial(106)->getPatternKind(), 0);
    struct Link
    {
        unsigned role;
        std::int16_t material;
    };
    for (const Link& link : {Link{7, 31}, Link{30, 41}, Link{31, 4}, Link{29, 36}, Link{40, 41}, Link{32, shared},
                             Link{42, 106}, Link{27, shared}})
        EXPECT_EQ(info.getRoleMaterialIndex(link.role), link.material) << link.role;
    EXPECT_EQ(info.getMaterial(65)->getCategory(), info.findMaterialCategory("Paint/Colors"));
    info.setRoleMaterialIndex(0, 3);
    info.setupRoleMaterials(nullptr); // once ready, nothing changes
    EXPECT_EQ(info.getRoleMaterialIndex(0), 3);
    info.clearUnusedRoles();
    for (unsigned role : {1U, 2U, 29U, 30U, 33U, 42U})
        EXPECT_EQ(info.getRoleMaterialIndex(role), -1) << role;
}

// Each repair of a role table read from an older file, at the last version it applies to and the first it
// does not.
TEST_F(GenPlanInfoMaterialsTest, RoleRepairsByVersion)
{
    struct Case
    {
        int version;
        unsigned role;
        std::int16_t repaired; // the role's material after the repair, or its own (100 + role) when untouched
    };
    const std::vector<Case> cases = {
        {225, 31, 4},   {226, 31, 131}, {491, 34, 107}, {492, 34, 134}, {638, 36, 105},  {639, 36, 136},
        {666, 4, 103},  {667, 4, 104},  {808, 37, 134}, {809, 37, 137}, {810, 38, 122},  {811, 38, 138},
        {1073, 39, 103}, {1074, 39, 139}, {1100, 40, 130}, {1100, 41, 117}, {1101, 40, 140}, {1101, 41, 141},
        {1338, 42, 108}, {1339, 42, 142}, {400, 32, 100}, {233, 32, 132},  {1829, 32, 132},
    };
    for (const Case& c : cases) {
        for (unsigned role = 0; role < genPlanInfo::kNumRoles; ++role)
            info.setRoleMaterialIndex(role, static_cast<std::int16_t>(100 + role));
        info.repairRoleMaterials(c.version);
        EXPECT_EQ(info.getRoleMaterialIndex(c.role), c.repaired) << c.version << " role " << c.role;
    }
    for (unsigned role = 0; role < genPlanInfo::kNumRoles; ++role)
        info.setRoleMaterialIndex(role, static_cast<std::int16_t>(100 + role));
    info.setRoleMaterialIndex(32, static_cast<std::int16_t>(0x8000));
    info.repairRoleMaterials(1829);
    EXPECT_EQ(info.getRoleMaterialIndex(32), 100);
}

TEST_F(GenPlanInfoMaterialsTest, RepairsOfOlderFilesMaterials)
{
    auto odd = named("Odd");
    odd->setPatternKind(25);
    info.insertMaterial(odd, false);
    info.insertMaterial(named("Same"), false);
    info.insertMaterial(named("Same"), false);
    info.repairMaterialKinds();
    info.makeMaterialNamesUnique();
    EXPECT_EQ(info.getMaterial(0)->getPatternKind(), 5);
    EXPECT_EQ(info.getMaterial(1)->getMaterialName(), "Same");
    EXPECT_EQ(info.getMaterial(2)->getMaterialName(), "Same (2)");
    ASSERT_EQ(shown.ids(), std::vector<long>{272032212});
    EXPECT_NE(shown.all().front().mMessage.find("Same (2)"), std::string::npos);
}

// The roles of an older floor take the materials of their old colours: role 4 alone has colour 6, roles 0
// and 3 share colour 5 (and roles 32 and 39 follow them).
TEST_F(GenPlanInfoMaterialsTest, AMaterialOfOneRoleAloneTakesTheRoleName)
{
    testsupport::ByteBuilder colors;
    for (int role = 0; role < 32; ++role)
        colors.u8(role == 4 ? 6 : role == 0 || role == 3 ? 5 : 255);
    container_test_support::Reader reader(colors.bytes());
    auto legacy = std::make_unique<legacyPlanIOInfo>(nullptr);
    legacy->readLegacyDefaultColors(reader.stream);
    plan floor(*document);
    floor.setLegacyIOInfo(std::move(legacy));
    info.makeDefaultMaterials(nullptr);
    info.makeDefaultCategories();
    std::int16_t const paint = info.findMaterialCategory("Paint/Colors");

    info.setupRoleMaterials(&floor);

    EXPECT_EQ(info.getMaterial(info.getRoleMaterialIndex(4))->getMaterialName(),
              matDesc(6, paint, nullptr).getMaterialName() + "' Window Sash");
    EXPECT_EQ(info.getMaterial(info.getRoleMaterialIndex(3))->getMaterialName(),
              matDesc(5, paint, nullptr).getMaterialName());
    EXPECT_EQ(info.getMaterial(info.getRoleMaterialIndex(9))->getMaterialName(), "Default");
}

TEST_F(GenPlanInfoMaterialsTest, CopiedMaterialsAreNotShared)
{
    info.insertMaterial(named("a"), false);
    std::shared_ptr<Document> copy = documentWithInfo();
    copy->getGenInfo()->copyMaterialsFrom(info);
    ASSERT_EQ(copy->getGenInfo()->getNumMaterials(), 1U);
    EXPECT_NE(copy->getGenInfo()->getMaterial(0), info.getMaterial(0));
    EXPECT_EQ(copy->getGenInfo()->getMaterial(0)->getMaterialName(), "a");
}

// An object on a floor that uses one material.
class PaintedWall : public Wall
{
public:
    void getAllMaterials(genPlanInfo*, std::set<std::int16_t>& materials) const override { materials.insert(77); }
};

TEST_F(GenPlanInfoMaterialsTest, MaterialsInUseComeFromRolesLayerSetsAndFloors)
{
    for (unsigned role = 0; role < genPlanInfo::kNumRoles; ++role)
        info.setRoleMaterialIndex(role, static_cast<std::int16_t>(role % 3));
    MaterialLayers layers;
    info.addMaterialLayers(layers);
    auto floor = std::make_shared<plan>(*document);
    floor->getWalls().add(new PaintedWall());
    document->setFloor(1, floor);
    std::set<std::int16_t> used;
    info.collectUsedMaterials(*document, used);
    std::set<std::int16_t> expected{0, 1, 2, 77};
    for (unsigned i = 0; i < layers.getNumMaterialLayers(); ++i)
        expected.insert(layers.getMaterialLayer(i).material);
    EXPECT_EQ(used, expected);
}

} // namespace
