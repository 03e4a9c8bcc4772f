#include "ZKCommon/PlotLine/PlotLineArray.h"

#include <algorithm>
#include <limits>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Geometry/Clipping.h"
#include "ZKCommon/PlotLine/PlotLineGrid.h"

PlotLineArray::PlotLineArray() : mGrid(std::make_unique<PlotLineGrid>())
{
    setup();
}

PlotLineArray::PlotLineArray(long reserveCount) : PlotLineArray()
{
    if (reserveCount > 0)
        mLines.reserve(static_cast<std::size_t>(reserveCount));
}

PlotLineArray::PlotLineArray(const PlotLineArray& other)
    : Streamable(other), PictIOStreamable(other), mGrid(std::make_unique<PlotLineGrid>())
{
    setup();
    *this = other;
}

PlotLineArray::~PlotLineArray() = default;

PlotLineArray& PlotLineArray::operator=(const PlotLineArray& other)
{
    if (this == &other)
        return *this;
    mDefaultLineColor = other.mDefaultLineColor;
    mDefaultPatternColor = other.mDefaultPatternColor;
    mDefaultLineWeight = other.mDefaultLineWeight;
    mDefaultPatternLineWeight = other.mDefaultPatternLineWeight;
    mNormalLineHighlightWeight = other.mNormalLineHighlightWeight;
    mPatternLineHighlightWeight = other.mPatternLineHighlightWeight;
    mEditUnhighlightedLines = other.mEditUnhighlightedLines;
    mExtentsValid = other.mExtentsValid;
    mExtents = other.mExtents;
    mLines = other.mLines;
    mGrid->clear();
    return *this;
}

std::unique_ptr<PlotLineArray> PlotLineArray::makeCopy() const
{
    return std::make_unique<PlotLineArray>(*this);
}

void PlotLineArray::setup()
{
    mLines.clear();
    mGrid->clear();
    mDefaultLineWeight = 2;
    mDefaultPatternLineWeight = 1;
    mNormalLineHighlightWeight = 0;
    mPatternLineHighlightWeight = 0;
    mEditUnhighlightedLines = true;
    mDefaultLineColor.setColorByIndex(3, true);
    mDefaultPatternColor.setColorByIndex(3, true);
    invalidateExtents();
}

void PlotLineArray::invalidateExtents()
{
    mExtentsValid = false;
    mExtents = tRect<double>{-1, -1, 0, 0};
}

void PlotLineArray::structureChanged()
{
    mExtentsValid = false;
    mGrid->clear();
}

void PlotLineArray::addLine(const PlotLine& line)
{
    mLines.push_back(line);
    structureChanged();
}

void PlotLineArray::addLines(const PlotLineArray& other)
{
    const std::vector<PlotLine> added = other.mLines; // other may be this array
    mLines.insert(mLines.end(), added.begin(), added.end());
    structureChanged();
}

void PlotLineArray::setLines(const std::vector<PlotLine>& lines)
{
    mLines = lines;
    structureChanged();
}

void PlotLineArray::clearLines()
{
    mLines.clear();
    structureChanged();
}

void PlotLineArray::resizeLineArray(long count)
{
    mLines.resize(static_cast<std::size_t>(std::max(count, 0L)));
    structureChanged();
}

void PlotLineArray::setLine(const PlotLine& line, long index)
{
    mExtentsValid = false;
    const bool gridBuilt = mGrid->isBuilt();
    PlotLine& target = mLines[static_cast<std::size_t>(index)];
    if (gridBuilt)
        mGrid->remove(&target);
    target = line;
    if (gridBuilt)
        mGrid->insert(&target);
}

void PlotLineArray::deleteLine(long index)
{
    mExtentsValid = false;
    if (index < 0 || static_cast<std::size_t>(index) >= mLines.size())
        return;
    mGrid->clear();
    mLines.erase(mLines.begin() + index);
}

void PlotLineArray::deleteLines(std::vector<long>& indices)
{
    if (indices.empty())
        return;
    std::sort(indices.begin(), indices.end());
    const std::size_t oldCount = mLines.size();
    std::vector<PlotLine> kept;
    kept.reserve(oldCount);
    auto next = indices.begin();
    for (std::size_t from = 0; from < oldCount; ++from) {
        while (next != indices.end() && *next < static_cast<long>(from))
            ++next;
        if (next != indices.end() && *next == static_cast<long>(from))
            continue;
        kept.push_back(mLines[from]);
    }
    if (kept.size() != oldCount - std::min(oldCount, indices.size()))
        error::assertionFailed(__FILE__, __LINE__, "to == (mLines.size() - indices.size())");
    mLines = std::move(kept);
    structureChanged();
}

void PlotLineArray::deleteMarkedLines()
{
    std::vector<long> indices(mMarkedLines.begin(), mMarkedLines.end());
    deleteLines(indices);
    mMarkedLines.clear();
}

void PlotLineArray::removeBadLines()
{
    const auto bad = std::remove_if(mLines.begin(), mLines.end(), [](const PlotLine& line) { return line.isLineBad(); });
    if (bad == mLines.end())
        return;
    mLines.erase(bad, mLines.end());
    mGrid->clear();
}

void PlotLineArray::setLineWeight(unsigned short weight, int index)
{
    mLines[static_cast<std::size_t>(index)].setWeight(static_cast<std::int16_t>(weight));
}

unsigned short PlotLineArray::getLineWeightResolved(int index) const
{
    const PlotLine& line = mLines[static_cast<std::size_t>(index)];
    if (line.getWeight() != -1)
        return static_cast<unsigned short>(line.getWeight());
    return line.test(PL_PATTERN) ? mDefaultPatternLineWeight : mDefaultLineWeight;
}

ColorInfo PlotLineArray::getLineColorResolved(int index) const
{
    const PlotLine& line = mLines[static_cast<std::size_t>(index)];
    const ColorInfo& own = line.getColorInfo();
    if (!own.isDefaultColor())
        return own;
    return line.test(PL_PATTERN) ? mDefaultPatternColor : mDefaultLineColor;
}

void PlotLineArray::getExtents(tRect<double>& extents)
{
    if (mExtentsValid) {
        extents = mExtents;
        return;
    }
    removeBadLines();
    const double largest = std::numeric_limits<double>::max();
    extents = tRect<double>{largest, largest, -largest, -largest};
    if (mLines.empty())
        return;
    for (const PlotLine& line : mLines) {
        const tRect<double> own = line.getExtents();
        extents.left = std::min(extents.left, own.left);
        extents.top = std::min(extents.top, own.top);
        extents.right = std::max(extents.right, own.right);
        extents.bottom = std::max(extents.bottom, own.bottom);
    }
    mExtents = extents;
    mExtentsValid = true;
}

void PlotLineArray::getExtents(double& minX, double& maxX, double& minY, double& maxY)
{
    tRect<double> extents;
    getExtents(extents);
    minX = extents.left;
    minY = extents.top;
    maxX = extents.right;
    maxY = extents.bottom;
}

void PlotLineArray::clip(const tRect<double>& rect)
{
    std::vector<PlotLine> kept;
    for (PlotLine line : mLines) {
        if (trivialReject(line.getStart(), line.getEnd(), rect))
            continue;
        if (line.clip(rect))
            kept.push_back(line);
    }
    mLines = std::move(kept);
    structureChanged();
}
