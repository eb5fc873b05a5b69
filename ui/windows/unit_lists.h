#pragma once

#include "ui/controls/text_list.h"
#include "units/catalogue.h"

namespace quantivo {

// Assigns the 25 names to `names` in index order and appends them to the
// (empty) category list; selects nothing.
void LoadCategoryList(CategoryNameArray& names, TextList& categoryList);

// Reads the category list's selection once; for a category, refills both
// unit lists and selects From 0 and To 1. With no category it does nothing.
void LoadUnitLists(const TextList& categoryList, TextList& fromList, TextList& toList);

}  // namespace quantivo
