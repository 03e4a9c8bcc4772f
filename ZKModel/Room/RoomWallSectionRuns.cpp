// The runs of openings and cabinets along a room wall section.

#include "ZKModel/Room/RoomWallSection.h"

#include <algorithm>

#include "ZKCommon/DataTypes/WhichSide.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Room/RoomDLLInterface.h"
#include "ZKModel/Room/RoomWallSectionWall.h"

namespace room_wall_section_runs_detail {

// Openings of this object type count like doors.
constexpr std::int16_t kDoorLikeOpeningType = 13;
// Cabinets of special kinds from this value on stand for something else and make no run.
constexpr int kFirstNonCabinetKind = 100;
constexpr int kFirstBathCabinetKind = 5;
constexpr int kLastBathCabinetKind = 8;
constexpr int kBathRoomType = 13;
constexpr double kMergeGapInches = 9.0;

bool takesCabinetClass(int cabinetClass)
{
    return cabinetClass == 0 || cabinetClass == 1;
}

bool isBathCabinetKind(int kind)
{
    return kind >= kFirstBathCabinetKind && kind <= kLastBathCabinetKind;
}

// Two neighbouring cabinet runs that are close, of one class and without special kinds become one.
bool mergesWith(const wlStruct& previous, const wlStruct& next)
{
    if (previous.cabinet == nullptr || next.cabinet == nullptr)
        return false;
    return previous.end + kMergeGapInches * sm_in > next.start &&
           previous.cabinet->getCabinetClass() == next.cabinet->getCabinetClass() &&
           !previous.cabinet->getSpecialKind() && !next.cabinet->getSpecialKind();
}

void mergeCabinetRuns(RoomWallSection::RunPointers& ptrs)
{
    std::size_t kept = 0;
    for (std::size_t i = 1; i < ptrs.size(); ++i) {
        if (mergesWith(*ptrs[kept], *ptrs[i]))
            ptrs[kept]->end = ptrs[i]->end;
        else
            ptrs[++kept] = ptrs[i];
    }
    ptrs.resize(kept + 1);
}

} // namespace room_wall_section_runs_detail

void RoomWallSection::openRuns(RunList& runs, RunPointers& ptrs, const double range[2], short end, double base)
{
    using namespace room_wall_section_runs_detail;
    for (const WallOpeningInfo& opening : mWall->getOpenings()) {
        if (!opening.isDoor && opening.typeCode != kDoorLikeOpeningType)
            continue;
        const double d = end == 1 ? mWall->getLength() - opening.position : opening.position;
        if (d < range[0] || d > range[1])
            continue;
        wlStruct run;
        run.start = d - opening.width / 2.0 - range[0];
        run.end = d + opening.width / 2.0 - range[0];
        run.pos = base + run.start;
        run.object = opening.object;
        run.section = this;
        runs.push_back(run);
        ptrs.push_back(&runs.back());
    }
}

void RoomWallSection::cabRuns(RunList& runs, RunPointers& ptrs, const double range[2], short end, double base)
{
    using namespace room_wall_section_runs_detail;
    for (RoomSectionCabinet* cabinet : mWall->sideCabinets(otherEnd(mDirection))) {
        if (cabinet == nullptr)
            continue;
        const std::optional<int> special = cabinet->getSpecialKind();
        if (special && *special >= kFirstNonCabinetKind)
            continue;
        const bool placedOnThisWall = cabinet->getSide2Wall() == mWall;
        const location point = placedOnThisWall ? cabinet->getPlacementStart() : cabinet->getLocation();
        const double width = placedOnThisWall ? cabinet->getStoredWidth() * sm_frac : cabinet->getWidthValue();
        const double t = mWall->distAlong(end, point);
        if (!(range[0] < t && t < range[1]) || !takesCabinetClass(cabinet->getCabinetClass()))
            continue;
        wlStruct run;
        run.start = t - width / 2.0 - range[0];
        run.end = t + width / 2.0 - range[0];
        run.pos = base + run.start;
        run.object = cabinet->getObject();
        run.section = this;
        run.cabinet = cabinet;
        runs.push_back(run);
        ptrs.push_back(&runs.back());
        if (special && mRoom != nullptr && mRoom->getRoomType() == RoomDLLInterface::kUnspecifiedType &&
            isBathCabinetKind(*special))
            mRoom->setRoomType(kBathRoomType);
    }
    if (ptrs.empty())
        return;
    std::stable_sort(ptrs.begin(), ptrs.end(), [](const wlStruct* a, const wlStruct* b) { return a->pos < b->pos; });
    const wlStruct& last = *ptrs.back();
    const std::uint8_t lastFlag = last.cabinet != nullptr && last.cabinet->hasNeighbourOnSide1() ? 1 : 0;
    mergeCabinetRuns(ptrs);
    ptrs.back()->lastFlag = lastFlag;
}
