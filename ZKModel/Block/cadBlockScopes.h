#pragma once
// Scopes used by the block code: each puts back what it changed when it ends, also when the code inside
// throws.

#include "ZKCommon/IDManager/managedDocument.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/IO/pictIO.h"

namespace cad_block_scopes {

// Copy remapping of an identifier registry: switched on for the scope; remapIDsForCopy runs through
// finish(), and remapping is switched off on every way out.
class CopyRemapScope
{
public:
    explicit CopyRemapScope(managedDocument& registry) : mIDs(registry.getIDManager()) { mIDs.setDoCopyRemap(true); }
    ~CopyRemapScope() { mIDs.setDoCopyRemap(false); }
    CopyRemapScope(const CopyRemapScope&) = delete;
    CopyRemapScope& operator=(const CopyRemapScope&) = delete;

    void finish() { mIDs.remapIDsForCopy(); }

private:
    IDManager& mIDs;
};

// The reading context and managed document of a stream or record file, restored when the scope ends.
template <class Source>
class ReadingContextScope
{
public:
    explicit ReadingContextScope(Source& source)
        : mSource(source), mContext(source.getReadingContext()), mDocument(source.getManagedDocumentPtr())
    {
    }
    ~ReadingContextScope()
    {
        mSource.setReadingContext(mContext);
        restoreDocument(mSource);
    }
    ReadingContextScope(const ReadingContextScope&) = delete;
    ReadingContextScope& operator=(const ReadingContextScope&) = delete;

private:
    void restoreDocument(baseIOStream& stream) { stream.setManagedDocumentPtr(mDocument, stream.isForUndo()); }
    void restoreDocument(pictIO& io) { io.setManagedDocumentPtr(mDocument); }

    Source& mSource;
    ReadingContext mContext;
    managedDocument* mDocument;
};

} // namespace cad_block_scopes
