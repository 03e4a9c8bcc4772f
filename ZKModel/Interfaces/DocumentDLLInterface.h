#pragma once
// DocumentDLLInterface: the program's document as the model library sees it.

#include <cstdint>

class basePlan;
class lobject;

// How the views are told about an object: kUpdateObjectArea redraws the area the object covers (as before a
// change or a deletion), kUpdateFull updates the views fully (the whole plan when no object is given).
enum UpdateAllViewsState : std::int32_t {
    kUpdateObjectArea = -1,
    kUpdateFull = 2,
};

class DocumentDLLInterface
{
public:
    // Tells every view of the plan about the object (null: the whole plan).
    virtual void updateAllViews(basePlan* plan, lobject* object, UpdateAllViewsState state, bool invalidate) = 0;
    // Whether the plan option bit (0 to 127) is set in the document's plan information; false without plan
    // information; std::out_of_range for another bit number.
    virtual bool isPlanOptionSet(int bit) const = 0;
    // Marks the document changed: raises its change counters and tells whoever watches them.
    virtual void markDocumentChanged() = 0;
    // Rebuilds the framing of the document's walls after an object the framing follows has changed; a
    // document without wall framing does nothing.
    virtual void rebuildWallFraming() {}

protected:
    DocumentDLLInterface() = default;
    DocumentDLLInterface(const DocumentDLLInterface&) = default;
    DocumentDLLInterface& operator=(const DocumentDLLInterface&) = default;
    // Documents are never deleted through this interface.
    ~DocumentDLLInterface() = default;
};
