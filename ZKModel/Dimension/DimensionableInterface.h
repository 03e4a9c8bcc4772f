#pragma once
// DimensionableInterface: the side of an object that dimension lines measure to. The object tells which marks
// it offers to a line, where a mark lies, how far it is from the line and, for round objects, which side of
// the circle a mark should take.

#include <cstdint>
#include <list>
#include <vector>

#include "ZKCommon/Geometry/location.h"
#include "ZKModel/Dimension/DimenMarkType.h"

class TrelmView;
class DocumentDimensionDLLInterface;
class dimenLine;
class dimenMark;

class DimensionableInterface
{
public:
    virtual ~DimensionableInterface();

    // The marks the object offers to an existing dimension line, picked near the point.
    virtual std::vector<dimenMark> dimEnumerate(dimenLine& line, const location& near) = 0;
    // The point that the mark type means on this object; (0, 0) for a type of another kind of object.
    virtual location getMarkedLocation(const dimenLine& line, const DimenMarkType& type) const = 0;
    // The mark's distance along the line from its start: that of the marked location.
    virtual double dimenLoc(const dimenLine& line, const DimenMarkType& type) const;
    // The signed distance from the line to where the extension line is to reach.
    virtual double dimenExtLoc(const dimenLine& line, const DimenMarkType& type) const = 0;
    // Lets the object move a mark to the other side of itself; the default keeps it.
    virtual void dimenFlip(const dimenLine& line, dimenMark& mark) const;
    // Whether the mark type means a centre line; the default says no.
    virtual bool markAsCenterline(const DimenMarkType& type) const;

    // ---- Finding lines and accepting marks
    // Collects the dimension lines of the document that mark this object; nothing without a document.
    virtual void findDimensions(DocumentDimensionDLLInterface* document, std::list<dimenLine*>& out) const;
    // Whether the object still accepts the mark; a line does not re-measure a refused mark. The default
    // accepts.
    virtual bool acceptsDimenMark(const dimenLine& line, const DimenMarkType& type) const;

    // ---- Marks of old files and moved marks
    // The kind of object this is for marks of old files (-1: none); writes the index of the marked part.
    virtual LegacyDimensionType getDimensionType(std::int32_t& markedIndex) const;
    // Lets the object choose the part a mark now marks (a mark moved onto it from one of its parts).
    virtual void parseDimension(dimenMark& mark, int version);
    // Replaces the legacy mark type of a mark read from an old file by the object's own type class.
    virtual void convertLegacyMarkType(dimenMark& mark, int version);

    // ---- Loading points (closers round 12)
    // While a dimension line locates its marks: the object offers its candidate marks (setDimenMarkInfo of
    // the line). The default offers none.
    virtual void loadPoints(dimenLine& line, const TrelmView& view);
    // ---- end of loading points
};
