#include "ZKCommon/Face/bboxsurfAlist.h"

#include <algorithm>

#include "ZKCommon/Face/Face.h"

namespace bbox_list_detail {

struct CategoryRow
{
    std::int32_t category;
    std::vector<FaceEnums::Type> types;
};

// Checked in order; the first row naming the type wins.
std::vector<CategoryRow> const& categoryTable()
{
    using namespace FaceEnums;
    static const std::vector<CategoryRow> table = {
        {4, {Fixture, FixtureG}},
        {6, {Appliance}},
        {5, {Furniture}},
        {8, {Electrical, ElectricalG, ElectricalH}},
        {11, {FireplaceOpening}},
        {10, {FireplaceCabinet}},
        {2, {WallSurface, WallSurface2, Wallcovering}},
        {1, {TrimSurface, WindowSurface, DoorSurface, DoorSurfaceExt, WindowHardware, Shutter, ExteriorTrim,
             ExteriorSash, WindowGlass, DoorGlass, WindowCurtain, WindowBlind, WindowCapital, WindowExtSill}},
        {9, {CabinetEndPanel, CabinetHardware, CabinetBox, CabinetDoor, ToeArea, CabinetCounter, CabinetGlass,
             SoffitSurface, ShelfSurface, CabinetMolding, CabinetDrawer, BackSplash}},
        {3, {StairTread, StairRunner, StairRiser, StairWall, StairRailing, StairNewel, StairBaluster,
             LandingSurface, RampSurface, RampTread, StairStringer, StairBottom}},
        {7, {Tree, BillboardNoRotate}},
        {14, {Framing, FloorFraming, CeilingFraming, RoofFraming, WallFraming, DeckFraming, TrussFraming}},
        {13, {Terrain, TerrainFeature, TerrainSkirt, Road, Curb}},
    };
    return table;
}

constexpr std::int32_t kOtherCategory = 15;
// Openings keep one box per part of their owner.
constexpr std::int32_t kPerPartCategory = 1;

} // namespace bbox_list_detail

void _bboxMinMax::include(Face const& face)
{
    for (Location3 const& p : face.getVertexList()) {
        xmin = std::min(xmin, p.getX());
        xmax = std::max(xmax, p.getX());
        ymin = std::min(ymin, p.getY());
        ymax = std::max(ymax, p.getY());
        zmin = std::min(zmin, p.getZ());
        zmax = std::max(zmax, p.getZ());
    }
}

bboxsurfAlist::bboxsurfAlist(std::vector<Face*> const& faces) : std::vector<Face*>(faces)
{
}

bboxsurfAlist::~bboxsurfAlist() = default;

std::int32_t bboxsurfAlist::categoryOf(int faceType)
{
    for (auto const& row : bbox_list_detail::categoryTable())
        if (std::find(row.types.begin(), row.types.end(), faceType) != row.types.end())
            return row.category;
    return bbox_list_detail::kOtherCategory;
}

void bboxsurfAlist::clearBoundingBoxes()
{
    dirty = true;
    for (Face* face : *this)
        if (face != nullptr)
            face->setNeedsObjectBox(true);
    boxes.clear();
}

bboxsurfAlist::BoxList const& bboxsurfAlist::getBoundingBoxes(bool rebuild)
{
    if (rebuild) {
        clearBoundingBoxes();
        update();
    } else if (dirty) {
        update();
    }
    return boxes;
}

void bboxsurfAlist::setUseBoundingBoxes(bool use)
{
    if (use == useBoundingBoxes)
        return;
    if (!use) {
        clearBoundingBoxes();
        useBoundingBoxes = false;
        return;
    }
    useBoundingBoxes = true;
    dirty = true;
    update();
}

void bboxsurfAlist::update()
{
    for (Face* face : *this)
        if (face != nullptr && face->getNeedsObjectBox())
            addFace(*face);
    dirty = false;
}

void bboxsurfAlist::addFace(Face& face)
{
    const std::int32_t category = categoryOf(face.getFaceType());
    const auto matches = [&](std::unique_ptr<_bboxMinMax> const& box) {
        return box->category == category && box->ownerNumber == face.getOwnerNumber() &&
               (category != bbox_list_detail::kPerPartCategory || box->ownerPart == face.getOwnerPart());
    };
    const auto found = std::find_if(boxes.begin(), boxes.end(), matches);
    if (found != boxes.end()) {
        (*found)->include(face);
    } else {
        auto box = std::make_unique<_bboxMinMax>();
        box->ownerNumber = face.getOwnerNumber();
        box->category = category;
        box->ownerPart = face.getOwnerPart();
        box->include(face);
        boxes.push_back(std::move(box));
    }
    face.setNeedsObjectBox(false);
}
