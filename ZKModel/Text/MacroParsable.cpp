#include "ZKModel/Text/MacroParsable.h"

#include <memory>
#include <vector>

#include "ZKCommon/DataTypes/NVPublisher.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/IDManager/RelativeReference.h"
#include "ZKCommon/IDManager/RelativeReferenceManager.h"
#include "ZKCommon/IDManager/RelativeReferenceable.h"
#include "ZKCommon/IDManager/managedDocument.h"
#include "ZKCommon/Interfaces/ArrowInterface.h"
#include "ZKCommon/Interfaces/CommonDocumentInterface.h"
#include "ZKCommon/Text/TextMacroManager.h"
#include "ZKModel/Interfaces/AssociatedData.h"

namespace macro_parsable_detail {

constexpr std::size_t kInitialBuckets = 8;
constexpr float kMaximumLoadFactor = 4.0F;

// The arrow `id` of the document when it still exists and one of its ends is attached to `attached`; else null.
const ArrowInterface* arrowAttachedTo(const managedDocument& document, const TrelmUUID& id,
                                      const RelativeReferenceable& attached, std::shared_ptr<ManagedObject>& holder)
{
    holder = document.getIDManager().lock(id);
    const auto* arrow = dynamic_cast<const ArrowInterface*>(holder.get());
    if (arrow == nullptr)
        return nullptr;
    if (!arrow->getHeadReference().isAttachedTo(attached) && !arrow->getTailReference().isAttachedTo(attached))
        return nullptr;
    const auto* owner = dynamic_cast<const RelativeReferenceOwner*>(holder.get());
    if (owner == nullptr || !owner->canBeRelativeReferenceOwner())
        error::assertionFailed(__FILE__, __LINE__, "pRelRefOwner->canBeRelativeReferenceOwner()");
    return arrow;
}

// The publisher at the far end of the arrow from `attached`: the tail's object when the head is attached.
const NVPublisher* publisherAcross(const ArrowInterface& arrow, const RelativeReferenceable& attached)
{
    const RelativeReference& farEnd =
        arrow.getHeadReference().isAttachedTo(attached) ? arrow.getTailReference() : arrow.getHeadReference();
    const std::shared_ptr<RelativeReferenceable> target = farEnd.getReferencedObject();
    return dynamic_cast<const NVPublisher*>(target.get());
}

} // namespace macro_parsable_detail

void MacroParsable::accumulateUserDefMacros(const AssociatedData&,
                                            std::unordered_map<std::string, UserDefMacro>&) const
{
}

const NVPublisher* MacroParsable::findReferencedNVPublisher() const
{
    namespace detail = macro_parsable_detail;
    const auto* managed = dynamic_cast<const ManagedObject*>(this);
    const auto* referenceable = dynamic_cast<const RelativeReferenceable*>(this);
    if (managed == nullptr || referenceable == nullptr || !managed->isManaged())
        return nullptr;
    const managedDocument& document = managed->getManager();
    const auto* references = dynamic_cast<const CommonDocumentInterface*>(&document);
    if (references == nullptr)
        return nullptr;
    std::vector<TrelmUUID> owners;
    references->getRelativeReferenceManager().lookupRefIDs(managed->getID(), owners);
    for (const TrelmUUID& id : owners) {
        std::shared_ptr<ManagedObject> holder;
        const ArrowInterface* arrow = detail::arrowAttachedTo(document, id, *referenceable, holder);
        if (arrow == nullptr)
            continue;
        if (const NVPublisher* publisher = detail::publisherAcross(*arrow, *referenceable))
            return publisher;
    }
    return nullptr;
}

void MacroParsable::copyAssociatedDataImpl(const AssociatedData& source, AssociatedData& destination) const
{
    namespace detail = macro_parsable_detail;
    TextMacroAssociatedDataInterface::UserDefMacros macros(detail::kInitialBuckets);
    macros.max_load_factor(detail::kMaximumLoadFactor);
    source.getUserDefMacros(*this, macros);
    TextMacroManager& target = destination.getTextMacroManager();
    bool asked = false;
    bool replace = true;
    for (const auto& [name, macro] : macros) {
        const std::optional<UserDefMacro> existing = target.getUserDefMacro(name);
        if (existing && !(*existing == macro)) {
            if (!asked)
                replace = destination.confirmReplaceUserDefMacro(name, macro, *existing, asked);
            if (!replace)
                continue;
        }
        target.addUserDefMacro(name, macro);
    }
}
