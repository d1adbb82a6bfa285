/*
 * Takes the shots of the built-in form in memory and keeps a table from context to note for later
 * lookups. A call without a stage leaves the table unset, so a later call can still fill it.
 */
#include "lngtool/shots/PictureNotes.h"

#include "lngtool/shots/ShotSet.h"
#include "lngtool/shots/ShotStage.h"

#include <QHash>

#include <optional>

namespace {

// Between section and key in the exchange formats' contexts (exchange/TranslationCatalog.h).
constexpr QChar kContextSeparator = u'|';

QHash<QString, QString> NotesOf(const TShotSet& set) {
    QHash<QString, QString> notes;
    for (const TShot& shot : set.Shots) {
        for (const TShotText& text : shot.Texts) {
            const QString context = set.Section + kContextSeparator + text.Key;
            // Shots are walked in the stage's order, so the first picture wins and later ones are
            // passed over.
            if (!notes.contains(context))
                notes.insert(context,
                             FormatPictureNote(shot.Name + QStringLiteral(".png"), text.Place));
        }
    }
    return notes;
}

} // namespace

QString PictureNote(const QString& context) {
    static std::optional<QHash<QString, QString>> notes;
    if (!notes) {
        const TShotStage* stage = CurrentShotStage();
        if (stage == nullptr)
            return {};
        try {
            // If this throws, the empty table set in the handler counts as filled, so later
            // lookups do not take the shots again.
            notes = NotesOf(TakeShots(*stage, nullptr));
        } catch (...) {
            // The notes only help to find a text; an export goes on without them.
            notes.emplace();
        }
    }
    return notes->value(context);
}

QString FormatPictureNote(const QString& picture, const QRect& place) {
    return QStringLiteral("picture: %1 %2,%3 %4x%5")
        .arg(picture)
        .arg(place.x())
        .arg(place.y())
        .arg(place.width())
        .arg(place.height());
}
