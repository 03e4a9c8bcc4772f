#include "ZKModel/Stairs/landEdge.h"

#include "ZKCommon/IO/StreamNumbers.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Interfaces/PathDLLInterface.h"
#include "ZKModel/Interfaces/PlanDLLInterface.h"
#include "ZKModel/Plan/basePlan.h"
#include "ZKModel/Polyline/polyLine.h"

landEdge::landEdge(const landEdge&) : landEdge()
{
}

void landEdge::assignu(const utility* other)
{
    const auto* const source = dynamic_cast<const landEdge*>(other);
    if (source == nullptr)
        return;
    mWallNumber = source->mWallNumber;
    mSectionNumber = source->mSectionNumber;
    mSectionEnd = source->mSectionEnd;
    mSpareValue = source->mSpareValue;
    mFurtherValues = source->mFurtherValues;
}

PathDLLInterface* landEdge::findSection() const
{
    const Line* const line = getLinePtr();
    if (line == nullptr)
        return nullptr;
    const polyLine* const owner = line->getPolyLinePtr();
    basePlan* const plan = owner != nullptr ? owner->getBasePlanPtr() : line->getBasePlanPtr();
    auto* const floor = dynamic_cast<PlanDLLInterface*>(plan);
    return floor != nullptr ? dynamic_cast<PathDLLInterface*>(floor->getNumberedObject(mSectionNumber)) : nullptr;
}

void landEdge::prepDelete()
{
    if (mSectionNumber < 0)
        return;
    if (PathDLLInterface* const section = findSection())
        section->setEndLink(mSectionEnd, PathDLLInterface::kNoLink);
}

baseIOStream& landEdge::read(baseIOStream& stream)
{
    utility::read(stream);
    const bool storedAsInt32 = stream.getVersion() >= kFirstVersionWithLongNumbers;
    mWallNumber = stream_numbers::readInt32OrInt16(stream, storedAsInt32);
    mSectionNumber = stream_numbers::readInt32OrInt16(stream, storedAsInt32);
    stream >> mSectionEnd >> mSpareValue;
    for (std::int16_t& value : mFurtherValues)
        stream >> value;
    return stream;
}

baseIOStream& landEdge::write(baseIOStream& stream)
{
    utility::write(stream);
    stream << mWallNumber << mSectionNumber << mSectionEnd << mSpareValue;
    for (const std::int16_t value : mFurtherValues)
        stream << value;
    return stream;
}
