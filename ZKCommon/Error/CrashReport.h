#pragma once
// Crash reports: one message of the messaging system, with the crash dump made for it, sent to the crash-report
// server when the user asks for it. The report is a run of NUL-terminated text fields followed by the raw dump:
//
//   "zker", "1.0", product name, major, minor, release and build number, severity title, source line, message
//   number, source path, message text, and "1" when a dump follows ("0" otherwise); then the dump's bytes.
//
// The sender reads nothing back; the end of the report is the end of the connection. The connection is TLS
// with the server's certificate and host name verified, so the message and the dump (which may hold anything
// that was in memory) never travel in clear. No server is built in: until one is set, nothing can be sent.

#include <cstddef>
#include <string>

class wxProgressDialog;

enum NetworkResult {
    ResultFailed = 0,    // the server's address could not be found, or the connection failed
    ResultTimedOut = 1,  // no connection within the time limit
    ResultCancelled = 2, // the user cancelled in the progress window
    ResultSent = 3,      // everything was sent
};

// Where reports go.
struct ReportServer
{
    std::string host;                // empty: no server, reports cannot be sent
    unsigned short port = 3240;
    std::string trustedCertificates; // a PEM file of the authorities that may sign the server's certificate;
                                     // empty: the system's authorities
    double connectSeconds = 20.0;    // the longest wait for the connection (and for each later transfer)
    double stepSeconds = 0.5;        // the progress window is asked about cancelling after each such step
};

// The progress of one sending, shown to the user (the progress window, or a test's recorder).
class ReportProgress
{
public:
    virtual ~ReportProgress() = default;
    // Shows the value (bytes sent so far) and, unless empty, the message; false when the user cancelled.
    virtual bool update(int value, const std::string& message) = 0;
};

class NetworkErrorReport
{
public:
    // The product information of every report (set once at start-up by the messaging system's initialisation).
    static void initProductInfo(const std::string& name, unsigned major, unsigned minor, unsigned release,
                                unsigned build);

    static void setServer(const ReportServer& server);
    static ReportServer getServer();
    // True when a server is set; without one "Send Report" is not offered.
    static bool canSend();

    // `dumpPath` may be empty (no dump follows the text).
    NetworkErrorReport(const std::string& file, const std::string& title, int line, int number,
                       const std::string& message, const std::string& dumpPath);

    // Fields 1 to 13, each followed by its NUL.
    const std::string& getReportText() const { return mText; }
    // The bytes of the text plus, when a dump path is set, those of the dump file: the progress maximum.
    int getMessageSize() const;

    // Sends the report. The progress window may be null (silent sending). A failed socket operation or short
    // write throws std::runtime_error; a dump file that cannot be read throws std::ios_base::failure.
    NetworkResult send(ReportProgress* progress) const;
    NetworkResult send(wxProgressDialog* progress) const;
    NetworkResult send(std::nullptr_t) const { return send(static_cast<ReportProgress*>(nullptr)); }

private:
    std::string mText;
    std::string mDumpPath;
};
