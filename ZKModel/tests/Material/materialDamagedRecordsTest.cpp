// Damaged material records: a description with its pattern and render material, and a wall type's material
// layers, as their writers store them, changed in a few thousand seeded ways and read back.

#include <gtest/gtest.h>

#include <memory>

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Material/MaterialLayers.h"
#include "ZKModel/Material/matDesc.h"
#include "ZKModel/tests/support/MaterialTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "ZKModel/tests/support/RecordMutation.h"

namespace material_damaged_records_test {

using record_mutation::Bytes;
using record_mutation::Mutation;

template <class Object>
void readDamaged(Mutation& mutation)
{
    Dyn_BuffIOStream stream(mutation.bytes, mutation.version, baseIOStream::in);
    Object read;
    read.read(stream);
}

class MaterialDamagedRecordsTest : public ::testing::Test
{
protected:
    Units::UnitModeKeeper units;
    material_test_support::MaterialFactory factory;
    model_test_support::ShownMessages shown;
};

TEST_F(MaterialDamagedRecordsTest, DamagedDescriptionsEndCleanly)
{
    matDesc desc;
    desc.setMaterialName("Cedar");
    desc.setDxfCode("C-7");
    desc.setPatternSizes(4, 5, 6);
    EdgePattern edge;
    edge.setValues(3, 4);
    desc.setEdgePattern(&edge);
    desc.setPattern(std::make_unique<pattern>(), true);
    desc.setCopyrightName("Acme");
    desc.addKeywords({"cedar", "wood"});
    const Bytes stored = record_mutation::writtenRecord(desc);
    record_mutation::expectCleanReads(stored, currentStreamVersion, 3, 2000, readDamaged<matDesc>);
}

TEST_F(MaterialDamagedRecordsTest, DamagedMaterialLayersEndCleanly)
{
    MaterialLayers set = material_test_support::layersOf({4, 5, 6});
    set.setName("Wall");
    const Bytes stored = record_mutation::writtenRecord(set);
    record_mutation::expectCleanReads(stored, currentStreamVersion, 4, 1000, readDamaged<MaterialLayers>);
}

} // namespace material_damaged_records_test
