#pragma once
// DimensionDefaultValues: the values of a document's saveable dimension defaults that dimension lines and
// angular dimensions take when they are made, placed or pasted: the identity of the set, its layer, its
// proximity distance, its locate settings, its extension-line settings, its arrows and its number height, and
// its number formats and text switches. A DimensionDefaults set produces this record (getValues).
//
// The saveable sets live in the plan information's defaults owner, which the model library sees only as an
// incomplete type; the program installs a lookup that answers the current set, or the set with a given
// identity (tests install their own). Without a lookup there are no defaults: callers that need them raise
// the null-pointer error.

#include <cstdint>
#include <functional>
#include <memory>

#include <boost/uuid/uuid.hpp>

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/Layer/LayerID.h"
#include "ZKCommon/Numeric/NumberFormatter.h"
#include "ZKCommon/Text/fontObj.h"

class basePlan;
class genPlanInfo;
class managedDocument;

struct DimensionDefaultValues
{
    // Bit 12 of the locate settings: segments across one wall's thickness get no number.
    static constexpr int kSuppressWallWidthsBit = 12;

    std::shared_ptr<boost::uuids::uuid> id;
    LayerID layer{-1};
    double proximityDistance = 0.0;
    std::uint32_t locateSettings = 0;
    double extensionGap = 0.0;
    double extensionOverhang = 0.0;
    double fixedExtensionLength = 0.0;
    bool stretchExtensions = true;
    // Extension lines of the old fixed form (from 3 in past the line to 5 in short of the marked point), or
    // short ones (3 in each way), whatever the marks' own settings.
    bool legacyExtensionLines = false;
    bool shortExtensionLines = false;
    std::uint8_t arrowType = 0;
    std::int16_t arrowSize = 0;
    ColorInfo arrowFillColor;
    double numberHeight = 0.0;
    // The dimension font of the set.
    fontObj font;
    // The number formats and text switches of the set.
    numberFormatter firstNumberFormat;
    numberFormatter secondNumberFormat;
    bool hasSecondFormat = false;
    bool textAbove = false;
    bool usePlusMinus = false;
    bool useTilde = false;
    // The remaining distances and switches of the set.
    double lineSpacing = 0.0;
    double lineOffset = 0.0;
    bool fixProximity = false;
    // Each segment's number is rounded on its own (else against the string's common origin).
    bool roundEachSegment = false;

    bool getLocateObjectSetting(int bit) const { return bit >= 0 && bit < 32 && (locateSettings >> bit) & 1U; }
};

class DimensionDefaultsLookup
{
public:
    // The set with the identity when id is given and such a set exists, else (id null) the current set; null
    // when there is none.
    using Lookup = std::function<const DimensionDefaultValues*(genPlanInfo& info, const boost::uuids::uuid* id)>;

    // The current saveable set of the plan information; null when there is none.
    static const DimensionDefaultValues* current(genPlanInfo* info);
    // The set with the identity; null when the document has none with it.
    static const DimensionDefaultValues* withId(genPlanInfo* info, const boost::uuids::uuid& id);
    // The plan information of the plan's document; null without one.
    static genPlanInfo* planInfoOf(const basePlan* plan);
    static genPlanInfo* planInfoOf(managedDocument* document);
    // An empty lookup uninstalls.
    static void installLookup(Lookup lookup);

    // While it lives, the set answers the given locate bits to every lookup (a line locating its marks with
    // bits of its own); the set's own bits come back when it ends. User-interface thread only.
    class LocateOverride
    {
    public:
        // Nothing is replaced for a null set.
        LocateOverride(const DimensionDefaultValues* set, std::uint32_t locate);
        ~LocateOverride();
        LocateOverride(const LocateOverride&) = delete;
        LocateOverride& operator=(const LocateOverride&) = delete;

    private:
        DimensionDefaultValues* mSet;
        std::uint32_t mSaved = 0;
    };
};
