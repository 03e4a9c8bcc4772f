#pragma once
// DeletedSurfaceStack: the surfaces deleted in the 3-D views of a plan, newest on top, so that each deletion
// can be undone in turn. An entry is either a MeshReplacement (index 0: a smoothing group cut out of an
// object's mesh; the mesh as it was before, kept as a copy of its own, so later edits of the live mesh do not
// reach it) or the faces hidden by one deletion (index 1: floor number and index in that floor's faces, the
// vector possibly empty).

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "platform/Rendering/PickRecord.h"

namespace render_engine {

class MeshReplacement
{
public:
    // Copies the picked mesh (none when nothing was picked) and keeps the picked element weakly.
    explicit MeshReplacement(PickedSmoothingGroup const& picked);

    std::shared_ptr<Mesh3D> const& getMesh() const { return mesh; }
    std::int32_t getSmoothingGroup() const { return smoothingGroup; }
    // Empty once the element has gone.
    std::shared_ptr<SpatialInterface const> getElement() const { return element.lock(); }
    bool elementExpired() const { return element.expired(); }

private:
    std::shared_ptr<Mesh3D> mesh;
    std::int32_t smoothingGroup;
    std::weak_ptr<SpatialInterface const> element;
};

struct SurfaceAggregate
{
    std::int32_t floorNumber = 0;
    std::int32_t faceIndex = -1;
};

class DeletedSurfaceStack
{
public:
    using Entry = std::variant<MeshReplacement, std::vector<SurfaceAggregate>>;

    void push(Entry entry) { entries.push_back(std::move(entry)); }
    // The newest entry. Throws std::out_of_range when the stack is empty.
    Entry const& top() const;
    // Drops the newest entry; nothing on an empty stack.
    void pop();
    bool empty() const { return entries.empty(); }
    std::size_t size() const { return entries.size(); }

private:
    std::vector<Entry> entries;
};

} // namespace render_engine
