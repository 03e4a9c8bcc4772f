#pragma once
// WallHigh / WallHighList: the height profile of a wall. Each entry says that over a stretch of the wall (two
// distances along it from its start) the top or the bottom follows a straight height line, which object
// imposes it (a roof plane, a platform ...) and which range of side/layer indices it applies to. Imposing an
// entry keeps the lower top and the higher bottom where entries of the same class overlap.
//
// Stored entry (current form): int16 kind; byte flags (6 bits); int16 objectType; object identifier (SmartID
// form); two doubles heights; two doubles along; int16 fromSide; int16 toSide.

#include <cstdint>
#include <vector>

#include "ZKModel/Utility/ProxySmartID.h"

class baseIOStream;
class managedDocument;
class pictIO;
class platEdPlatform;
class polyLine;

class WallHigh
{
public:
    enum Type : std::int32_t {
        kEmpty = 0,       // dropped by the profile operations
        kTop = 1,
        kBottom = 2,
        kYielding = 3,    // in the bottom class when imposed; gives way to any imposed entry of another kind
        kNoMergeBase = 5, // never the base of a collinear merge
    };

    static constexpr std::int16_t kRoofTypeCode = 50;
    static constexpr std::int16_t kPlatformTypeCode = 52;
    static constexpr std::uint8_t kFlagMask = 0x3F;

    WallHigh();
    WallHigh(const WallHigh& other);
    WallHigh& operator=(const WallHigh& other);
    ~WallHigh();

    // Both heights equal to height, the range [index, index], along = (from, to) only when to > from.
    static WallHigh makeWallHigh(Type kind, double height, long rangeIndex, double from, double to);

    Type getKind() const { return mKind; }
    void setKind(Type kind) { mKind = kind; }
    double getHeight(short end) const { return mHeights[end == 0 ? 0 : 1]; }
    double getAlong(short end) const { return mAlong[end == 0 ? 0 : 1]; }
    void setWallHighHeight(short end, double value) { mHeights[end == 0 ? 0 : 1] = value; }
    void setWallHighAlong(short end, double value) { mAlong[end == 0 ? 0 : 1] = value; }
    std::int16_t getFromSide() const { return mFromSide; }
    std::int16_t getToSide() const { return mToSide; }
    void setSideRange(std::int16_t from, std::int16_t to)
    {
        mFromSide = from;
        mToSide = to;
    }
    std::int16_t getObjectType() const { return mObjectType; }
    void setObjectType(std::int16_t type) { mObjectType = type; }
    std::uint8_t getFlags() const { return mFlags; }
    void setFlags(std::uint8_t flags) { mFlags = flags & kFlagMask; }
    double length() const { return mAlong[1] - mAlong[0]; }
    // The two index ranges share at least one index.
    bool rangesOverlap(WallHigh const& other) const;

    // Refers to the object (null clears the reference).
    void setWallHighObject(polyLine* object);
    polyLine* getWallHighObject() const { return mObject; }
    // The imposing object when it is a roof plane; null otherwise.
    polyLine* getWallHighRoofPlane() const;
    // The imposing object when it is a platform (and answers as one); null otherwise.
    platEdPlatform* getWallHighPlatform() const;
    void setManager(managedDocument& document);
    void unManage();

    // Height of the line at the distance x along the wall.
    double wallHiHeight(double x) const;
    // Distance along at which the line reaches height y; flat = 1 (and 0 answered) for a line rising less
    // than 0.01 over the stretch.
    double wHighCross(double y, short& flat) const;
    // Distance along at which this line and the other cross; parallel = 1 (and 0 answered) when either
    // stretch is shorter than a tenth of an inch or the slopes differ by less than 0.01.
    double wHighCross2(WallHigh const& other, short& parallel) const;
    // Moves the stretch's end (0 start, 1 end) to x, keeping a sloped line where it was.
    void resetEnd(short end, double x);
    void calcSlopeIntercept(double& slope, double& intercept) const;
    struct SlopeIntercept
    {
        double slope = 0.0;
        double intercept = 0.0;
    };
    SlopeIntercept slopeIntercept() const;
    // 0: this entry lies toward the wall's start from the other (gap = distance between); 1: toward its end;
    // 4: one stretch contains the other (gap 0).
    short isThisWayFrom(WallHigh const& other, double& gap) const;
    bool sideIsCovered(short side) const;
    // Widens this entry over the other when they are alike, touch or overlap, and lie on one line.
    bool attemptCollinearMerge(WallHigh const& other);
    // Closes a gap between this entry's end and the next entry's start.
    void eliminateWallHiGap(WallHigh& next);

    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream) const;

private:
    void readLegacyFields(baseIOStream& stream, int version);
    void readStretch(baseIOStream& stream, int version);
    bool sameIdentity(WallHigh const& other) const;

    Type mKind = kEmpty;
    double mHeights[2] = {0.0, 0.0};
    double mAlong[2] = {0.0, 0.0};
    std::int16_t mFromSide = 0;
    std::int16_t mToSide = 0;
    std::int16_t mObjectType = 0;
    ProxySmartID mObjectID;
    polyLine* mObject = nullptr;
    std::uint8_t mFlags = 0;
};

class WallHighList : public std::vector<WallHigh>
{
public:
    WallHighList() = default;
    explicit WallHighList(std::size_t count) : std::vector<WallHigh>(count) {}

    // Among the entries of the kind whose range holds index, the one lying farthest toward direction
    // (1 the wall's end, 0 its start); -1 when none.
    long getExtremeEntry(long index, WallHigh::Type kind, short direction) const;
    // Smallest start and largest end (32766 and -32766 when empty).
    void getRange(double range[2]) const;
    // Largest and smallest height (both 0 when empty).
    void getHighLow(double& high, double& low) const;
    // The nearest other entry of the same kind and overlapping range lying that way; null when none.
    WallHigh const* nextWallHi(WallHigh const& entry, short direction) const;
    void mergeCollinearEntries();
    // Splits the entry at position at x; position then points at the second piece.
    void split(iterator& position, double x);
    // Splits the list's entries where h's ends and crossings fall inside them and gives h cut at every break
    // point.
    void splitWallHigh(WallHigh const& h, std::vector<WallHigh>& out);
    // Removes empty entries and those not longer than min; answers how many went.
    long deleteVeryShort(double min);
    // Cuts the ends of the profile where the top comes down to the bottom.
    void truncateBadEnds(int index, double wallLength);
};

// Sorts by stretch start, keeping the order of equal starts.
void wHorder(WallHighList& list);
// Imposes h on the profile: where entries of one class overlap, the lower top and the higher bottom remain.
void imposeHeight(WallHigh const& h, WallHighList& list, short mode, bool firstInverted, bool kind5Inverted);

// Reads the old wall-height record (the current record of the file) into the list, replacing its entries.
// (A free function: the program's walls call it while reading old files.)
void legacyReadWallHigh(pictIO& file, WallHighList& list);
// The same over a stream positioned at the record's body.
void legacyReadWallHigh(baseIOStream& stream, WallHighList& list);
