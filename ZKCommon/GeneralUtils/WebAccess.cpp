#include "ZKCommon/GeneralUtils/WebAccess.h"

#include "ZKCommon/GeneralUtils/StringUtils.h"

#include <boost/algorithm/string/predicate.hpp>
#include <boost/algorithm/string/trim.hpp>
#include <curl/curl.h>
#include <wx/app.h>
#include <wx/msgdlg.h>

#include <cstdio>
#include <string_view>
#include <utility>

namespace web_access_detail {

constexpr const char* agentName = "TRELMDOX";
constexpr const char* webProtocols = "http,https";
constexpr long connectTimeoutSeconds = 30;
constexpr long stalledSeconds = 60;       // a transfer slower than 1 byte a second for this long is dropped
constexpr long maxHttpRedirects = 10;
constexpr std::size_t maxContentSize = 16 * 1024 * 1024;
constexpr unsigned int couldNotConnectCaption = 6645;
constexpr unsigned int couldNotConnectText = 6646;

// Appends a received piece up to its first zero byte; refuses (ending the transfer) beyond maxContentSize.
std::size_t appendReceived(char* data, std::size_t size, std::size_t count, void* target)
{
    auto& content = *static_cast<std::string*>(target);
    const std::size_t received = size * count;
    const std::size_t textLength = std::string_view(data, received).find('\0');
    const std::size_t kept = textLength == std::string_view::npos ? received : textLength;
    if (content.size() + kept > maxContentSize)
        return 0;
    content.append(data, kept);
    return received;
}

bool isWebAddress(const std::string& address)
{
    return boost::algorithm::istarts_with(address, "http://") || boost::algorithm::istarts_with(address, "https://");
}

// The address of the page's meta refresh: after "<meta" comes "http-equiv", then "refresh", "url", "=" and
// the address up to the next double quote. Empty when any of them is missing.
std::string findMetaRefresh(const std::string& content)
{
    const std::size_t meta = content.find("<meta");
    if (meta == std::string::npos)
        return {};
    const std::size_t equiv = content.find("http-equiv", meta + 5);
    if (equiv == std::string::npos)
        return {};
    const std::size_t refresh = content.find("refresh", equiv + 10);
    if (refresh == std::string::npos)
        return {};
    const std::size_t url = content.find("url", refresh + 7);
    if (url == std::string::npos)
        return {};
    const std::size_t equals = content.find('=', url + 3);
    if (equals == std::string::npos)
        return {};
    const std::size_t quote = content.find('"', equals + 1);
    if (quote == std::string::npos)
        return {};
    return boost::algorithm::trim_copy(content.substr(equals + 1, quote - equals - 1));
}

bool askWithMessageWindow()
{
    if (!wxTheApp || !wxTheApp->IsGUI())
        return false;
    wxMessageDialog question(nullptr, StringUtils::loadWXString(couldNotConnectText),
                             StringUtils::loadWXString(couldNotConnectCaption), wxOK | wxCANCEL);
    return question.ShowModal() == wxID_OK;
}

httpProtocol::RetryQuestion& retryQuestion()
{
    static httpProtocol::RetryQuestion question = askWithMessageWindow;
    return question;
}

} // namespace web_access_detail

struct httpProtocol::Session
{
    explicit Session(CURL* handle) : mHandle(handle) {}
    ~Session() { curl_easy_cleanup(mHandle); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // A session with the program's transfer settings; null when libcurl cannot make one.
    static std::unique_ptr<Session> open(bool direct)
    {
        CURL* handle = curl_easy_init();
        if (!handle)
            return nullptr;
        auto session = std::make_unique<Session>(handle);
        if (!session->configure(direct))
            return nullptr;
        return session;
    }

    bool configure(bool direct)
    {
        using namespace web_access_detail;
        bool configured = curl_easy_setopt(mHandle, CURLOPT_USERAGENT, agentName) == CURLE_OK &&
                          curl_easy_setopt(mHandle, CURLOPT_PROTOCOLS_STR, webProtocols) == CURLE_OK &&
                          curl_easy_setopt(mHandle, CURLOPT_REDIR_PROTOCOLS_STR, webProtocols) == CURLE_OK &&
                          curl_easy_setopt(mHandle, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK &&
                          curl_easy_setopt(mHandle, CURLOPT_MAXREDIRS, maxHttpRedirects) == CURLE_OK &&
                          curl_easy_setopt(mHandle, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK &&
                          curl_easy_setopt(mHandle, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK &&
                          curl_easy_setopt(mHandle, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
                          curl_easy_setopt(mHandle, CURLOPT_CONNECTTIMEOUT, connectTimeoutSeconds) == CURLE_OK &&
                          curl_easy_setopt(mHandle, CURLOPT_LOW_SPEED_LIMIT, 1L) == CURLE_OK &&
                          curl_easy_setopt(mHandle, CURLOPT_LOW_SPEED_TIME, stalledSeconds) == CURLE_OK &&
                          curl_easy_setopt(mHandle, CURLOPT_WRITEFUNCTION, appendReceived) == CURLE_OK;
        if (configured && direct)
            configured = curl_easy_setopt(mHandle, CURLOPT_NOPROXY, "*") == CURLE_OK;
        return configured;
    }

    bool fetch(const std::string& url, std::string& content)
    {
        content.clear();
        const bool fetched = curl_easy_setopt(mHandle, CURLOPT_URL, url.c_str()) == CURLE_OK &&
                             curl_easy_setopt(mHandle, CURLOPT_WRITEDATA, &content) == CURLE_OK &&
                             curl_easy_perform(mHandle) == CURLE_OK;
        if (!fetched)
            content.clear();
        return fetched;
    }

    CURL* mHandle;
};

httpProtocol::httpProtocol() = default;

httpProtocol::~httpProtocol() = default;

bool httpProtocol::connect(bool directOnly, bool noPrompt)
{
    for (;;) {
        if (!mSession && !directOnly)
            mSession = Session::open(false);
        if (!mSession)
            mSession = Session::open(true);
        if (noPrompt || mSession)
            return isConnected();
        if (!askToRetry())
            return false;
    }
}

void httpProtocol::disconnect()
{
    mSession.reset();
}

bool httpProtocol::isConnected() const
{
    return mSession != nullptr;
}

bool httpProtocol::fetchOnce(const std::string& url, std::string& content)
{
    content.clear();
    return mSession && mSession->fetch(url, content);
}

bool httpProtocol::browseURL(const std::string& url, std::string& content, bool quiet)
{
    std::string current = url;
    for (int refreshes = 0;; ++refreshes) {
        bool fetched = fetchOnce(current, content);
        while (!fetched && !quiet && askToRetry())
            fetched = fetchOnce(current, content);
        if (!fetched)
            return false;
        const std::string target = web_access_detail::findMetaRefresh(content);
        if (target.empty() || !web_access_detail::isWebAddress(target) || refreshes == maxRefreshes)
            return true;
        current = target;
    }
}

bool httpProtocol::isURLReserved(char c)
{
    switch (c) {
    case '&':
    case '/':
    case ':':
    case ';':
    case '=':
    case '?':
    case '@':
        return true;
    default:
        return false;
    }
}

bool httpProtocol::isURLUnsafe(char c)
{
    const auto code = static_cast<unsigned char>(c);
    const bool safe = code == ' ' || code == '!' || code == '$' || (code >= '&' && code <= ';') || code == '=' ||
                      (code >= '?' && code <= 'Z') || code == '_' || (code >= 'a' && code <= 'z') || code == 127;
    return !safe;
}

std::string httpProtocol::translateURLChar(char c)
{
    char escaped[4];
    std::snprintf(escaped, sizeof escaped, "%%%02x", static_cast<unsigned char>(c));
    return escaped;
}

std::string httpProtocol::cleanURLData(const std::string& data)
{
    std::string cleaned;
    cleaned.reserve(data.size());
    for (const char c : data) {
        if (isURLReserved(c) || isURLUnsafe(c))
            cleaned += translateURLChar(c);
        else
            cleaned += c;
    }
    return cleaned;
}

httpProtocol::RetryQuestion httpProtocol::setRetryQuestion(RetryQuestion question)
{
    RetryQuestion previous = std::move(web_access_detail::retryQuestion());
    web_access_detail::retryQuestion() = std::move(question);
    return previous;
}

bool httpProtocol::askToRetry()
{
    const RetryQuestion& question = web_access_detail::retryQuestion();
    return question && question();
}
