#include "ZKModel/Edit/Edit.h"

#include "ZKModel/Shape/Surface.h"

Edit::Edit() = default;

Edit::~Edit() = default;

void Edit::getEditSurface(std::optional<Surface>& surface) const
{
    surface.reset();
    if (mSurfaceInSpace)
        surface.emplace(*mSurfaceInSpace);
}

void Edit::setEditSurface(const Surface& surface)
{
    mSurfaceInSpace = std::make_unique<Surface>(surface);
}

// Without a view there is nothing to draw on and nobody to tell: the program's controller overrides these.
void Edit::drawStartEndIndicators(drawingContext&, Line&, double) {}

void Edit::drawEdge(drawingContext&, const Line&, double) {}

void Edit::addTemporaryDimension(dimenLine*) {}

void Edit::updateAllViews(lobject*) {}
