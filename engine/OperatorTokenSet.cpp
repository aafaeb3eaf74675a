#include "engine/OperatorTokenSet.h"

#include "engine/UnicodeText.h"

namespace zentaro::engine {

OperatorTokenSet::OperatorTokenSet(const std::vector<std::string>& tokens) {
    for (const std::string& token : tokens) {
        for (const std::string& form : {token, lowercased(token)}) {
            tokens_.insert(form);
            const CharacterString characters(form);
            for (std::size_t i = 0; i < characters.size(); ++i) {
                const std::string_view character = characters[i];
                characters_.emplace(character);
                if (character.size() == 1) asciiCharacters_.set(static_cast<unsigned char>(character[0]));
                prefixes_.emplace(characters.slice(0, i + 1));
            }
        }
    }
}

}  // namespace zentaro::engine
