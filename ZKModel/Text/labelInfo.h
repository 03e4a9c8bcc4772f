#pragma once
// labelInfo: the label settings that a labelled object (a cabinet, an opening, a library object) embeds: the
// label type and the text the user specified, whose macros are resolved against the owning object's named
// values. genericLabelInfo adds whether the owner shows its label; openingLabelInfo, embedded in an opening,
// keeps that in the opening's own flag word.
//
// Stored form (inside the owner's record, from version 674 on): int16 label type, then the specified text
// (int32 length, bytes, NUL); genericLabelInfo adds the display flag as one byte.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ZKModel/Text/MacroParsable.h"

class CADObject;
class OpeningFlagsInterface;
class baseIOStream;

class labelInfo : public MacroParsable
{
public:
    // 1 is only met in old files, where it stood for the component-code label.
    enum labelType : std::int16_t { automaticLabel = 0, componentCodeLabel = 1, specifiedLabel = 2 };
    static constexpr std::size_t kMaxSpecifiedLabelChars = 100;

    labelType getLabelType() const { return static_cast<labelType>(mLabelType); }
    void setLabelType(labelType type) { mLabelType = type; }
    const std::string& getSpecifiedLabel() const { return mSpecifiedLabel; }
    // Keeps the first 100 characters (a UTF-8 text is cut between characters, never inside one).
    void setSpecifiedLabel(const std::string& text);
    // The specified label with its macros resolved by the application for the owning object.
    std::string getSpecifiedLabelMacrosResolved() const;
    // The text height of labels: 2.5 in imperial units, 6.0 in metric ones.
    static double getNormalLabelTextHeight();

    // The user-defined macros of `data` that the specified label uses.
    void accumulateUserDefMacros(const AssociatedData& data,
                                 std::unordered_map<std::string, UserDefMacro>& macros) const override;

    // Equal type, text and display flag.
    bool operator==(const labelInfo& other) const;

    virtual baseIOStream& read(baseIOStream& stream);
    virtual baseIOStream& write(baseIOStream& stream);
    virtual bool getDisplayLabel() const = 0;
    virtual void setDisplayLabel(bool display) = 0;
    // The owner's publisher, whose named values the label's macros name; none by default.
    virtual const NVPublisher* findLabelOwnerPublisher() const { return nullptr; }
    // The names of the values the owner offers for its label; none by default.
    virtual std::vector<std::string> getLabelValueNames() const { return {}; }
    // The owning object, whose document supplies document-wide values; none by default.
    virtual const CADObject* getLabelOwnerObject() const { return nullptr; }

protected:
    labelInfo() = default;
    labelInfo(const labelInfo&) = default;
    labelInfo& operator=(const labelInfo&) = default;

private:
    const NVPublisher* findOwnerNVPublisherImpl() const override { return findLabelOwnerPublisher(); }
    void convertOldLabel(int version);

    std::int16_t mLabelType = automaticLabel;
    std::string mSpecifiedLabel;
};

class genericLabelInfo : public labelInfo
{
public:
    bool getDisplayLabel() const override { return mDisplayLabel; }
    void setDisplayLabel(bool display) override { mDisplayLabel = display; }
    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;

private:
    bool mDisplayLabel = true;
};

class openingLabelInfo : public labelInfo
{
public:
    // Whether the opening that embeds this label shows it (its label-hidden flag clear). Outside an opening an
    // assertion is reported; the label then counts as shown and setting it changes nothing.
    bool getDisplayLabel() const override;
    void setDisplayLabel(bool display) override;

private:
    OpeningFlagsInterface* embeddingOpening() const;
};
