#include "ZKModel/CAD/pointList.h"

#include "ZKModel/CAD/point.h"

#include <algorithm>

PointList::~PointList()
{
    clear();
}

void PointList::adopt(point* newPoint)
{
    if (newPoint == nullptr || std::find(mPoints.begin(), mPoints.end(), newPoint) != mPoints.end())
        return;
    mPoints.push_back(newPoint);
    newPoint->setPointList(this);
}

void PointList::release(point* leaving)
{
    std::erase(mPoints, leaving);
    if (mPending == leaving)
        mPending = nullptr;
    if (leaving != nullptr && leaving->getPointList() == this)
        leaving->setPointList(nullptr);
}

void PointList::clear()
{
    // Each point leaves the list as it is destroyed.
    while (!mPoints.empty())
        delete mPoints.back();
    mPending = nullptr;
}

void PointList::select(point* current)
{
    const auto at = std::find(mPoints.begin(), mPoints.end(), current);
    if (at != mPoints.end())
        std::rotate(mPoints.begin(), at, at + 1);
    for (point* each : mPoints)
        each->setSelected(each == current);
}
