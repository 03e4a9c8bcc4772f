#pragma once
// RelativeReferenceManager: a document's index from each referenced object to the owners whose relative
// references point at it, so that the owners can follow when the object moves. Not locked: it is used on the
// thread that edits the document.
//
// Each (referenced, owner) pair counts the references that registered it: an owner stays listed until as
// many references let go of the pair as took it (a copy of a reference registers the same pair as its
// source, and remapping the copy must not drop the source's entry).

#include "ZKCommon/IDManager/TrelmUUID.h"

#include <map>
#include <vector>

class RelativeReferenceManager
{
public:
    // The owners that refer to `referenced`, in identifier order, replacing the vector's content; the vector
    // is left untouched when the object was never referenced.
    void lookupRefIDs(const TrelmUUID& referenced, std::vector<TrelmUUID>& owners) const;

    void addReference(const TrelmUUID& referenced, const TrelmUUID& owner);
    // A pair that was not added is ignored.
    void removeReference(const TrelmUUID& referenced, const TrelmUUID& owner);

private:
    // Referenced identifier -> owner identifier -> number of references holding the pair. An object keeps
    // its (possibly empty) entry once it was referenced.
    std::map<TrelmUUID, std::map<TrelmUUID, int>> mOwners;
};
