#pragma once
// Checks that a defaults set offers itself to visitors as its own kind (mutable and const) and as a default object.
#include "ZKCommon/Interfaces/Visitor.h"
#include "ZKModel/Defaults/DefaultObject.h"

#include <gtest/gtest.h>

#include <utility>

namespace defaults_visitor_support {

template <class Kind>
class CountingVisitor : public BaseVisitor, public Visitor<Kind>, public Visitor<const Kind>
{
public:
    void visit(Kind&) override { ++mutableVisits; }
    void visit(const Kind&) override { ++constVisits; }
    int mutableVisits = 0;
    int constVisits = 0;
};

template <class Set>
void expectVisitedAsOwnKindAndAsDefaultObject(Set& set)
{
    CountingVisitor<Set> own;
    EXPECT_TRUE(set.accept(own));
    EXPECT_TRUE(std::as_const(set).accept(own));
    EXPECT_EQ(own.mutableVisits, 1);
    EXPECT_EQ(own.constVisits, 1);
    CountingVisitor<DefaultObject> base;
    EXPECT_TRUE(set.accept(base));
    EXPECT_EQ(base.mutableVisits, 1);
}

} // namespace defaults_visitor_support
