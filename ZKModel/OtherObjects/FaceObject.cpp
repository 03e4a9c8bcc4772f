#include "ZKModel/OtherObjects/FaceObject.h"

#include "ZKCommon/Face/Face.h"
#include "ZKCommon/RenderEngine/SpatialInterface.h"
#include "ZKModel/Defaults/lobject.h"
#include "ZKModel/OtherObjects/FaceObjectDisplayList.h"
#include "ZKModel/Plan/basePlan.h"

#include <algorithm>

ValidateableInterface::~ValidateableInterface() = default;

bool ValidateableInterface::shouldDrawFaceInViewScene(const Face&, const viewScene& scene) const
{
    return shouldDrawInViewScene(scene);
}

bool ValidateableInterface::shouldDrawInViewScene(const viewScene&) const
{
    return true;
}

SceneGraphInterface::~SceneGraphInterface() = default;

FaceObject::FaceObject() = default;

FaceObject::FaceObject(const FaceObject& other)
    : ValidateableInterface(other), SceneGraphInterface(other), FaceInterface(other),
      mSuppressPlanNotification(other.mSuppressPlanNotification)
{
}

FaceObject& FaceObject::operator=(const FaceObject& other)
{
    mSuppressPlanNotification = other.mSuppressPlanNotification;
    return *this;
}

FaceObject::~FaceObject()
{
    disconnect();
    for (const std::shared_ptr<DisplayList>& list : mDisplayLists)
        if (list)
            list->setOwner(nullptr);
}

void FaceObject::setSceneGraphNode(const std::shared_ptr<render_engine::SpatialInterface>& node)
{
    const std::shared_ptr<render_engine::SpatialInterface> current = mSceneNode.lock();
    if (current && current != node)
        current->disconnectAll();
    mSceneNode = node;
}

std::shared_ptr<render_engine::SpatialInterface> FaceObject::getSceneGraphNode()
{
    return mSceneNode.lock();
}

void FaceObject::onFaceLinked(Face& face)
{
    {
        const std::lock_guard<std::mutex> guard(mFacesLock);
        mFaces.insert(&face);
    }
    invalidateDisplayLists();
}

void FaceObject::onFaceUnlinked(Face& face)
{
    {
        const std::lock_guard<std::mutex> guard(mFacesLock);
        mFaces.erase(&face);
    }
    invalidateDisplayLists();
}

std::shared_ptr<DisplayList>& FaceObject::getDisplayList(Render3DViewDisplayListInterface* view, std::int32_t key)
{
    const auto found = std::find_if(mDisplayLists.begin(), mDisplayLists.end(), [&](const auto& list) {
        return list && list->getView() == view && list->getKey() == key;
    });
    if (found != mDisplayLists.end())
        return *found;
    auto list = std::make_shared<DisplayList>();
    list->setOwner(this);
    list->setView(view);
    list->setKey(key);
    mDisplayLists.push_back(std::move(list));
    return mDisplayLists.back();
}

void FaceObject::invalidateDisplayLists()
{
    if (mDisplayLists.empty())
        return;
    for (const std::shared_ptr<DisplayList>& list : mDisplayLists)
        if (list)
            list->Invalidate();
    invalidateSceneNode();
}

void FaceObject::purgeFaces()
{
    std::erase_if(mFaces, [](const Face* face) { return face == nullptr || face->getOwner() == nullptr; });
}

std::vector<Face*> FaceObject::getFaces()
{
    std::lock_guard lock(mFacesLock);
    return std::vector<Face*>(mFaces.begin(), mFaces.end());
}

void FaceObject::applyValid3D(bool valid)
{
    if (!valid) {
        disconnect();
        invalidatePlan3D();
    }
    mValid3D = valid;
}

void FaceObject::invalidateSceneNode()
{
    if (const std::shared_ptr<render_engine::SpatialInterface> node = mSceneNode.lock())
        node->mark_for_removal();
}

void FaceObject::removeDisplayList(DisplayList& list)
{
    const auto found = std::find_if(mDisplayLists.begin(), mDisplayLists.end(),
                                    [&list](const auto& entry) { return entry.get() == &list; });
    if (found != mDisplayLists.end()) {
        const std::shared_ptr<DisplayList> keepAlive = *found;
        keepAlive->setOwner(nullptr);
        mDisplayLists.erase(found);
    }
    invalidateSceneNode();
}

void FaceObject::disconnect()
{
    for (Face* face : mFaces)
        if (face != nullptr && face->getOwner() == this)
            FaceInterface::disconnect(*face);
    mFaces.clear();
    mValid3D = false;
    invalidateDisplayLists();
    if (const std::shared_ptr<render_engine::SpatialInterface> node = mSceneNode.lock())
        node->disconnectAll();
}

void FaceObject::invalidatePlan3D()
{
    if (const auto* object = dynamic_cast<const lobject*>(this)) {
        if (object->isFeedbackObject())
            return;
        if (!mSuppressPlanNotification)
            if (basePlan* plan = object->getBasePlanPtr())
                plan->invalidatePlan3D();
    }
    invalidateSceneNode();
}
