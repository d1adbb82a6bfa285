#include "app/ProgramShots.h"

#include "app/ProgramTitle.h"
#include "calculator/Unit1.h"
#include "calculator/VehicleUnitsDialog.h"
#include "calculator/logwindowhost/LogDisplay.h"
#include "calculator/logwindowhost/LogInUse.h"
#include "calculator/logwindowhost/LogWindowLoader.h"
#include "calculator/logwindowhost/LogWindowTexts.h"
#include "calculator/settings/SettingsWriteFailure.h"
#include "common/DecimalSeparator.h"
#include "fuellog/TFuelLog.h"
#include "logwindow/CsvFilePicker.h"
#include "logwindow/FillUpEntryDialog.h"
#include "logwindow/ImportPreviewDialog.h"
#include "logwindow/LogWindow.h"
#include "logwindow/LogWindowOpening.h"
#include "logwindow/StatisticsPanel.h"
#include "logwindow/VehicleCsv.h"
#include "toolkit/Dialogs.h"
#include "toolkit/TApplication.h"
#include "toolkit/controls/TComboBox.h"
#include "toolkit/controls/TEdit.h"
#include "toolkit/controls/TPageControl.h"
#include "toolkit/files/TIniFile.h"
#include "toolkit/files/TextFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QTabWidget>

#include <cstdio>
#include <optional>
#include <stdexcept>
#include <utility>

namespace {

// Where the boxes say the program keeps its files: those of a system install for a user
// "user", rather than the temporary folder the samples lie in, whose name changes from run to
// run and would move the places of the boxes' texts with it.
const QString kShownLog = QStringLiteral("/home/user/.local/share/kdlc/kdlc.sqlite");
const QString kShownSettings = QStringLiteral("/home/user/.config/kdlc/kdlc.ini");
const QString kShownCsv = QStringLiteral("/home/user/fill-ups.csv");

// The offscreen screen can neither raise a window nor pass size hints on, and says so each
// time; nothing a translator can act on.
QtMessageHandler s_passedOn = nullptr;

void DropScreenNotices(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (s_passedOn != nullptr)
        s_passedOn(type, context, message);
    else
        std::fputs((qFormatLogMessage(type, context, message) + u'\n').toLocal8Bit(), stderr);
}

class TQuietScreen {
public:
    TQuietScreen() { s_passedOn = qInstallMessageHandler(DropScreenNotices); }
    ~TQuietScreen() { qInstallMessageHandler(s_passedOn); }
    TQuietScreen(const TQuietScreen&) = delete;
    TQuietScreen& operator=(const TQuietScreen&) = delete;
};

// A window just shown or changed is laid out and painted by the event loop.
void Settle() {
    QElapsedTimer waited;
    waited.start();
    do
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    while (waited.elapsed() < 100);
}

// Runs one scene; one that fails is reported and the next goes on.
void Scene(const TShotCamera& camera, const QString& name, const std::function<void()>& scene) {
    try {
        scene();
    } catch (...) {
        camera.Missed(name, TApplication::MessageOf(std::current_exception()));
    }
}

TLogNumber Number(double value, int decimals) {
    const QString text = QString::number(value, 'f', decimals);
    return {text, text.toDouble()};
}

TFillUp SampleFillUp(const QString& vehicle, const QDate& date, double begin, double end,
                     double fuel, double price, bool partial) {
    TFillUp fillUp;
    fillUp.Vehicle = vehicle;
    fillUp.Date = date;
    fillUp.BeginOdometer = Number(begin, 0);
    fillUp.EndOdometer = Number(end, 0);
    fillUp.Fuel = Number(fuel, 2);
    fillUp.PricePerUnit = Number(price, 3);
    fillUp.Total = Number(fuel * price, 2);
    fillUp.Partial = partial;
    return fillUp;
}

// Two months of a car's tankfuls, one of them only topped up.
QList<TFillUp> SampleFillUps(const QString& vehicle) {
    return {
        SampleFillUp(vehicle, QDate(2026, 9, 2), 48210, 48672, 31.40, 1.689, false),
        SampleFillUp(vehicle, QDate(2026, 9, 14), 48672, 49151, 33.05, 1.702, false),
        SampleFillUp(vehicle, QDate(2026, 9, 23), 49151, 49380, 14.20, 1.675, true),
        SampleFillUp(vehicle, QDate(2026, 10, 3), 49380, 49874, 17.95, 1.719, false),
        SampleFillUp(vehicle, QDate(2026, 10, 15), 49874, 50361, 32.80, 1.694, false),
        SampleFillUp(vehicle, QDate(2026, 10, 27), 50361, 50802, 30.15, 1.731, false),
    };
}

// One of the program's replaceable presenters (dialogs, file picker, import preview) replaced
// for a scope, and the one before put back after it, whatever happens.
template <class TPresenter> class TReplaced {
public:
    TReplaced(TPresenter (*set)(TPresenter), TPresenter replacement)
        : m_set(set), m_previous(set(std::move(replacement))) {}
    ~TReplaced() { m_set(std::move(m_previous)); }
    TReplaced(const TReplaced&) = delete;
    TReplaced& operator=(const TReplaced&) = delete;

private:
    TPresenter (*m_set)(TPresenter);
    TPresenter m_previous;
};

// The box a call would show, answered with `answer` instead of being shown.
TDialogRequest CapturedBox(const std::function<void()>& call, TMsgDlgBtn answer) {
    std::optional<TDialogRequest> shown;
    const TReplaced<TDialogPresenter> presenter(&SetDialogPresenter,
                                                [&](const TDialogRequest& request) {
                                                    if (!shown)
                                                        shown = request;
                                                    return answer;
                                                });
    call();
    if (!shown)
        throw std::runtime_error("the program showed no box");
    return *shown;
}

void ShowBox(const TShotCamera& camera, const QString& name, const QString& title,
             const TDialogRequest& request) {
    const std::unique_ptr<QMessageBox> box = CreateMessageBox(request);
    box->show();
    Settle();
    camera.Take({name, title, box.get(), nullptr});
}

// A number as a user types it in the decimal mark in force.
QString Typed(const char* number) {
    return QString::fromLatin1(number).replace(u'.', QChar(DecimalSeparator()));
}

void TakePage(Tmainfrm& form, const TShotCamera& camera, TTabSheet* page, const QString& name,
              const QString& title) {
    form.tabs->SetActivePage(page);
    Settle();
    camera.Take({name, title, form.Widget(), &form});
}

// The Settings page lists the languages of the program's folder; the tool's has none, so the
// list shows the language pictured, as a folder holding it would.
void ListLanguage(Tmainfrm& form, const QString& language) {
    const TNotifyEvent chosen = std::exchange(form.langbox->OnChange, nullptr);
    form.langbox->SetItems({language});
    form.langbox->SetItemIndex(0);
    form.langbox->OnChange = chosen;
}

void ShowPages(Tmainfrm& form, const TShotSetting& setting, const TShotCamera& camera) {
    form.Show();
    Scene(camera, QStringLiteral("calculator"), [&] {
        form.begodo->SetText(QStringLiteral("48210"));
        form.endodo->SetText(QStringLiteral("48672"));
        form.filled->SetText(Typed("31.40"));
        form.price->SetText(Typed("1.689"));
        form.calcbtnClick(&form);
        TakePage(form, camera, form.tab, QStringLiteral("calculator"),
                 QStringLiteral("Main window: Calculator"));
        // With nothing to record, the Log page shows its hint.
        form.begodo->SetText({});
    });
    Scene(camera, QStringLiteral("how-to-calculate"), [&] {
        TakePage(form, camera, form.howtab, QStringLiteral("how-to-calculate"),
                 QStringLiteral("Main window: How to calculate"));
    });
    Scene(camera, QStringLiteral("settings"), [&] {
        form.tabs->SetActivePage(form.settab);
        ListLanguage(form, setting.Language);
        TakePage(form, camera, form.settab, QStringLiteral("settings"),
                 QStringLiteral("Main window: Settings"));
    });
    Scene(camera, QStringLiteral("log"), [&] {
        TakePage(form, camera, form.logtab, QStringLiteral("log"),
                 QStringLiteral("Main window: Log"));
    });
    Scene(camera, QStringLiteral("vehicle-units"), [&] {
        const QString vehicle = form.logtexts->FirstVehicle;
        TVehicleUnitsDialog dialog(vehicle,
                                   TFuelLog(FuelLogFilePath(setting.Folder)).VehicleUnits(vehicle),
                                   LogDisplay().ConsumptionForm(), form.Widget());
        dialog.show();
        Settle();
        camera.Take({QStringLiteral("vehicle-units"),
                     QStringLiteral("Log page: the vehicle's units and currency"), &dialog,
                     nullptr});
    });
}

TLogWindow* OpenedLogWindow(Tmainfrm& form) {
    form.openlogbtnClick(&form);
    for (QObject* child : form.Widget()->children()) {
        if (auto* window = qobject_cast<TLogWindow*>(child))
            return window;
    }
    throw std::runtime_error("the log window did not open");
}

// A CSV file of two more tankfuls, written by the log window's own export.
QString SampleCsvFile(const QString& folder, const QString& vehicle) {
    TFuelLog other(QDir(folder).filePath(QStringLiteral("other.sqlite")));
    other.AddAll({SampleFillUp(vehicle, QDate(2026, 11, 8), 50802, 51296, 33.70, 1.712, false),
                  SampleFillUp(vehicle, QDate(2026, 11, 20), 51296, 51745, 31.25, 1.698, false)});
    const QString path = QDir(folder).filePath(QStringLiteral("fill-ups.csv"));
    if (const TWriteResult written = ExportVehicleCsv(other, vehicle, path, {}); !written)
        throw std::runtime_error(written.Reason.toStdString());
    return path;
}

// The import's preview is pictured and accepted, then its result.
void ShowImport(TLogWindow& window, const QString& folder, const QString& vehicle,
                const TShotCamera& camera) {
    const QString csv = SampleCsvFile(folder, vehicle);
    const TReplaced<TCsvFilePicker> picker(&SetCsvFilePicker, [&](const TCsvFileRequest&) {
        return TCsvFileChoice{csv, 0};
    });
    const TReplaced<TImportPreviewRunner> runner(
        &SetImportPreviewRunner, [&](TImportPreviewDialog& dialog) {
            dialog.show();
            Settle();
            camera.Take({QStringLiteral("import-preview"),
                         QStringLiteral("Log window: the preview of a CSV import"), &dialog,
                         nullptr});
            return true;
        });
    TDialogRequest result = CapturedBox([&] { window.ImportCsv(); }, TMsgDlgBtn::mbOK);
    result.Text.replace(QDir::toNativeSeparators(csv), kShownCsv);
    ShowBox(camera, QStringLiteral("import-result"), QStringLiteral("Log window: CSV imported"),
            result);
}

// The entry as it names the fill-up a reading below the last one's conflicts with; nothing is
// saved.
void ShowEntry(TLogWindow& window, const TShotCamera& camera) {
    const TReplaced<TFillUpEntryRunner> runner(
        &SetFillUpEntryRunner, [&](TFillUpEntryDialog& dialog) {
            dialog.DateEdit().setText(QStringLiteral("2026-11-02"));
            using TField = TFillUpEntryDialog::TNumberField;
            dialog.NumberEdit(TField::Odometer).setText(QStringLiteral("50650"));
            dialog.NumberEdit(TField::Fuel).setText(Typed("31.80"));
            dialog.NumberEdit(TField::PricePerUnit).setText(Typed("1.709"));
            dialog.NumberEdit(TField::Total).setText(Typed("54.35"));
            dialog.show();
            dialog.Save();
            Settle();
            camera.Take({QStringLiteral("fill-up-entry"),
                         QStringLiteral("Log window: entering a fill-up"), &dialog, nullptr});
            return false;
        });
    window.EnterFillUp();
}

// The statistics tab by month.
void ShowStatistics(TLogWindow& window, const TShotCamera& camera) {
    auto* tabs = window.findChild<QTabWidget*>();
    if (tabs == nullptr)
        throw std::runtime_error("the log window has no tabs");
    tabs->setCurrentWidget(&window.Statistics());
    Settle();
    camera.Take(
        {QStringLiteral("statistics"), QStringLiteral("Log window: statistics"), &window, nullptr});
    tabs->setCurrentIndex(0);
}

void ShowLogWindow(Tmainfrm& form, const TShotSetting& setting, const TShotCamera& camera) {
    TLogWindow* window = nullptr;
    Scene(camera, QStringLiteral("log-window"), [&] {
        window = OpenedLogWindow(form);
        Settle();
        camera.Take({QStringLiteral("log-window"), QStringLiteral("Log window"), window, nullptr});
    });
    if (window == nullptr)
        return;
    Scene(camera, QStringLiteral("fill-up-entry"), [&] { ShowEntry(*window, camera); });
    Scene(camera, QStringLiteral("statistics"), [&] { ShowStatistics(*window, camera); });
    Scene(camera, QStringLiteral("import"),
          [&] { ShowImport(*window, setting.Folder, form.logtexts->FirstVehicle, camera); });
    window->close();
}

// The boxes whose caption is the application title, which kdlc sets at start and the tool,
// having no application object, does not.
void ShowQuestions(Tmainfrm& form, const TShotCamera& camera) {
    Scene(camera, QStringLiteral("log-in-use"), [&] {
        TDialogRequest asked = CapturedBox([&] { AskToRetryLogInUse(kShownLog, kProgramTitle); },
                                           TMsgDlgBtn::mbCancel);
        ShowBox(camera, QStringLiteral("log-in-use"), QStringLiteral("Question: the log is in use"),
                asked);
    });
    Scene(camera, QStringLiteral("settings-not-saved"), [&] {
        const EIniFileWriteError error(kShownSettings, QStringLiteral("the disk is full"));
        TDialogRequest asked =
            CapturedBox([&] { AskAfterFailedWrite(error); }, TMsgDlgBtn::mbCancel);
        asked.Caption = kProgramTitle;
        ShowBox(camera, QStringLiteral("settings-not-saved"),
                QStringLiteral("Question: the window's place was not saved"), asked);
    });
    Scene(camera, QStringLiteral("error-box"), [&] {
        form.tabs->SetActivePage(form.tab);
        // A letter O typed for a zero.
        form.begodo->SetText(QStringLiteral("482O0"));
        TDialogRequest shown = CapturedBox(
            [&] {
                try {
                    form.calcbtnClick(&form);
                } catch (const std::exception& error) {
                    TApplication::ShowErrorBox(error, kProgramTitle);
                }
            },
            TMsgDlgBtn::mbOK);
        ShowBox(camera, QStringLiteral("error-box"), QStringLiteral("Error box of the calculator"),
                shown);
    });
}

// The decimal mark of the locale the tool runs in, as the program takes it at start, for the
// scenes only: numbers are pictured as a user of that locale sees them.
class TLocaleDecimalMark {
public:
    TLocaleDecimalMark() : m_before(DecimalSeparator()) {
        const QString point = QLocale::system().decimalPoint();
        if (!point.isEmpty())
            SetDecimalSeparator(point.at(0).unicode());
    }
    ~TLocaleDecimalMark() { SetDecimalSeparator(m_before); }
    TLocaleDecimalMark(const TLocaleDecimalMark&) = delete;
    TLocaleDecimalMark& operator=(const TLocaleDecimalMark&) = delete;

private:
    char16_t m_before;
};

void ShowScenes(TForm& mainForm, const TShotSetting& setting, const TShotCamera& camera) {
    auto& form = dynamic_cast<Tmainfrm&>(mainForm);
    const TQuietScreen quiet;
    const TLocaleDecimalMark decimalMark;
    {
        // Whatever the locale the tool runs in, the pictures show one car's units and currency.
        TFuelLog sample(FuelLogFilePath(setting.Folder));
        sample.SetNewVehicleUnits(
            {TDistanceUnit::Kilometre, TFuelUnit::Litre, QStringLiteral("EUR")});
        sample.AddAll(SampleFillUps(form.logtexts->FirstVehicle));
    }
    ShowPages(form, setting, camera);
    ShowLogWindow(form, setting, camera);
    ShowQuestions(form, camera);
}

} // namespace

TShotStage ProgramShotStage() {
    SetLogWindowFactory(&OpenLogWindow);
    return {
        .CreateMainForm = [](const QString& folder) -> std::unique_ptr<TForm> {
            return std::make_unique<Tmainfrm>(nullptr, PortableFolders(folder));
        },
        .ShowScenes = ShowScenes,
    };
}
