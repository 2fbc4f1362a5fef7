// Switches the language. The saved language is the one in use, so a choice takes effect by being saved; fixed labels
// follow at once, and other texts at their next refresh.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "foundation/singleton.h"

class Language_Manager : public Singleton<Language_Manager> {
public:
    // "English" for an index that is no language.
    static std::string_view GetLanguageByIndex(int index);

    // Raised after each choice.
    static Signal<>& Changed();

    void UseLanguage(int languageIndex);
    void UseEnglish() { UseLanguage(englishLanguageIndex); }
    void UseVietNamese() { UseLanguage(vietnameseLanguageIndex); }
    // Empty until a language has been chosen in this run.
    const std::string& CurrentLanguage() const { return currentLanguage; }

private:
    static constexpr std::array<std::string_view, 2> languageNames{"English", "Vietnamese"};
    static constexpr int englishLanguageIndex = 0;
    static constexpr int vietnameseLanguageIndex = 1;

    void on_start() override { object().keep_across_scenes(); }

    void SaveCurrentLanguage() const;

    std::string currentLanguage;
};
