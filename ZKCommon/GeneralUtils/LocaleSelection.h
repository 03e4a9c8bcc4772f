#pragma once
// localeSelector: a scoped switch of the C run-time locale of the process.
//
// Made on the stack around code that needs another locale for a moment (the user's own settings for a
// character conversion, say); the locale that was in force comes back when the object goes out of scope.
// Selectors nest: each one restores what was in force when it was made, so inner ones must end first,
// which scoping gives for free.
//
// The run-time locale belongs to the whole process: while a selector lives every thread formats and
// parses numbers under it. Make selectors only on the user-interface thread. Code that needs a fixed
// number format whatever the user's settings (files read and written with a decimal point) should imbue
// its streams with std::locale::classic() instead of switching the process.

#include <string>

class localeSelector
{
public:
    // The category number that stands for every category at once (the C library's LC_ALL).
    // Any other number is passed on as the C library's own category (LC_NUMERIC, LC_TIME, ...).
    static constexpr int AllCategories = 0;

    // Remembers the locale now in force for the category, then selects name for it. The empty name
    // selects the locale of the user's environment (LANG, LC_*), "English" the classic "C" locale.
    // A name the run time does not know leaves the locale as it was.
    localeSelector(int category, const std::string& name);
    // Selects the remembered locale again.
    ~localeSelector();

    localeSelector(const localeSelector&) = delete;
    localeSelector& operator=(const localeSelector&) = delete;

private:
    int mCategory;
    std::string mPreviousName;
    bool mHasPrevious = false;
};
