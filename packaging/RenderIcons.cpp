// Renders the application icon from its SVG into the PNG sizes that desktops look for, so
// the SVG stays the only drawing of the icon.
//
//   kdlc_render_icons <icon.svg> <output folder> <size>...
//
// Writes <output folder>/<size>x<size>/apps/<base name of the SVG>.png for every size, a
// square picture with a transparent background and the drawing centred at its own aspect
// ratio. Needs no window system: only raster painting, no text. Exits with 0 when every
// picture was written, else prints the reason on standard error and exits with 1; a picture
// is replaced whole or not at all.

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Larger pictures than this are surely a typing error, not an icon size.
constexpr int MaxIconSize = 4096;

struct Arguments {
    QString svg;
    QString outputFolder;
    std::vector<int> sizes;
};

std::optional<int> ParseSize(const char* text) {
    bool ok = false;
    const int size = QString::fromLocal8Bit(text).toInt(&ok, 10);
    if (!ok || size < 1 || size > MaxIconSize)
        return std::nullopt;
    return size;
}

Arguments ParseArguments(int argc, char* argv[]) {
    if (argc < 4)
        throw std::runtime_error("usage: kdlc_render_icons <icon.svg> <output folder> <size>...");
    Arguments arguments{QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), {}};
    for (int i = 3; i < argc; ++i) {
        const std::optional<int> size = ParseSize(argv[i]);
        if (!size)
            throw std::runtime_error("not an icon size between 1 and " +
                                     std::to_string(MaxIconSize) + ": '" + argv[i] + "'");
        arguments.sizes.push_back(*size);
    }
    return arguments;
}

QImage Render(QSvgRenderer& renderer, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        throw std::runtime_error("out of memory for a picture of size " + std::to_string(size));
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&painter);
    return image;
}

void Save(const QImage& image, const QString& path) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        throw std::runtime_error("cannot create the folder of " + path.toStdString());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write " + path.toStdString() + ": " +
                                 file.errorString().toStdString());
    if (!image.save(&file, "PNG") || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString() + ": " +
                                 file.errorString().toStdString());
}

void RenderAll(const Arguments& arguments) {
    QSvgRenderer renderer(arguments.svg);
    if (!renderer.isValid())
        throw std::runtime_error("not a readable SVG picture: " + arguments.svg.toStdString());
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    const QString name = QFileInfo(arguments.svg).completeBaseName() + QStringLiteral(".png");
    for (const int size : arguments.sizes) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        Save(Render(renderer, size), QDir(arguments.outputFolder).filePath(folder + '/' + name));
    }
}

} // namespace

int main(int argc, char* argv[]) {
    try {
        RenderAll(ParseArguments(argc, argv));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kdlc_render_icons: %s\n", error.what());
        return 1;
    }
}
