#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Files for tests: whole files read and written in one call, in a temporary folder that is
// removed with everything in it when the test ends.

// The bytes of the file at `path`, or "<missing>" when it cannot be read.
QByteArray ReadBytes(const QString& path);

// Writes `bytes` as the whole file at `path`, creating its folders; a failure fails the test.
void WriteBytes(const QString& path, const QByteArray& bytes);

// The names of the files in `folder` (hidden ones too), sorted.
QStringList FileNames(const QString& folder);

class TTempFolder {
public:
    bool IsValid() const { return m_dir.isValid(); }
    QString Path() const { return m_dir.path(); }
    // The full path of `relative`, which may name a file in a subfolder.
    QString FilePath(const QString& relative) const { return m_dir.filePath(relative); }

    // Writes `bytes` as the file `relative`, creating its folders; its full path.
    QString Write(const QString& relative, const QByteArray& bytes) const;
    // Creates the folder `relative` and those above it; its full path.
    QString MakeFolder(const QString& relative) const;

private:
    QTemporaryDir m_dir;
};
