#pragma once
// How much a script may do (preference 257). The interpreter has no safe levels of its own any more: the level
// is kept here and enforced by the script environment. Level 0 gives full access (the user's own macros);
// every higher level runs the script in the restricted mode, without process, file, IO, socket and loading
// facilities (documents and libraries may come from anyone).

#include <cstdint>
#include <vector>

class RubySafeLevel
{
public:
    enum Level : std::int32_t { Level0 = 0, Level1 = 1, Level2 = 2, Level3 = 3, Level4 = 4 };

    // 0 to 3 give those levels, any other number level 4; `inherit` is false.
    explicit RubySafeLevel(int number);

    std::int32_t to_int() const { return level; }
    Level getLevel() const { return level; }
    // Set: a run keeps the restriction of the run before it instead of applying this level.
    bool getInherit() const { return inherit; }
    void setInherit(bool value) { inherit = value; }
    // Scripts at this level lose access to processes, files and loading.
    bool isRestricted() const { return level != Level0; }

    // The levels 0 to 4 in order, none inheriting.
    static std::vector<RubySafeLevel> getAllPossibleLevels();

    bool operator==(const RubySafeLevel& other) const = default;

private:
    static Level toLevel(int number);

    Level level;
    bool inherit = false;
};

// The level of preference 257 (2 when it is not registered or holds no integer).
RubySafeLevel getRubySafeLevelPreference();
