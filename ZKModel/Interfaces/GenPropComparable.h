#pragma once
// GenPropComparable: the kind of objects whose general properties can be compared, so that "select the
// objects like this one" works for them.

class GenPropComparable
{
public:
    virtual ~GenPropComparable();
};
