#pragma once
// FindWallInterface: the base of the floor plan through which walls are searched, with the filters that
// choose the walls to keep. A filter answers true for a wall to keep; it reads the wall's own flags
// (isInvisible, isBeam, isRailing, getNoRoomDefinition), so any wall class with those queries can be
// filtered.

class FindWallInterface
{
public:
    // Drops invisible walls and beams.
    struct ExcludeInvisibleBeam
    {
        template <class WallType>
        bool operator()(const WallType& wall) const
        {
            return !wall.isInvisible() && !wall.isBeam();
        }
    };

    // Drops invisible walls, beams and railings.
    struct ExcludeInvisibleBeamRail
    {
        template <class WallType>
        bool operator()(const WallType& wall) const
        {
            return ExcludeInvisibleBeam()(wall) && !wall.isRailing();
        }
    };

    // Drops walls that do not define rooms and invisible walls.
    struct ExcludeNoRoomDefInvisible
    {
        template <class WallType>
        bool operator()(const WallType& wall) const
        {
            return !wall.getNoRoomDefinition() && !wall.isInvisible();
        }
    };

protected:
    FindWallInterface() = default;
    ~FindWallInterface() = default;
};
