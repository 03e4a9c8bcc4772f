#pragma once
// Edit-surface tokens: the faces of a box-shaped object that an edit works on. A surface is recognised by
// the identity of the object its pointer holds, never by value; the seven tokens exist for the whole run.

#include <memory>

class EditSurfaceData
{
public:
    virtual ~EditSurfaceData() = default;
};

class BoxEditSurfaceData : public EditSurfaceData
{
};

using EditSurfacePtr = std::shared_ptr<EditSurfaceData>;

extern const EditSurfacePtr EditSurfaceDefault;
extern const EditSurfacePtr EditSurfaceLeft;
extern const EditSurfacePtr EditSurfaceRight;
extern const EditSurfacePtr EditSurfaceFront;
extern const EditSurfacePtr EditSurfaceBack;
extern const EditSurfacePtr EditSurfaceTop;
extern const EditSurfacePtr EditSurfaceBottom;
