/*
 * Turns a language index into a name, saves it and tells the listeners.
 */
#include "foundation/language_manager.h"

#include "foundation/save/data_saved.h"

namespace {

// A type of its own keeps this signal apart from others in the app's state.
struct Language_Changed : Signal<> {};

}  // namespace

Signal<>& Language_Manager::Changed() {
    return app().state<Language_Changed>();
}

std::string_view Language_Manager::GetLanguageByIndex(int index) {
    return languageNames[index >= 0 && index < std::ssize(languageNames) ? index : englishLanguageIndex];
}

void Language_Manager::UseLanguage(int languageIndex) {
    currentLanguage = GetLanguageByIndex(languageIndex);
    // Saved before the signal, so that listeners read the new language.
    SaveCurrentLanguage();
    Changed().emit();
}

void Language_Manager::SaveCurrentLanguage() const {
    DataSaved::Set_Current_Language(currentLanguage);
}
