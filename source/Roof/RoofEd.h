#pragma once
// roofEd: the edge record of a roof plane edge. It tells what the roof builders found out about the edge and
// what the 3-D code needs there: whether the edge carries a fascia and of which kind, which plane (or framing
// member) it meets, whether it runs along a wall top, how far the layer outline is pushed out at the edge, how
// the fascia ends are cut, which edges of other planes abut it, which fascia runs continue it at its ends, up
// to four curved edges of a curved roof (one per surface kind) and a normal for layer mitres.
//
// The line owns the record (its edge record); the record names its line back. The record owns its curved
// edges through shared pointers, and each curved edge names the record back.
//
// Stream form after the record base: int32 adjacent number; thirteen flag bytes in declaration order; double
// outline extension; double end skews (start, end); int32 abutting-edge count and the identifiers; the edge
// normal; the two end-neighbour identifiers; per curved-edge slot 0 to 3 a presence byte and, when 1, the
// curved edge as an object record. Older streams: see read.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "ZKCommon/Geometry/Vector3.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Roof/RoofEdgeRecordInterface.h"
#include "ZKModel/Utility/ProxySmartID.h"
#include "ZKModel/Utility/utility.h"

class curveRoofEdge;
class managedDocument;
class pvector;
class transform;

class roofEd : public utility, public RoofEdgeRecordInterface
{
public:
    static constexpr std::int16_t kTypeCode = 262;
    static constexpr int kCurvedEdgeSlots = 4;
    // End skews and reach lengths that are not set.
    static constexpr double kNotSet = 10000.0;
    // The first stream versions that carry each part.
    static constexpr int kRecordBaseVersion = 300;
    static constexpr int kCurvedEdgesVersion = 1029;
    static constexpr int kSkewCheckBeforeVersion = 1102;
    static constexpr int kFirstExtraCurvedEdgeVersion = 1421;
    static constexpr int kEndNeighborsVersion = 1422;
    static constexpr int kFourCurvedEdgesVersion = 1475;
    static constexpr int kExtensionDoubleVersion = 1485;
    static constexpr int kNoExtraCurvedEdgeVersion = 1507;
    static constexpr int kAbuttingEdgesVersion = 1511;
    static constexpr int kWallAdjustedVersion = 1525;
    static constexpr int kFlagBytesVersion = 1533;

    using CurvedEdgePtr = std::shared_ptr<curveRoofEdge>;
    using LineRef = SmartIDPtr<Line>;

    roofEd() = default;
    // Copies the fields; the curved edges are copied into new curved edges owned by the new record. The copy
    // has no line.
    roofEd(const roofEd& source);
    roofEd& operator=(const roofEd&) = delete;
    // Reports 314008112 when the record is still attached to its line.
    ~roofEd() override;

    // A new edge line carrying a new record linked to it.
    static Line* newRoofEd();

    utility* makeCopy() const override { return new roofEd(*this); }
    utilityType getUtilityType() const override { return kRoofEdge; }
    // Copies every field of another roof edge record but the curved edges, which are emptied here.
    void assignu(const utility* other) override;
    std::int16_t which() const override { return kTypeCode; }
    bool isPersistent() const override { return true; }

    // ---- Abutting edges
    void clearAbuttingEdges() override { mAbuttingEdges.clear(); }
    void addAbuttingEdge(Line& line) override;
    // Appends each identifier not listed yet, in list order.
    void addAbuttingEdges(const std::vector<SmartID>& edges);
    // Removes every entry that stands for the line.
    void removeAbuttingEdge(const Line* line);
    const std::vector<LineRef>& getAbuttingEdges() const { return mAbuttingEdges; }

    // ---- Curved edges (slots 0 to 3; the callers check the range)
    // Puts the curved edge into the slot; a curved edge given names this record as its holder.
    void setCurvedEdge(const CurvedEdgePtr& edge, int slot);
    void resetCurvedEdge(int slot);
    const CurvedEdgePtr& getCurvedEdge(int slot) const { return mCurvedEdges.at(slot); }
    CurvedEdgePtr* getCurvedEdgeSlot(int slot) { return &mCurvedEdges.at(slot); }
    // Empties every slot that holds the curved edge (the curved edge is going away).
    void releaseCurvedEdge(const curveRoofEdge& edge);

    // ---- Passed on to the identifiers and curved edges
    void unManage();
    void setManager(managedDocument& document);
    void move3(const Vector3& offset);
    void rotate(transform& trans);
    void vresize(const location& fixedPoint, double xFactor, double yFactor);
    void vreflect(const pvector& axis);

    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;

    std::int32_t mAdjacentNumber = -1;
    std::uint8_t mFasciaEdge = 0;
    std::uint8_t mEaveFascia = 0;
    std::uint8_t mJoined = 0;
    std::uint8_t mFramed = 0;
    std::uint8_t mAgainstWall = 0;
    std::uint8_t mFasciaMeetsAtEnd = 0;
    std::uint8_t mFasciaMeetsAtStart = 0;
    std::uint8_t mButtsPlane = 0;
    std::uint8_t mAtticWallEdge = 0;
    std::uint8_t mEaveTurnAtStart = 0;
    std::uint8_t mEaveTurnAtEnd = 0;
    std::uint8_t mWallAdjusted = 0;
    std::uint8_t mInsertedEdge = 0;
    double mOutlineExtension = 0.0;
    std::array<double, 2> mEndSkews{0.0, 0.0};
    std::vector<LineRef> mAbuttingEdges;
    std::array<LineRef, 2> mEndNeighbors{LineRef(nullptr), LineRef(nullptr)};
    std::array<CurvedEdgePtr, kCurvedEdgeSlots> mCurvedEdges{};
    Vector3 mEdgeNormal{0.0, 0.0, 0.0};

private:
    void copyFields(const roofEd& source);
    void readFlags(baseIOStream& stream, int version);
    void readAbuttingEdges(baseIOStream& stream);
    void readCurvedEdges(baseIOStream& stream, int version);
    CurvedEdgePtr readCurvedEdge(baseIOStream& stream);
    void repairOldStream(baseIOStream& stream, int version) const;
    template <class Action>
    void forEachCurvedEdge(Action action) const;
};
