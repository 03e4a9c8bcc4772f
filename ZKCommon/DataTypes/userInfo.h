#pragma once
// userInfo: the contact details of the program's user (the designer): name, company, phone numbers, web site,
// e-mail and postal address. The application keeps one among its preferences and fills text macros from it;
// documents can carry one too. Saved and read like any other streamed object (type code 282).
//
// Stored layout (every field a counted string: int32 length L, L bytes, a zero byte), in this order:
// user name, company name, phone, second phone, cell phone, fax, web site, e-mail, street, city, state, zip,
// country. Streams of version 1266 or older lack second phone, cell phone, fax and web site; reading one
// leaves those four fields as they were.

#include "ZKCommon/IO/Streamable.h"

#include <cstdint>
#include <span>
#include <string>

class userInfo : public Streamable
{
public:
    static constexpr std::int16_t typeCode = 282;

    userInfo() = default;
    userInfo(const userInfo&) = default;
    userInfo& operator=(const userInfo&) = default;
    ~userInfo() override;

    // True when all the fields are empty.
    bool isEmpty() const;

    const std::string& getUserName() const { return mUserName; }
    void setUserName(const std::string& text) { mUserName = text; }
    const std::string& getCompanyName() const { return mCompanyName; }
    void setCompanyName(const std::string& text) { mCompanyName = text; }
    const std::string& getPhone() const { return mPhone; }
    void setPhone(const std::string& text) { mPhone = text; }
    const std::string& getPhone2() const { return mPhone2; }
    void setPhone2(const std::string& text) { mPhone2 = text; }
    const std::string& getCellPhone() const { return mCellPhone; }
    void setCellPhone(const std::string& text) { mCellPhone = text; }
    const std::string& getFax() const { return mFax; }
    void setFax(const std::string& text) { mFax = text; }
    const std::string& getWebSite() const { return mWebSite; }
    void setWebSite(const std::string& text) { mWebSite = text; }
    const std::string& getEMail() const { return mEMail; }
    void setEMail(const std::string& text) { mEMail = text; }
    const std::string& getStreet() const { return mStreet; }
    void setStreet(const std::string& text) { mStreet = text; }
    const std::string& getCity() const { return mCity; }
    void setCity(const std::string& text) { mCity = text; }
    const std::string& getState() const { return mState; }
    void setState(const std::string& text) { mState = text; }
    const std::string& getZip() const { return mZip; }
    void setZip(const std::string& text) { mZip = text; }
    const std::string& getCountry() const { return mCountry; }
    void setCountry(const std::string& text) { mCountry = text; }

    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;
    void postReadObject() override;
    void postWriteObject() override;
    bool isPersistent() const override;
    std::int16_t which() const override;
    std::int16_t whichIO() const override;

private:
    using Field = std::string userInfo::*;
    // The fields in their stored order.
    static std::span<const Field> storedFields();

    std::string mUserName;
    std::string mCompanyName;
    std::string mPhone;
    std::string mPhone2;
    std::string mCellPhone;
    std::string mFax;
    std::string mWebSite;
    std::string mEMail;
    std::string mStreet;
    std::string mCity;
    std::string mState;
    std::string mZip;
    std::string mCountry;
};
