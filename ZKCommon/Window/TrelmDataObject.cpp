#include "ZKCommon/Window/TrelmDataObject.h"

#include <cstring>

wxTrelmDataObject::wxTrelmDataObject() : wxTrelmDataObject(GetTrelmDataFormat())
{
}

wxTrelmDataObject::wxTrelmDataObject(const wxDataFormat& format) : wxDataObjectSimple(format)
{
}

size_t wxTrelmDataObject::GetDataSize() const
{
    return mPayload.size();
}

bool wxTrelmDataObject::GetDataHere(void* buffer) const
{
    if (!mPayload.empty())
        std::memcpy(buffer, mPayload.data(), mPayload.size());
    return true;
}

bool wxTrelmDataObject::SetData(size_t length, const void* bytes)
{
    const char* first = static_cast<const char*>(bytes);
    if (first == nullptr)
        length = 0;
    mPayload.assign(first, first + length);
    return true;
}

bool wxTrelmDataObject::SetData(const wxDataFormat&, size_t length, const void* bytes)
{
    return SetData(length, bytes);
}

const wxDataFormat& wxTrelmDataObject::GetTrelmDataFormat()
{
    static const wxDataFormat format(wxString("Trelm Plan"));
    return format;
}

wxTrelmEditAreaDataObject::wxTrelmEditAreaDataObject()
{
    SetFormat(GetTrelmEditAreaDataFormat());
}

const wxDataFormat& wxTrelmEditAreaDataObject::GetTrelmEditAreaDataFormat()
{
    static const wxDataFormat format(wxString("Trelm Edit Area Plan"));
    return format;
}
