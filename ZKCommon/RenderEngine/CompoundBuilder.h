#pragma once
// CompoundBuilder: collects Open CASCADE shapes into one compound shape.
//
// This header brings in Open CASCADE: include it only from sources named *OpenCASCADE.cpp.

#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shape.hxx>

class CompoundBuilder
{
public:
    // Makes compound an empty compound that the builder then fills.
    explicit CompoundBuilder(TopoDS_Compound& compound);

    void addShape(TopoDS_Shape const& shape);
    // True until the first shape is added.
    bool isEmpty() const { return empty; }

private:
    BRep_Builder builder;
    TopoDS_Compound& compound;
    bool empty = true;
};
