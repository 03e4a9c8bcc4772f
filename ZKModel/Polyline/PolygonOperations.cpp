#include "ZKModel/Polyline/PolygonOperations.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <mutex>
#include <numbers>

#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/Geometry/transform.h"
#include "ZKModel/Polyline/DoublyConnectedEdgeList.h"
#include "ZKModel/Polyline/EarClipping.h"
#include "ZKModel/Polyline/polyLine.h"

namespace polyop_detail {

constexpr double kBoxGrowth = 5.9604644775390625e-05;
constexpr const char* kTrianglesMissTheArea = "triangulate() - the triangles do not cover the polygon.";

using Selector = std::function<AttributeManager(const DCEL&, const PolyLineList&)>;

struct FaceChoice
{
    Selector select;
    bool orientation;
    bool reverse;
};

// A copy whose spline form, if any, has been turned into straight edges.
std::shared_ptr<polyLine> converted(polyLine* copy)
{
    std::shared_ptr<polyLine> result(copy);
    result->convertSplineToPolyline();
    return result;
}

std::shared_ptr<polyLine> convertedCopy(const polyLine* source)
{
    DCELAssertImp(source != nullptr, "DCEL::DCEL - bad polyline.");
    return converted(source != nullptr ? source->makeCopy() : new polyLine);
}

// The same, kept out of the source's document.
std::shared_ptr<polyLine> unmanagedCopy(const polyLine& source)
{
    return converted(source.makeUnmanagedCopy());
}

PolyOp::ConstList raw(const PolyLineList& list)
{
    PolyOp::ConstList pointers;
    for (const auto& p : list)
        pointers.push_back(p.get());
    return pointers;
}

PolyLineList concatenated(const PolyLineList& a, const PolyLineList& b)
{
    PolyLineList all = a;
    all.insert(all.end(), b.begin(), b.end());
    return all;
}

// The caller's polylines; a spline shape is replaced by a copy made of straight edges, and in a rotated pass
// every input by a rotated copy.
PolyLineList prepareInputs(const PolyLineList& inputs, const transform* forward)
{
    PolyLineList working = inputs;
    for (auto& entry : working)
    {
        if (!entry || (forward == nullptr && !entry->isSplineShape()))
            continue;
        entry = convertedCopy(entry.get());
        if (forward != nullptr)
        {
            transform rotation = *forward;
            entry->rotate(rotation);
        }
    }
    return working;
}

void postProcess(PolyLineList& out, const transform* inverse)
{
    for (auto& result : out)
    {
        if (inverse != nullptr)
        {
            transform rotation = *inverse;
            result->rotate(rotation);
        }
        result->doPostBooleanCleanup();
        for (polyLine* hole = result->getContained(); hole != nullptr; hole = hole->getContained())
            hole->setFill(FillObject());
    }
}

void computeFaces(const PolyLineList& inputs, unsigned pass, const FaceChoice& choice, PolyLineList& out)
{
    const auto [forward, inverse] = PolyOp::getTransformForPass(pass);
    const PolyLineList working = prepareInputs(inputs, forward);
    out.clear();
    resetDCELIdentifierCounters();
    DCEL list(working);
    const AttributeManager selection = choice.select(list, working);
    list.computeOverlay();
    list.recomputeFaces(selection, choice.orientation, true);
    list.createPolyLines(out, choice.reverse);
    postProcess(out, inverse);
}

// Runs one pass; the failure text (empty for a failure that is not an edge-list check) when it fails.
std::optional<std::string> attempt(const std::function<void()>& pass)
{
    try
    {
        pass();
        return std::nullopt;
    }
    catch (const DCELException& failure)
    {
        return failure.getText();
    }
    catch (...)
    {
        return std::string();
    }
}

// A report must not disturb the caller either.
// The points in clockwise order.
std::vector<location> clockwiseRing(const std::vector<location>& points)
{
    std::vector<location> ring = points;
    if (!isClockwise(ring))
        std::reverse(ring.begin(), ring.end());
    return ring;
}

void reportQuietly(const std::function<void()>& report)
{
    try
    {
        report();
    }
    catch (...)
    {
    }
}

AttributeManager insideEvery(const DCEL& list, const PolyLineList&) { return list.getAttributes(); }
AttributeManager outsideEvery(const DCEL& list, const PolyLineList&) { return list.getComplementAttributes(); }

AttributeManager insideFirstOnly(const DCEL& list, const PolyLineList&)
{
    AttributeManager selection = list.getComplementAttributes();
    if (!selection.empty())
        selection.setComplementAt(0, false);
    return selection;
}

// Inside every outline of the first list and outside every one after it.
Selector insideFirstOutsideRest(std::size_t firstCount)
{
    return [firstCount](const DCEL& list, const PolyLineList&) {
        AttributeManager selection = list.getAttributes();
        for (std::size_t i = firstCount; i < selection.count(); ++i)
            selection.setComplementAt(i, true);
        return selection;
    };
}

std::pair<const transform*, const transform*> passTransforms[2];
std::once_flag passTransformsBuilt;

void buildPassTransforms()
{
    static transform forward19, inverse19, forward41, inverse41;
    const auto rotation = [](transform& t, double degrees) {
        const double radians = degrees * std::numbers::pi / 180.0;
        t.identity();
        t.settrans(transform::Rotation, std::cos(radians), std::sin(radians));
    };
    rotation(forward19, 19.0);
    rotation(inverse19, -19.0);
    rotation(forward41, 41.0);
    rotation(inverse41, -41.0);
    passTransforms[0] = {&forward19, &inverse19};
    passTransforms[1] = {&forward41, &inverse41};
}

void appendCopies(const PolyOp::ConstList& inputs, PolyLineList& out)
{
    for (const polyLine* input : inputs)
        if (input != nullptr)
            out.push_back(convertedCopy(input));
}

PolyOp::ConstList nonNull(const PolyOp::ConstList& inputs)
{
    PolyOp::ConstList kept;
    for (const polyLine* p : inputs)
        if (p != nullptr)
            kept.push_back(p);
    return kept;
}

} // namespace polyop_detail

std::pair<const transform*, const transform*> PolyOp::getTransformForPass(unsigned pass)
{
    if (pass != 1 && pass != 2)
        return {nullptr, nullptr};
    std::call_once(polyop_detail::passTransformsBuilt, polyop_detail::buildPassTransforms);
    return polyop_detail::passTransforms[pass - 1];
}

bool PolyOp::areBoundingBoxesDisjoint(const ConstList& inputs)
{
    if (inputs.size() == 1)
        return false;
    std::vector<BoundingBox> seen;
    for (const polyLine* input : inputs)
    {
        if (input == nullptr)
            continue;
        BoundingBox box;
        input->getBoundingBox(nullptr, box);
        box.setXmin(box.getXmin() - polyop_detail::kBoxGrowth);
        box.setYmin(box.getYmin() - polyop_detail::kBoxGrowth);
        box.setXmax(box.getXmax() + polyop_detail::kBoxGrowth);
        box.setYmax(box.getYmax() + polyop_detail::kBoxGrowth);
        for (const BoundingBox& earlier : seen)
            if (box.intersects2D(earlier))
                return false;
        seen.push_back(box);
    }
    return true;
}

// ---- Core operations

void PolyOp::Intersection(const PolyLineList& inputs, PolyLineList& out, unsigned pass)
{
    out.clear();
    const auto failure = polyop_detail::attempt([&] {
        if (inputs.empty())
            return;
        if (inputs.size() == 1)
        {
            out.push_back(polyop_detail::convertedCopy(inputs.front().get()));
            return;
        }
        if (areBoundingBoxesDisjoint(polyop_detail::raw(inputs)))
            return;
        polyop_detail::computeFaces(inputs, pass, {polyop_detail::insideEvery, true, false}, out);
    });
    if (!failure)
        return;
    if (pass < kLastPass)
        return Intersection(inputs, out, pass + 1);
    polyop_detail::reportQuietly([&] { reportPolyOpFailure(PolyOpType_INTERSECTION, inputs, *failure); });
}

void PolyOp::Union(const PolyLineList& inputs, PolyLineList& out, unsigned pass)
{
    out.clear();
    const auto failure = polyop_detail::attempt([&] {
        if (inputs.empty())
            return;
        if (inputs.size() == 1 || areBoundingBoxesDisjoint(polyop_detail::raw(inputs)))
        {
            for (const auto& input : inputs)
                out.push_back(polyop_detail::convertedCopy(input.get()));
            return;
        }
        polyop_detail::computeFaces(inputs, pass, {polyop_detail::outsideEvery, false, true}, out);
    });
    if (!failure)
        return;
    if (pass < kLastPass)
        return Union(inputs, out, pass + 1);
    polyop_detail::reportQuietly([&] { reportPolyOpFailure(PolyOpType_UNION, inputs, *failure); });
}

void PolyOp::Difference(const std::shared_ptr<polyLine>& from, const PolyLineList& subtract, PolyLineList& out,
                        unsigned pass)
{
    DifferenceWithStatus(from, subtract, out, pass);
}

bool PolyOp::DifferenceWithStatus(const std::shared_ptr<polyLine>& from, const PolyLineList& subtract,
                                  PolyLineList& out, unsigned pass)
{
    out.clear();
    const PolyLineList inputs = polyop_detail::concatenated({from}, subtract);
    const auto failure = polyop_detail::attempt([&] {
        if (!from)
            return;
        if (subtract.empty() || areBoundingBoxesDisjoint(polyop_detail::raw(inputs)))
        {
            out.push_back(polyop_detail::convertedCopy(from.get()));
            return;
        }
        polyop_detail::computeFaces(inputs, pass, {polyop_detail::insideFirstOnly, true, false}, out);
    });
    if (!failure)
        return true;
    if (pass < kLastPass)
        return DifferenceWithStatus(from, subtract, out, pass + 1);
    polyop_detail::reportQuietly([&] { reportPolyOpFailure(PolyOpType_DIFFERENCE, {from}, subtract, *failure); });
    out.clear();
    return false;
}

void PolyOp::IntersectionDifference(const PolyLineList& intersect, const PolyLineList& remove, PolyLineList& out,
                                    unsigned pass)
{
    out.clear();
    const auto failure = polyop_detail::attempt([&] {
        if (intersect.empty())
            return;
        if (intersect.size() == 1 && remove.empty())
        {
            out.push_back(polyop_detail::convertedCopy(intersect.front().get()));
            return;
        }
        if (areBoundingBoxesDisjoint(polyop_detail::raw(intersect)))
            return;
        polyop_detail::computeFaces(polyop_detail::concatenated(intersect, remove), pass,
                                    {polyop_detail::insideFirstOutsideRest(intersect.size()), true, false}, out);
    });
    if (!failure)
        return;
    if (pass < kLastPass)
        return IntersectionDifference(intersect, remove, out, pass + 1);
    polyop_detail::reportQuietly(
        [&] { reportPolyOpFailure(PolyOpType_INTERSECTIONDIFFERENCE, intersect, remove, *failure); });
}

// ---- Convenience forms

void PolyOp::doPolyLineOp(const ConstList& first, const ConstList& second, PolyOpType code, PolyLineList& out)
{
    out.clear();
    PolyLineList firstCopies;
    PolyLineList secondCopies;
    for (const polyLine* p : polyop_detail::nonNull(first))
        firstCopies.push_back(polyop_detail::unmanagedCopy(*p));
    for (const polyLine* p : polyop_detail::nonNull(second))
        secondCopies.push_back(polyop_detail::unmanagedCopy(*p));
    switch (code)
    {
    case PolyOpType_INTERSECTION:
        return Intersection(firstCopies, out);
    case PolyOpType_UNION:
        return Union(firstCopies, out);
    case PolyOpType_DIFFERENCE:
        DCELAssertImp(firstCopies.size() == 1, "doPolyLineOp() - expected exactly one polyline to subtract from.");
        if (!firstCopies.empty())
            return Difference(firstCopies.front(), secondCopies, out);
        return IntersectionDifference(firstCopies, secondCopies, out);
    case PolyOpType_INTERSECTIONDIFFERENCE:
        return IntersectionDifference(firstCopies, secondCopies, out);
    default:
        DCELAssertImp(false, "doPolyLineOp() - can't use this function to perform the requested operation.");
    }
}

void PolyOp::Intersection(const ConstList& inputs, PolyLineList& out)
{
    const ConstList present = polyop_detail::nonNull(inputs);
    if (present.empty() || areBoundingBoxesDisjoint(present))
        return;
    if (present.size() == 1)
    {
        out.push_back(polyop_detail::unmanagedCopy(*present.front()));
        return;
    }
    doPolyLineOp(present, {}, PolyOpType_INTERSECTION, out);
}

void PolyOp::Union(const ConstList& inputs, PolyLineList& out)
{
    const ConstList present = polyop_detail::nonNull(inputs);
    if (present.empty())
        return;
    if (present.size() == 1 || areBoundingBoxesDisjoint(present))
        return polyop_detail::appendCopies(present, out);
    doPolyLineOp(present, {}, PolyOpType_UNION, out);
}

void PolyOp::Difference(const polyLine* from, const ConstList& subtract, PolyLineList& out)
{
    out.clear();
    if (from == nullptr)
        return;
    doPolyLineOp({from}, subtract, PolyOpType_DIFFERENCE, out);
}

void PolyOp::IntersectionDifference(const ConstList& intersect, const ConstList& remove, PolyLineList& out)
{
    doPolyLineOp(intersect, remove, PolyOpType_INTERSECTIONDIFFERENCE, out);
}

void PolyOp::Intersection(const polyLine& a, const polyLine& b, PolyLineList& out)
{
    if (areBoundingBoxesDisjoint({&a, &b}))
        return;
    Intersection(ConstList{&a, &b}, out);
}

void PolyOp::Union(const polyLine& a, const polyLine& b, PolyLineList& out)
{
    Union(ConstList{&a, &b}, out);
}

void PolyOp::Difference(const polyLine& a, const polyLine& b, PolyLineList& out)
{
    out.clear();
    if (areBoundingBoxesDisjoint({&a, &b}))
    {
        out.push_back(polyop_detail::convertedCopy(&a));
        return;
    }
    Difference(&a, ConstList{&b}, out);
}

namespace polyop_detail {

void appendValues(const PolyLineList& results, std::vector<polyLine>& out)
{
    for (const auto& result : results)
        out.push_back(*result);
}

} // namespace polyop_detail

void PolyOp::Intersection(const ConstList& inputs, std::vector<polyLine>& out)
{
    PolyLineList results;
    Intersection(inputs, results);
    polyop_detail::appendValues(results, out);
}

void PolyOp::Union(const ConstList& inputs, std::vector<polyLine>& out)
{
    PolyLineList results;
    Union(inputs, results);
    polyop_detail::appendValues(results, out);
}

void PolyOp::Difference(const polyLine* from, const ConstList& subtract, std::vector<polyLine>& out)
{
    out.clear();
    PolyLineList results;
    Difference(from, subtract, results);
    polyop_detail::appendValues(results, out);
}

void PolyOp::IntersectionDifference(const ConstList& intersect, const ConstList& remove, std::vector<polyLine>& out)
{
    out.clear();
    PolyLineList results;
    IntersectionDifference(intersect, remove, results);
    polyop_detail::appendValues(results, out);
}

bool PolyOp::IntersectionExists(const polyLine& a, const polyLine& b)
{
    PolyLineList out;
    Intersection(a, b, out);
    return !out.empty();
}

std::vector<Triangle<location>> PolyOp::triangulate(const std::vector<location>& points, unsigned pass)
{
    const std::vector<location> ring = polyop_detail::clockwiseRing(points);
    std::vector<Triangle<location>> result;
    const auto failure = polyop_detail::attempt([&] {
        std::vector<location> turned = ring;
        const auto [forward, inverse] = getTransformForPass(pass);
        if (forward != nullptr)
            for (location& p : turned)
                p = *forward * p;
        resetDCELIdentifierCounters();
        DCEL list(turned);
        list.triangulate(result);
        if (inverse != nullptr)
            for (Triangle<location>& t : result)
                for (location& corner : t.corners)
                    corner = *inverse * corner;
        if (!trianglesCoverPolygon(result, ring))
            throw DCELException(polyop_detail::kTrianglesMissTheArea);
    });
    if (!failure)
        return result;
    if (pass < kLastPass)
        return triangulate(points, pass + 1);
    if (auto ears = clipEars(ring); ears && trianglesCoverPolygon(*ears, ring))
        return *ears;
    polyop_detail::reportQuietly([&] {
        std::shared_ptr<polyLine> outline(polyLine::makeIndependentPolyFromPoints(points.data(), static_cast<int>(points.size())));
        reportPolyOpFailure(PolyOpType_TRIANGULATE, {outline}, *failure);
    });
    return {};
}
