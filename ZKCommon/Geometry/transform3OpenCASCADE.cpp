// The conversion of space transforms to Open CASCADE, built only when Open CASCADE is present.

#include "ZKCommon/Geometry/transform3.h"

#include <Standard_ConstructionError.hxx>
#include <gp_Trsf.hxx>

#include "ZKCommon/Error/MessagingSystem.h"

bool transform3::toOpenCASCADETransform(gp_Trsf& trsf) const
{
    gp_Trsf converted;
    try {
        converted.SetValues(m[0][0], m[0][1], m[0][2], m[0][3], m[1][0], m[1][1], m[1][2], m[1][3], m[2][0], m[2][1],
                            m[2][2], m[2][3]);
    } catch (Standard_ConstructionError const&) {
        error::assertionFailed("ZKCommon\\Geometry\\Transform3", __LINE__, "the 3 x 3 part is not singular");
        return false;
    }
    trsf = converted;
    return true;
}
