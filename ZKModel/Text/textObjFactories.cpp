// textObj: the factories of new text boxes: from the document's current text style, with the preferences'
// font, and the default room label.

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/Text/fontObj.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Defaults/DefaultsOwner.h"
#include "ZKModel/Interfaces/DocumentInterface.h"
#include "ZKModel/Interfaces/GenPlanInfoDLLInterface.h"
#include "ZKModel/Plan/basePlan.h"
#include "ZKModel/Text/SimpleTextDefaults.h"
#include "ZKModel/Text/textObj.h"

namespace text_obj_factories_detail {

constexpr const char* kSource = "Text/TextObj";
constexpr double kWidthSizes = 20.0;
constexpr double kHeightSizes = 1.5;
constexpr std::size_t kRoomLabelStops = 10;
constexpr std::int16_t kRoomLabelStopStep = 10;

DefaultsOwner* defaultsOwnerOf(Document& document)
{
    managedDocument* const registry = findManagedDocument(document);
    DocumentInterface* const program = registry != nullptr ? getDocumentInterface(*registry) : nullptr;
    GenPlanInfoDLLInterface* const info =
        program != nullptr ? GenPlanInfoDLLInterface::of(program->getGenPlanInfo()) : nullptr;
    return info != nullptr ? info->getDefaultsOwner() : nullptr;
}

// The document's current text style; the null-pointer exception ("def") when it has none.
const SimpleTextDefaults& currentTextStyle(Document& document)
{
    DefaultsOwner* const owner = defaultsOwnerOf(document);
    const SimpleTextDefaults* style = nullptr;
    if (owner != nullptr && !owner->getSaveableDefaultObjects(SaveableDefaultObjectType::Text).empty())
        style = dynamic_cast<const SimpleTextDefaults*>(
            &owner->getCurrentSaveableDefaultObject(SaveableDefaultObjectType::Text));
    if (style == nullptr)
        NullPointerRaiser::Throw("def", kSource, __LINE__);
    return *style;
}

} // namespace text_obj_factories_detail

textObj* textObj::makeTextObj(const location& at, const std::string& text, double size, Document& document,
                              basePlan* plan, bool addToPlan)
{
    namespace detail = text_obj_factories_detail;
    auto made = std::make_unique<textObj>(detail::currentTextStyle(document).getTextObj());
    made->clearAsArrow();
    made->setOrigin(at);
    made->setText(text, false);
    if (size > 0.0)
        made->setCharSize(size);
    made->setBoxWidth(detail::kWidthSizes * made->getCharSize());
    made->setBoxHeight(detail::kHeightSizes * made->getCharSize());
    if (plan != nullptr && addToPlan) {
        picture* const drawing = plan->getPicture();
        if (drawing == nullptr)
            error::assertionFailed(detail::kSource, __LINE__, "cPlan->getCadPtr() != NULL");
        else
            drawing->addA(made.get(), -1, true);
    }
    return made.release();
}

textObj* textObj::makeDefaultTextObj(Document& document)
{
    auto* const made = new textObj(&document);
    made->setFontObj(defaultTextFont());
    return made;
}

textObj* textObj::makeDefaultRoomLabel(Document& document)
{
    namespace detail = text_obj_factories_detail;
    auto* const made = new textObj(&document);
    FillObject fill = made->getFillObject();
    fill.setFlags(fill.getFlags() | FillObject::kBackgroundFill);
    made->setFillObject(fill);
    made->setSizeFlag(kAutomaticWidth, true);
    made->setSizeFlag(kAutomaticHeight, true);
    made->setAlignment(text::HorizontalAlignment::center);
    made->setRawLayerIndex(LayerID(kRoomLabelLayer));
    for (std::size_t i = 0; i < detail::kRoomLabelStops; ++i)
        made->setTabStop(i, static_cast<std::int16_t>(detail::kRoomLabelStopStep * (i + 1)));
    made->setRoomLabel(true);
    made->expandToFit();
    return made;
}
