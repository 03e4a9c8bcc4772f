// After an edit, a diamond marker of a document has the document's wall framing rebuilt.

#include <gtest/gtest.h>

#include "ZKModel/Text/CalloutBase.h"
#include "ZKModel/tests/support/ModelTestSupport.h"

namespace callout_base_wall_framing_test {

class FramingDocument : public model_test_support::TestDocument
{
public:
    void rebuildWallFraming() override { ++rebuilds; }
    int rebuilds = 0;
};

class FramedCallout : public CalloutBase
{
public:
    FramedCallout() : CalloutBase(nullptr) {}
    lobject* makeCopy() const override { return new FramedCallout(*this); }
    std::int16_t which() const override { return 67; }
};

TEST(CalloutBaseWallFraming, OnlyDiamondMarkersOfADocumentRebuildTheFraming)
{
    struct Case
    {
        const char* what;
        CalloutStyle style;
        bool inDocument;
        int rebuilds;
    };
    const Case cases[] = {
        {"diamond marker", DiamondMarker, true, 1},
        {"quadrant marker", QuadrantMarker, true, 0},
        {"circle callout", CircleCallout, true, 0},
        {"diamond marker of no document", DiamondMarker, false, 0},
    };
    for (const Case& c : cases) {
        FramingDocument document;
        FramedCallout marker;
        marker.setStyle(c.style);
        if (c.inDocument)
            marker.setManager(document);
        marker.updateObject(0);
        EXPECT_EQ(document.rebuilds, c.rebuilds) << c.what;
    }
}

} // namespace callout_base_wall_framing_test
