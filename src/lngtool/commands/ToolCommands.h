#pragma once

#include <QString>
#include <QStringList>

class QTextStream;
class TFormSet;

// The command line of the translators' tool, without the program's own name:
//   template [LANGUAGE]   a complete language file with the built-in texts
//   pseudo [LANGUAGE]     the same, every text pseudo-translated, for layout tests
//   check FILE...         every problem the program would silently swallow
//   stats FILE...         per form and for resource strings, what is covered and missing
//   update FILE [--force] [--remember-english]
//                         adds what is missing as commented lines, marks translations whose
//                         remembered English changed (RememberedEnglish.h); lists dead keys;
//                         a file without a section the program translates only with --force;
//                         --remember-english: each translation remembering no English
//                         remembers the program's
//   export, import        exchange with PO editors (ExchangeCommands.h)
//   desktop-entry         the desktop entry with the languages' texts (DesktopEntryCommand.h)
// With LANGUAGE, template and pseudo write "<LANGUAGE>.lng" in `workingFolder` (never over an
// existing file); without it, to `out`. Relative FILE names are taken from `workingFolder`.
//
// Exit codes: 0 done (check: no problem), 1 problems found or a file could not be written,
// 2 bad usage or a file that cannot be read. Reports go to `out`, errors and usage to `err`.
struct TToolContext {
    const TFormSet& Forms;
    QString WorkingFolder;
    QTextStream& Out;
    QTextStream& Err;
};

int RunLanguageTool(const QStringList& arguments, const TToolContext& context);
