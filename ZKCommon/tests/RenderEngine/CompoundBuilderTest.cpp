#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeVertex.hxx>
#include <TopoDS_Iterator.hxx>

#include "ZKCommon/RenderEngine/CompoundBuilder.h"

namespace compound_builder_test {

int childCount(TopoDS_Shape const& shape)
{
    int count = 0;
    for (TopoDS_Iterator children(shape); children.More(); children.Next())
        ++count;
    return count;
}

TEST(CompoundBuilderTest, CollectsShapesIntoTheCompound)
{
    TopoDS_Compound compound;
    CompoundBuilder builder(compound);
    EXPECT_TRUE(builder.isEmpty());
    EXPECT_FALSE(compound.IsNull());
    EXPECT_EQ(childCount(compound), 0);

    builder.addShape(BRepBuilderAPI_MakeVertex(gp_Pnt(1, 2, 3)));
    builder.addShape(BRepBuilderAPI_MakeVertex(gp_Pnt(4, 5, 6)));
    EXPECT_FALSE(builder.isEmpty());
    EXPECT_EQ(childCount(compound), 2);
}

} // namespace compound_builder_test
