#pragma once
// BlockApplicationServices: what block code asks of the application: the view used to measure the extent of
// objects, the conversion of items read from old files, and the reader of the CAD objects that follow a
// block's record in an old record file. The program installs its implementation at start-up; without one
// the defaults below apply (tests install fakes).

#include "ZKModel/CAD/SequencedArray.h"

class CADObject;
class TrelmView;
class pictIO;

class BlockApplicationServices
{
public:
    virtual ~BlockApplicationServices();

    // The view whose settings measure object extents; null measures without a view.
    virtual const TrelmView* getMeasuringView() const;
    // Converts items of old files (countertops, solids and extrusion outlines) in place; nothing by default.
    virtual void convertLegacyItems(SequencedArray<CADObject*>& items, int version);
    // Reads the next CAD object of the record file into `object` (owned by the caller). False at the
    // end-of-block record (consumed), at the end of the file, and at a record it does not know (pushed back).
    // The default knows no records.
    virtual bool readLegacyObject(pictIO& io, CADObject*& object);

    // The installed services, else the defaults.
    static BlockApplicationServices& get();
    // Installs the services (null restores the defaults); the caller keeps ownership. Answers the previous.
    static BlockApplicationServices* install(BlockApplicationServices* services);

protected:
    BlockApplicationServices() = default;
    BlockApplicationServices(const BlockApplicationServices&) = default;
    BlockApplicationServices& operator=(const BlockApplicationServices&) = default;
};
