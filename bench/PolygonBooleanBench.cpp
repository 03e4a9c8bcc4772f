// Polygon booleans of the edge list against Boost.Geometry: union of room outlines in one call, intersection of
// two outlines that cross twice, and union of two outlines that cross every few edges. Both compute the area
// of the result; the answers agree when the areas agree.

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/multi_polygon.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "ZKModel/Polyline/PolygonOperations.h"
#include "ZKModel/Polyline/polyLine.h"
#include "bench/BenchSupport.h"

namespace polygon_boolean_bench {

namespace bg = boost::geometry;
using ReferencePoint = bg::model::d2::point_xy<double>;
using ReferencePolygon = bg::model::polygon<ReferencePoint>;
using ReferenceRegion = bg::model::multi_polygon<ReferencePolygon>;

// A closed wavy ring of n corners, clockwise: radius + wobble * sin(waves * angle + wavePhase) around the centre.
struct Ring
{
    double cx = 0.0;
    double cy = 0.0;
    double radius = 1.0;
    int corners = 20;
    double phase = 0.0;
    double wobble = 0.0;
    int waves = 0;
    double wavePhase = 0.0;

    std::vector<location> points() const
    {
        std::vector<location> result;
        for (int i = 0; i < corners; ++i)
        {
            const double angle = phase - 2.0 * std::numbers::pi * i / corners;
            const double r = radius + wobble * std::sin(waves * angle + wavePhase);
            result.emplace_back(cx + r * std::cos(angle), cy + r * std::sin(angle));
        }
        return result;
    }
};

std::shared_ptr<polyLine> projectOutline(const Ring& ring)
{
    auto outline = std::make_shared<polyLine>();
    outline->createFrom(ring.points(), false, true);
    return outline;
}

ReferencePolygon referenceOutline(const Ring& ring)
{
    ReferencePolygon polygon;
    for (const location& p : ring.points())
        bg::append(polygon.outer(), ReferencePoint(p.pGetx(), p.pGety()));
    bg::correct(polygon);
    return polygon;
}

double areaOf(const PolyLineList& result)
{
    double sum = 0.0;
    for (const auto& outline : result)
        sum += outline->getTotalArea();
    return sum;
}

// The union of many regions, joined in pairs level by level.
ReferenceRegion referenceUnion(std::vector<ReferenceRegion> regions)
{
    while (regions.size() > 1)
    {
        std::vector<ReferenceRegion> joined;
        for (std::size_t i = 0; i + 1 < regions.size(); i += 2)
        {
            ReferenceRegion both;
            bg::union_(regions[i], regions[i + 1], both);
            joined.push_back(std::move(both));
        }
        if (regions.size() % 2 == 1)
            joined.push_back(std::move(regions.back()));
        regions.swap(joined);
    }
    return regions.empty() ? ReferenceRegion() : regions.front();
}

struct Answers
{
    double project = 0.0;
    double reference = 0.0;
};

// Times one operation of the project on the rings against Boost.Geometry's, and prints the measure.
bench::Timing measureOperation(const std::string& name, const std::vector<Ring>& rings, bool isUnion)
{
    PolyLineList inputs;
    std::vector<ReferenceRegion> references;
    for (const Ring& ring : rings)
    {
        inputs.push_back(projectOutline(ring));
        references.push_back(ReferenceRegion{referenceOutline(ring)});
    }
    Answers answers;
    const bench::Timing timing = bench::timeInTurns(
        [&] {
            PolyLineList result;
            if (isUnion)
                PolyOp::Union(inputs, result);
            else
                PolyOp::Intersection(inputs, result);
            answers.project = areaOf(result);
        },
        [&] {
            ReferenceRegion result;
            if (isUnion)
                result = referenceUnion(references);
            else
                bg::intersection(references[0], references[1], result);
            answers.reference = bg::area(result);
        });
    const std::string text = "area " + std::to_string(answers.project) + " / " + std::to_string(answers.reference);
    bench::report(name, timing, bench::nearlySame(answers.project, answers.reference), text);
    return timing;
}

// Rooms of 20 corners on a square grid, each overlapping its four neighbours.
std::vector<Ring> roomGrid(int side)
{
    std::vector<Ring> rooms;
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column)
            rooms.push_back(Ring{column * 1.0, row * 1.0, 0.6, 20, 0.1, 0.0, 0, 0.0});
    return rooms;
}

// Two circles of n corners, the second moved sideways by half a radius: their outlines cross twice.
std::vector<Ring> crossingTwice(int corners)
{
    const double halfStep = std::numbers::pi / corners;
    return {Ring{0.0, 0.0, 10.0, corners, 0.0, 0.0, 0, 0.0}, Ring{5.0, 0.0, 10.0, corners, halfStep, 0.0, 0, 0.0}};
}

// Two wavy rings around one centre whose waves are a quarter wave apart: they cross every fourth edge.
std::vector<Ring> crossingOften(int corners)
{
    const int waves = corners / 8;
    const double halfStep = std::numbers::pi / corners;
    return {Ring{0.0, 0.0, 10.0, corners, 0.0, 0.3, waves, 0.0},
            Ring{0.0, 0.0, 10.0, corners, halfStep, 0.3, waves, std::numbers::pi / 2.0}};
}

} // namespace polygon_boolean_bench

int main(int argc, char** argv)
{
    using namespace polygon_boolean_bench;
    const bool quick = bench::isQuickRun(argc, argv);
    std::printf("Polygon booleans against Boost.Geometry (times are the best of interleaved turns)\n");

    for (int side : quick ? std::vector<int>{5, 10} : std::vector<int>{5, 10, 32})
        measureOperation("union of " + std::to_string(side * side) + " overlapping room outlines in one call",
                         roomGrid(side), true);
    std::printf("  peak memory of the process so far: %.0f MB\n", bench::peakMegabytes());

    const std::vector<int> sizes = quick ? std::vector<int>{100, 1000} : std::vector<int>{100, 1000, 10000};
    std::vector<double> times;
    for (int corners : sizes)
        times.push_back(measureOperation("intersection of two " + std::to_string(corners) +
                                             "-corner outlines crossing twice",
                                         crossingTwice(corners), false)
                            .project);
    std::printf("  growth of the intersection from %d to %d corners: n^%.2f\n", sizes.front(), sizes.back(),
                bench::growthExponent(sizes.front(), times.front(), sizes.back(), times.back()));

    for (int corners : quick ? std::vector<int>{1000} : std::vector<int>{1000, 4000})
        measureOperation("union of two " + std::to_string(corners) + "-corner outlines crossing " +
                             std::to_string(corners / 4) + " times",
                         crossingOften(corners), true);
    return 0;
}
