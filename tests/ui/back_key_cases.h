#pragma once
// Where the back key leads from each screen: one table for the screen controller's own
// test (stand-in screens) and for the menus test (the screens as the game builds them).
#include <ostream>
#include <string>
#include <vector>

namespace tilvora::test {

struct BackKeyCase {
    const char* name;
    const char* current;
    const char* after;                // "quit" for the main screen
    std::vector<const char*> clicks;  // from the main screen of the built game to `current`
    bool inMenus = true;              // false: the menus test does not reach `current`
};

// A failing row names itself instead of a byte dump.
inline void PrintTo(const BackKeyCase& c, std::ostream* os) { *os << c.name; }

inline const std::vector<BackKeyCase>& BackKeyCases() {
    static const std::vector<BackKeyCase> cases = {
        {"Main", "main", "quit", {}},
        {"Categories", "categories", "main", {"CategoriesButton"}},
        {"Levels", "category_levels", "categories", {"CategoriesButton", "Category_Animals"}},
        {"Game", "game", "main", {"ContinueButton"}},
        {"Information", "general_info", "main", {"AboutButton"}},
        {"Languages", "languages", "main", {"LanguageButton"}},
        {"Complete", "complete", "complete", {}, false},  // the overlay's own buttons lead on
    };
    return cases;
}

inline std::vector<BackKeyCase> BackKeyCasesInMenus() {
    std::vector<BackKeyCase> reached;
    for (const BackKeyCase& c : BackKeyCases())
        if (c.inMenus) reached.push_back(c);
    return reached;
}

}  // namespace tilvora::test
