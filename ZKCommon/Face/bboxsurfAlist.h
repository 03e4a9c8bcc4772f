#pragma once
// bboxsurfAlist: a list of faces (not owned) that keeps one axis-aligned box per object part and category,
// built lazily from the faces that still need one (their needsObjectBox flag).

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

class Face;

// One box of a bboxsurfAlist.
struct _bboxMinMax
{
    // A new box is empty: its minima at the largest single-precision value, its maxima at the negative.
    static constexpr double kEmpty = 3.4028234663852886e+38;

    double xmin = kEmpty;
    double xmax = -kEmpty;
    double ymin = kEmpty;
    double ymax = -kEmpty;
    double zmin = kEmpty;
    double zmax = -kEmpty;
    std::int32_t ownerNumber = 0;
    std::int32_t category = 0;
    std::int32_t ownerPart = 0;

    // Widens the box by every vertex of the face.
    void include(Face const& face);
};

class bboxsurfAlist : public std::vector<Face*>
{
public:
    // The boxes, owned by the list.
    using BoxList = std::list<std::unique_ptr<_bboxMinMax>>;

    explicit bboxsurfAlist(std::vector<Face*> const& faces);
    virtual ~bboxsurfAlist();
    bboxsurfAlist(bboxsurfAlist const&) = delete;
    bboxsurfAlist& operator=(bboxsurfAlist const&) = delete;

    // The box category of a face type (4 fixtures, 6 appliances, ... 15 everything else).
    static std::int32_t categoryOf(int faceType);

    // Drops every box and marks every face as needing one again.
    void clearBoundingBoxes();
    // The boxes, brought up to date first (rebuilt from scratch when rebuild is set).
    BoxList const& getBoundingBoxes(bool rebuild);
    bool getUseBoundingBoxes() const { return useBoundingBoxes; }
    void setUseBoundingBoxes(bool use);

private:
    void update();
    void addFace(Face& face);

    BoxList boxes;
    bool useBoundingBoxes = false;
    bool dirty = true;
};
