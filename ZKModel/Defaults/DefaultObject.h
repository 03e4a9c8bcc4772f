#pragma once
// DefaultObject: the root of everything that carries defaults, a layer, materials, a font and text: every
// default set and, through lobject, every object that can stand in a plan. It holds no data; it bundles the
// interfaces with their default behaviour.
//
// Streamable, SymbolOwner (with ParentObject), UnitInterface, BaseObject and BaseVisitable are virtual
// bases, shared with every further mix-in that derives from them: an object has exactly one of each.
// DefaultObject serves as a base only; the stream part is written and read by the concrete kinds.

#include "ZKCommon/IO/Streamable.h"
#include "ZKCommon/Interfaces/BaseObject.h"
#include "ZKCommon/Interfaces/MaterialInterface.h"
#include "ZKCommon/Interfaces/Visitor.h"
#include "ZKCommon/Layer/LayerObject.h"
#include "ZKModel/Interfaces/FontInterface.h"
#include "ZKModel/Interfaces/SymbolOwner.h"
#include "ZKModel/Interfaces/TextInterface.h"
#include "ZKModel/Interfaces/UnitInterface.h"

class Document;

class DefaultObject : public MaterialInterface,
                      public LayerObject,
                      public FontInterface,
                      public TextInterface,
                      public virtual BaseVisitable<void>,
                      public virtual BaseObject,
                      public virtual Streamable,
                      public virtual SymbolOwner,
                      public virtual UnitInterface
{
public:
    // Adapts a default set to the kind of document it is used in; nothing by default.
    virtual void adjustDefaultsForDocType(Document& document);
    // Asked once of every default set when the program's defaults have been built, with the set's index
    // among them: a set replaces the values that still hold their unset marker with working defaults.
    // Answers true.
    virtual bool initializeUnsetDefaults(int index);
    // Called by the defaults owner on every default it holds, with the kind (1 to 46) the object is the
    // default of, once all kinds have been made: a default class brings itself in order for that kind.
    // Nothing here; answers true.
    virtual bool prepareAsDefault(int kind);
    // Bring data stored under an older stream version up to date; nothing by default.
    virtual void updateForVersion(int version);
    virtual void finishUpdateForVersion(int version);

    // A Visitor<DefaultObject> (Visitor<const DefaultObject> for a const object) visits the object;
    // otherwise the visitor's catch-all answers.
    bool accept(BaseVisitor& guest) override;
    bool accept(BaseVisitor& guest) const override;

protected:
    DefaultObject() = default;
    DefaultObject(const DefaultObject&) = default;
    DefaultObject& operator=(const DefaultObject&) = default;
};
