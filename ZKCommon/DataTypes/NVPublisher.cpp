#include "ZKCommon/DataTypes/NVPublisher.h"

#include "ZKCommon/DataTypes/NVPairInst.h"
#include "ZKCommon/GeneralUtils/EventPair.h"

#include <locale>

namespace nv_publisher_detail {

// Set while some class fills its table.
bool& fillingUnderWay()
{
    static bool underWay = false;
    return underWay;
}

} // namespace nv_publisher_detail

NVPair::NVPair(std::string name, bool exposed, std::shared_ptr<NVGetter> getter, std::shared_ptr<NVSetter> setter,
               std::shared_ptr<NVEqualTest> equalTest)
    : mName(std::move(name)),
      mExposed(exposed),
      mGetter(std::move(getter)),
      mSetter(std::move(setter)),
      mEqualTest(std::move(equalTest))
{
}

std::optional<NVPairInst> NVPublisher::getNVP(const std::string& name, bool exposedOnly)
{
    const NVPairMap& table = getNVPairMap();
    const auto pair = table.find(name);
    if (pair == table.end() || (exposedOnly && !pair->second.isExposed()))
        return std::nullopt;
    return NVPairInst(pair->first, *this);
}

std::optional<const NVPairInst> NVPublisher::getNVP(const std::string& name, bool exposedOnly) const
{
    // The handle is const, so it cannot change this publisher.
    std::optional<NVPairInst> handle = const_cast<NVPublisher*>(this)->getNVP(name, exposedOnly);
    if (!handle)
        return std::nullopt;
    return *handle;
}

std::vector<std::string> NVPublisher::getNVNames(bool exposedOnly) const
{
    std::vector<std::string> names;
    for (const auto& [name, pair] : getNVPairMap())
        if (!exposedOnly || pair.isExposed())
            names.push_back(name);
    return names;
}

void NVPublisher::forEachNVP(const std::function<void(NVPairInst&)>& function)
{
    for (const auto& entry : getNVPairMap()) {
        NVPairInst handle(entry.first, *this);
        function(handle);
    }
}

std::string NVPublisher::getDialogName(const std::string& name)
{
    std::string dialogName = name;
    bool startOfWord = true;
    for (char& character : dialogName) {
        if (character == '_') {
            character = ' ';
            startOfWord = true;
        } else {
            if (startOfWord)
                character = std::toupper(character, std::locale());
            startOfWord = false;
        }
    }
    return dialogName;
}

void NVPublisher::removeNVP(NVPairMap& table, const std::string& name)
{
    table.erase(name);
}

NVPublisher::NVPairMap& NVPublisher::getNVPairMap() const
{
    NVPairMap& table = getNVPairMapImpl();
    bool& underWay = nv_publisher_detail::fillingUnderWay();
    if (table.empty() && !underWay) {
        const EventPair filling([&underWay] { underWay = true; }, [&underWay] { underWay = false; });
        generateNVPsImpl(table);
    }
    return table;
}
