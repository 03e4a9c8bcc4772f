#pragma once
// DisplayList: the handle of one OpenGL display list that a 3-D view built from the faces of a face object.
// The view-side manager (Render3DViewDisplayListInterface) creates and deletes the OpenGL lists; the face
// object keeps the handles, one per view and key, and invalidates them when its faces change.
//
// Links: the manager and the face object are not owned. Either side cuts its link when it goes away: the face
// object clears the owner link of every handle it still holds; Disconnect() deletes the OpenGL list through
// the manager, forgets the manager and asks the face object (when there still is one) to drop the handle.

#include <cstdint>

class FaceObject;
class DisplayList;

// What a display list needs of the view that built it.
class Render3DViewDisplayListInterface
{
public:
    virtual ~Render3DViewDisplayListInterface();
    // Deletes the OpenGL list of that name.
    virtual void deleteDisplayList(std::uint32_t listName) = 0;
    // The list must be rebuilt before it is drawn again.
    virtual void displayListInvalidated(DisplayList& list) = 0;
};

class DisplayList
{
public:
    DisplayList() = default;
    DisplayList(const DisplayList&) = delete;
    DisplayList& operator=(const DisplayList&) = delete;

    Render3DViewDisplayListInterface* getView() const { return mView; }
    void setView(Render3DViewDisplayListInterface* view) { mView = view; }
    FaceObject* getOwner() const { return mOwner; }
    void setOwner(FaceObject* owner) { mOwner = owner; }
    std::int32_t getKey() const { return mKey; }
    void setKey(std::int32_t key) { mKey = key; }
    // The OpenGL list name; 0 when none was built.
    std::uint32_t getListName() const { return mListName; }
    // A view that has built the list names it; the list is valid from then on.
    void setBuilt(std::uint32_t listName);
    bool isValid() const { return mValid; }

    // When valid: no longer valid, and the view is told that the list must be rebuilt.
    void Invalidate();
    // Deletes the OpenGL list through the view (when there still is one) and forgets the view; then the face
    // object (when there still is one) drops this handle.
    void Disconnect();

    // OpenGL list deletion on the calling thread (ZKModel/OpenGL/DisplayList.cpp).
    // Deletes the OpenGL list when it has a name and an OpenGL context is current; no longer valid either way.
    // The name stays stored.
    void DeleteList();

private:
    Render3DViewDisplayListInterface* mView = nullptr;
    FaceObject* mOwner = nullptr;
    std::int32_t mKey = 0;
    std::uint32_t mListName = 0;
    bool mValid = false;
};
