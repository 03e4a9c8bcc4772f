#pragma once
// AnnotationDefaults: the saveable set of kind 9, a named choice of one dimension, rich-text, text, callout,
// marker and arrow set of the plan (by identifier, so it survives renaming), the layer new annotation goes on
// and the name of a layer set. resolveIds repairs choices that no longer lead to a set of the plan.
//
// Stream form (type code 137): the saveable part (name, current flag, identifier), the layer (LayerID), int32
// count E of chosen sets, E times an int32 kind (ascending) and the identifier as RFC 4122 text (int32 length,
// the text, a zero byte), then the layer-set name as a string (only in streams above version 1756).

#include <cstdint>
#include <map>
#include <string>

#include <boost/uuid/uuid.hpp>

#include "ZKCommon/Layer/LayerID.h"
#include "ZKModel/Defaults/DefaultObject.h"
#include "ZKModel/Defaults/DefaultsOwner.h"
#include "ZKModel/Defaults/SaveableDefaultObject.h"
#include "ZKModel/Interfaces/CopyAssociatedDataInterface.h"

class AnnotationDefaults : public DefaultObject, public SaveableDefaultObject, public CopyAssociatedDataInterface
{
public:
    static constexpr std::int16_t kTypeCode = 137;
    // The last version whose record ends before the layer-set name.
    static constexpr int kLastVersionWithoutLayerSetName = 1756;

    using ChosenSets = std::map<SaveableDefaultObjectType, boost::uuids::uuid>;

    // Named "Default", not current, fresh identifier, layer 0, no chosen sets, no layer-set name.
    AnnotationDefaults();
    AnnotationDefaults(const AnnotationDefaults& source);
    AnnotationDefaults& operator=(const AnnotationDefaults& source);
    ~AnnotationDefaults() override;

    // The chosen set of each kind; nil when none is chosen.
    boost::uuids::uuid getDimensionId() const { return chosen(SaveableDefaultObjectType::Dimension); }
    boost::uuids::uuid getRichTextId() const { return chosen(SaveableDefaultObjectType::RichText); }
    boost::uuids::uuid getSimpleTextId() const { return chosen(SaveableDefaultObjectType::Text); }
    boost::uuids::uuid getCalloutId() const { return chosen(SaveableDefaultObjectType::Callout); }
    boost::uuids::uuid getMarkerId() const { return chosen(SaveableDefaultObjectType::Marker); }
    boost::uuids::uuid getArrowId() const { return chosen(SaveableDefaultObjectType::Arrow); }
    void setDimensionId(const boost::uuids::uuid& id) { choose(SaveableDefaultObjectType::Dimension, id); }
    void setRichTextId(const boost::uuids::uuid& id) { choose(SaveableDefaultObjectType::RichText, id); }
    void setSimpleTextId(const boost::uuids::uuid& id) { choose(SaveableDefaultObjectType::Text, id); }
    void setCalloutId(const boost::uuids::uuid& id) { choose(SaveableDefaultObjectType::Callout, id); }
    void setMarkerId(const boost::uuids::uuid& id) { choose(SaveableDefaultObjectType::Marker, id); }
    void setArrowId(const boost::uuids::uuid& id) { choose(SaveableDefaultObjectType::Arrow, id); }
    const ChosenSets& getChosenSets() const { return mChosenSets; }

    LayerID getLayer() const { return mLayer; }
    void setLayer(LayerID layer) { mLayer = layer; }
    const std::string& getLayerSetName() const { return mLayerSetName; }
    void setLayerSetName(const std::string& name) { mLayerSetName = name; }

    // With chosen sets: each entry whose identifier names no set of its kind in the owner takes the owner's
    // current set of that kind. Without: the owner's current dimension, rich-text, text, callout, marker and
    // arrow sets are chosen (made when missing) and the layer becomes layer 0.
    void resolveIds(DefaultsOwner& owner);
    // The layer becomes the target's number for the source's layer; the chosen sets stay.
    void copyAssociatedData(const AssociatedData& source, AssociatedData& target) override;

    std::int16_t which() const override { return kTypeCode; }
    bool accept(BaseVisitor& guest) override;
    bool accept(BaseVisitor& guest) const override;
    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;

private:
    SaveableDefaultObject* do_clone() const override;
    boost::uuids::uuid chosen(SaveableDefaultObjectType kind) const;
    void choose(SaveableDefaultObjectType kind, const boost::uuids::uuid& id) { mChosenSets[kind] = id; }
    void chooseCurrentSets(DefaultsOwner& owner);
    void replaceLostChoices(DefaultsOwner& owner);
    void readChosenSets(baseIOStream& stream);

    LayerID mLayer;
    ChosenSets mChosenSets;
    std::string mLayerSetName;
};
