#pragma once
// BSPTree: a binary space partition tree in plan over pointers to points (Location3) or triangles (placed by
// their circumcircles). It owns its items and deletes them when it is destroyed or cleared.
//
// An item is kept at the first node on its way down whose partition it straddles, or in a leaf: points live in
// leaves only. A leaf splits at the middle of its longer side when an insertion leaves it with more than 64
// items (equal sides split along x); children made by a split may hold more until their next insertion.
// Iteration is node by node in pre-order: a node's own list, then its low subtree, then its high subtree.

#include <cmath>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Geometry/Location3.h"
#include "ZKModel/Terrain/TerrainGeometry.h"

namespace TerrainSpace {

inline Partition::Side bspSide(Location3 const& p, Partition const& part)
{
    double const c = part.axis == 0 ? p.getX() : p.getY();
    return c < part.value ? Partition::below : Partition::above;
}

inline Partition::Side bspSide(Triangle const& t, Partition const& part)
{
    return t.whichSide(part);
}

// Distance used by the nearest query: plan distance of a point, or from a triangle's circumcentre.
inline double bspDistance(Location3 const& item, Location3 const& p)
{
    return std::hypot(item.getX() - p.getX(), item.getY() - p.getY());
}

inline double bspDistance(Triangle const& t, Location3 const& p)
{
    return t.distanceXY(p);
}

template <class Item>
class BSPTree
{
public:
    static constexpr std::uint32_t leafCapacity = 64;

    struct Node
    {
        std::unique_ptr<Node> low;
        std::unique_ptr<Node> high;
        Node* parent = nullptr;
        double minX = 0, maxX = 0, minY = 0, maxY = 0;
        Partition partition;
        std::list<Item*> items;
        std::uint32_t itemCount = 0;

        bool hasChildren() const { return low != nullptr || high != nullptr; }
        Node* childOnSideOf(Location3 const& p) const
        {
            double const c = partition.axis == 0 ? p.getX() : p.getY();
            return c < partition.value ? low.get() : high.get();
        }
    };

    // A place in the pre-order iteration: a node and an entry of its list.
    struct Position
    {
        Node* node = nullptr;
        typename std::list<Item*>::iterator entry;
    };

    BSPTree() = default;
    BSPTree(BSPTree const&) = delete;
    BSPTree& operator=(BSPTree const&) = delete;
    ~BSPTree() { clear(); }

    // Creating a second root is reported and changes nothing.
    void createRoot(double minX, double maxX, double minY, double maxY)
    {
        if (root) {
            error::assertionFailed(__FILE__, __LINE__, "0");
            return;
        }
        root = std::make_unique<Node>();
        root->minX = minX;
        root->maxX = maxX;
        root->minY = minY;
        root->maxY = maxY;
    }
    bool hasRoot() const { return root != nullptr; }
    Node const* getRoot() const { return root.get(); }
    std::uint32_t size() const { return count; }

    // Deletes every item and every node.
    void clear()
    {
        if (root)
            destroy(*root);
        root.reset();
        count = 0;
    }

    void insert(Item* item)
    {
        ++count;
        Node* node = root.get();
        while (node->hasChildren()) {
            Partition::Side const side = bspSide(*item, node->partition);
            if (side == Partition::straddling)
                break;
            node = side == Partition::below ? node->low.get() : node->high.get();
        }
        node->items.push_back(item);
        ++node->itemCount;
        if (!node->hasChildren() && node->itemCount > leafCapacity)
            split(*node, false);
    }

    // Takes the item out of the tree without deleting it; false when it is not there.
    bool remove(Item* item)
    {
        Node* node = root.get();
        while (node != nullptr) {
            for (auto it = node->items.begin(); it != node->items.end(); ++it) {
                if (*it == item) {
                    node->items.erase(it);
                    --node->itemCount;
                    --count;
                    return true;
                }
            }
            if (!node->hasChildren())
                return false;
            Partition::Side const side = bspSide(*item, node->partition);
            if (side == Partition::straddling)
                return false;
            node = side == Partition::below ? node->low.get() : node->high.get();
        }
        return false;
    }

    void forEach(std::function<void(Item*)> const& visit) const
    {
        if (root)
            visitNode(*root, visit);
    }
    std::vector<Item*> items() const
    {
        std::vector<Item*> result;
        result.reserve(count);
        forEach([&result](Item* item) { result.push_back(item); });
        return result;
    }

    // Pre-order iteration; null after the last item.
    Item* first(Position& pos) const
    {
        pos.node = root.get();
        if (pos.node != nullptr)
            pos.entry = pos.node->items.begin();
        return settle(pos);
    }
    Item* next(Position& pos) const
    {
        ++pos.entry;
        return settle(pos);
    }
    // Takes the item at pos out of the tree (its owner disposes of it) and answers the item that follows.
    Item* removeAt(Position& pos)
    {
        pos.entry = pos.node->items.erase(pos.entry);
        --pos.node->itemCount;
        --count;
        return settle(pos);
    }

    // The item nearest to p in plan (points by position, triangles by circumcentre) closer than best; best
    // comes down to its distance. Null when none is closer.
    Item* nearest(Location3 const& p, double& best) const
    {
        return root ? nearestIn(*root, p, best) : nullptr;
    }

    // ---- Point queries
    // A stored point closer than 0.001 to p in plan; the tolerance widens the subtrees searched.
    Item* findNear(Location3 const& p, double tolerance) const
    {
        return root ? findNearIn(*root, p, tolerance) : nullptr;
    }
    // A stored point with exactly p's x and y, searched along p's path.
    Item* findExact(Location3 const& p) const
    {
        Node const* node = root.get();
        while (node != nullptr && node->hasChildren())
            node = node->childOnSideOf(p);
        if (node == nullptr)
            return nullptr;
        for (Item* item : node->items)
            if (item->getX() == p.getX() && item->getY() == p.getY())
                return item;
        return nullptr;
    }

    // ---- Triangle queries along p's path from the root
    bool circumcirclesContaining(Location3 const& p, std::vector<Item*>& out) const
    {
        return collectAlongPath(p, out, [&p](Item const& t) { return t.contains(p); });
    }
    bool trianglesAtVertex(Location3 const* p, std::vector<Item*>& out) const
    {
        return collectAlongPath(*p, out, [p](Item const& t) { return t.hasCorner(p); });
    }

private:
    // Moves pos past the end of exhausted lists to the next item in pre-order.
    static Item* settle(Position& pos)
    {
        while (pos.node != nullptr && pos.entry == pos.node->items.end()) {
            pos.node = nextInPreOrder(pos.node);
            if (pos.node != nullptr)
                pos.entry = pos.node->items.begin();
        }
        return pos.node != nullptr ? *pos.entry : nullptr;
    }

    static Node* nextInPreOrder(Node* node)
    {
        if (node->low)
            return node->low.get();
        for (; node->parent != nullptr; node = node->parent)
            if (node == node->parent->low.get())
                return node->parent->high.get();
        return nullptr;
    }

    static Item* nearestIn(Node const& node, Location3 const& p, double& best)
    {
        Item* result = nullptr;
        if (node.hasChildren()) {
            double const coordinate = node.partition.axis == 0 ? p.getX() : p.getY();
            double const c = std::abs(coordinate - node.partition.value);
            bool const lowFirst = coordinate < node.partition.value;
            result = nearestIn(lowFirst ? *node.low : *node.high, p, best);
            if (best > c)
                if (Item* other = nearestIn(lowFirst ? *node.high : *node.low, p, best))
                    result = other;
            if (!(c < best))
                return result;
        }
        for (Item* item : node.items) {
            double const distance = bspDistance(*item, p);
            if (distance < best) {
                best = distance;
                result = item;
            }
        }
        return result;
    }

    static void destroy(Node& node)
    {
        if (node.low)
            destroy(*node.low);
        if (node.high)
            destroy(*node.high);
        for (Item* item : node.items)
            delete item;
        node.items.clear();
        node.itemCount = 0;
    }

    static void visitNode(Node const& node, std::function<void(Item*)> const& visit)
    {
        for (Item* item : node.items)
            visit(item);
        if (node.low)
            visitNode(*node.low, visit);
        if (node.high)
            visitNode(*node.high, visit);
    }

    static std::unique_ptr<Node> makeChild(Node& parent)
    {
        auto child = std::make_unique<Node>();
        child->parent = &parent;
        child->minX = parent.minX;
        child->maxX = parent.maxX;
        child->minY = parent.minY;
        child->maxY = parent.maxY;
        return child;
    }

    void split(Node& node, bool force)
    {
        if (node.hasChildren() && !force)
            error::assertionFailed(__FILE__, __LINE__, "!hasChildren() || _force");
        bool const alongY = node.maxY - node.minY > node.maxX - node.minX;
        node.partition.axis = alongY ? 1 : 0;
        node.partition.value = alongY ? (node.minY + node.maxY) / 2 : (node.minX + node.maxX) / 2;
        node.low = makeChild(node);
        node.high = makeChild(node);
        (alongY ? node.low->maxY : node.low->maxX) = node.partition.value;
        (alongY ? node.high->minY : node.high->minX) = node.partition.value;
        for (auto it = node.items.begin(); it != node.items.end();) {
            Partition::Side const side = bspSide(**it, node.partition);
            if (side == Partition::straddling) {
                ++it;
                continue;
            }
            Node& child = side == Partition::below ? *node.low : *node.high;
            child.items.push_back(*it);
            ++child.itemCount;
            --node.itemCount;
            it = node.items.erase(it);
        }
    }

    static Item* findInList(Node const& node, Location3 const& p)
    {
        for (Item* item : node.items) {
            double const dx = item->getX() - p.getX();
            double const dy = item->getY() - p.getY();
            if (dx * dx + dy * dy < 1e-6)
                return item;
        }
        return nullptr;
    }

    static Item* findNearIn(Node const& node, Location3 const& p, double tolerance)
    {
        if (!node.hasChildren())
            return findInList(node, p);
        double const d = (node.partition.axis == 0 ? p.getX() : p.getY()) - node.partition.value;
        if (std::abs(d) < tolerance) {
            if (Item* found = findInList(node, p))
                return found;
            if (Item* found = findNearIn(*node.low, p, tolerance))
                return found;
            return findNearIn(*node.high, p, tolerance);
        }
        return findNearIn(d < 0 ? *node.low : *node.high, p, tolerance);
    }

    bool collectAlongPath(Location3 const& p, std::vector<Item*>& out,
                          std::function<bool(Item const&)> const& wanted) const
    {
        bool found = false;
        for (Node const* node = root.get(); node != nullptr;
             node = node->hasChildren() ? node->childOnSideOf(p) : nullptr) {
            for (Item* item : node->items) {
                if (wanted(*item)) {
                    out.push_back(item);
                    found = true;
                }
            }
        }
        return found;
    }

    std::unique_ptr<Node> root;
    std::uint32_t count = 0;
};

} // namespace TerrainSpace
