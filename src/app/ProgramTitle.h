#pragma once

#include <QString>

// The application title, which the program sets once its main form exists: the caption of its
// error boxes and questions.
inline const QString kProgramTitle = QStringLiteral("KDL-Calculator\u00AE");
