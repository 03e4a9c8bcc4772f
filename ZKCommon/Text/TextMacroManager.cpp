#include "ZKCommon/Text/TextMacroManager.h"

#include "ZKCommon/Cursor/WaitCursorManager.h"
#include "ZKCommon/GeneralUtils/DebugStream.h"
#include "ZKCommon/GeneralUtils/EventPair.h"
#include "ZKCommon/IO/JsonReader.h"
#include "ZKCommon/IO/JsonWriter.h"

#include <fstream>
#include <iterator>
#include <map>
#include <system_error>

namespace text_macro_detail {

// Version of the macro text that write() produces; version 1 texts lack "ShouldEval" and "Context".
constexpr std::int32_t currentVersion = 2;

const std::map<UserDefMacro::ContextType, std::string>& contextNames()
{
    static const std::map<UserDefMacro::ContextType, std::string> names = {
        {UserDefMacro::ContextNone, "none"},
        {UserDefMacro::ContextOwner, "owner"},
        {UserDefMacro::ContextHere, "here"},
    };
    return names;
}

// A context number missing from the table takes the name of none.
const std::string& contextName(UserDefMacro::ContextType context)
{
    const auto found = contextNames().find(context);
    return found != contextNames().end() ? found->second : contextNames().at(UserDefMacro::ContextNone);
}

// The context whose name equals the text exactly; none when no name does.
UserDefMacro::ContextType contextNamed(const std::string& name)
{
    for (const auto& [context, contextText] : contextNames())
        if (contextText == name)
            return context;
    return UserDefMacro::ContextNone;
}

// Reverse solidi are doubled first, then quotation marks, solidi and the control characters b f n r t get
// their two-character escapes; other bytes stay as they are.
std::string escaped(const std::string& text)
{
    static const std::map<char, const char*> escapes = {
        {'"', "\\\""}, {'/', "\\/"}, {'\b', "\\b"}, {'\f', "\\f"}, {'\n', "\\n"}, {'\r', "\\r"}, {'\t', "\\t"},
        {'\\', "\\\\"}};
    std::string result;
    result.reserve(text.size());
    for (char byte : text) {
        const auto escape = escapes.find(byte);
        if (escape != escapes.end())
            result += escape->second;
        else
            result += byte;
    }
    return result;
}

// The version of a macro text: 2 without a "Version" member, its integer, or 1 when it holds anything else.
int versionOf(const json::Object& root)
{
    const auto version = root.find("Version");
    if (version == root.end())
        return currentVersion;
    const int* number = std::any_cast<int>(version->second.get());
    return number ? *number : 1;
}

// The member's content cast to T; std::bad_any_cast when it holds another kind.
template <typename T>
const T& memberAs(const json::Object::const_iterator& member)
{
    return std::any_cast<const T&>(*member->second);
}

json_writer::Object macroObject(const std::string& name, const UserDefMacro& macro)
{
    json_writer::Object object;
    object.append("Name", escaped(name));
    object.append("Value", escaped(macro.getValue()));
    object.append("ShouldEval", macro.getShouldEvaluate());
    object.append("Context", escaped(contextName(macro.getContext())));
    return object;
}

} // namespace text_macro_detail

void TextMacroManager::addUserDefMacro(const std::string& name, const UserDefMacro& macro)
{
    mMacros.insert_or_assign(name, macro);
}

void TextMacroManager::removeUserDefMacro(const std::string& name)
{
    mMacros.erase(name);
}

std::optional<UserDefMacro> TextMacroManager::getUserDefMacro(const std::string& name) const
{
    const auto found = mMacros.find(name);
    if (found == mMacros.end())
        return std::nullopt;
    return found->second;
}

unsigned TextMacroManager::getNumUserDefMacros() const
{
    return static_cast<unsigned>(mMacros.size());
}

void TextMacroManager::read(const std::string& text)
{
    readText(text, "");
}

void TextMacroManager::readText(const std::string& text, const std::string& source)
{
    mMacros.clear();
    std::string whyNotValid;
    const json::ValuePtr parsed = json::parse(text, &whyNotValid);
    const json::Object* root = std::any_cast<json::Object>(parsed.get());
    if (!root) {
        if (!text.empty())
            writeDebugOutput("Text macros not read" + (source.empty() ? "" : " from " + source) + ": " +
                             whyNotValid + ".\n");
        return;
    }
    const int version = text_macro_detail::versionOf(*root);
    // A repeated name stands in the reverse of its text order, so the macro first in the text is stored last.
    const auto [first, last] = root->equal_range("UserDefinedMacro");
    for (auto member = first; member != last; ++member)
        readMacro(*member->second, version);
}

void TextMacroManager::readMacro(const std::any& macroValue, int version)
{
    using text_macro_detail::memberAs;
    const auto& macro = std::any_cast<const json::Object&>(macroValue);
    const auto name = macro.find("Name");
    const auto value = macro.find("Value");
    if (name == macro.end() || value == macro.end())
        return;
    const std::string& nameText = memberAs<std::string>(name);
    const std::string& valueText = memberAs<std::string>(value);

    bool shouldEvaluate = false;
    UserDefMacro::ContextType context = UserDefMacro::ContextNone;
    if (version >= 2) {
        const auto shouldEval = macro.find("ShouldEval");
        if (shouldEval != macro.end())
            shouldEvaluate = memberAs<bool>(shouldEval);
        const auto contextMember = macro.find("Context");
        if (contextMember != macro.end())
            context = text_macro_detail::contextNamed(memberAs<std::string>(contextMember));
    }
    mMacros.insert_or_assign(nameText, UserDefMacro(valueText, shouldEvaluate, context));
}

std::string TextMacroManager::write() const
{
    WaitCursorManager& waitCursor = WaitCursorManager::getWaitCursorManager();
    const bool oldIdleCheck = waitCursor.getCheckForIdle();
    EventPair idleCheckOff([&] { waitCursor.setCheckForIdle(false); },
                           [&] { waitCursor.setCheckForIdle(oldIdleCheck); });

    json_writer::Object root;
    root.append("Version", text_macro_detail::currentVersion);
    for (const auto& [name, macro] : mMacros)
        root.append("UserDefinedMacro", text_macro_detail::macroObject(name, macro));
    return json_writer::write_string(root);
}

void TextMacroManager::readFromFile(const std::filesystem::path& path)
{
    std::ifstream file(path);
    std::string text;
    // A folder opens on Linux but cannot be read; it counts as a file that cannot be opened.
    std::error_code notReachable;
    if (file.is_open() && !std::filesystem::is_directory(path, notReachable)) {
        file.exceptions(std::ios_base::badbit);
        text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    readText(text, path.string());
}

void TextMacroManager::writeToFile(const std::filesystem::path& path) const
{
    std::ofstream file(path);
    if (!file.is_open())
        return;
    file << write();
}
