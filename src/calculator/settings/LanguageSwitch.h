#pragma once

#include "calculator/settings/LanguageFileFailure.h"

#include <QString>
#include <QStringList>

#include <optional>

class TbsPolyglotManager;

// The languages of the localisation core's folder, by name with letter case ignored; empty
// when no core exists.
QStringList AvailableLanguages();

// Makes `language` current through `manager`, which retranslates every form, and Qt's own
// texts (file dialogs, standard buttons) follow it as far as Qt has them. When that fails
// (its file is gone, which raises EFOpenError, or cannot be read, or a form's translation
// fails), the language that was current is selected again, so the window keeps readable
// texts in one language, and the first failure is returned for the caller to show.
std::optional<TLanguageFileFailure> SwitchLanguage(TbsPolyglotManager& manager,
                                                   const QString& language);
