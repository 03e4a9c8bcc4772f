#pragma once
// FaceObject: the mix-in of every model object that owns 3-D faces (walls, roofs, rooms, openings, symbols,
// cabinets, terrain, solids ...). It keeps the faces linked to the object, the display lists that the 3-D
// views built from them (one per view and key) and the object's node in the render scene graph, and turns
// "the object's 3-D is out of date" into the right invalidations: forget the display lists, let go of the
// faces, mark the scene node for removal and tell the plan that its 3-D model must be rebuilt.
//
// A kind that is also an lobject overrides setValid3D once for both bases and calls applyValid3D from it
// (after lobject's own setValid3D).
//
// Concurrency: face links and unlinks (onFaceLinked/onFaceUnlinked) may arrive from the 3-D build threads and
// change the face set only under the faces lock. disconnect, purgeFaces, getDisplayList and the destructor
// do not take the lock: callers run them only when no link or unlink for the same object can be in progress.

#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

#include "ZKCommon/Face/FaceInterface.h"

class Build3D;
class DisplayList;
class Render3DViewDisplayListInterface;
class viewScene;

namespace render_engine {
class SpatialInterface;
}

// An object whose 3-D faces can be out of date and rebuilt.
class ValidateableInterface
{
public:
    virtual ~ValidateableInterface();
    virtual void setValid3D(bool valid) = 0;
    // Builds the object's faces.
    virtual void make3DFaces(Build3D& builder) = 0;
    // Whether the face is drawn in the scene; shouldDrawInViewScene unless a kind decides face by face.
    virtual bool shouldDrawFaceInViewScene(const Face& face, const viewScene& scene) const;
    // Whether the object is drawn in the scene; true.
    virtual bool shouldDrawInViewScene(const viewScene& scene) const;
};

// An object with a node of its own in the render scene graph (the scene owns the node).
class SceneGraphInterface
{
public:
    virtual ~SceneGraphInterface();
    virtual void setSceneGraphNode(const std::shared_ptr<render_engine::SpatialInterface>& node) = 0;
    // Empty when the node is gone.
    virtual std::shared_ptr<render_engine::SpatialInterface> getSceneGraphNode() = 0;
};

class FaceObject : public ValidateableInterface, public SceneGraphInterface, public FaceInterface
{
public:
    FaceObject();
    // A copy starts without faces, display lists or scene node; it copies the suppression flag.
    FaceObject(const FaceObject& other);
    FaceObject& operator=(const FaceObject& other);
    // Lets go of the faces and the scene node; display lists that outlive the object no longer call back.
    ~FaceObject() override;

    // A new node replaces a live old one, which is disconnected from the scene first.
    void setSceneGraphNode(const std::shared_ptr<render_engine::SpatialInterface>& node) override;
    std::shared_ptr<render_engine::SpatialInterface> getSceneGraphNode() override;

    void onFaceLinked(Face& face) override;
    void onFaceUnlinked(Face& face) override;

    // The display list of the view and key, created (owned by this object, with the view and key set) when
    // there is none yet. The reference is valid until the next call that changes the display lists.
    std::shared_ptr<DisplayList>& getDisplayList(Render3DViewDisplayListInterface* view, std::int32_t key);
    // Invalidates every display list and then the scene node; nothing without display lists.
    void invalidateDisplayLists();
    // Forgets the faces that are null or no longer linked to any owner.
    void purgeFaces();

    bool isValid3D() const { return mValid3D; }
    bool getSuppressPlanNotification() const { return mSuppressPlanNotification; }
    void setSuppressPlanNotification(bool suppress) { mSuppressPlanNotification = suppress; }
    std::size_t getFaceCount() const { return mFaces.size(); }
    bool hasFace(const Face& face) const { return mFaces.count(const_cast<Face*>(&face)) != 0; }
    std::size_t getDisplayListCount() const { return mDisplayLists.size(); }

    // ---- The faces as the 3-D face builder collects them into its temporary table
    // Whether the builder collects this object's faces; true unless a kind overrides it.
    virtual bool includeInTemporaryFaces() const { return true; }
    // The faces linked to the object (in address order), read under the faces lock.
    std::vector<Face*> getFaces();

protected:
    // The FaceObject side of setValid3D: when the 3-D becomes invalid, lets go of the faces and tells the
    // plan; the flag is stored in every case.
    void applyValid3D(bool valid);
    // Tells the plan of an lobject (not edit feedback, notification not suppressed) that its 3-D is stale;
    // then invalidates the scene node. Nothing at all for edit feedback.
    void invalidatePlan3D();

private:
    friend class DisplayList;

    // Marks the live scene node for removal.
    void invalidateSceneNode();
    // Drops the handle (called by a display list that disconnects itself) and invalidates the scene node.
    void removeDisplayList(DisplayList& list);
    // Unlinks every face, forgets them and the valid flag, invalidates the display lists and disconnects the
    // scene node from the scene.
    void disconnect();

    std::weak_ptr<render_engine::SpatialInterface> mSceneNode;
    std::mutex mFacesLock;
    std::set<Face*> mFaces;
    bool mValid3D = false;
    bool mSuppressPlanNotification = false;
    std::vector<std::shared_ptr<DisplayList>> mDisplayLists;
};
