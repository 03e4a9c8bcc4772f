#pragma once
// Reading and writing the user hot-key file ("UserHotkeys.xml") through its generated binding
// (ZKCommon/IDManager/UserHotkeys.h, made from resources/UserHotkeys.xsd at build time).
//
// The file is outside input: the reader loads no DTD, resolves no external entity and validates only
// against the schema file it is given, ignoring any schema location named by the document. Errors are thrown
// as the binding's exceptions (xml_schema::parsing, expected_element, unexpected_element ...).

#include "ZKCommon/IDManager/UserHotkeys.h"

#include <memory>
#include <ostream>
#include <string>

namespace user_hotkeys
{

// Initialises the XML platform once for the process (terminated at exit); pass
// xml_schema::flags::dont_initialize to the binding's functions after calling it.
void ensureXmlPlatform();

// Parses the file; validates against schemaPath when it is not empty.
std::unique_ptr<UserHotkeysType> readUserHotkeysFile(const std::string& path, const std::string& schemaPath);
// Parses a document held in memory, with the same rules.
std::unique_ptr<UserHotkeysType> readUserHotkeysText(const std::string& text, const std::string& schemaPath);

// Writes the document in UTF-8, naming "UserHotkeys.xsd" as its schema.
void writeUserHotkeys(std::ostream& out, const UserHotkeysType& hotkeys);

} // namespace user_hotkeys
