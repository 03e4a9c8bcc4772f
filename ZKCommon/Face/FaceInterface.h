#pragma once
// FaceInterface: the holder of an object's faces. A face names its holder as its owner; the holder keeps the
// set of faces linked to it (and whatever display data it built from them) and is told whenever a face links
// to it or leaves it. The face does not own its holder and the holder does not own its faces.

class Face;
class LayerObject;
class MaterialInterface;

class FaceInterface
{
public:
    virtual ~FaceInterface();
    // The face now names this holder as its owner.
    virtual void onFaceLinked(Face& face) = 0;
    // The face no longer names this holder.
    virtual void onFaceUnlinked(Face& face) = 0;
    // The owner's layer identity and material slots; null when it has none.
    virtual LayerObject* getLayerObject() = 0;
    virtual MaterialInterface* getMaterialInterface() = 0;

protected:
    // Cuts the face's link to its owner without telling anyone: a holder uses it when it lets go of its
    // faces from its own side.
    void disconnect(Face& face);
};
