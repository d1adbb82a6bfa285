/*
 * Finds the function that makes the log window and keeps it in s_factory, which a caller may also
 * set beforehand. Otherwise the first request loads the module, resolves its exported entry and
 * calls that to get the factory.
 */
#include "calculator/logwindowhost/LogWindowLoader.h"

#include "runtime/Exceptions.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace {

// Loaded once and never unloaded: the windows it made, and the Qt Charts it pulled in, may
// live until the program ends.
TLogWindowFactory s_factory = nullptr;

[[noreturn]] void Fail(const QString& what) {
    throw Exception(
        QStringLiteral("The log window cannot be opened: %1").arg(what).toStdU16String());
}

TLogWindowFactory LoadModule(const QString& folder) {
    const QString path = QDir(folder).filePath(kLogWindowModule);
    if (!QFileInfo::exists(path))
        Fail(QStringLiteral("its module %1 is missing").arg(QDir::toNativeSeparators(path)));
    // Destroying a QLibrary does not unload the module, so the returned pointer stays valid after
    // this local is gone.
    QLibrary module(path);
    if (!module.load())
        Fail(module.errorString());
    using TEntry = TLogWindowFactory (*)();
    const auto entry = reinterpret_cast<TEntry>(module.resolve(kLogWindowEntry));
    if (entry == nullptr)
        Fail(QStringLiteral("%1 is not the log window's module")
                 .arg(QDir::toNativeSeparators(path)));
    return entry();
}

} // namespace

void SetLogWindowFactory(TLogWindowFactory factory) {
    s_factory = factory;
}

TLogWindowFactory LogWindowFactory(const QString& folder) {
    // A failed load throws before the assignment, so s_factory stays null and the next call tries
    // again.
    if (s_factory == nullptr)
        s_factory = LoadModule(folder);
    return s_factory;
}
