#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Texts for the number readers: one byte a character, so that the fuzzer's mutations of
// ASCII digits, signs and blanks act directly. Bytes below 0xF0 are their Latin-1 character;
// the top sixteen stand for characters that look like parts of a number but are not (or are,
// in the case of the Arabic decimal separator), and for a lone surrogate.
inline std::u16string NumberText(const std::uint8_t* data, std::size_t size) {
    static constexpr char16_t kLookalikes[16] = {
        u'\u066B',        // Arabic decimal separator
        u'\u0660',        // Arabic-Indic digit zero
        u'\u0669',        // Arabic-Indic digit nine
        u'\uFF10',        // fullwidth digit zero
        u'\uFF19',        // fullwidth digit nine
        u'\u2212',        // minus sign
        u'\uFF0B',        // fullwidth plus
        u'\u00A0',        // no-break space
        u'\u2009',        // thin space
        u'\u3000',        // ideographic space
        u'\uFF45',        // fullwidth e
        u'\u0130',        // capital I with dot, which folds case unusually
        char16_t{0xD800}, // a lone high surrogate
        char16_t{0xDC00}, // a lone low surrogate
        u'\uFEFF',        // byte-order mark
        u'\u00B7',        // middle dot
    };
    std::u16string text;
    text.reserve(size);
    for (std::size_t i = 0; i < size; ++i)
        text += data[i] >= 0xF0 ? kLookalikes[data[i] - 0xF0] : static_cast<char16_t>(data[i]);
    return text;
}

// `text` as ASCII for a C conversion: `separator` becomes '.', the characters of the number
// grammar stay, anything else (a '.' that is not the separator included) becomes '?'.
inline std::string GrammarAscii(std::u16string_view text, char16_t separator,
                                std::string_view grammar) {
    std::string ascii;
    ascii.reserve(text.size());
    for (const char16_t c : text) {
        if (c == separator)
            ascii += '.';
        else if (c != u'.' && c < 0x80 && c != 0 &&
                 grammar.find(static_cast<char>(c)) != grammar.npos)
            ascii += static_cast<char>(c);
        else
            ascii += '?';
    }
    return ascii;
}
