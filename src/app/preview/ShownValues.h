#pragma once

#include "localisation/bsPropertyPath.h"

#include <QVariant>

#include <vector>

class TbsINIFile;
class TbsPolyglotManager;

// What the keys of a language file reach on the forms, as the forms show it now: taken before
// the file is applied, and written back should its translation fail half-way, so the windows
// show again exactly what they showed before, whatever the failed file had written by then.
class TShownValues {
public:
    // The values on every form `manager` translates that a key of the form's section in
    // `file` reaches on a control or a text holder, the way the translation resolves keys.
    // Keys of the localisation components are left out: writing those back would change the
    // language.
    static TShownValues Of(const TbsPolyglotManager& manager, const TbsINIFile& file);

    // Writes each value back, the last taken first, so that a repeated key ends with the
    // value it had. A value that cannot be written back stays as it is.
    void Restore() const;

private:
    struct TShown {
        TPathTarget Target;
        QVariant Value;
    };
    std::vector<TShown> m_shown;
};
