#include "ZKCommon/IDManager/UserHotkeysFile.h"

#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/Wrapper4InputSource.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>
#include <xercesc/validators/common/Grammar.hpp>

#include <xsd/cxx/tree/error-handler.hxx>
#include <xsd/cxx/xml/dom/bits/error-handler-proxy.hxx>

#include <fstream>
#include <sstream>

namespace user_hotkeys
{

namespace hotkeys_detail
{
constexpr XMLSize_t kEntityExpansionLimit = 1000;

struct XmlPlatform
{
    XmlPlatform() { xercesc::XMLPlatformUtils::Initialize(); }
    ~XmlPlatform() { xercesc::XMLPlatformUtils::Terminate(); }
};

// Refuses every external resource: DTDs, entities and schemas named by the document.
class RefusingResolver : public xercesc::DOMLSResourceResolver
{
public:
    xercesc::DOMLSInput* resolveResource(const XMLCh*, const XMLCh*, const XMLCh*, const XMLCh*,
                                         const XMLCh*) override
    {
        return nullptr;
    }
};

[[noreturn]] void throwParsing(const std::string& where, const std::string& message)
{
    xml_schema::diagnostics diagnostics;
    diagnostics.push_back(xml_schema::error(xml_schema::severity::error, where, 0, 0, message));
    throw xml_schema::parsing(diagnostics);
}

void configureSafeParsing(xercesc::DOMConfiguration& config, RefusingResolver& resolver,
                          xercesc::SecurityManager& security, bool validate)
{
    using xercesc::XMLUni;
    config.setParameter(XMLUni::fgDOMComments, false);
    config.setParameter(XMLUni::fgDOMDatatypeNormalization, true);
    config.setParameter(XMLUni::fgDOMEntities, false);
    config.setParameter(XMLUni::fgDOMNamespaces, true);
    config.setParameter(XMLUni::fgDOMElementContentWhitespace, false);
    config.setParameter(XMLUni::fgXercesLoadExternalDTD, false);
    config.setParameter(XMLUni::fgXercesSkipDTDValidation, true);
    config.setParameter(XMLUni::fgXercesDisableDefaultEntityResolution, true);
    config.setParameter(XMLUni::fgDOMResourceResolver, &resolver);
    config.setParameter(XMLUni::fgXercesLoadSchema, false);
    config.setParameter(XMLUni::fgXercesSecurityManager, &security);
    config.setParameter(XMLUni::fgXercesUserAdoptsDOMDocument, true);
    config.setParameter(XMLUni::fgDOMValidate, validate);
    config.setParameter(XMLUni::fgXercesSchema, validate);
    config.setParameter(XMLUni::fgXercesSchemaFullChecking, false);
    config.setParameter(XMLUni::fgXercesUseCachedGrammarInParse, validate);
}

// The parser's own exceptions (a document it cannot take, such as one declaring an XML version it does not
// know) become the parsing error that readers of the file expect.
xercesc::DOMDocument* parseDocument(xercesc::DOMLSParser& parser, xercesc::DOMLSInput& input,
                                    const std::string& systemId)
{
    try {
        return parser.parse(&input);
    } catch (const xercesc::DOMException&) {
    } catch (const xercesc::XMLException&) {
    }
    throwParsing(systemId, "the document cannot be parsed");
}

std::unique_ptr<UserHotkeysType> parse(const std::string& text, const std::string& systemId,
                                       const std::string& schemaPath)
{
    ensureXmlPlatform();
    static const XMLCh kLoadSave[] = {xercesc::chLatin_L, xercesc::chLatin_S, xercesc::chNull};
    xercesc::DOMImplementation* implementation = xercesc::DOMImplementationRegistry::getDOMImplementation(kLoadSave);
    xml_schema::dom::unique_ptr<xercesc::DOMLSParser> parser(
        implementation->createLSParser(xercesc::DOMImplementationLS::MODE_SYNCHRONOUS, nullptr));
    xercesc::DOMConfiguration& config = *parser->getDomConfig();

    xsd::cxx::tree::error_handler<char> errors;
    xsd::cxx::xml::dom::bits::error_handler_proxy<char> errorProxy(errors);
    config.setParameter(xercesc::XMLUni::fgDOMErrorHandler, &errorProxy);

    const bool validate = !schemaPath.empty();
    if (validate && !parser->loadGrammar(schemaPath.c_str(), xercesc::Grammar::SchemaGrammarType, true))
        throwParsing(schemaPath, "the schema cannot be loaded");
    errors.throw_if_failed<xml_schema::parsing>();

    RefusingResolver resolver;
    xercesc::SecurityManager security;
    security.setEntityExpansionLimit(kEntityExpansionLimit);
    configureSafeParsing(config, resolver, security, validate);

    xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(text.data()), text.size(),
                                      systemId.c_str());
    xercesc::Wrapper4InputSource input(&source, false);
    xml_schema::dom::unique_ptr<xercesc::DOMDocument> document(parseDocument(*parser, input, systemId));
    errors.throw_if_failed<xml_schema::parsing>();
    if (!document || errorProxy.failed())
        throwParsing(systemId, "the document cannot be parsed");
    return ::UserHotkeys(std::move(document), xml_schema::flags::dont_initialize);
}
} // namespace hotkeys_detail

void ensureXmlPlatform()
{
    static const hotkeys_detail::XmlPlatform platform;
}

std::unique_ptr<UserHotkeysType> readUserHotkeysFile(const std::string& path, const std::string& schemaPath)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        hotkeys_detail::throwParsing(path, "the file cannot be opened");
    std::ostringstream text;
    text << file.rdbuf();
    return hotkeys_detail::parse(text.str(), path, schemaPath);
}

std::unique_ptr<UserHotkeysType> readUserHotkeysText(const std::string& text, const std::string& schemaPath)
{
    return hotkeys_detail::parse(text, "UserHotkeys.xml", schemaPath);
}

void writeUserHotkeys(std::ostream& out, const UserHotkeysType& hotkeys)
{
    ensureXmlPlatform();
    xml_schema::namespace_infomap map;
    map[""].schema = "UserHotkeys.xsd";
    ::UserHotkeys(out, hotkeys, map, "UTF-8", xml_schema::flags::dont_initialize);
}

} // namespace user_hotkeys
