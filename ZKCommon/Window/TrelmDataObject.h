#pragma once
// The data objects that carry this program's own clipboard formats: a byte payload in the plan format (or
// any format given), and the same in the edit-area format.

#include <vector>

#include <wx/dataobj.h>

class wxTrelmDataObject : public wxDataObjectSimple
{
public:
    wxTrelmDataObject();
    explicit wxTrelmDataObject(const wxDataFormat& format);

    using wxDataObjectSimple::GetDataHere;
    using wxDataObjectSimple::GetDataSize;

    size_t GetDataSize() const override;
    bool GetDataHere(void* buffer) const override;
    bool SetData(size_t length, const void* bytes) override;
    bool SetData(const wxDataFormat& format, size_t length, const void* bytes) override;

    const std::vector<char>& getPayload() const { return mPayload; }

    // The formats registered under "Trelm Plan" and "Trelm Edit Area Plan".
    static const wxDataFormat& GetTrelmDataFormat();

private:
    std::vector<char> mPayload;
};

class wxTrelmEditAreaDataObject : public wxTrelmDataObject
{
public:
    wxTrelmEditAreaDataObject();

    static const wxDataFormat& GetTrelmEditAreaDataFormat();
};
