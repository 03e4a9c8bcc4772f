// RoofLayer: the 3-D faces of a layer's solid, tagged with the plane, the layer and its material.

#include <vector>

#include "ZKCommon/Face/Face.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/3D/Build3D.h"
#include "ZKModel/3D/Build3DScopes.h"
#include "ZKModel/Shape/TriangulateShape.h"
#include "source/Roof/Roof.h"

void RoofLayer::makeFaces(Build3D& builder) const
{
    if (mKind == STRUCTURE || mRoof == nullptr)
        return;
    const TopoDS_Shape& solid = getSolid().getShape();
    if (solid.IsNull())
        return;
    holdTempTab soffitFaces(isSoffitLayer() ? &builder : nullptr);
    std::vector<Face*> faces;
    TriangulateShape(solid, sm_in, mRoof->getFacetAngle(), builder, faces);
    for (Face* face : faces) {
        face->link(mRoof);
        face->setOwnerNumber(mRoof->getSequence());
        face->setOwnerPart(mRoof->getSequence());
        face->setFaceType(static_cast<FaceEnums::Type>(getFaceType()));
        face->setComponentLayer(static_cast<std::uint8_t>(getLayerIndex() & 0xFF));
        face->setMaterial(getMaterialIndex());
        builder.colorSurface(*face);
    }
}
