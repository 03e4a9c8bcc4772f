#pragma once
// The transforms of a view: the one it projects its model through and the plan transform of its 2-D
// drawing, from model units to device pixels.

class devTrans;
class genTrans;

class TrelmViewTransformInterface
{
public:
    virtual ~TrelmViewTransformInterface() = default;

    virtual const genTrans& getViewConv() const = 0;
    virtual const devTrans& getView2DConv() const = 0;
};
