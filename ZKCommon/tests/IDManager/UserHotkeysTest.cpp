#include "ZKCommon/IDManager/UserHotkeysFile.h"

#include "ZKCommon/GeneralUtils/StringTable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

using user_hotkeys::readUserHotkeysText;

namespace
{
std::string schemaPath()
{
    return StringUtils::getProgramFolder() + "UserHotkeys.xsd";
}

std::string document(const std::string& body, const std::string& root = "UserHotkeys")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + root + ">" + body + "</" + root + ">\n";
}

const std::string kProduct =
    "<product><name>Domiq</name><productVersion>1.0</productVersion><fileVersion>3</fileVersion></product>";

void expectExpectedElement(const std::string& text, const std::string& name)
{
    try {
        readUserHotkeysText(text, "");
        FAIL() << "no exception for " << name;
    } catch (const xml_schema::expected_element& error) {
        EXPECT_EQ(error.name(), name);
        EXPECT_EQ(error.namespace_(), "");
    }
}
} // namespace

TEST(UserHotkeys, ProductWithoutCommands)
{
    for (const std::string& schema : {std::string(), schemaPath()}) {
        const auto hotkeys = readUserHotkeysText(document(kProduct), schema);
        EXPECT_EQ(hotkeys->product().name(), "Domiq");
        EXPECT_EQ(hotkeys->product().productVersion(), "1.0");
        EXPECT_EQ(hotkeys->product().fileVersion(), 3);
        EXPECT_TRUE(hotkeys->command().empty());
    }
}

TEST(UserHotkeys, MissingChildrenThrowExpectedElement)
{
    expectExpectedElement(document(""), "product");
    expectExpectedElement(document(kProduct + "<command><id>4</id></command>"), "keyCodes");
    expectExpectedElement(
        document("<product><name>D</name><fileVersion>1</fileVersion></product>"), "productVersion");
}

TEST(UserHotkeys, WrongRootThrowsUnexpectedElement)
{
    const std::string roots[] = {document(kProduct, "Hotkeys"),
                                 "<UserHotkeys xmlns=\"urn:other\">" + kProduct + "</UserHotkeys>"};
    for (const std::string& text : roots)
        EXPECT_THROW(readUserHotkeysText(text, ""), xml_schema::unexpected_element) << text;
}

TEST(UserHotkeys, KeyCodesAreCollapsed)
{
    const auto hotkeys =
        readUserHotkeysText(document(kProduct + "<command><id>7</id><keyCodes>\n  Ctrl\t+   S \r\n</keyCodes></command>"),
                            schemaPath());
    ASSERT_EQ(hotkeys->command().size(), 1u);
    EXPECT_EQ(hotkeys->command()[0].keyCodes(), "Ctrl + S");
}

TEST(UserHotkeys, SeveralCommandsRoundTripInOrder)
{
    UserHotkeysType written(productType("Domiq", "2.5", 12));
    written.command().push_back(commandType(30, "Ctrl+S"));
    written.command().push_back(commandType(10, "F5"));
    written.command().push_back(commandType(-2, "Alt+Shift+X"));
    std::ostringstream out;
    user_hotkeys::writeUserHotkeys(out, written);

    const auto read = readUserHotkeysText(out.str(), schemaPath());
    EXPECT_EQ(read->product().name(), "Domiq");
    EXPECT_EQ(read->product().fileVersion(), 12);
    ASSERT_EQ(read->command().size(), 3u);
    const int ids[] = {30, 10, -2};
    const char* keys[] = {"Ctrl+S", "F5", "Alt+Shift+X"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(read->command()[i].id(), ids[i]);
        EXPECT_EQ(read->command()[i].keyCodes(), keys[i]);
    }

    const auto path = std::filesystem::path(std::getenv("HOME")) / "UserHotkeys.xml";
    std::ofstream(path) << out.str();
    EXPECT_EQ(user_hotkeys::readUserHotkeysFile(path.string(), schemaPath())->command().size(), 3u);
}

TEST(UserHotkeys, ValidationUsesOnlyTheProgramSchema)
{
    // Out of schema order: the binding alone accepts it, the schema refuses it.
    const std::string swapped = document(
        "<product><productVersion>1</productVersion><name>D</name><fileVersion>1</fileVersion></product>");
    EXPECT_NO_THROW(readUserHotkeysText(swapped, ""));
    EXPECT_THROW(readUserHotkeysText(swapped, schemaPath()), xml_schema::parsing);

    // A schema location named by the document is ignored.
    const auto permissive = std::filesystem::path(std::getenv("HOME")) / "permissive.xsd";
    std::ofstream(permissive) << "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">"
                                 "<xs:element name=\"UserHotkeys\"/></xs:schema>";
    const std::string pointing =
        "<UserHotkeys xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:noNamespaceSchemaLocation=\"" +
        permissive.string() + "\"><product><productVersion>1</productVersion><name>D</name>"
                              "<fileVersion>1</fileVersion></product></UserHotkeys>";
    EXPECT_THROW(readUserHotkeysText(pointing, schemaPath()), xml_schema::parsing);
}

TEST(UserHotkeys, ExternalEntitiesAndDTDsAreNotLoaded)
{
    const auto secret = std::filesystem::path(std::getenv("HOME")) / "secret.txt";
    std::ofstream(secret) << "SECRET";
    const std::string text = "<?xml version=\"1.0\"?>\n<!DOCTYPE UserHotkeys [<!ENTITY leak SYSTEM \"file://" +
                             secret.string() + "\">]>\n<UserHotkeys>" + kProduct +
                             "<command><id>1</id><keyCodes>&leak;</keyCodes></command></UserHotkeys>";
    try {
        const auto hotkeys = readUserHotkeysText(text, "");
        ASSERT_EQ(hotkeys->command().size(), 1u);
        EXPECT_EQ(hotkeys->command()[0].keyCodes().find("SECRET"), std::string::npos);
    } catch (const xml_schema::exception&) {
        // Refusing the document is as good as leaving the entity out.
    }
}

TEST(UserHotkeys, MissingFileThrowsParsing)
{
    EXPECT_THROW(user_hotkeys::readUserHotkeysFile("/nonexistent/UserHotkeys.xml", ""), xml_schema::parsing);
}

TEST(UserHotkeys, DocumentsTheParserCannotTakeThrowParsing)
{
    const std::string body = "<UserHotkeys>" + kProduct + "</UserHotkeys>\n";
    const std::string declarations[] = {"<?xml version=\"1.2\"?>\n", "<?xml version=\"2.0\" encoding=\"UTF-8\"?>\n"};
    for (const std::string& declaration : declarations) {
        EXPECT_THROW(readUserHotkeysText(declaration + body, ""), xml_schema::parsing) << declaration;
        EXPECT_THROW(readUserHotkeysText(declaration + body, schemaPath()), xml_schema::parsing) << declaration;
    }
}
