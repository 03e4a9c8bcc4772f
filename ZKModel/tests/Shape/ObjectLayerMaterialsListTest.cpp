#include "ZKModel/Shape/ObjectLayer.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <BRepPrimAPI_MakeBox.hxx>
#include <gtest/gtest.h>

#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Interfaces/WallSpecificationInterface.h"
#include "ZKModel/MaterialsList/matIO.h"
#include "ZKModel/MaterialsList/matRecord.h"
#include "ZKModel/MaterialsList/materialList.h"
#include "ZKModel/MaterialsList/materialManager.h"
#include "ZKModel/tests/support/MaterialTestSupport.h"

namespace object_layer_materials_test {

using material_test_support::FakePlanInfo;

// Every call the list receives, in order.
class RecordingList : public materialList
{
public:
    struct Output
    {
        short category;
        int typeCode;
        std::shared_ptr<matDesc> material;
        double amount;
        std::int32_t size;
        double thickness;
        std::optional<std::string> typeStyle;
    };
    struct Registered
    {
        matRecord record;
        short category;
        std::int32_t amount;
    };

    void materialOut(short category, int typeCode, std::shared_ptr<matDesc> material, double amount,
                     std::int32_t size, double thickness, const char* typeStyle) override
    {
        outputs.push_back({category, typeCode, material, amount, size, thickness,
                           typeStyle != nullptr ? std::optional<std::string>(typeStyle) : std::nullopt});
    }
    RegRecordResult registerRecord(const matRecord& record, short category, std::int32_t&, std::int32_t amount,
                                   bool copyFields, bool accessoryReplaces, bool markMerged) override
    {
        EXPECT_FALSE(copyFields || accessoryReplaces || markMerged);
        registered.push_back({record, category, amount});
        return recordAdded;
    }

    std::vector<Output> outputs;
    std::vector<Registered> registered;
};

class FastenerTable : public WallSpecificationInterface
{
public:
    FastenerRow getFastenerRow(int row) const override
    {
        auto const found = rows.find(row);
        return found != rows.end() ? found->second : FastenerRow{};
    }
    std::map<int, FastenerRow> rows;
};

class PlanInfoWithWalls : public FakePlanInfo
{
public:
    const WallSpecificationInterface* getWallSpec() const override { return wallSpec; }
    const WallSpecificationInterface* wallSpec = nullptr;
};

// The item table: every item of every code is "<code> item <n>" with the size format "<n> size".
class ItemTable
{
public:
    ItemTable()
        : saved(matIO::getMatIO().setItemSource([](const std::string& code, int item) {
              return std::vector<std::string>{code + " item " + std::to_string(item), std::to_string(item) + " size"};
          }))
    {
    }
    ~ItemTable() { matIO::getMatIO().setItemSource(saved); }

private:
    matIO::ItemSource saved;
};

class SheetLayer : public ObjectLayer
{
public:
    short getMaterialCategory() const override { return category; }
    ObjectLayer* getNeighbourLayer() const override { return nullptr; }
    double calcAreaOfThinLayer(polyLine*) const override { return 0.0; }
    void buildSolid() const override
    {
        if (isSolidBuilt())
            return;
        setShape(body);
        setSolidBuilt(true);
    }
    ModelObject* getOwner() const override { return owner; }
    bool hasSheetFasteners() const override { return fasteners; }

    short category = 5;
    TopoDS_Shape body;
    ModelObject* owner = nullptr;
    bool fasteners = true;
};

class ObjectLayerMaterialsListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        owner.setManager(document);
        table.rows[9] = {30, 0, 0, 0, 0, 0, 1, 0};
        planInfo.wallSpec = &table;
        matDesc listed;
        listed.setMatListType(1);
        layer.setMaterialIndex(planInfo.add(listed));
        layer.owner = &owner;
        // 24,000 cubic inches at a thickness of 2.
        layer.body = BRepPrimAPI_MakeBox(100.0, 120.0, 2.0).Shape();
        layer.setThickness(2.0);
    }

    Units::UnitModeKeeper units;
    material_test_support::FakePlanInfoResolver resolver;
    FastenerTable table;
    PlanInfoWithWalls planInfo;
    material_test_support::PlanDocument document{&planInfo};
    Line owner{pvector(location(0, 0), location(1, 0))};
    ItemTable items;
    SheetLayer layer;
    RecordingList list;
    model_test_support::ShownMessages shown;
};

TEST_F(ObjectLayerMaterialsListTest, LayerListsItsMaterialAndTheFastenersOfItsSheets)
{
    Units::changeUnits(false);
    layer.loadMatData(list);

    ASSERT_EQ(list.outputs.size(), 1u);
    RecordingList::Output const& out = list.outputs[0];
    EXPECT_EQ(out.category, 5);
    EXPECT_EQ(out.typeCode, 1);
    EXPECT_EQ(out.material, planInfo.getMaterialDesc(layer.getMaterialIndex()));
    EXPECT_NEAR(out.amount, 12000.0, 1e-6);
    EXPECT_EQ(out.size, 32); // 2 inches in sixteenths
    EXPECT_EQ(out.thickness, 2.0);
    EXPECT_FALSE(out.typeStyle.has_value());

    // 12,000 sq in = 83.33 sq ft = 2.604 sheets: 30 per sheet gives 78; the second kind has none; the area
    // item counts square feet.
    ASSERT_EQ(list.registered.size(), 2u);
    EXPECT_EQ(list.registered[0].record.typeStyle, "SF item 25");
    EXPECT_EQ(list.registered[0].record.getSize(), "25 size");
    EXPECT_EQ(list.registered[0].record.type, 25);
    EXPECT_EQ(list.registered[0].amount, 78);
    EXPECT_EQ(list.registered[0].category, 5);
    EXPECT_EQ(list.registered[1].record.typeStyle, "SF item 27");
    EXPECT_EQ(list.registered[1].record.getBaseUnit(), 5);
    EXPECT_EQ(list.registered[1].amount, 83);
    EXPECT_TRUE(shown.all().empty());
}

TEST_F(ObjectLayerMaterialsListTest, LayersWithoutAListedMaterialOrPlanInformationAddNothing)
{
    matDesc unlisted;
    struct Case
    {
        const char* name;
        std::int16_t material;
        bool withOwner;
    };
    Case const cases[] = {
        {"material not listed", planInfo.add(unlisted), true},
        {"no material", ObjectLayer::kNoMaterial, true},
        {"no plan information", layer.getMaterialIndex(), false},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        layer.setMaterialIndex(c.material);
        layer.owner = c.withOwner ? &owner : nullptr;
        layer.loadMatData(list);
        EXPECT_TRUE(list.outputs.empty());
        EXPECT_TRUE(list.registered.empty());
    }
}

TEST_F(ObjectLayerMaterialsListTest, SheetCategoriesUseTheirRowsAndRoundHalvesToEven)
{
    table.rows[10] = {1, 3, 0, 0, 0, 0, 0, 0};
    table.rows[12] = {5, 0, 0, 0, 0, 0, 0, 0};
    struct Case
    {
        short category;
        bool metric;
        double area;
        std::vector<std::pair<std::string, std::int32_t>> expected;
    };
    Case const cases[] = {
        // 80 sq ft are 2.5 sheets: 1 per sheet gives 2, 3 per sheet give 8.
        {7, false, 80.0 * 144.0, {{"S item 25", 2}, {"S item 26", 8}}},
        {9, false, 32.0 * 144.0, {{"R item 25", 5}}},
        // Metric sheets hold 2.88 m2 (288 units of 0.01 m2): 28,800 units are 100 sheets.
        {9, true, 28800.0 * 100.0, {{"R item 25", 500}}},
        {6, false, 80.0 * 144.0, {}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.category);
        Units::changeUnits(c.metric);
        RecordingList fresh;
        ObjectLayer::loadSheetFastener(fresh, planInfo.info(), c.category, c.area);
        std::vector<std::pair<std::string, std::int32_t>> got;
        for (auto const& r : fresh.registered)
            got.emplace_back(r.record.typeStyle, r.amount);
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(ObjectLayerMaterialsListTest, MissingPlanInformationOrWallSpecificationIsReported)
{
    ObjectLayer::loadSheetFastener(list, nullptr, 5, 1000.0);
    planInfo.wallSpec = nullptr;
    ObjectLayer::loadSheetFastener(list, planInfo.info(), 5, 1000.0);
    EXPECT_TRUE(list.registered.empty());
    EXPECT_EQ(material_test_support::reported(shown),
              (std::vector<std::string>{"gen != NULL", "gen->wallSpec != NULL"}));
}

TEST(MaterialsListTablesTest, CategoryCodesAndItemFields)
{
    struct Case
    {
        short category;
        const char* code;
    };
    for (Case c : {Case{0, "GN"}, Case{4, "M"}, Case{5, "SF"}, Case{7, "S"}, Case{9, "R"}, Case{15, "C"},
                   Case{27, "AC"}, Case{28, ""}, Case{-1, ""}})
        EXPECT_EQ(materialManager::getMatCode(c.category), c.code) << c.category;

    matIO& tables = matIO::getMatIO();
    matIO::ItemSource const saved = tables.setItemSource([](const std::string& code, int item) {
        return code == "SF" && item == 25 ? std::vector<std::string>{"Nails", "%s box"} : std::vector<std::string>{};
    });
    EXPECT_EQ(tables.getItem("SF", 25), "Nails");
    EXPECT_EQ(tables.getItem(nullptr, 0), "%s box");
    EXPECT_EQ(tables.getItem(nullptr, 0), "");
    EXPECT_EQ(tables.getItem("SF", 26), "");
    EXPECT_EQ(tables.getItem(nullptr, 0), "");
    tables.setItemSource(saved);
}

} // namespace object_layer_materials_test
