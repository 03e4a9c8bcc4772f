#pragma once
// VisibleCollection: the geometry of a scene graph that the cullers let through, in tree order, as
// create_visible_set fills it and the renderer draws it. Copies share the geometry.

#include <cstddef>
#include <memory>
#include <vector>

namespace render_engine {

class Geometry;

class VisibleCollection
{
public:
    using Entries = std::vector<std::shared_ptr<Geometry const>>;

    void add(std::shared_ptr<Geometry const> geometry) { entries.push_back(std::move(geometry)); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    Entries::const_iterator begin() const { return entries.begin(); }
    Entries::const_iterator end() const { return entries.end(); }

private:
    Entries entries;
};

} // namespace render_engine
