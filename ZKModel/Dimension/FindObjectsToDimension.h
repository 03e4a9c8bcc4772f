#pragma once
// FindObjectsToDimension: which objects a dimension line locates marks on. An object qualifies when the view
// shows it, its kind is allowed by the locate bits of the line's referenced defaults (walls always are), and
// its 2-D box in the view meets the line's search box: the line lengthened by the view's pick distance at
// both ends and widened by fDimenLimit plus the pick distance to both sides.
//
// The kind is told by FindDimensionableObjectsVisitor. The program's walls and openings are seen through
// their interfaces (WallDLLInterface, OpeningDLLInterface), the other kinds by their classes.

#include <bitset>

#include "ZKCommon/Interfaces/Visitor.h"

class BoundingBox;
class BoxInterface;
class CalloutBase;
class DimensionableInterface;
class Line;
class TrelmView;
class cabinet;
class dimenLine;
class frameBox;
class lobject;
class polyLine;
class textObj;

class FindObjectsToDimension
{
public:
    // One visit per kind: `found` tells whether the locate bits allow the visited object; `dimensionable` is
    // the visited object's dimensionable side.
    class FindDimensionableObjectsVisitor : public BaseVisitor,
                                            public Visitor<lobject>,
                                            public Visitor<cabinet>,
                                            public Visitor<textObj>,
                                            public Visitor<BoxInterface>,
                                            public Visitor<polyLine>,
                                            public Visitor<CalloutBase>,
                                            public Visitor<Line>,
                                            public Visitor<frameBox>
    {
    public:
        explicit FindDimensionableObjectsVisitor(const std::bitset<32>* locateBits) : bits(locateBits) {}

        // The object passed to the dispatch (set by the caller); whether it is to be dimensioned; its
        // dimensionable side.
        lobject* visited = nullptr;
        bool found = false;
        DimensionableInterface* dimensionable = nullptr;

        // Any other kind: only walls (always) and openings (any of the opening bits).
        void visit(lobject& object) override;
        void visit(cabinet& object) override;
        void visit(textObj& object) override;
        void visit(BoxInterface& object) override;
        void visit(polyLine& object) override;
        void visit(CalloutBase& object) override;
        void visit(Line& object) override;
        void visit(frameBox& object) override;

    private:
        bool anyOf(int first, int last) const;
        void take(bool allowed);

        const std::bitset<32>* bits;
    };

    FindObjectsToDimension(const TrelmView& view, const dimenLine& line) : view(view), line(line) {}

    // The object's dimensionable side when the line is to dimension it, else null.
    DimensionableInterface* operator()(lobject* object) const;

private:
    // The line's search box in the view.
    BoundingBox searchBox() const;

    const TrelmView& view;
    const dimenLine& line;
};
