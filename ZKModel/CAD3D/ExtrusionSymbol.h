#pragma once
// ExtrusionSymbol: what an extrusion needs of a library symbol it repeats along its path instead of sweeping
// a profile. The symbol code of the program implements it: it knows the symbol's box and copies the symbol's
// faces into a 3-D build through the copy parameters (copyDXFInfo) it is given.

#include <cstdint>
#include <string>

class Extrusion;
struct copyDXFInfo;

class ExtrusionSymbol
{
public:
    virtual ~ExtrusionSymbol() = default;
    virtual std::string getSymbolName() const = 0;
    // The symbol's own box: width along its x axis (laid along the path), height along its z axis (laid
    // along the extrusion's up).
    virtual double getSymbolWidth() const = 0;
    virtual double getSymbolHeight() const = 0;
    virtual std::int32_t getSymbolFaceCount() const = 0;
    // Copies the faces into info.builder, placed by info.placement and cut by info.cutToPlanes (a face of
    // which nothing remains is left out); the faces take the source extrusion's object id, face type, surface
    // id, molding index and owner.
    virtual void copyFaces(copyDXFInfo& info, const Extrusion& source) const = 0;
};
