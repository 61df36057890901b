// The category titles shown above the questions: short name -> title text. Clue records take
// their title from here (a few carry their own), and some screens compare titles by their
// exact text, so the texts keep every mark.
#pragma once

#include <optional>
#include <span>
#include <string_view>

struct CategoryTitle {
    std::string_view shortName;
    std::string_view title;
};

// Every row, in table order. Two short names may share one title.
std::span<const CategoryTitle> categoryTitles();

std::optional<std::string_view> categoryTitle(std::string_view shortName);

// Whether `title` is the text of some category.
bool isCategoryTitle(std::string_view title);
