#include "ZKCommon/Formula/RubySafeLevel.h"

#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"

#include <any>
#include <optional>

RubySafeLevel::RubySafeLevel(int number) : level(toLevel(number)) {}

RubySafeLevel::Level RubySafeLevel::toLevel(int number)
{
    return number >= Level0 && number <= Level3 ? static_cast<Level>(number) : Level4;
}

std::vector<RubySafeLevel> RubySafeLevel::getAllPossibleLevels()
{
    std::vector<RubySafeLevel> levels;
    for (int number = Level0; number <= Level4; ++number)
        levels.emplace_back(number);
    return levels;
}

namespace ruby_safe_level_detail {
constexpr int defaultLevel = 2;

std::optional<long> integerOf(const std::any& value)
{
    if (const int* number = std::any_cast<int>(&value))
        return *number;
    if (const long* number = std::any_cast<long>(&value))
        return *number;
    return std::nullopt;
}
} // namespace ruby_safe_level_detail

RubySafeLevel getRubySafeLevelPreference()
{
    const PrefSet& preferences = PreferenceEngine::getThePrefs().getAllPreferencesDeprecated();
    if (!preferences.contains(prefRubySafeLevel))
        return RubySafeLevel(ruby_safe_level_detail::defaultLevel);
    const std::optional<long> stored =
        ruby_safe_level_detail::integerOf(preferences.getPref(prefRubySafeLevel).getValue());
    return RubySafeLevel(static_cast<int>(stored.value_or(ruby_safe_level_detail::defaultLevel)));
}
