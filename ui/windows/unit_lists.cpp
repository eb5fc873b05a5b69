/*
 * Copies the catalogue's texts into list controls; the category's position in its list is also its
 * index in the catalogue.
 */
#include "ui/windows/unit_lists.h"

namespace quantivo {
namespace {

void LoadUnitList(std::span<const std::string_view> texts, int selected, TextList& list) {
    // Without this, the units of the previous category would stay above the new ones.
    list.Clear();
    for (const std::string_view text : texts) list.Append(text);
    list.Select(selected);
}

}  // namespace

void LoadCategoryList(CategoryNameArray& names, TextList& categoryList) {
    for (int i = 0; i < kCategoryCount; ++i) names[static_cast<std::size_t>(i)] = Categories()[i].name;
    for (const std::string& name : names) categoryList.Append(name);
}

void LoadUnitLists(const TextList& categoryList, TextList& fromList, TextList& toList) {
    const int category = categoryList.SelectedIndex();
    if (!IsIndexIn(category, kCategoryCount)) return;
    LoadUnitList(Categories()[category].fromTexts, 0, fromList);
    // Index 1 makes the first pair shown two different units, since index 0 is the same record in
    // both lists.
    LoadUnitList(Categories()[category].toTexts, 1, toList);
}

}  // namespace quantivo
