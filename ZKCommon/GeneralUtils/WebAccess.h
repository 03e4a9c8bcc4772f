#pragma once
// httpProtocol: fetches a web page into a string for the update check.
//
// A session (made by connect) fetches pages over HTTP and HTTPS with certificate checks, follows HTTP
// redirects and, up to maxRefreshes times, the page's meta refresh to another http or https address. When
// the network cannot be reached the user is asked to check the connection and try again, unless told not to.

#include <functional>
#include <memory>
#include <string>

class httpProtocol
{
public:
    // How many meta refreshes one browseURL follows; a page that refreshes to itself ends there.
    static constexpr int maxRefreshes = 5;

    // The question "Could Not Connect" / try again: true for OK (try again), false for Cancel.
    using RetryQuestion = std::function<bool()>;

    httpProtocol();
    virtual ~httpProtocol();
    httpProtocol(const httpProtocol&) = delete;
    httpProtocol& operator=(const httpProtocol&) = delete;

    // Makes the session when there is none: through the system's proxy settings unless `directOnly`, else (or
    // when that fails) without a proxy. With `noPrompt` it answers at once whether a session exists;
    // otherwise it asks the retry question until a session exists (true) or the user cancels (false).
    bool connect(bool directOnly, bool noPrompt);
    // Ends the session, if any.
    void disconnect();
    bool isConnected() const;

    // Fetches `url` into `content` and follows its meta refresh (see maxRefreshes). A failed fetch asks the
    // retry question unless `quiet`; a fetch that failed in the end leaves `content` empty and gives false.
    bool browseURL(const std::string& url, std::string& content, bool quiet);

    // The URL reserved characters & / : ; = ? @.
    static bool isURLReserved(char c);
    // Characters that must be escaped in a URL: controls, '"', '#', '%', '<', '>', '[', '\', ']', '^', '`',
    // '{', '|', '}', '~' and codes 128-255.
    static bool isURLUnsafe(char c);
    // "%" and the character's code as two lower-case hexadecimal digits.
    static std::string translateURLChar(char c);
    // `data` with every reserved or unsafe character escaped ("a b&c" -> "a b%26c").
    static std::string cleanURLData(const std::string& data);

    // Replaces the retry question (a message window by default); returns the one it replaces.
    static RetryQuestion setRetryQuestion(RetryQuestion question);

private:
    struct Session;

    bool fetchOnce(const std::string& url, std::string& content);
    static bool askToRetry();

    std::unique_ptr<Session> mSession;
};
