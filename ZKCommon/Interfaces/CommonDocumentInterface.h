#pragma once
// CommonDocumentInterface: the document as the foundation library sees it, implemented by the program's
// document. It answers the layer questions for the whole document (a LayerOwner) and reaches the parts of
// the document that the libraries need without knowing the document's class.
//
// Every live document is linked into a process-wide list (newest first, owning nothing) that is walked with
// getHead() and getNext(). The list is not locked: documents are made, destroyed and walked on the
// user-interface thread.

#include <functional>

#include "ZKCommon/FileUtils/fileString.h"
#include "ZKCommon/Layer/LayerOwner.h"

class EditBehavior;
class RelativeReference;
class RelativeReferenceManager;
class RelativeReferenceable;
class cadPlan;
class plan;
class roofParms;

class CommonDocumentInterface : public LayerOwner
{
public:
    // Links the document at the head of the list.
    CommonDocumentInterface();
    // Unlinks it.
    ~CommonDocumentInterface() override;
    CommonDocumentInterface(const CommonDocumentInterface&) = delete;
    CommonDocumentInterface& operator=(const CommonDocumentInterface&) = delete;

    // The most recently made live document; null when there is none.
    static CommonDocumentInterface* getHead();

    // True for a layout document: a floor plan then limits editing and display to the current layout page.
    // Layouts never changed their layer numbers, so layer numbers read for them from old files are kept.
    virtual bool isLayout() const = 0;
    // Marks the document as read from (or meant for) the legacy per-floor files.
    virtual void setLegacyFile(bool legacy) = 0;
    // The path of the document's file; empty for a document that was never saved.
    virtual fileString getFileName() const = 0;
    // The next document of the list; null after the last.
    virtual CommonDocumentInterface* getNext() const;
    // The document's index from referenced objects to the objects that refer to them relatively.
    virtual const RelativeReferenceManager& getRelativeReferenceManager() const = 0;
    virtual RelativeReferenceManager& getRelativeReferenceManager() = 0;
    // Binds a relative reference to an object that lives in a plan of the document.
    virtual void setupRelativeReference(RelativeReference& reference, RelativeReferenceable* object) = 0;
    // After the edit of the behaviour changed the object, lets every owner of a relative reference to it
    // that is not itself part of the edit follow it.
    virtual void updateRelativeReferenceOwners(EditBehavior& behavior, RelativeReferenceable& object) = 0;
    // The arm length of the centre crosses of dimensions and arcs, in internal units: 0.05 inch for a
    // layout, 2.5 inches otherwise.
    virtual double getCrossSize() const = 0;
    // The floor plan of that floor number; null when there is none.
    virtual plan* getFloorPlan(int floor) = 0;
    // Calls the function for every CAD plan of the document.
    virtual void forEachDocumentObject(std::function<void(cadPlan*)> function) = 0;
    // Passes a change on to the up-to-date state of the document's plan information (when it has one).
    virtual void updatePlanInfoStatus() = 0;
    // Clears status bit 0 of the plan information (the terrain asks for it after it has been built).
    virtual void clearPlanInfoStatus() = 0;
    // The plan information's default roof parameters; null without plan information.
    virtual roofParms* getDefaultRoofParms() = 0;
    virtual const roofParms* getDefaultRoofParms() const = 0;

private:
    static CommonDocumentInterface* sHead;
    CommonDocumentInterface* mNext;
};
