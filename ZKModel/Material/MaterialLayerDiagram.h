#pragma once
// The geometry of the build-up diagram of a MaterialLayers set in a window: every line of the set is a
// horizontal line of the window, every layer a band between two lines, and two arrow markers point at the
// line and the layer being edited. Pixels of the window's client area, y down from the top.

#include <cstdint>
#include <optional>
#include <vector>

#include "ZKCommon/Geometry/location.h"
#include "ZKCommon/Geometry/tRect.h"

class MaterialLayers;

class MaterialLayerDiagramGeometry
{
public:
    // Pixels kept free below the diagram and above its first line.
    static constexpr double kBottomMargin = 20.0;
    static constexpr double kTopMargin = 14.0;
    // How much longer the main layer's and the highlighted entries' lines and bands are on each side.
    static constexpr int kWiderBy = 8;
    // The fill style that draws no band.
    static constexpr std::uint16_t kNoBandStyle = 0xFFFF;

    struct Segment
    {
        location from;
        location to;
    };

    MaterialLayerDiagramGeometry(const MaterialLayers& layers, const tRect<std::int32_t>& clientRect);

    // Pixels per plan unit.
    double scale() const { return mScale; }
    // The horizontal inset of ordinary lines and bands (a tenth of the width).
    int inset() const { return mInset; }
    double lineY(unsigned line) const;
    // The band of layer `line` (rectangle corners, y down); none for the closing line and fill style 0xFFFF.
    std::optional<tRect<double>> band(unsigned line) const;
    Segment line(unsigned line) const;
    // The line the markers point at: the shared index clamped to the last line.
    unsigned markerLine(unsigned sharedIndex) const;
    // The segments of both markers at the line (with the left border line when asked).
    std::vector<Segment> markers(unsigned sharedIndex, bool borderLine) const;

private:
    bool isWide(unsigned line) const;

    const MaterialLayers& mLayers;
    tRect<std::int32_t> mClient;
    double mScale;
    int mInset;
};
