#pragma once
// MarkerDefaults: a named set of marker settings kept by the document's defaults owner (saveable kind 4). It
// holds one complete marker, built with no document, whose settings new markers copy; dimension markers take
// their line length (the marker size) and radius (the oval length) from the current set. The held marker is
// never placed in a plan and is kept out of every document's identifier registry: it is released before
// each write and after each read.
//
// Stream form (type code 134): the saveable part (name, current flag, identifier), then the held marker's
// own record (Marker.h) without a type code.

#include <cstdint>

#include "ZKModel/Defaults/DefaultObject.h"
#include "ZKModel/Defaults/SaveableDefaultObject.h"
#include "ZKModel/Interfaces/CopyAssociatedDataInterface.h"
#include "ZKModel/Text/Marker.h"

class __attribute__((visibility("default"))) MarkerDefaults : public DefaultObject,
                                                              public SaveableDefaultObject,
                                                              public CopyAssociatedDataInterface
{
public:
    static constexpr std::int16_t kTypeCode = 134;

    // Named "Default", with a marker of no document (style 20, radius 2 inches).
    MarkerDefaults();
    explicit MarkerDefaults(const Marker& marker);
    ~MarkerDefaults() override;

    Marker& getMarkerObj() { return marker; }
    const Marker& getMarkerObj() const { return marker; }
    // The line length of the held marker.
    double getMarkerSize() const { return marker.getLineLen(); }
    // The radius of the held marker's figure.
    double getOvalLength() const { return marker.trueRadius(); }

    void adjustDefaultsForDocType(Document& document) override;
    // Carries the held marker's layer into the target.
    void copyAssociatedData(const AssociatedData& source, AssociatedData& target) override;

    std::int16_t which() const override { return kTypeCode; }
    bool accept(BaseVisitor& guest) override;
    bool accept(BaseVisitor& guest) const override;
    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;

private:
    MarkerDefaults(const MarkerDefaults& source);
    MarkerDefaults& operator=(const MarkerDefaults&) = delete;
    SaveableDefaultObject* do_clone() const override;

    Marker marker;
};
