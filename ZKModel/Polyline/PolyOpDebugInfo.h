#pragma once
// Failure reports of the polygon operations. When an operation has failed in every pass it keeps its inputs
// in a PolyOpDebugInfo record and a PolyOpExceptionHandler reports the failure: not at all unless the user's
// "Display Internal Errors" preference is on, then to the debugger output (the default, quiet mode) or to the
// user through the messaging system. A report never throws.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class baseIOStream;
class polyLine;

enum PolyOpType : std::int32_t
{
    PolyOpType_UNDEFINED = 0,
    PolyOpType_INTERSECTION = 1,
    PolyOpType_UNION = 2,
    PolyOpType_DIFFERENCE = 3,
    PolyOpType_INTERSECTIONDIFFERENCE = 4,
    PolyOpType_TRIANGULATE = 5
};

using PolyLineList = std::vector<std::shared_ptr<polyLine>>;

class PolyOpDebugInfo
{
public:
    PolyOpDebugInfo(PolyOpType type, const PolyLineList& inputs, const std::string& description);
    PolyOpDebugInfo(PolyOpType type, const PolyLineList& first, const PolyLineList& second,
                    const std::string& description);

    // The .plydbg dump: int32 mark 100, int32 stream version, int32 operation code, the description (int32
    // length, characters, zero byte), then each list as an int32 count followed by the polylines' own stream
    // bodies. A file that cannot be opened is skipped silently; a failing transfer shows a message box, and a
    // failed read leaves the operation code 0. Counts are checked against the bytes left before any list grows.
    void writeToFile(const std::string& path) const;
    void readFromFile(const std::string& path);
    static constexpr std::int32_t kFormatMark = 100;
    static constexpr std::int32_t kStreamVersion = 1829;

    // Makes every edge of the first list's polylines and of their holes visible again (clears the invisible
    // mark), so that a reloaded input can be seen whole. The second list is not touched.
    void fixUpInputs();
    // Shows the record's operation and description to the user at once.
    void drawDEBUG() const;
    // The text drawDEBUG shows.
    std::string composeDebugText() const;

    PolyOpType getType() const { return _type; }
    const std::string& getDescription() const { return _description; }
    // Copies of the inputs, owned by the record and kept out of any document.
    const PolyLineList& getFirst() const { return _first; }
    const PolyLineList& getSecond() const { return _second; }

private:
    void readList(baseIOStream& stream, PolyLineList& list);

    PolyOpType _type;
    std::string _description;
    PolyLineList _first;
    PolyLineList _second;
};

class PolyOpExceptionHandler
{
public:
    // Quiet mode: reports go to the debugger output only.
    static bool gbHandleQuietly;

    explicit PolyOpExceptionHandler(const PolyOpDebugInfo& info) : _info(info) {}
    void handleException() const;
    // The text of a report.
    static std::string composeText(const std::string& description);

private:
    PolyOpDebugInfo _info;
};

void reportPolyOpFailure(PolyOpType type, const PolyLineList& inputs, const std::string& description);
void reportPolyOpFailure(PolyOpType type, const PolyLineList& first, const PolyLineList& second,
                         const std::string& description);
