#pragma once
// FaceSelectionSettings: which of the faces a view shows may be taken into a symbol made from that view's
// 3-D model. The program's views offer their settings through FaceSelectionViewInterface (found by a cross
// cast from the view).

class Face;

class FaceSelectionSettings
{
public:
    virtual bool acceptsFace(const Face& face) const = 0;

protected:
    ~FaceSelectionSettings() = default;
};

class FaceSelectionViewInterface
{
public:
    virtual ~FaceSelectionViewInterface() = default;
    // The view's settings; null while it has none.
    virtual const FaceSelectionSettings* getFaceSelectionSettings() const = 0;
};
