#include "ZKModel/Polyline/PolyOpDebugInfo.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Error/MessagingHooks.h"
#include "ZKCommon/GeneralUtils/DebugStream.h"
#include "ZKCommon/IO/fileIOStream.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Polyline/polyLine.h"

namespace polyop_report_detail {

// The general one-argument message: the report's whole text is its argument.
constexpr long kPolyOpMessage = 272032175;

PolyLineList unmanagedCopies(const PolyLineList& inputs)
{
    PolyLineList copies;
    for (const auto& input : inputs)
        if (input)
            copies.emplace_back(input->makeUnmanagedCopy());
    return copies;
}

bool displaysInternalErrors()
{
    PrefSet& prefs = PreferenceEngine::getThePrefs().getAllPreferencesDeprecated();
    return prefs.contains(prefDisplayInternalErrors) && prefs.getValue<bool>(prefDisplayInternalErrors);
}

// An old writer stored this value in place of the version it meant.
constexpr std::int32_t kMisstoredVersion = 10000;
constexpr std::int32_t kMisstoredVersionMeaning = 1374;

void showBox(const std::string& caption, const std::string& text)
{
    error::messagingHooks().showSystemBox(error::MessageInformation("ZKModel/Polyline/PolyOpDebugInfo", 0,
                                                                    error::userErrorTrait, 0, text, error::okLayout,
                                                                    caption));
}

void writeList(baseIOStream& stream, const PolyLineList& list)
{
    stream << static_cast<std::int32_t>(list.size());
    for (const auto& p : list)
        p->write(stream);
}

std::string typeName(PolyOpType type)
{
    switch (type)
    {
    case PolyOpType_UNDEFINED:
        return "PolyOpType_UNDEFINED";
    case PolyOpType_INTERSECTION:
        return "PolyOpType_INTERSECTION";
    case PolyOpType_UNION:
        return "PolyOpType_UNION";
    case PolyOpType_DIFFERENCE:
        return "PolyOpType_DIFFERENCE";
    case PolyOpType_INTERSECTIONDIFFERENCE:
        return "PolyOpType_INTERSECTIONDIFFERENCE";
    case PolyOpType_TRIANGULATE:
        return "PolyOpType_TRIANGULATE";
    }
    return "Unknown PolyOpType";
}

void showAllEdges(const polyLine& outline)
{
    for (Line* edge : outline.occupiedEdges())
        edge->setLineMark(Line::kInvisible, false);
}

} // namespace polyop_report_detail

void PolyOpDebugInfo::writeToFile(const std::string& path) const
{
    fileIOStream stream(path, kStreamVersion, baseIOStream::out, true);
    if (!stream.isOpen())
        return;
    try
    {
        stream << kFormatMark << static_cast<std::int32_t>(kStreamVersion) << static_cast<std::int32_t>(_type);
        stream.writeString(_description);
        polyop_report_detail::writeList(stream, _first);
        polyop_report_detail::writeList(stream, _second);
    }
    catch (...)
    {
        polyop_report_detail::showBox("PolyOpDebugInfo Write Error",
                                      "PolyOpDebugInfo Write Error\n\tCould not write file " + path);
    }
}

void PolyOpDebugInfo::readList(baseIOStream& stream, PolyLineList& list)
{
    std::int32_t count = 0;
    stream >> count;
    // Every polyline body takes at least one byte: a count beyond the bytes left is a damaged file.
    const unsigned left = stream.size() - stream.getPosition();
    if (count < 0 || static_cast<std::uint32_t>(count) > left)
        throw baseIOStream::badFormat;
    list.clear();
    for (std::int32_t i = 0; i < count; ++i)
    {
        auto p = std::make_shared<polyLine>();
        p->read(stream);
        list.push_back(p);
    }
}

void PolyOpDebugInfo::readFromFile(const std::string& path)
{
    fileIOStream stream(path, kStreamVersion, baseIOStream::in, false);
    if (!stream.isOpen())
        return;
    try
    {
        std::int32_t mark = 0;
        std::int32_t version = 0;
        std::int32_t type = 0;
        stream >> mark >> version;
        stream.setVersion(version == polyop_report_detail::kMisstoredVersion
                              ? polyop_report_detail::kMisstoredVersionMeaning
                              : version);
        stream >> type;
        _type = static_cast<PolyOpType>(type);
        stream.readString(_description);
        readList(stream, _first);
        readList(stream, _second);
    }
    catch (...)
    {
        _type = PolyOpType_UNDEFINED;
        polyop_report_detail::showBox("PolyOpDebugInfo Read Error",
                                      "PolyOpDebugInfo Read Error\nCould not read file " + path);
    }
}

bool PolyOpExceptionHandler::gbHandleQuietly = true;

PolyOpDebugInfo::PolyOpDebugInfo(PolyOpType type, const PolyLineList& inputs, const std::string& description)
    : PolyOpDebugInfo(type, inputs, {}, description)
{
}

PolyOpDebugInfo::PolyOpDebugInfo(PolyOpType type, const PolyLineList& first, const PolyLineList& second,
                                 const std::string& description)
    : _type(type), _description(description), _first(polyop_report_detail::unmanagedCopies(first)),
      _second(polyop_report_detail::unmanagedCopies(second))
{
}

std::string PolyOpExceptionHandler::composeText(const std::string& description)
{
    return "PolyLine Operation Exception\n\n"
           "An error has occurred while performing polyline operations."
           "The operation won't be completed, but you may be able to continue.\n\n"
           "Description: " +
           description + "\n";
}

void PolyOpExceptionHandler::handleException() const
{
    if (!polyop_report_detail::displaysInternalErrors())
        return;
    const std::string text = composeText(_info.getDescription());
    if (gbHandleQuietly)
    {
        writeDebugOutput(text);
        return;
    }
    error::MessagingSystem::control().notifySafelyFormatted("ZKModel/Polyline/PolyOpDebugInfo", 202, error::errorTrait,
                                                            polyop_report_detail::kPolyOpMessage, "", text);
}

void reportPolyOpFailure(PolyOpType type, const PolyLineList& inputs, const std::string& description)
{
    PolyOpExceptionHandler(PolyOpDebugInfo(type, inputs, description)).handleException();
}

void reportPolyOpFailure(PolyOpType type, const PolyLineList& first, const PolyLineList& second,
                         const std::string& description)
{
    PolyOpExceptionHandler(PolyOpDebugInfo(type, first, second, description)).handleException();
}

void PolyOpDebugInfo::fixUpInputs()
{
    for (const auto& input : _first)
        for (const polyLine* p = input.get(); p != nullptr; p = p->getContained())
            polyop_report_detail::showAllEdges(*p);
}

std::string PolyOpDebugInfo::composeDebugText() const
{
    return "PolyOpDebugInfo\n\nPolyOpType = " + polyop_report_detail::typeName(_type) +
           "\nDescription = " + _description;
}

void PolyOpDebugInfo::drawDEBUG() const
{
    error::MessagingSystem::control().notifyImmediately("ZKModel/Polyline/PolyOpDebugInfo", 180, error::informationTrait,
                                                        polyop_report_detail::kPolyOpMessage,
                                                        error::ButtonLayout(error::ButtonOK), composeDebugText());
}
