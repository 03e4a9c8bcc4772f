#pragma once
// Builders of meshes, materials and scene nodes for the rendering tests.

#include <memory>
#include <vector>

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/RenderEngine/CullerInterface.h"
#include "ZKCommon/RenderEngine/Mesh3D.h"
#include "ZKCommon/tests/support/MeshTestSupport.h"
#include "ZKModel/Material/MaterialAttributesInterface.h"
#include "platform/Rendering/Geometry.h"
#include "platform/Rendering/Node.h"
#include "platform/Rendering/OpenGLMesh.h"

namespace rendering_test_support {

class KeepsEverything : public render_engine::CullerInterface
{
protected:
    bool is_culled_impl(render_engine::SpatialInterface const&) const override { return false; }
};

// A square of side 2 x half in the plane z = centre.z, facing +z (counter-clockwise seen from above).
inline MeshSmoothingGroup square(Location3 const& centre, double half)
{
    const double x = centre.getX();
    const double y = centre.getY();
    const double z = centre.getZ();
    MeshSmoothingGroup group(
        meshtest::vertices({{x - half, y - half, z}, {x + half, y - half, z}, {x + half, y + half, z},
                            {x - half, y + half, z}}),
        meshtest::faces({{0, 1, 2}, {0, 2, 3}}));
    group.calculateNormals();
    group.calculateAdjacency();
    group.calculateEdgeLines();
    return group;
}

// The closed unit cube from (0, 0, 0) to (1, 1, 1): 8 shared vertices, 12 triangles wound outward.
inline MeshSmoothingGroup unitCube()
{
    MeshSmoothingGroup group(
        meshtest::vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}}),
        meshtest::faces({{0, 2, 3}, {0, 3, 1},   // bottom, facing -z
                         {4, 5, 7}, {4, 7, 6},   // top, +z
                         {0, 1, 5}, {0, 5, 4},   // front, -y
                         {2, 6, 7}, {2, 7, 3},   // back, +y
                         {0, 4, 6}, {0, 6, 2},   // left, -x
                         {1, 3, 7}, {1, 7, 5}})); // right, +x
    group.calculateNormals();
    group.calculateAdjacency();
    return group;
}

// The drawable form of one smoothing group (group number `groupIndex` of its mesh), finished.
inline std::shared_ptr<render_engine::OpenGLMesh> drawableOf(MeshSmoothingGroup const& group, std::uint32_t groupIndex)
{
    std::shared_ptr<render_engine::OpenGLMesh> mesh = render_engine::OpenGLMesh::create();
    for (MeshVertex const& vertex : group.vertices()) {
        for (unsigned axis = 0; axis < 3; ++axis) {
            mesh->positions.push_back(static_cast<float>(vertex.position[axis]));
            mesh->normals.push_back(static_cast<float>(vertex.normal[static_cast<int>(axis)]));
        }
    }
    for (MeshFace const& face : group.faces()) {
        mesh->triangleIndices.insert(mesh->triangleIndices.end(), face.vertex.begin(), face.vertex.end());
        mesh->triangleGroups.push_back(groupIndex);
    }
    for (MeshLine const& line : group.lines()) {
        std::vector<std::uint32_t>& target =
            line.kind == MeshLine::surfacePatternLine ? mesh->patternLineIndices : mesh->edgeLineIndices;
        target.insert(target.end(), line.vertex.begin(), line.vertex.end());
    }
    mesh->finish();
    return mesh;
}

// A material of one colour, opaque unless given a transparency.
class PlainMaterial : public MaterialAttributesInterface
{
public:
    explicit PlainMaterial(RGBColor const& colour, float transparency = 0.0f)
        : colour(colour), transparency(transparency)
    {
    }

    bool isValid() const override { return true; }
    RGBColor getBaseColor() const override { return colour; }
    float getDiffuse() const override { return 0.5f; }
    float getSpecular() const override { return 0.0f; }
    float getRoughness() const override { return 0.0f; }
    float getShininess() const override { return 0.0f; }
    float getEmissive() const override { return 0.0f; }
    float getTransparency() const override { return transparency; }
    float getReflectivity() const override { return 0.0f; }
    float getShadeContrast() const override { return 0.0f; }
    std::shared_ptr<imageObj> getTextureImageConst() const override { return nullptr; }
    bool hasTransparencyInVectorView() const override { return transparency > 0.0f; }
    RGBColor const& getPatternColor() const override { return colour; }
    std::uint16_t getPatternWeight() const override { return 0; }
    bool getGlobalMaterialMap() const override { return false; }
    double getTextureOffsetX() const override { return 0.0; }
    double getTextureOffsetY() const override { return 0.0; }
    std::int16_t getTexureAngleDeg() const override { return 0; }
    MaterialAttributesInterface* makeCopy() const override { return new PlainMaterial(*this); }

private:
    RGBColor colour;
    float transparency;
};

// An object's node showing the mesh: one geometry a smoothing group, all with the material; built, its
// geometric state updated.
inline std::shared_ptr<render_engine::Node> objectNode(std::shared_ptr<Mesh3D> const& mesh,
                                                       std::shared_ptr<MaterialAttributesInterface> const& material)
{
    auto node = std::make_shared<render_engine::Node>();
    node->setMesh3D(mesh);
    std::uint32_t index = 0;
    for (MeshSmoothingGroup const& group : mesh->get_smoothing_groups()) {
        auto geometry = std::make_shared<render_engine::Geometry>();
        geometry->set_persistent_mesh(drawableOf(group, index++));
        geometry->set_material(material);
        node->add_child(geometry);
    }
    node->markGeometryBuilt();
    node->update_geometric_state();
    return node;
}

inline std::shared_ptr<render_engine::Node> objectNode(MeshSmoothingGroup group,
                                                       std::shared_ptr<MaterialAttributesInterface> const& material)
{
    return objectNode(meshtest::meshOf(std::move(group)), material);
}

// The only geometry below the node.
inline std::shared_ptr<render_engine::Geometry> geometryOf(render_engine::Node const& node)
{
    return std::dynamic_pointer_cast<render_engine::Geometry>(node.children().at(0));
}

} // namespace rendering_test_support
