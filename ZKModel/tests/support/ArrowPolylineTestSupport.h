#pragma once
// An open arrow polyline of two edges whose head is attached to a managed line, for tests of what follows
// attached objects. The edges are registered too: their arrow references resolve objects through the document.

#include <vector>

#include <gtest/gtest.h>

#include "ZKCommon/IDManager/RelativeReference.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/tests/support/ModelTestSupport.h"

namespace arrow_polyline_test_support {

template <class ArrowPolyline>
class AttachedArrowFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        arrow.createFrom(std::vector<location>{{0, 0}, {50, 0}, {100, 0}}, false, false);
        arrow.setArrowPresent(nullptr, true);
        arrow.setManager(document);
        lamp.setManager(document);
        other.setManager(document);
        for (Line* edge : arrow.occupiedEdges())
            edge->setManager(document);
        RelativeReference head(arrow.getHeadReference());
        head.setReference(lamp, arrow, location(100, 0), false);
        arrow.setHeadReference(head);
    }
    void TearDown() override
    {
        for (Line* edge : arrow.occupiedEdges())
            edge->unManage();
        arrow.unManage();
        lamp.unManage();
        other.unManage();
    }

    model_test_support::TestDocument document;
    ArrowPolyline arrow;
    // The head end lies between the lamp's attach points (its ends and middle), so the reference keeps an offset
    // and the whole end edge is carried along.
    Line lamp{pvector(location(100, -4), location(100, 6))};
    Line other{pvector(location(-50, 0), location(-40, 0))};
};

} // namespace arrow_polyline_test_support
