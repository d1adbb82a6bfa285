#include "toolkit/StylePictures.h"

#include "toolkit/Graphics.h"

#include <QDateTime>
#include <QFileInfo>
#include <QPixmap>
#include <QPixmapCache>

#include <cstddef>

namespace {

// A value in hexadecimal as the loader writes it: two digits a byte, in memory order, low
// nibble first.
template <typename T> QString LoaderHex(T value) {
    static constexpr char kDigits[] = "0123456789abcdef";
    QString text;
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        text += QLatin1Char(kDigits[bytes[i] & 0xF]);
        text += QLatin1Char(kDigits[bytes[i] >> 4]);
    }
    return text;
}

} // namespace

QString PixmapLoaderCacheKey(const QString& path) {
    const QFileInfo info(path);
    // The loader's last part is the kind of pixmap it makes: 0, a colour pixmap.
    return QStringLiteral("qt_pixmap") + info.absoluteFilePath() +
           LoaderHex(static_cast<unsigned>(info.lastModified().toSecsSinceEpoch())) +
           LoaderHex(static_cast<quint64>(info.size())) + LoaderHex(0U);
}

QStringList StylePicturePaths() {
    // The group box frame, the one picture the style reads from a file.
    return {QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png")};
}

void PreloadStylePictures() {
    for (const QString& path : StylePicturePaths()) {
        const QString key = PixmapLoaderCacheKey(path);
        QPixmap cached;
        if (QPixmapCache::find(key, &cached))
            continue;
        const QImage picture = ReadPng(path);
        if (!picture.isNull())
            QPixmapCache::insert(key, QPixmap::fromImage(picture));
    }
}
