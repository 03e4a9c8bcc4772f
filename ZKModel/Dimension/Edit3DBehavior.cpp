#include "ZKModel/Dimension/Edit3DBehavior.h"

#include <utility>

namespace edit_3d_behavior_detail {

Edit3DBehavior::Dimen3DDrawer& installedDrawer()
{
    static Edit3DBehavior::Dimen3DDrawer drawer;
    return drawer;
}

} // namespace edit_3d_behavior_detail

void Edit3DBehavior::drawDimen3D(drawingContext& dc, Edit& edit, const Location3& corner, const Vector3& first,
                                 const Vector3& second, int flags)
{
    if (const Dimen3DDrawer& drawer = edit_3d_behavior_detail::installedDrawer())
        drawer(dc, edit, corner, first, second, flags);
}

void Edit3DBehavior::installDimen3DDrawer(Dimen3DDrawer drawer)
{
    edit_3d_behavior_detail::installedDrawer() = std::move(drawer);
}
