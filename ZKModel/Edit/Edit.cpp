#include "ZKModel/Edit/Edit.h"

Edit::~Edit() = default;

// Without a view there is nothing to draw on and nobody to tell: the program's controller overrides these.
void Edit::drawStartEndIndicators(drawingContext&, Line&, double) {}

void Edit::drawEdge(drawingContext&, const Line&, double) {}

void Edit::addTemporaryDimension(dimenLine*) {}

void Edit::updateAllViews(lobject*) {}
