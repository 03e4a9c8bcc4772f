#include "source/Room/RoomMoldingObject.h"

#include "ZKCommon/IO/baseIOStream.h"
#include "source/Room/Room.h"

RoomMoldingObject::RoomMoldingObject(Room& room, bool makeDefault) : mRoom(&room), mUseDefault(!makeDefault) {}

RoomMoldingObject::RoomMoldingObject(Room& room, const RoomMoldingObject& other)
    : mRoom(&room), mUseDefault(other.mUseDefault)
{
    copyMoldings(other.mRuns);
}

RoomMoldingObject& RoomMoldingObject::operator=(const RoomMoldingObject& other)
{
    mUseDefault = other.mUseDefault;
    if (this != &other)
        copyMoldings(other.mRuns);
    return *this;
}

RoomMoldingObject::~RoomMoldingObject()
{
    mRuns.deleteAll();
}

void RoomMoldingObject::clear()
{
    mRuns.deleteAll();
    mUseDefault = false;
}

void RoomMoldingObject::copyMoldings(const Moldings& source)
{
    mRuns.deleteAll();
    mRuns.resize(source.getCount());
    for (long i = 0; i < source.getCount(); ++i)
        if (const moldingObject* molding = source.getAt(i))
            mRuns.setAt(i, molding->makeCopy());
}

baseIOStream& RoomMoldingObject::read(baseIOStream& stream)
{
    mRuns.deleteAll();
    mRuns.read(stream);
    const int version = stream.getVersion();
    if (version < kFirstVersionKeepingLivingAreaMoldings && mRoom->getRoomType() == kLivingArea)
        clear();
    if (version >= kFirstVersionWithUseDefault)
        stream >> mUseDefault;
    return stream;
}

baseIOStream& RoomMoldingObject::write(baseIOStream& stream) const
{
    mRuns.write(stream);
    stream << mUseDefault;
    return stream;
}
