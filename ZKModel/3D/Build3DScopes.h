#pragma once
// Scopes of the 3-D face builder's temporary face table, made on the stack and destroyed in reverse order.
//
// holdTempTab: while it lives, the builder records the faces it registers; at its end the faces of this scope
// go to the scene's surface merge, and the builder's table and recording flag are restored (faces recorded
// by an enclosing scope are set aside meanwhile and come back).
//
// SurfaceMergeStackObject: groups the faces of several objects for one merge. Only the outermost object of a
// nest (made while the builder was not recording) records and merges; nested ones do nothing.

#include <functional>
#include <vector>

class Build3D;
class Face;

class holdTempTab
{
public:
    using MergeCallback = std::function<void()>;

    explicit holdTempTab(Build3D* builder = nullptr);
    holdTempTab(const holdTempTab&) = delete;
    holdTempTab& operator=(const holdTempTab&) = delete;
    ~holdTempTab();

    // Starts the scope on the builder (a null builder leaves the holder idle).
    void init(Build3D* builder);
    // Called by the scene's merge once it has run.
    void setMergeCallback(MergeCallback callback) { mergeCallback = std::move(callback); }
    void setMerge(bool value) { merge = value; }

private:
    Build3D* builder = nullptr;
    std::vector<Face*> savedTable;
    bool savedTableFlag = false;
    bool savedRecording = false;
    bool merge = true;
    MergeCallback mergeCallback;
};

class SurfaceMergeStackObject
{
public:
    SurfaceMergeStackObject(Build3D& builder, bool option);
    SurfaceMergeStackObject(const SurfaceMergeStackObject&) = delete;
    SurfaceMergeStackObject& operator=(const SurfaceMergeStackObject&) = delete;
    ~SurfaceMergeStackObject();

private:
    Build3D& builder;
    holdTempTab holder;
    bool outermost;
    bool mergeOption;
};
