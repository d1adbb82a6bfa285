/*
 * Holds the desktop entry's texts as one fixed table, which is the source for both walking them in
 * order and looking one up by key. The lookup returns a pointer into that table, so the table must
 * not change once built.
 */
#include "lngtool/DesktopEntryTexts.h"

#include "localisation/store/bsINILines.h"

const std::vector<TDesktopEntryText>& DesktopEntryTexts() {
    // Built on the first call and kept until the program ends, so references and pointers to its
    // elements stay valid for callers.
    static const std::vector<TDesktopEntryText> texts = {
        {QStringLiteral("Name"), QStringLiteral("KDL-Calculator"),
         QStringLiteral("The program's name in the desktop's menu and search."), false},
        {QStringLiteral("GenericName"), QStringLiteral("Fuel Consumption Calculator"),
         QStringLiteral("What kind of program this is, shown in the desktop's menu beside or "
                        "instead of its name."),
         false},
        {QStringLiteral("Comment"),
         QStringLiteral("Work out a vehicle's fuel consumption from one tankful"),
         QStringLiteral("The tooltip of the program in the desktop's menu: what it is for, in "
                        "one line."),
         false},
        {QStringLiteral("Keywords"),
         QStringLiteral("fuel;consumption;mileage;MPG;litres per 100 km;car;tank;fill-up;log;"),
         QStringLiteral("Words that find the program in the desktop's search, separated by "
                        "\";\" (the last one may end with \";\"). Translate them or give other "
                        "words that people of the language search for."),
         true},
    };
    return texts;
}

const TDesktopEntryText* DesktopEntryTextOfKey(const QString& key) {
    for (const TDesktopEntryText& text : DesktopEntryTexts()) {
        // NamesMatch ignores letter case, so "genericname" finds GenericName.
        if (NamesMatch(text.Key, key))
            return &text;
    }
    return nullptr;
}

// Written as one word, unlike the "[Desktop Entry]" group header of a desktop file.
QString DesktopEntrySection() {
    return QStringLiteral("DesktopEntry");
}
