#pragma once
// GridArray: a uniform grid of rectangular cells over an area of the plane, each cell holding copies of the
// items whose extents overlap it, so that a search near a point visits only the items of the cells it
// touches. Items that reach beyond the grid's area are kept, in addition, in an outside list; widen() grows
// the area to hold them and refills the cells.
//
// The item type T is a small copyable record with getID() (an ordered key). The policy tells an item's
// extents (getExtents, false when the item has none worth storing) and whether they overlap a rectangle
// (isIn; touching counts). A copy of an item is stored in every cell it overlaps; the placement map remembers
// every list holding a copy of each key, so that remove() finds them again.
//
// Extents that are not finite are never stored, and cell indices are clamped in double before they become
// integers, so no extent can make an index overflow.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <type_traits>
#include <utility>
#include <vector>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/Raisers.h"

namespace grid_array {

using Range = std::pair<double, double>;
// x range, then y range; each low then high.
using Extents = std::pair<Range, Range>;

inline bool isFinite(const Extents& e)
{
    return std::isfinite(e.first.first) && std::isfinite(e.first.second) && std::isfinite(e.second.first) &&
           std::isfinite(e.second.second);
}

} // namespace grid_array

template <class T, class Policy>
class GridArray
{
public:
    using Extents = grid_array::Extents;
    using Range = grid_array::Range;
    using Key = std::decay_t<decltype(std::declval<const T&>().getID())>;
    using ItemList = std::vector<T>;

    struct Cell
    {
        Extents bounds;
        ItemList items;
    };

    GridArray(const Extents& extents, std::int32_t xCount, std::int32_t yCount, std::unique_ptr<Policy> policy)
        : mPolicy(std::move(policy))
    {
        reset(extents, xCount, yCount);
    }
    GridArray(const GridArray&) = delete;
    GridArray& operator=(const GridArray&) = delete;

    // Empties the grid and lays out xCount x yCount cells over the extents. An axis narrower than 10000
    // double epsilons is widened by that amount at both ends.
    void reset(const Extents& extents, std::int32_t xCount, std::int32_t yCount)
    {
        clearContents();
        mExtents = extents;
        mCounts = {std::max(xCount, 1), std::max(yCount, 1)};
        widenDegenerateAxis(mExtents.first);
        widenDegenerateAxis(mExtents.second);
        layOutCells();
    }

    void setPolicy(std::unique_ptr<Policy> policy) { mPolicy = std::move(policy); }
    Policy& getPolicy() const { return *mPolicy; }

    // Stores copies of the item in the cells it overlaps, and in the outside list when it reaches beyond the
    // grid; an item without good extents is not stored.
    void add(const T& item)
    {
        Extents extents;
        if (!mPolicy->getExtents(item, extents) || !grid_array::isFinite(extents))
            return;
        const auto columns = indexRange(extents.first, mExtents.first, mCellSize.first, mCounts.first);
        const auto rows = indexRange(extents.second, mExtents.second, mCellSize.second, mCounts.second);
        for (std::int32_t row = rows.first; row <= rows.second; ++row)
            for (std::int32_t column = columns.first; column <= columns.second; ++column) {
                Cell& cell = mCells[static_cast<std::size_t>(row) * mCounts.first + column];
                if (mPolicy->isIn(item, cell.bounds))
                    place(item, cell.items);
            }
        if (reachesBeyond(extents))
            place(item, mOutside);
    }

    // Takes every copy of the key out of the grid.
    void remove(const Key& key)
    {
        const auto found = mPlacements.find(key);
        if (found == mPlacements.end())
            return;
        for (ItemList* list : found->second) {
            if (list == nullptr)
                NullPointerRaiser::Throw("*iter", "ZKCommon/Geometry/GridArray", 129);
            const auto before = list->size();
            list->erase(std::remove_if(list->begin(), list->end(), [&key](const T& item) { return item.getID() == key; }),
                        list->end());
            mEntryCount -= static_cast<std::int32_t>(before - list->size());
        }
        mPlacements.erase(found);
    }

    // Grows the area to hold every item of the outside list, then stores every item again.
    void widen()
    {
        for (const T& item : mOutside) {
            Extents extents;
            if (!mPolicy->getExtents(item, extents) || !grid_array::isFinite(extents))
                continue;
            include(mExtents.first, extents.first);
            include(mExtents.second, extents.second);
        }
        std::vector<T> items = oneCopyOfEach();
        reset(mExtents, mCounts.first, mCounts.second);
        for (const T& item : items)
            add(item);
    }

    // Calls visit with every item stored in a cell that the rectangle touches and in the outside list; an
    // item may be visited more than once.
    void forEachNear(const Extents& area, const std::function<void(const T&)>& visit) const
    {
        const auto columns = indexRange(area.first, mExtents.first, mCellSize.first, mCounts.first);
        const auto rows = indexRange(area.second, mExtents.second, mCellSize.second, mCounts.second);
        for (std::int32_t row = rows.first; row <= rows.second; ++row)
            for (std::int32_t column = columns.first; column <= columns.second; ++column)
                for (const T& item : mCells[static_cast<std::size_t>(row) * mCounts.first + column].items)
                    visit(item);
        for (const T& item : mOutside)
            visit(item);
    }

    const Extents& getExtents() const { return mExtents; }
    std::pair<std::int32_t, std::int32_t> getCounts() const { return mCounts; }
    std::pair<double, double> getCellSize() const { return mCellSize; }
    const Cell& getCell(std::int32_t column, std::int32_t row) const
    {
        return mCells.at(static_cast<std::size_t>(row) * mCounts.first + column);
    }
    const ItemList& getOutside() const { return mOutside; }
    std::int32_t getEntryCount() const { return mEntryCount; }
    bool isPlaced(const Key& key) const { return mPlacements.count(key) != 0; }

private:
    static void widenDegenerateAxis(Range& range)
    {
        const double tiny = 10000.0 * std::numeric_limits<double>::epsilon();
        if (range.second - range.first >= tiny)
            return;
        range.first -= tiny;
        range.second += tiny;
        if (!(range.second > range.first))
            error::assertionFailed("ZKCommon/Geometry/GridArray", 73, "mExtents[i].second > mExtents[i].first");
    }

    static void include(Range& range, const Range& other)
    {
        range.first = std::min(range.first, other.first);
        range.second = std::max(range.second, other.second);
    }

    // The cells from floor((low - gridLow) / size) to ceil((high - gridLow) / size), clamped to the grid
    // before the conversion to integers.
    static std::pair<std::int32_t, std::int32_t> indexRange(const Range& range, const Range& grid, double size,
                                                           std::int32_t count)
    {
        const auto clampedIndex = [count](double index) {
            const double clamped = std::clamp(std::isnan(index) ? 0.0 : index, 0.0, static_cast<double>(count - 1));
            return static_cast<std::int32_t>(clamped);
        };
        return {clampedIndex(std::floor((range.first - grid.first) / size)),
                clampedIndex(std::ceil((range.second - grid.first) / size))};
    }

    void layOutCells()
    {
        const auto cellSize = [](const Range& range, std::int32_t count) {
            return std::nextafter((range.second - range.first) / count, std::numeric_limits<double>::infinity());
        };
        mCellSize = {cellSize(mExtents.first, mCounts.first), cellSize(mExtents.second, mCounts.second)};
        mCells.assign(static_cast<std::size_t>(mCounts.first) * mCounts.second, Cell{});
        for (std::int32_t row = 0; row < mCounts.second; ++row)
            for (std::int32_t column = 0; column < mCounts.first; ++column) {
                const double x = mExtents.first.first + column * mCellSize.first;
                const double y = mExtents.second.first + row * mCellSize.second;
                mCells[static_cast<std::size_t>(row) * mCounts.first + column].bounds = {
                    {x, x + mCellSize.first}, {y, y + mCellSize.second}};
            }
    }

    void clearContents()
    {
        mCells.clear();
        mOutside.clear();
        mPlacements.clear();
        mEntryCount = 0;
    }

    bool reachesBeyond(const Extents& e) const
    {
        return e.first.first < mExtents.first.first || e.first.second > mExtents.first.second ||
               e.second.first < mExtents.second.first || e.second.second > mExtents.second.second;
    }

    void place(const T& item, ItemList& list)
    {
        list.push_back(item);
        mPlacements[item.getID()].insert(&list);
        ++mEntryCount;
    }

    std::vector<T> oneCopyOfEach() const
    {
        std::vector<T> items;
        for (const auto& [key, lists] : mPlacements)
            for (const ItemList* list : lists) {
                const auto found = std::find_if(list->begin(), list->end(),
                                                [&key = key](const T& item) { return item.getID() == key; });
                if (found != list->end()) {
                    items.push_back(*found);
                    break;
                }
            }
        return items;
    }

    Extents mExtents;
    std::unique_ptr<Policy> mPolicy;
    std::pair<std::int32_t, std::int32_t> mCounts{1, 1};
    std::pair<double, double> mCellSize{1.0, 1.0};
    std::vector<Cell> mCells;
    ItemList mOutside;
    std::map<Key, std::set<ItemList*>> mPlacements;
    std::int32_t mEntryCount = 0;
};
