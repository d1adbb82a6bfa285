// Start-up cost of the calculator window: from the application object's creation to the
// main window's first paint, on the offscreen platform. A bare Qt window of the same size
// with similar child widgets runs beside it, so the ratio shows what the component layer,
// the stored-form loading and the localisation add.

#include "calculator/SettingsFile.h"
#include "calculator/Unit1.h"
#include "localisation/TbsPolyglotModule.h"
#include "toolkit/TApplication.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTextEdit>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

// The localisation core lives for the whole run, as it does in the program.
TbsPolyglotModule polyglotModule;

// Waits until `widget` has been painted once.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* widget) { widget->installEventFilter(this); }

    void Wait() {
        while (!m_painted)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            m_painted = true;
        return false;
    }

private:
    bool m_painted = false;
};

void DrainEvents() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void KdlStartup(benchmark::State& state, const QString& executableFolder) {
    SetExecutableFolderForTesting(executableFolder);
    for (auto _ : state) {
        auto application = std::make_unique<TApplication>();
        Application->Initialize();
        Tmainfrm* form = Application->CreateForm<Tmainfrm>();
        FirstPaint painted(form->Widget());
        form->Show();
        painted.Wait();

        state.PauseTiming();
        application.reset();
        DrainEvents();
        state.ResumeTiming();
    }
    SetExecutableFolderForTesting({});
}

// No language file beside the "executable": the built-in texts stay.
void BM_KdlCalculatorWindow(benchmark::State& state) {
    KdlStartup(state, QCoreApplication::applicationDirPath());
}
BENCHMARK(BM_KdlCalculatorWindow)->Unit(benchmark::kMillisecond);

// English.lng beside the "executable": the window is translated once more from it.
void BM_KdlCalculatorWindowTranslated(benchmark::State& state) {
    KdlStartup(state, QStringLiteral(KDL_SOURCE_DIR));
}
BENCHMARK(BM_KdlCalculatorWindowTranslated)->Unit(benchmark::kMillisecond);

QPixmap Picture(const QString& path) {
    QSvgRenderer renderer(path);
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return QPixmap::fromImage(image);
}

// The same window built with plain Qt widgets: two pages, a group box with nine labels,
// nine edits and two picture buttons, and a read-only text box.
std::unique_ptr<QWidget> BareWindow() {
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("Kordalu"));
    window->setFixedSize(371, 297);
    auto* tabs = new QTabWidget(window.get());
    tabs->setGeometry(0, 0, 369, 297);
    auto* page = new QWidget;
    tabs->addTab(page, QStringLiteral("Calculator"));
    auto* group = new QGroupBox(page);
    group->setGeometry(0, 0, 361, 269);
    for (int i = 0; i < 9; ++i) {
        const int left = i < 5 ? 8 : 208;
        const int top = 16 + 40 * (i < 5 ? i : (i == 8 ? 4 : i - 5));
        auto* label = new QLabel(QStringLiteral("Label text number %1").arg(i), group);
        label->move(left, top);
        auto* edit = new QLineEdit(group);
        edit->setGeometry(left + 24, top + 16, 121, 21);
        edit->setReadOnly(i >= 4);
    }
    auto* calculate = new QPushButton(QIcon(Picture(QStringLiteral(":/kdlc/calculator.svg"))),
                                      QStringLiteral("Calculate"), group);
    calculate->setGeometry(16, 224, 161, 41);
    auto* close = new QPushButton(QIcon(Picture(QStringLiteral(":/kdlc/power.svg"))),
                                  QStringLiteral("Close"), group);
    close->setGeometry(192, 224, 161, 41);
    auto* howTo = new QTextEdit;
    howTo->setReadOnly(true);
    howTo->setPlainText(QStringLiteral("How To Calculate\n").repeated(15));
    tabs->addTab(howTo, QStringLiteral("How to calculate"));
    return window;
}

void BM_BareQtWindow(benchmark::State& state) {
    for (auto _ : state) {
        std::unique_ptr<QWidget> window = BareWindow();
        FirstPaint painted(window.get());
        window->show();
        painted.Wait();

        state.PauseTiming();
        window.reset();
        DrainEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BareQtWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
