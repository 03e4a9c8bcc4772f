#pragma once
// sheetSize: a named paper size (Letter, an ARCH or ANSI drawing size, an ISO size), held upright
// (width <= height); the sheet setup keeps the orientation. sheetSizes: the process-wide list of known sizes
// in display order, loaded at start-up from the paper-sizes file and saved by the paper dialogs.
//
// Names are stored as they are in the file, in the Windows-1252 code page (the "½" of the built-in names is
// the byte 0xBD); they are converted only where they are shown.
//
// Paper-sizes file (little-endian): version (int32, written as 1829), count (int32), then count entries of
// the sheetSize form: width (double), height (double), metric (one byte), name (int32 length L, L bytes and
// a zero byte).

#include <string>
#include <vector>

class baseIOStream;
class fileString;

class sheetSize
{
public:
    sheetSize() = default;
    sheetSize(double width, double height, bool metric, std::string name);

    double getWidth() const { return mWidth; }
    double getHeight() const { return mHeight; }
    bool isMetric() const { return mMetric; }
    const std::string& getName() const { return mName; }
    // Width and height in inches (millimetres divided by 25.4).
    double getWidthInches() const;
    double getHeightInches() const;

    bool operator==(const sheetSize& other) const = default;

    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream) const;

private:
    double mWidth = 0.0;
    double mHeight = 0.0;
    bool mMetric = false; // width and height in millimetres, else inches
    std::string mName;
};

class sheetSizes : public std::vector<sheetSize>
{
public:
    static constexpr int kFileVersion = 1829;

    // Fills the list from the file; when the file cannot be opened, appends the built-in defaults that fit
    // maxWidth x maxHeight inches (Letter, Legal and Tabloid always) to what the list already holds. Stream
    // errors of an opened file propagate as baseIOStream exceptions.
    void loadPaperSizes(const fileString& file, double maxWidth, double maxHeight);
    // Whether the file can be opened for writing; reports message 272015536 when not.
    bool canSavePaperSizes(const fileString& file) const;
    // Writes the list through a temporary file beside the target that replaces it only when the whole list
    // was written; on any failure the old file stays and message 272015536 is reported. True on success.
    bool savePaperSizes(const fileString& file) const;

    // The largest built-in drawing size that fits width x height inches.
    static sheetSize getDefaultSheetSize(bool metric, double width, double height);

    // The built-in sizes, by their place in the table: Letter, Legal, Tabloid, ANSI A-D, ARCH A-D, ISO A4-A1.
    static const std::vector<sheetSize>& getBuiltInSizes();

private:
    void appendDefaults(double maxWidth, double maxHeight);
};

// The one list of the process, made empty on first use.
sheetSizes& getSheetSizes();
