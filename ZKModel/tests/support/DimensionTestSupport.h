#pragma once
// Shared pieces of the dimension tests: a document with general plan information, an installed table of
// dimension defaults for it, an object that dimension lines can mark, and a plain view.

#include <cstddef>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include <boost/uuid/random_generator.hpp>

#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/Geometry/genTrans.h"
#include "ZKCommon/Views/TrelmView.h"
#include "ZKModel/Dimension/DimenMarkType.h"
#include "ZKModel/Dimension/DimensionableInterface.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Dimension/dimenLineDefaults.h"
#include "ZKModel/Interfaces/DocumentInterface.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "ZKModel/tests/support/WallTestSupport.h"

namespace dimension_test_support {

// The program's document with general plan information (an opaque token the defaults table is keyed on).
class InfoDocument : public model_test_support::TestDocument, public DocumentInterface
{
public:
    Document& getDocument() override { throw std::logic_error("the test document is no program document"); }
    genPlanInfo* getGenPlanInfo() const override { return hasInfo ? token() : nullptr; }
    genPlanInfo* token() const { return reinterpret_cast<genPlanInfo*>(const_cast<InfoDocument*>(this)); }

    bool hasInfo = true;
};

// Saveable dimension-defaults sets by identity, one of them current, answered for every document with plan
// information. Installs itself while it lives and puts back "no lookup" afterwards.
class DefaultsTable
{
public:
    DefaultsTable()
    {
        current = add();
        DimensionDefaultsLookup::installLookup([this](genPlanInfo&, const boost::uuids::uuid* id) {
            if (id == nullptr)
                return static_cast<const DimensionDefaultValues*>(current);
            for (const auto& set : sets)
                if (*set->id == *id)
                    return static_cast<const DimensionDefaultValues*>(set.get());
            return static_cast<const DimensionDefaultValues*>(nullptr);
        });
    }
    ~DefaultsTable() { DimensionDefaultsLookup::installLookup({}); }
    DefaultsTable(const DefaultsTable&) = delete;
    DefaultsTable& operator=(const DefaultsTable&) = delete;

    DimensionDefaultValues* add()
    {
        auto set = std::make_unique<DimensionDefaultValues>();
        set->id = std::make_shared<boost::uuids::uuid>(boost::uuids::random_generator()());
        set->layer = LayerID(-1);
        set->proximityDistance = 36.0;
        set->extensionGap = 4.0;
        set->extensionOverhang = 5.0;
        set->fixedExtensionLength = 6.0;
        set->stretchExtensions = false;
        set->arrowType = 3;
        set->arrowSize = 80;
        set->arrowFillColor = ColorInfo(RGBColor(10, 20, 30), false);
        set->numberHeight = 9.0;
        sets.push_back(std::move(set));
        return sets.back().get();
    }

    std::vector<std::unique_ptr<DimensionDefaultValues>> sets;
    DimensionDefaultValues* current = nullptr;
};

// An object a dimension line can mark: it answers fixed distances along and beside every line.
class MarkedObject : public model_test_support::TestObject, public DimensionableInterface
{
public:
    std::vector<dimenMark> dimEnumerate(dimenLine&, const location&) override { return {}; }
    location getMarkedLocation(const dimenLine&, const DimenMarkType&) const override { return at; }
    double dimenLoc(const dimenLine&, const DimenMarkType&) const override { return along; }
    double dimenExtLoc(const dimenLine&, const DimenMarkType&) const override { return beside; }
    bool markAsCenterline(const DimenMarkType&) const override { return centerline; }
    bool acceptsDimenMark(const dimenLine&, const DimenMarkType&) const override { return accepts; }
    lobject* dimensionRemap(const ObjectMap& remapped) const override
    {
        const auto found = remapped.find(this);
        return found != remapped.end() ? found->second : nullptr;
    }

    location at{0.0, 0.0};
    double along = 0.0;
    double beside = 0.0;
    bool centerline = false;
    bool accepts = true;
};

// A wall that dimension lines can mark, along the given segment.
class MarkedWall : public MarkedObject, public wall_test_support::FakeWall
{
public:
    explicit MarkedWall(const location& from = location(0, 0), const location& to = location(0, 100))
        : FakeWall(from, to)
    {
    }
};

// A view whose transforms are the identity.
class PlainView : public TrelmView
{
public:
    const genTrans& getViewConv() const override { return transform; }
    const devTrans& getView2DConv() const override { return transform; }
    const layerGroup& getLayerGroup() const override { throw std::logic_error("no layers in dimension tests"); }
    layerGroup& getLayerGroup() override { throw std::logic_error("no layers in dimension tests"); }

    devTrans transform;
};

// A stand-in for an argument of an incomplete type that the code under test never touches.
template <class T>
T& untouchedArgument()
{
    alignas(std::max_align_t) static unsigned char storage[256];
    return *reinterpret_cast<T*>(storage);
}

// A line whose placing step can be called on its own.
class PlaceableLine : public dimenLine
{
public:
    using dimenLine::dimenLine;
    using dimenLine::placeInPlanImpl;
};

// A mark at the distance along the line and the distance beside it.
inline dimenMark markAt(double along, double beside = 0.0, lobject* object = nullptr)
{
    dimenMark mark;
    mark.setDistanceFromDimenStart(along);
    mark.setDistToMark(beside);
    mark.setMarkedObject(object);
    mark.setMarkType(std::make_shared<LegacyDimenMarkType>(1));
    return mark;
}

} // namespace dimension_test_support
