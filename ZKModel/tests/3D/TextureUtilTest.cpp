#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "ZKCommon/Face/Face.h"
#include "ZKCommon/Face/adjacency_material_information.h"
#include "ZKCommon/Geometry/pvector3f.h"
#include "ZKModel/3D/TextureUtil.h"
#include "ZKModel/Material/matDesc.h"
#include "ZKModel/OpenGL/OpenGLCoord.h"

namespace texture_util_test {

class FakeDocument : public TextureDocument
{
public:
    const matDesc* getFaceMaterialDescription(const Face& face) const override
    {
        const auto found = materials.find(face.getMaterial());
        return found == materials.end() ? nullptr : found->second;
    }
    bool hasPlanInformation() const override { return true; }
    bool isWoodGrainMappingOff() const override { return woodGrainOff; }
    double getTextureXScale(const matDesc& material) const override { return material.getStoredTextureXScale(); }
    double getTextureYScale(const matDesc& material) const override { return material.getStoredTextureYScale(); }

    std::map<std::int16_t, const matDesc*> materials;
    bool woodGrainOff = false;
};

// Faces owned by the test, listed in the order their adjacency entries refer to.
class FaceSet
{
public:
    Face& add(const std::vector<Location3>& corners, std::int16_t material = 5, bool smooth = true)
    {
        owned.push_back(std::make_unique<Face>(static_cast<unsigned>(corners.size())));
        Face& face = *owned.back();
        for (unsigned i = 0; i < corners.size(); ++i)
            face.setVertex(i, corners[i]);
        face.logExtSurface();
        face.setMaterial(material);
        face.setSmooth(smooth);
        list.push_back(&face);
        return face;
    }
    // Joins edge `edgeA` of face a with edge `edgeB` of face b.
    void join(std::size_t a, unsigned edgeA, std::size_t b, unsigned edgeB)
    {
        list[a]->setAdjacentSurface(edgeA, static_cast<std::int32_t>(b));
        list[b]->setAdjacentSurface(edgeB, static_cast<std::int32_t>(a));
    }

    std::vector<std::unique_ptr<Face>> owned;
    std::vector<Face*> list;
};

// Vertical facets of an arc; facet k's edge 1 joins facet k + 1's edge 3.
FaceSet arcBand(int facets, double radius, double height, std::int16_t material = 5)
{
    FaceSet set;
    const auto rim = [radius](int k) {
        const double angle = k * 0.1308996938995747;
        return location(radius * std::cos(angle), radius * std::sin(angle));
    };
    for (int k = 0; k < facets; ++k)
        set.add({Location3(rim(k), 0.0), Location3(rim(k + 1), 0.0), Location3(rim(k + 1), height),
                 Location3(rim(k), height)},
                material);
    for (int k = 0; k + 1 < facets; ++k)
        set.join(static_cast<std::size_t>(k), 1, static_cast<std::size_t>(k + 1), 3);
    return set;
}

tPoint<double> stored(const Face& face, unsigned vertex)
{
    return face.getAdjacencyMaterialInformation()->getTextureCoordinatePair(vertex);
}

TEST(TextureUtilTest, ASmoothBandOfOneMaterialRunsOnWithoutJumps)
{
    FakeDocument document;
    FaceSet band = arcBand(8, 50.0, 10.0);
    EXPECT_TRUE(TextureUtil::static_set_texture_coords_for_surf(band.list, document, *band.list[0], nullptr,
                                                                tPoint<double>{30.0, 30.0}, false));
    for (std::size_t k = 0; k + 1 < band.list.size(); ++k) {
        const Face& left = *band.list[k];
        const Face& right = *band.list[k + 1];
        ASSERT_TRUE(right.getTextureDone()) << k;
        EXPECT_NEAR(stored(left, 1).x, stored(right, 0).x, 1e-9) << k;
        EXPECT_NEAR(stored(left, 1).y, stored(right, 0).y, 1e-9) << k;
        EXPECT_NEAR(stored(left, 2).x, stored(right, 3).x, 1e-9) << k;
        EXPECT_NEAR(stored(left, 2).y, stored(right, 3).y, 1e-9) << k;
    }
}

TEST(TextureUtilTest, ABandWithoutTextureSizeSpansZeroToOne)
{
    FakeDocument document;
    FaceSet band = arcBand(8, 50.0, 10.0);
    EXPECT_TRUE(TextureUtil::static_set_texture_coords_for_surf(band.list, document, *band.list[3], nullptr,
                                                                tPoint<double>{0.0, 0.0}, false));
    double lowU = 1e9, highU = -1e9, lowV = 1e9, highV = -1e9;
    for (const Face* face : band.list)
        for (unsigned i = 0; i < 4; ++i) {
            lowU = std::min(lowU, stored(*face, i).x);
            highU = std::max(highU, stored(*face, i).x);
            lowV = std::min(lowV, stored(*face, i).y);
            highV = std::max(highV, stored(*face, i).y);
        }
    EXPECT_NEAR(lowU, 0.0, 1e-12);
    EXPECT_NEAR(highU, 1.0, 1e-12);
    EXPECT_NEAR(lowV, 0.0, 1e-12);
    EXPECT_NEAR(highV, 1.0, 1e-12);
}

TEST(TextureUtilTest, ANeighbourOfAnotherMaterialKeepsItsOwnCoordinates)
{
    FakeDocument document;
    FaceSet band = arcBand(2, 50.0, 10.0);
    band.list[1]->setMaterial(6);
    adjacency_material_information& own = band.list[1]->ensureAdjacencyMaterialInformation();
    own.setTextureCoordinatePair(0, tPoint<double>{7.0, 8.0});
    TextureUtil::static_set_texture_coords_for_surf(band.list, document, *band.list[0], nullptr,
                                                    tPoint<double>{30.0, 30.0}, false);
    EXPECT_TRUE(band.list[0]->getTextureDone());
    EXPECT_FALSE(band.list[1]->getTextureDone());
    EXPECT_EQ(stored(*band.list[1], 0).x, 7.0);
    EXPECT_EQ(stored(*band.list[1], 0).y, 8.0);
}

TEST(TextureUtilTest, PropagationStopsFiveHundredFacesAway)
{
    FakeDocument document;
    FaceSet wall;
    for (int k = 0; k < 520; ++k)
        wall.add({Location3(k, 0, 0), Location3(k + 1, 0, 0), Location3(k + 1, 0, 10), Location3(k, 0, 10)});
    for (std::size_t k = 0; k + 1 < wall.list.size(); ++k)
        wall.join(k, 1, k + 1, 3);
    TextureUtil::static_set_texture_coords_for_surf(wall.list, document, *wall.list[0], nullptr,
                                                    tPoint<double>{30.0, 30.0}, false);
    EXPECT_TRUE(wall.list[500]->getTextureDone());
    EXPECT_FALSE(wall.list[501]->getTextureDone());
}

TEST(TextureUtilTest, AFaceAlreadyDoneOnlyTakesTheMaterialPlacementOnce)
{
    FakeDocument document;
    matDesc material;
    material.setTextureOffset(1.0, 2.0);
    material.setTextureAngle(90);
    document.materials[5] = &material;
    FaceSet set;
    Face& face = set.add({Location3(0, 0, 0), Location3(4, 0, 0), Location3(4, 0, 4)});
    face.ensureAdjacencyMaterialInformation().setTextureCoordinatePair(0, tPoint<double>{3.0, 2.0});
    face.setTextureDone(true);
    for (int pass = 0; pass < 2; ++pass)
        EXPECT_TRUE(TextureUtil::static_set_texture_coords_for_surf(set.list, document, face, nullptr,
                                                                    tPoint<double>{10.0, 10.0}, false));
    // (3, 2) shifted by (-1, -2) is (2, 0); turned by -90 degrees it is (0, -2).
    EXPECT_NEAR(stored(face, 0).x, 0.0, 1e-12);
    EXPECT_NEAR(stored(face, 0).y, -2.0, 1e-12);
    EXPECT_TRUE(face.getTransformDone());
}

TEST(TextureUtilTest, NeighboursAreFoundOnlyAcrossSmoothEdgesWithinTheList)
{
    FaceSet band = arcBand(2, 50.0, 10.0);
    EXPECT_EQ(TextureUtil::getAdjacentSurf(band.list[0], 1, band.list), band.list[1]);
    EXPECT_EQ(TextureUtil::getAdjacentSurf(band.list[0], 0, band.list), nullptr);
    EXPECT_EQ(TextureUtil::getAdjacentSurf(band.list[0], 4, band.list), nullptr);
    EXPECT_EQ(TextureUtil::getAdjacentSurf(band.list[0], -1, band.list), nullptr);
    EXPECT_EQ(TextureUtil::getAdjacentSurf(nullptr, 1, band.list), nullptr);
    EXPECT_EQ(TextureUtil::getAdjacentSurf(band.list[0], 1, {}), nullptr);
    band.list[0]->setAdjacentSurface(2, 9);
    EXPECT_EQ(TextureUtil::getAdjacentSurf(band.list[0], 2, band.list), nullptr);
    band.list[0]->setSmooth(false);
    EXPECT_EQ(TextureUtil::getAdjacentSurf(band.list[0], 1, band.list), nullptr);
}

// A closed fan of triangles round the apex of a cone; triangle k's edge 2 joins triangle k + 1's edge 0.
FaceSet coneFan(int count)
{
    FaceSet set;
    const double step = 2.0 * 3.14159265358979323846 / count;
    const auto rim = [step](int k) { return Location3(std::cos(k * step), std::sin(k * step), 0.0); };
    for (int k = 0; k < count; ++k)
        set.add({Location3(0, 0, 1), rim(k), rim(k + 1)});
    for (int k = 0; k < count; ++k)
        set.join(static_cast<std::size_t>(k), 2, static_cast<std::size_t>((k + 1) % count), 0);
    return set;
}

TEST(TextureUtilTest, TheNormalAtAVertexAveragesTheSmoothFacesRoundIt)
{
    FaceSet fan = coneFan(6);
    const xyzCoord own = TextureUtil::getNormal(fan.list[0], false, -1, fan.list);
    const xyzCoord apex = TextureUtil::getNormal(fan.list[0], false, 0, fan.list);
    // Every face of the closed fan counts once: the sum points along the cone's axis.
    EXPECT_NEAR(std::fabs(apex.z), 1.0, 1e-6);
    EXPECT_NEAR(apex.x, 0.0, 1e-6);
    EXPECT_GT(std::fabs(own.x) + std::fabs(own.y), 0.1);
    const xyzCoord flipped = TextureUtil::getNormal(fan.list[0], true, 0, fan.list);
    EXPECT_FLOAT_EQ(flipped.z, -apex.z);
}

TEST(TextureUtilTest, AVertexSharedByMoreThanTwentySmoothFacesKeepsTheFacesOwnNormal)
{
    FaceSet fan = coneFan(30);
    const vector3f expected = fan.list[0]->getNormal().unitVector();
    const xyzCoord normal = TextureUtil::getNormal(fan.list[0], false, 0, fan.list);
    EXPECT_FLOAT_EQ(normal.x, static_cast<float>(expected.getDX()));
    EXPECT_FLOAT_EQ(normal.y, static_cast<float>(expected.getDY()));
    EXPECT_FLOAT_EQ(normal.z, static_cast<float>(expected.getDZ()));
}

// A beam 10 long (x), 3 wide (y), 2 high: its top, and its end at x = 0.
TEST(TextureUtilTest, WoodGrainRunsAlongTheBeamAndEndsFollowTheirShorterEdge)
{
    FakeDocument document;
    FaceSet beam;
    Face& top = beam.add({Location3(0, 0, 2), Location3(10, 0, 2), Location3(10, 3, 2), Location3(0, 3, 2)});
    Face& end = beam.add({Location3(0, 0, 0), Location3(0, 3, 0), Location3(0, 3, 2), Location3(0, 0, 2)});
    top.setRotateTexture(true);
    TextureUtil::textureMapWoodBeam(beam.list, nullptr, &document);
    EXPECT_FALSE(top.getRotateTexture());
    // v runs along the frame: along x on the top, along z (the 2-unit edge) on the end.
    EXPECT_NEAR(std::fabs(stored(top, 1).y - stored(top, 0).y), 10.0, 1e-9);
    EXPECT_NEAR(std::fabs(stored(end, 2).y - stored(end, 1).y), 2.0, 1e-9);
    EXPECT_NEAR(stored(end, 1).y, stored(end, 0).y, 1e-9);

    FaceSet untouched;
    Face& other = untouched.add({Location3(0, 0, 2), Location3(10, 0, 2), Location3(10, 3, 2)});
    other.setRotateTexture(true);
    document.woodGrainOff = true;
    TextureUtil::textureMapWoodBeam(untouched.list, nullptr, &document);
    EXPECT_TRUE(other.getRotateTexture());
    EXPECT_EQ(other.getAdjacencyMaterialInformation(), nullptr);
}

TEST(TextureUtilTest, DefaultCoordinatesRepeatOverTheFace)
{
    FakeDocument document;
    FaceSet set;
    Face& face = set.add({Location3(0, 0, 0), Location3(40, 0, 0), Location3(40, 0, 20)}, 5, false);
    EXPECT_TRUE(TextureUtil::static_set_default_texture_coords_for_surf(document, face, nullptr));
    std::vector<openglCoord> coords(3);
    EXPECT_TRUE(TextureUtil::static_set_texture_coords_for_surf(set.list, document, face, coords.data(),
                                                                tPoint<double>{20.0, 20.0}, false));
    // A face that is not smooth is not marked and stores nothing.
    EXPECT_FALSE(face.getTextureDone());
    const float spanU = std::fabs(coords[1].getTextCoord().x - coords[0].getTextCoord().x);
    EXPECT_FLOAT_EQ(spanU, 2.0f);
}

TEST(TextureUtilTest, ExportCoordinatesDivideStoredLengthsByTheMaterialScale)
{
    FakeDocument document;
    matDesc material;
    material.setTextureScales(4.0, 8.0);
    document.materials[5] = &material;
    FaceSet set;
    Face& face = set.add({Location3(0, 0, 0), Location3(4, 0, 0), Location3(4, 0, 8)});
    face.ensureAdjacencyMaterialInformation().setTextureCoordinatePair(2, tPoint<double>{4.0, 8.0});
    face.setTransformDone(true);
    const matDesc* used = nullptr;
    const std::vector<openglCoord> coords =
        TextureUtil::generateExportTextureCoords(face, used, document, set.list, true);
    EXPECT_EQ(used, &material);
    ASSERT_EQ(coords.size(), 3u);
    EXPECT_FLOAT_EQ(coords[2].x, 4.0f);
    EXPECT_FLOAT_EQ(coords[2].getTextCoord().x, 1.0f);
    EXPECT_FLOAT_EQ(coords[2].getTextCoord().y, 1.0f);

    // A tree has no material; untextured, every vertex gets (0, 0).
    Face& tree = set.add({Location3(0, 0, 0), Location3(4, 0, 0), Location3(4, 0, 8)});
    tree.setFaceType(FaceEnums::Tree);
    const std::vector<openglCoord> treeCoords =
        TextureUtil::generateExportTextureCoords(tree, used, document, set.list, true);
    EXPECT_EQ(used, nullptr);
    EXPECT_FLOAT_EQ(treeCoords[1].getTextCoord().x, 0.0f);
}

} // namespace texture_util_test
