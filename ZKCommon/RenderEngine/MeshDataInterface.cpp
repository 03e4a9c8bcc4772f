#include "ZKCommon/RenderEngine/MeshDataInterface.h"

Vector3 MeshDataInterface::getNormal(std::size_t face) const
{
    const Location3 p0 = vertexLocation(faceVertexIndex(face, 0));
    const Location3 p1 = vertexLocation(faceVertexIndex(face, 1));
    const Location3 p2 = vertexLocation(faceVertexIndex(face, 2));
    return cross(p1 - p0, p2 - p1).unitVector();
}
