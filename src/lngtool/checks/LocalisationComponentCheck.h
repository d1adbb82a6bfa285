#pragma once

#include <QString>

#include <optional>

struct TPathTarget;

// A key that reaches a property of the localisation components themselves (a manager or a
// translator, such as "lngmanager.CurrentLang" or "client1.Manager.LangsDir"): applying the
// file would change the language or its folder from inside the translation, and files that
// select each other end in a loop the program has to break off. The problem's message, or
// nullopt for a key that reaches anything else.
std::optional<QString> LocalisationComponentProblem(const QString& key, const TPathTarget& target);
