/*
 * File helpers for tests, in which a failed write is reported as a test failure with the path in
 * question. The folder's Write goes through the free WriteBytes, so both create missing parent
 * folders.
 */
#include "TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    EXPECT_TRUE(QDir().mkpath(QFileInfo(path).path())) << path.toStdString();
    QFile file(path);
    // ASSERT leaves only this function; the calling test runs on, already marked as failed.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    EXPECT_EQ(file.write(bytes), bytes.size()) << path.toStdString();
}

QStringList FileNames(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QString TTempFolder::Write(const QString& relative, const QByteArray& bytes) const {
    const QString path = FilePath(relative);
    WriteBytes(path, bytes);
    return path;
}

QString TTempFolder::MakeFolder(const QString& relative) const {
    EXPECT_TRUE(QDir(Path()).mkpath(relative)) << relative.toStdString();
    return FilePath(relative);
}
