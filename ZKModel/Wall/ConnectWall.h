#pragma once
// ConnectWall: joins one wall into the wall network of its floor. The whole work runs in the constructor:
// the wall's ends are carried to the walls they meet, the ends of other walls that meet it are carried to
// it, it is split where it crosses other walls (which gain a joint vertex there), a collinear wall it
// overlaps is trimmed, split around it or removed, neighbouring vertices that should be one are merged, and
// last it is spliced with a collinear neighbour of the same kind.
//
// Walls are deleted, split and spliced while this runs, so walls are held by identifier and looked up in the
// floor at every use; a wall that has gone is skipped.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "ZKCommon/Geometry/location.h"
#include "ZKCommon/IDManager/TrelmUUID.h"

class WallDLLInterface;
class WallFloorInterface;
class WallVertex;

class ConnectWall
{
public:
    explicit ConnectWall(WallDLLInterface& wall);

    // A railing on a railing host may; walls that never share geometry may not; otherwise exactly when one
    // defines rooms and the other does not.
    static bool canBeCogeometric(WallDLLInterface const& a, WallDLLInterface const& b);
    // The collinear neighbour at the end that runs the same way with equal properties and no end offsets;
    // null when there is none or the vertex there is a T-joint of some wall.
    static WallDLLInterface* getSpliceWall(WallDLLInterface const& wall, short end);

    // How far apart two walls may meet at p: the larger thickness over the sine of their angle (the sine
    // taken as 1 for walls that are nearly parallel).
    static double reach(WallDLLInterface const& a, WallDLLInterface const& b, location const& p);
    // p lies along a, or within the reach of (a, b) beyond one of its ends.
    static bool isNearEnough(WallDLLInterface const& a, WallDLLInterface const& b, location const& p);

    // The pieces the wall was split into (the wall first); empty when it was not split.
    std::vector<TrelmUUID> const& getPieces() const { return mPieces; }

private:
    struct Candidate
    {
        TrelmUUID wall;
        location point;
        bool overlap = false;
        bool tangent = false;
    };
    struct EndChoice
    {
        Candidate candidate;
        double score = 0.0;
    };
    enum class OverlapMode { Resolve = 0, Gather = 1 };

    WallDLLInterface* resolve(TrelmUUID const& id) const;
    WallDLLInterface* self() const { return resolve(mWallID); }
    void addCandidate(WallDLLInterface const& other, location const& p, bool overlap, bool tangent);

    void gatherCandidates();
    bool resolveCollinearOverlap(WallDLLInterface& other, OverlapMode mode);
    void addCurvedTouch(WallDLLInterface const& other);
    void chooseEndJoints();
    bool prefers(EndChoice const& fresh, std::optional<EndChoice> const& kept, short end) const;
    // Of the crossings of this wall's edit line with the candidate wall's, the one nearest the joint point;
    // none when either wall has no edit line or they do not cross.
    std::optional<location> editLineCrossingNearJoint(Candidate const& candidate) const;
    void redoOverlaps();
    void carryOtherEnds();
    void attachEnds();
    void joinTangents();
    void mergeEndVertices();
    void splitCrossings();
    void splice();

    static void attachVertexToWall(WallDLLInterface& owner, std::shared_ptr<WallVertex> const& vertex,
                                   WallDLLInterface& target);
    static bool wouldLayWallsOnTop(std::shared_ptr<WallVertex> const& vertex, WallDLLInterface const& target);
    using VertexPtr = std::shared_ptr<WallVertex>;
    std::vector<VertexPtr> verticesNear(VertexPtr const& vertex) const;
    void sortForMerging(std::vector<VertexPtr>& vertices) const;
    bool ranksBefore(WallDLLInterface const& a, WallDLLInterface const& b) const;
    // The walls of the vertex, best-ranked first.
    std::vector<WallDLLInterface const*> rankedWalls(WallVertex const& vertex) const;
    bool comesBefore(WallVertex const& a, WallVertex const& b) const;
    static bool mayMerge(WallVertex const& keep, WallVertex const& drop);
    static bool mayMergeWall(WallDLLInterface& wall, WallVertex const& keep, WallVertex const& drop);
    static bool endsBeyond(WallVertex const& keep, WallVertex const& drop);
    static void merge(VertexPtr const& keep, VertexPtr const& drop);
    static void joinEndToSide(WallDLLInterface& wall, short end, WallDLLInterface& side);
    static bool isSplicePartner(WallDLLInterface const& wall, WallDLLInterface const& candidate, short end,
                                WallVertex const* vertex);

    WallFloorInterface* mFloor = nullptr;
    TrelmUUID mWallID;
    std::vector<Candidate> mCandidates;
    std::vector<TrelmUUID> mPieces;
    TrelmUUID mFirstPiece;
    TrelmUUID mLastPiece;
};
