// The fill of a polyline and the named values it publishes to formulas, text macros and property
// comparison.

#include "ZKModel/Polyline/polyLine.h"

#include <cmath>
#include <functional>
#include <stdexcept>

#include "ZKCommon/IDManager/RelativeReference.h"
#include "ZKCommon/Layer/layerSpec.h"
#include "ZKModel/CAD/ByLayerColor.h"

namespace polyline_attributes_detail {

template <class T>
class PolylineGetter : public NVGetter
{
public:
    explicit PolylineGetter(std::function<T(const polyLine&)> read) : mRead(std::move(read)) {}
    std::any operator()(const NVPublisher& publisher) const override
    {
        return mRead(dynamic_cast<const polyLine&>(publisher));
    }

private:
    std::function<T(const polyLine&)> mRead;
};

template <class T>
class ExactlyEqual : public NVEqualTest
{
public:
    bool operator()(const std::any& first, const std::any& second) const override
    {
        return std::any_cast<T>(first) == std::any_cast<T>(second);
    }
};

template <class T>
void addNVP(NVPublisher::NVPairMap& table, const std::string& name, std::function<T(const polyLine&)> read)
{
    if (table.count(name) != 0)
        throw std::domain_error("A name-value pair named '" + name + "' already exists for this NVPublisher.");
    table.emplace(name, NVPair(name, true, std::make_shared<PolylineGetter<T>>(std::move(read)), nullptr,
                               std::make_shared<ExactlyEqual<T>>()));
}

// The absolute sum of the areas of the closed polylines of the chain from first on.
double chainArea(const polyLine* first)
{
    double sum = 0.0;
    for (const polyLine* p = first; p != nullptr; p = p->getContained())
        if (p->isClosed())
            sum += p->getArea();
    return std::fabs(sum);
}

double chainPerimeter(const polyLine* first)
{
    double sum = 0.0;
    for (const polyLine* p = first; p != nullptr; p = p->getContained())
        sum += p->perimeter();
    return sum;
}

} // namespace polyline_attributes_detail

void polyLine::setFillColor(int paletteIndex)
{
    ColorInfo colour = getFillColor();
    colour.setColorByIndex(paletteIndex, true);
    setFillColor(colour);
}

void polyLine::setFillColor(const RGBColor& rgb)
{
    ColorInfo colour = getFillColor();
    colour.setColor(rgb, false);
    setFillColor(colour);
}

RGBColor polyLine::getFillColorRgb() const
{
    return byLayerColor(*this, getFillColor());
}

NVPublisher::NVPairMap& polyLine::getNVPairMapImpl() const
{
    static NVPairMap table;
    return table;
}

void polyLine::generateNVPsImpl(NVPairMap& table) const
{
    using namespace polyline_attributes_detail;
    addNVP<double>(table, "area", [](const polyLine& p) { return chainArea(&p); });
    addNVP<double>(table, "hole_area", [](const polyLine& p) { return chainArea(p.getContained()); });
    addNVP<double>(table, "perimeter", [](const polyLine& p) { return p.perimeter(); });
    addNVP<double>(table, "hole_perimeter", [](const polyLine& p) { return chainPerimeter(p.getContained()); });
    addNVP<double>(table, "visible_length", [](const polyLine& p) { return p.visibleLength(); });
    addNVP<long>(table, "num_lines", [](const polyLine& p) { return p.numEdges(); });
    addNVP<bool>(table, "is_closed", [](const polyLine& p) { return p.isClosed(); });
    addNVP<bool>(table, "is_hole", [](const polyLine& p) { return p.getArea() < 0.0; });
    addNVP<double>(table, "thickness", [](const polyLine& p) { return p.getThickness(); });
    addNVP<double>(table, "volume", [](const polyLine& p) { return chainArea(&p) * p.getThickness(); });
}

// ---- Answers by CAD line kind

LayerID polyLine::getDefaultLayerIndex() const
{
    if (hasFlagA(kGableRoofLine))
        return LayerID(kGableRoofLineLayer);
    if (hasFlagA(kBearingLine))
        return LayerID(kBearingLineLayer);
    return getLabelLayerIndex();
}

bool polyLine::canRecordAlong() const
{
    if (hasFlagA(kBearingLine | kJoistDirectionLine | kGableRoofLine))
        return false;
    return !getHeadReference().isAttached() && !getTailReference().isAttached();
}

bool polyLine::objectReferenced(const RelativeReferenceable& object) const
{
    if (!getArrowPresent())
        return false;
    return getHeadReference().isAttachedTo(object) || getTailReference().isAttachedTo(object);
}
