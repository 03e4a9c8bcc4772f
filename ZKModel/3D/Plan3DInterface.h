#pragma once
// Plan3DInterface: what the 3-D face builder needs of a scene's face store — the face table, the owner of a
// face, the surface merge, the plan's floor and the plan's default materials. The 3-D scene implements it;
// Plan3DGuard couples a store with the lock that every access goes through (shared for reading, exclusive for
// changes).

#include <cstdint>
#include <functional>
#include <memory>
#include <shared_mutex>
#include <vector>

class Face;
class genPlanInfo;
class lobject;

class Plan3DInterface
{
public:
    // The object that owns a face, with whatever keeps it alive while the caller uses it.
    struct FaceOwner
    {
        lobject* object = nullptr;
        std::shared_ptr<void> holder;
    };
    using MergeCallback = std::function<void()>;

    virtual ~Plan3DInterface();

    // Appends the face to the face table and answers its index there.
    virtual std::int32_t appendFace(Face* face) = 0;
    // Empties the table entry of a face that was removed.
    virtual void clearFace(std::int32_t faceId) = 0;
    // The floor number of the scene's plan.
    virtual std::int32_t getFloorNumber() const = 0;
    virtual FaceOwner findFaceOwner(const Face& face) const = 0;
    // Merges the faces into continuous surfaces, then calls the callback when there is one (also when merging
    // is switched off).
    virtual void mergeSurfaces(std::vector<Face*>& faces, const MergeCallback& callback, bool option,
                               double numericOption) = 0;

    // The plan's general information; null when the document has none.
    virtual genPlanInfo* getPlanInformation() const = 0;
    // The plan's default material of a default id 0 to 42.
    virtual std::int16_t getDefaultMaterial(int defaultId) const = 0;
    // The floor or ceiling material of the document's default normal room.
    virtual std::int16_t getDefaultRoomMaterial(bool floor) const = 0;
    // Whether the document resolves the face to a material description.
    virtual bool resolvesMaterialDescription(const Face& face) const = 0;
};

class Plan3DGuard
{
public:
    explicit Plan3DGuard(Plan3DInterface& store) : faceStore(store) {}
    Plan3DGuard(const Plan3DGuard&) = delete;
    Plan3DGuard& operator=(const Plan3DGuard&) = delete;

    Plan3DInterface& store() { return faceStore; }
    std::shared_mutex& mutex() { return lock; }

private:
    Plan3DInterface& faceStore;
    std::shared_mutex lock;
};
