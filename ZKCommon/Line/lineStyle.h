#pragma once
// lineStyle: a named, described dash pattern that lines of plan objects are drawn with. It is a library
// object, so it can be stored in and shown by the object library, and it compares by its pattern alone:
// two styles with equal specs are equal whatever their names, descriptions and identities.
//
// Stream form: the library identity (from version 1638), the pattern (LineStyleSpec), the name and the
// description. Up to version 1710 the pattern was stored without its solid flag, which followed the two
// strings instead.

#include <cstdint>
#include <string>
#include <vector>

#include "ZKCommon/Interfaces/EqualityTraits.h"
#include "ZKCommon/Interfaces/LibraryObject.h"
#include "ZKCommon/Line/LineStyleSpec.h"

class drawingContext;

class lineStyle : public LibraryObject, public traits::equality_comparable<lineStyle>
{
public:
    static constexpr std::int16_t kStreamType = 293;
    // The "Line Styles" category of the library, and its bit.
    static constexpr libType kLibraryType = 23;
    static constexpr LibraryTypeBit kLibraryTypeBit = LibraryTypeBit{1} << kLibraryType;
    // The string "Line Style".
    static constexpr int kTypeNameId = 2216;
    // The last versions without the library identity and with the solid flag after the strings.
    static constexpr int lastVersionWithoutIdentity = 1637;
    static constexpr int lastVersionWithSolidFlagLast = 1710;

    LineStyleSpec spec;
    std::string name;
    std::string description;

    // An empty (solid) pattern named and described "unused", with a new library identity.
    lineStyle();
    lineStyle(const lineStyle& other) = default;
    lineStyle& operator=(const lineStyle& other) = default;
    ~lineStyle() override;

    // A new style equal to this one, with the same identity.
    lineStyle* makeCopy() const override;
    // Draws one repetition of the pattern across the middle of the rectangle, 5 pixels in from each side, as
    // on a context of 96 pixels per inch. Draws nothing when the line or the pattern has no length.
    void displayInLibraryBrowser(drawingContext& context, const tRect<long>& rectangle, bool flag) override;
    LibraryTypeBit getLibraryTypeBit() const override;
    std::vector<libType> getLibraryTypes() const override;
    // A line style has no library name of its own (its name is separate): empty, and setting does nothing.
    std::string getLibraryName() const override;
    void setLibraryName(const std::string& libraryName) override;
    bool canAddToLibrary() const override;
    bool canEditInLibrary() const override;
    // The string-table number of the kind's name.
    virtual int getTypeNameId() const;

    // A visitor of lineStyle gets the style; otherwise, when its catch-all agrees, it is offered the style as
    // a LibraryObject.
    bool accept(BaseVisitor& guest) override;
    bool accept(BaseVisitor& guest) const override;

    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;
    std::int16_t which() const override;

    // Takes the width of each text piece out of the gaps around it. Definition files place a text piece
    // between its neighbours without room of its own; the drawing context sets the text elements' lengths
    // to their widths and then converts its own copy of the style. A text piece between two gaps that are
    // both longer than half its width, or both as long, shrinks each by half the width; a gap that becomes
    // nothing is removed. Text pieces in the first or last place stay as they are. The context is not used.
    void acadConvert(const drawingContext& context);

    // Parses one definition: a header line "*NAME,description" and a body line "A,<element>,..." whose
    // elements are lengths or text elements ["text",font,S=height,R=rotation,X=x,Y=y]. The result has a new
    // library identity. Throws std::invalid_argument with the text of the program string that names the
    // fault: 8635 for the header, 8636 for a body not starting with A, 8637 for a body that does not parse.
    static lineStyle processLine(const std::string& header, const std::string& body);
    // Every definition of a definition file, in file order. Lines are trimmed; a "LINESTYLES" line starts
    // the definitions afresh and the first empty line after it ends them; ";" lines are comments. A file
    // that cannot be opened gives a warning and no styles; each bad definition is reported and skipped.
    static std::vector<lineStyle> readFile(const std::string& path);
    // The built-in CENTERLINE style.
    static lineStyle centerlineStyle();

    // How far the text of a styled line may reach beyond the line: 0.55 x the largest text height x the
    // scale (lineScale x scaleDPI with the "Thick Lines" preference on, else 96).
    static double getAdjustmentForFontThickness(const lineStyle& style, double lineScale, double scaleDPI);

private:
    // Converts the text piece at `index` when its neighbours allow; answers whether the gap before it was
    // removed.
    bool convertTextPiece(std::size_t index);
};

// Equal patterns; names, descriptions and identities are not compared.
bool operator==(const lineStyle& left, const lineStyle& right);
