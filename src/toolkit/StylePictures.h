#pragma once

// The pictures Qt's styles read from files while they paint, read once beforehand as PNG.
//
// Qt's pixmap loader lets every image format plugin sniff a file before its own PNG reader
// tries, so the first group box painted loads all of them (and the SVG library with one):
// about 400 kB and a few milliseconds of every start, for one small PNG. The loader looks in
// the pixmap cache first; PreloadStylePictures puts the pictures there under the key it
// looks for. Should a Qt release name its cache entries differently, the entries are merely
// unused and the pictures are read as before.

#include <QString>
#include <QStringList>

// The cache key QPixmap's file loader gives the file at `path`.
QString PixmapLoaderCacheKey(const QString& path);

// The files of the pictures the Fusion style paints with.
QStringList StylePicturePaths();

// Reads those pictures into the pixmap cache.
void PreloadStylePictures();
