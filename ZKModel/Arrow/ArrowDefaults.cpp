#include "ZKModel/Arrow/ArrowDefaults.h"

#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Interfaces/Visitor.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Arrow/arrowInfo.h"
#include "ZKModel/Defaults/DefaultsOwner.h"
#include "ZKModel/Interfaces/DocumentInterface.h"
#include "ZKModel/Interfaces/GenPlanInfoDLLInterface.h"
#include "ZKModel/Plan/basePlan.h"

const ArrowDefaults* ArrowDefaults::currentOf(basePlan* plan)
{
    if (plan == nullptr || !plan->isManaged())
        return nullptr;
    DocumentInterface* const document = getDocumentInterface(plan->getManager());
    GenPlanInfoDLLInterface* const info =
        document != nullptr ? GenPlanInfoDLLInterface::of(document->getGenPlanInfo()) : nullptr;
    const DefaultsOwner* const owner = info != nullptr ? info->getDefaultsOwner() : nullptr;
    if (owner == nullptr || owner->getLastSaveableDefaultObject(SaveableDefaultObjectType::Arrow) == nullptr)
        return nullptr;
    return dynamic_cast<const ArrowDefaults*>(
        &owner->getCurrentSaveableDefaultObject(SaveableDefaultObjectType::Arrow));
}

ArrowDefaults::ArrowDefaults() : mArrowSize(static_cast<std::int16_t>(5 * sm_inch))
{
}

ArrowDefaults::ArrowDefaults(const ArrowDefaults& source)
    : BaseObject(source),
      Streamable(source),
      ArrowInterface(source),
      DefaultObject(source),
      SaveableDefaultObject(source),
      mArrowType(source.mArrowType),
      mFillColor(source.mFillColor),
      mArrowSize(source.mArrowSize),
      mSpecialUse(source.mSpecialUse),
      mHeadReference(source.mHeadReference, false),
      mTailReference(source.mTailReference, false)
{
}

ArrowDefaults::ArrowDefaults(const arrowInfo& settings)
    : mArrowType(static_cast<std::uint8_t>(settings.getArrowType())),
      mFillColor(settings.getFillColor()),
      mArrowSize(settings.getArrowSize()),
      mSpecialUse(settings.getSpecialUseArrow()),
      mHeadReference(settings.getHeadReference(), false),
      mTailReference(settings.getTailReference(), false)
{
}

ArrowDefaults& ArrowDefaults::operator=(const ArrowDefaults& source)
{
    if (this == &source)
        return *this;
    DefaultObject::operator=(source);
    SaveableDefaultObject::operator=(source);
    mArrowType = source.mArrowType;
    mFillColor = source.mFillColor;
    mArrowSize = source.mArrowSize;
    mSpecialUse = source.mSpecialUse;
    mHeadReference.assign(source.mHeadReference, false);
    mTailReference.assign(source.mTailReference, false);
    return *this;
}

ArrowDefaults::~ArrowDefaults() = default;

SaveableDefaultObject* ArrowDefaults::do_clone() const
{
    return new ArrowDefaults(*this);
}

bool ArrowDefaults::accept(BaseVisitor& guest)
{
    return visitAs(*this, guest) || DefaultObject::accept(guest);
}

bool ArrowDefaults::accept(BaseVisitor& guest) const
{
    return visitAs(*this, guest) || DefaultObject::accept(guest);
}

void ArrowDefaults::setHeadReference(const RelativeReference& reference)
{
    mHeadReference.assignAndUpdate(reference);
}

void ArrowDefaults::setTailReference(const RelativeReference& reference)
{
    mTailReference.assignAndUpdate(reference);
}

void ArrowDefaults::releaseReferences()
{
    mHeadReference.unManage();
    mTailReference.unManage();
}

baseIOStream& ArrowDefaults::write(baseIOStream& stream)
{
    releaseReferences();
    Streamable::write(stream);
    SaveableDefaultObject::write(stream);
    stream << mArrowType;
    mFillColor.write(stream);
    stream << mArrowSize << static_cast<std::uint8_t>(mSpecialUse ? 1 : 0);
    mHeadReference.write(stream);
    mTailReference.write(stream);
    return stream;
}

baseIOStream& ArrowDefaults::read(baseIOStream& stream)
{
    Streamable::read(stream);
    SaveableDefaultObject::read(stream);
    stream >> mArrowType;
    mFillColor.read(stream);
    std::uint8_t special = 0;
    stream >> mArrowSize >> special;
    mSpecialUse = special != 0;
    mHeadReference.read(stream);
    mTailReference.read(stream);
    releaseReferences();
    return stream;
}
