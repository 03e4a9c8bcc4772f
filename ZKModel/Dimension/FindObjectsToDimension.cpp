// Which objects a dimension line locates marks on: by kind and locate bit, then by the line's search box.

#include "ZKModel/Dimension/FindObjectsToDimension.h"

#include <cmath>

#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/Views/TrelmView.h"
#include "ZKModel/Box/BoxInterface.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/frameBox.h"
#include "ZKModel/Dimension/DimensionBitIndex.h"
#include "ZKModel/Dimension/DimensionableInterface.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Dimension/dimenLineDefaults.h"
#include "ZKModel/Edit/editingData.h"
#include "ZKModel/Interfaces/OpeningDLLInterface.h"
#include "ZKModel/Interfaces/TrelmViewDLLInterface.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/Text/CalloutBase.h"
#include "ZKModel/Text/textObj.h"
#include "ZKModel/Wall/WallDLLInterface.h"

using Finder = FindObjectsToDimension::FindDimensionableObjectsVisitor;

bool Finder::anyOf(int first, int last) const
{
    for (int bit = first; bit <= last; ++bit)
        if (bits->test(static_cast<std::size_t>(bit)))
            return true;
    return false;
}

void Finder::take(bool allowed)
{
    found = allowed;
    dimensionable = allowed ? dynamic_cast<DimensionableInterface*>(visited) : nullptr;
}

void Finder::visit(lobject& object)
{
    if (dynamic_cast<const WallDLLInterface*>(&object) != nullptr)
        take(true);
    else if (dynamic_cast<const OpeningDLLInterface*>(&object) != nullptr)
        take(anyOf(kLocateOpeningsFirst, kLocateOpeningsLast));
    else
        take(false);
}

void Finder::visit(cabinet&)
{
    take(anyOf(kLocateCabinetsFirst, kLocateCabinetsLast));
}

void Finder::visit(textObj&)
{
    take(bits->test(kLocateText));
}

void Finder::visit(BoxInterface&)
{
    take(anyOf(kLocateCadObjectsFirst, kLocateCadObjectsSecond));
}

void Finder::visit(polyLine&)
{
    take(anyOf(kLocateCadObjectsFirst, kLocateCadObjectsSecond));
}

void Finder::visit(CalloutBase&)
{
    take(bits->test(kLocateCallouts));
}

void Finder::visit(Line&)
{
    take(anyOf(kLocateCadObjectsFirst, kLocateCadObjectsSecond));
}

void Finder::visit(frameBox&)
{
    take(bits->test(kLocateFraming));
}

BoundingBox FindObjectsToDimension::searchBox() const
{
    const pvector flat = line.getViewParametricPVector();
    const double pick = editingData::getEditData().pickTolerance / view.getView2DConv().devOvrLog();
    const double width = dimenLine::fDimenLimit + pick;
    const vector u = flat.unitVector();
    const vector l = u.unitVectLeft();
    const location start = flat.start;
    const location end = flat.getLoc(1);
    BoundingBox box(BoundingBox::planOnly);
    box.include(start + l * width);
    box.include(start - u * pick);
    box.include(start - l * width);
    box.include(end - l * width);
    box.include(end + u * pick);
    box.include(end + l * width);
    return box;
}

DimensionableInterface* FindObjectsToDimension::operator()(lobject* object) const
{
    if (object == nullptr || !TrelmViewDLLInterface::viewShowsObject(view, object))
        return nullptr;
    const DimensionDefaultValues* defaults = line.getReferencedDimensionDefault();
    const std::bitset<32> bits(defaults != nullptr ? defaults->locateSettings : 0U);
    FindDimensionableObjectsVisitor visitor(&bits);
    visitor.visited = object;
    object->accept(visitor);
    if (!visitor.found)
        return nullptr;
    BoundingBox box(BoundingBox::planOnly);
    object->getBoundingBox(&view, box);
    return box.intersects2D(searchBox()) ? visitor.dimensionable : nullptr;
}
