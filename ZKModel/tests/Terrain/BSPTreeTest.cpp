#include "ZKModel/Terrain/BSPTree.h"

#include <vector>

#include <gtest/gtest.h>

using TerrainSpace::BSPTree;
using TerrainSpace::Triangle;

TEST(TerrainTreeTest, StraddlingCirclesStayAtTheRoot)
{
    std::vector<Location3> corners;
    corners.reserve(200);
    BSPTree<Triangle> tree;
    tree.createRoot(0, 100, 0, 100);
    Triangle* across = nullptr;
    for (int i = 0; i < 65; ++i) {
        double const x = i < 64 ? 1 + (i % 8) * 5 : 48;
        double const y = i < 64 ? 1 + (i / 8) * 5 : 1;
        corners.emplace_back(x, y, 0);
        corners.emplace_back(x + 4, y, 0);
        corners.emplace_back(x, y + 4, 0);
        auto* t = new Triangle(&corners[corners.size() - 3], &corners[corners.size() - 2], &corners.back(), true);
        if (i == 64)
            across = t;
        tree.insert(t);
    }
    ASSERT_TRUE(tree.getRoot()->hasChildren());
    ASSERT_EQ(tree.getRoot()->items.size(), 1u);
    EXPECT_EQ(tree.getRoot()->items.front(), across) << "its circle straddles x = 50";

    std::vector<Triangle*> containing;
    EXPECT_TRUE(tree.circumcirclesContaining(Location3(49, 2, 0), containing));
    EXPECT_EQ(containing, std::vector<Triangle*>{across});
    double best = 1e9;
    EXPECT_EQ(tree.nearest(Location3(50, 3, 0), best), across) << "nearest by circumcentre";
}

TEST(TerrainTreeTest, IterationVisitsEveryItemAndSurvivesRemoval)
{
    BSPTree<Location3> tree;
    tree.createRoot(0, 100, 0, 100);
    for (int i = 0; i < 100; ++i)
        tree.insert(new Location3(i, i % 7, 0));
    tree.createRoot(0, 1, 0, 1);
    EXPECT_EQ(tree.getRoot()->maxX, 100.0) << "a second root is refused";

    BSPTree<Location3>::Position pos;
    int removed = 0, kept = 0;
    for (Location3* p = tree.first(pos); p != nullptr;) {
        if (static_cast<int>(p->getX()) % 2 == 0) {
            Location3* const gone = p;
            p = tree.removeAt(pos);
            delete gone;
            ++removed;
        } else {
            ++kept;
            p = tree.next(pos);
        }
    }
    EXPECT_EQ(removed, 50);
    EXPECT_EQ(kept, 50);
    EXPECT_EQ(tree.size(), 50u);
    EXPECT_EQ(tree.items().size(), 50u);

    double best = 10.0;
    Location3 const* nearest = tree.nearest(Location3(40.2, 5, 0), best);
    ASSERT_NE(nearest, nullptr);
    EXPECT_EQ(nearest->getX(), 41.0);
    double tight = 0.1;
    EXPECT_EQ(tree.nearest(Location3(40.2, 5, 0), tight), nullptr) << "nothing closer than the bound";
}
