// The catalogue loaded into the main window's lists, against a plain list.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/windows/unit_lists.h"

namespace quantivo {
namespace {

// A list that records what was done to it.
class FakeList : public TextList {
public:
    // Clearing drops the selection as well as the texts, as the loading test relies on when it
    // expects -1, and the counter lets a test tell a list that was emptied from one never touched.
    void Clear() override {
        texts.clear();
        selected = -1;
        ++clears;
    }
    // Adding a text leaves the selection alone, so an index seen after loading was set by a Select
    // call.
    void Append(std::string_view text) override { texts.emplace_back(text); }
    void Select(int index) override { selected = index; }
    int SelectedIndex() const override { return selected; }

    std::vector<std::string> texts;
    int selected = -1;
    int clears = 0;
};

TEST(UnitListsTest, LoadingTheCategoryListAssignsTheNamesAndSelectsNothing) {
    CategoryNameArray names;
    FakeList list;
    LoadCategoryList(names, list);
    ASSERT_EQ(list.texts.size(), 25u);
    EXPECT_EQ(list.texts.front(), "Area");
    EXPECT_EQ(list.texts.back(), "Volume");
    EXPECT_EQ(list.selected, -1);
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(names[i], list.texts[i]);
}

TEST(UnitListsTest, LoadingUnitListsSelectsTheFirstAndSecondUnit) {
    struct Case {
        int category;
        std::size_t units;
        const char* from;
        const char* to;
    };
    // The category is a position in the category list. The cases include 21, whose two units just
    // suffice for a first and a second choice, and 11 with fifteen.
    const Case cases[] = {
        {0, 7, "Sq. m", "Sq. cm"},
        {21, 2, "Sphere", "Steradian"},
        {22, 3, "Celsius", "Farenheit"},
        {11, 15, "Centimeter", "Meter"},
    };
    for (const Case& c : cases) {
        FakeList categoryList, from, to;
        categoryList.selected = c.category;
        LoadUnitLists(categoryList, from, to);
        ASSERT_EQ(from.texts.size(), c.units);
        ASSERT_EQ(to.texts.size(), c.units);
        EXPECT_EQ(from.texts[static_cast<std::size_t>(from.selected)], c.from);
        EXPECT_EQ(to.texts[static_cast<std::size_t>(to.selected)], c.to);
    }
    FakeList categoryList, from, to;
    categoryList.selected = 0;
    LoadUnitLists(categoryList, from, to);
    // Index 4 of category 0 has a different text in each list, so filling both lists from the same
    // texts would fail here.
    EXPECT_EQ(to.texts[4], "Circ.. mil");
    EXPECT_EQ(from.texts[4], "Circ. mil");
}

TEST(UnitListsTest, ReloadingResetsTheChoiceAndReplacesTheLists) {
    FakeList categoryList, from, to;
    categoryList.selected = 11;
    LoadUnitLists(categoryList, from, to);
    // Both choices are valid among fifteen units but differ from the defaults 0 and 1, so a reload
    // of the same category has to reset them.
    from.selected = 7;
    to.selected = 9;
    LoadUnitLists(categoryList, from, to);
    EXPECT_EQ(from.texts.size(), 15u);  // replaced, not appended to
    EXPECT_EQ(from.selected, 0);
    EXPECT_EQ(to.selected, 1);
    EXPECT_EQ(from.clears, 2);
}

TEST(UnitListsTest, LoadingWithoutACategoryChangesNothing) {
    FakeList categoryList, from, to;
    from.texts = {"kept"};
    from.selected = 0;
    // -1 means nothing selected; 25 is one past the last of the 25 categories, whose indices run
    // from 0 to 24.
    for (const int none : {-1, 25}) {
        categoryList.selected = none;
        LoadUnitLists(categoryList, from, to);
        EXPECT_EQ(from.texts, std::vector<std::string>{"kept"});
        EXPECT_EQ(from.clears, 0);
        // This list starts empty, so only the count can show that it was cleared.
        EXPECT_EQ(to.clears, 0);
    }
}

}  // namespace
}  // namespace quantivo
