#pragma once
// Edit3DBehavior: the part of the 3-D edit behaviour that model objects call while they draw their edit
// feedback: the 3-D dimensions of a rectangle in space. The behaviour itself (with its dimension drawing)
// belongs to the edit framework, which installs the drawer at start-up; until one is installed nothing is
// drawn (tests install their own).

#include <functional>

class Edit;
class Location3;
class Vector3;
class drawingContext;

class Edit3DBehavior
{
public:
    using Dimen3DDrawer = std::function<void(drawingContext& dc, Edit& edit, const Location3& corner,
                                             const Vector3& first, const Vector3& second, int flags)>;

    // Draws the dimensions of the rectangle at the corner spanned by the two edge vectors.
    static void drawDimen3D(drawingContext& dc, Edit& edit, const Location3& corner, const Vector3& first,
                            const Vector3& second, int flags);
    // An empty drawer uninstalls.
    static void installDimen3DDrawer(Dimen3DDrawer drawer);
};
