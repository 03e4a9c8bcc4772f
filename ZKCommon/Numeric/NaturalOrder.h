#pragma once
// Natural order of names: runs of digits compare by value ("2 ft" before "10 ft"), everything else without
// regard to case ("Yd" and "yd" are equivalent). A name that is a prefix of another, token by token, comes
// first.

#include <string>
#include <vector>

// True when a comes before b in natural order.
bool naturalLess(const std::string& a, const std::string& b);
// Sorts names into natural order; equivalent names may come in any order.
void sortNaturally(std::vector<std::string>& names);
