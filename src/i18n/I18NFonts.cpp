/*
 * Builds a font list in the order of kGameLanguages.
 */
#include "i18n/I18NFonts.h"

#include "engine/render/Font.h"

namespace zeph {

std::vector<I18NFonts> LanguageFonts(engine::FontLibrary& library) {
    std::vector<I18NFonts> fonts;
    fonts.reserve(kGameLanguages.size());
    for (GameLanguage language : kGameLanguages) {
        I18NFonts entry;
        entry.lang = language;
        // Only the address is kept, so the library must outlive the returned entries.
        entry.font = &library.ForLanguage(LanguageCode(language));
        fonts.push_back(entry);
    }
    return fonts;
}

}  // namespace zeph
