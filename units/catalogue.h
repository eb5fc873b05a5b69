#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "units/text_list.h"

namespace quantivo {

inline constexpr int kCategoryCount = 25;
inline constexpr int kTemperatureCategory = 22;

using CategoryNameArray = std::array<std::string, kCategoryCount>;

struct Category {
    std::string_view name;
    std::span<const std::string_view> fromTexts;
    std::span<const std::string_view> toTexts;  // the same units; three spelled differently

    int UnitCount() const { return static_cast<int>(fromTexts.size()); }
};

// The categories in list order: the index is the position, never sorted.
std::span<const Category, kCategoryCount> Categories();

// True for 0 <= index < count.
inline bool IsIndexIn(int index, int count) { return index >= 0 && index < count; }

// Assigns the 25 names to `names` in index order and appends them to the
// (empty) category list; selects nothing.
void LoadCategoryList(CategoryNameArray& names, TextList& categoryList);

// Reads the category list's selection once; for a category, refills both
// unit lists and selects From 0 and To 1. With no category it does nothing.
void LoadUnitLists(const TextList& categoryList, TextList& fromList, TextList& toList);

}  // namespace quantivo
