#pragma once
// WallPartDLLInterface: how the model library reaches one part of a wall (its main part, the second part of a
// pony wall, or its footing). Position codes: 0 the wall's base line, 1 the outer surface of side 0, 2 the
// side-0 face of the main layer, 3 its side-1 face, 4 the outer surface of side 1; any other code counts as 2.
// Offsets are measured from the wall's base line, in plan units, positive towards side 1.

class MaterialLayers;
class managedDocument;

class WallPartDLLInterface
{
public:
    virtual ~WallPartDLLInterface() = default;
    // The total width of the part's wall type.
    virtual double getWidth() const = 0;
    // The part's wall type.
    virtual const MaterialLayers& getMaterialLayers() const = 0;
    // The offset of the position of the code.
    virtual double getOffset(short code) const = 0;
    // Registers the identifiers the part holds with the document, or unregisters them when given null.
    virtual void setManager(managedDocument* document) = 0;
};
