// The main form's "Log" page: building it, showing the log's last fill-ups and totals, and
// recording the tankful just calculated. Whatever happens to the log file, the calculator
// keeps working: a log that cannot be used is shown here and nowhere else.

#include "calculator/Unit1.h"
#include "calculator/logwindowhost/LogInUse.h"
#include "calculator/logwindowhost/LogNumbers.h"
#include "calculator/logwindowhost/LogWindowLoader.h"
#include "calculator/logwindowhost/LogWindowTexts.h"
#include "calculator/settings/SettingsFile.h"
#include "fuellog/FuelTotals.h"
#include "fuellog/TFuelLog.h"
#include "fuellog/units/Currency.h"
#include "fuellog/units/LocaleDefaults.h"
#include "toolkit/Dialogs.h"
#include "toolkit/InputQuery.h"
#include "toolkit/TApplication.h"
#include "toolkit/components/TStrings.h"
#include "toolkit/controls/TComboBox.h"
#include "toolkit/controls/TEdit.h"
#include "toolkit/controls/TGroupBox.h"
#include "toolkit/controls/TLabel.h"
#include "toolkit/controls/TLbSpeedButton.h"
#include "toolkit/controls/TMemo.h"
#include "toolkit/controls/TPageControl.h"

#include <algorithm>
#include <functional>

namespace {

constexpr int kLastFillUpsShown = 7;

} // namespace

bool Tmainfrm::ChangeLog(const std::function<void()>& change) {
    return RetryWhileLogInUse(change, Application != nullptr ? Application->Title()
                                                             : TApplication::DefaultTitle());
}

void Tmainfrm::CreateLogPage() {
    logtab = CreatePage(QStringLiteral("logtab"), QStringLiteral("Log"));
    loggrp = CreatePageFrame(QStringLiteral("loggrp"), logtab);

    vehiclelbl =
        CreateLabel(loggrp, QStringLiteral("vehiclelbl"), QStringLiteral("Vehicle"), 8, 16);
    vehiclebox = CreateList(loggrp, QStringLiteral("vehiclebox"), 32, 0);
    vehiclebox->SetWidth(105);
    addvehiclebtn =
        CreateButton(loggrp, QStringLiteral("addvehiclebtn"), QStringLiteral("&Add…"), 141, {});
    addvehiclebtn->SetBounds(141, 32, 60, 21);

    lastlbl = CreateLabel(loggrp, QStringLiteral("lastlbl"),
                          QStringLiteral("Last fill-ups: date, distance, fuel"), 8, 56);
    lastfills = new TMemo(this);
    lastfills->SetName(QStringLiteral("lastfills"));
    lastfills->SetParent(loggrp);
    lastfills->SetBounds(8, 72, 193, 121);
    lastfills->SetTabOrder(1);
    lastfills->SetReadOnly(true);
    lastfills->SetScrollBars(TMemo::ssNone);
    lastfills->SetWordWrap(true);

    CreateTotal(totdistlbl, totdist, QStringLiteral("totdist"), QStringLiteral("Total distance"),
                16, 2);
    CreateTotal(totfuellbl, totfuel, QStringLiteral("totfuel"), QStringLiteral("Total fuel"), 56,
                3);
    CreateTotal(totmpglbl, totmpg, QStringLiteral("totmpg"),
                QStringLiteral("Distance per fuel unit"), 96, 4);
    CreateTotal(totper100lbl, totper100, QStringLiteral("totper100"),
                QStringLiteral("Fuel per 100 distance"), 136, 5);
    CreateTotal(totcostlbl, totcost, QStringLiteral("totcost"),
                QStringLiteral("Cost per distance unit"), 176, 6);

    recordhint = CreateLabel(loggrp, QStringLiteral("recordhint"),
                             QStringLiteral("Calculate a tankful to record it."), 8, 200);
    recordbtn = CreateButton(loggrp, QStringLiteral("recordbtn"),
                             QStringLiteral("&Record this tankful"), 16, {});
    openlogbtn = CreateButton(loggrp, QStringLiteral("openlogbtn"), QStringLiteral("&Open the log"),
                              192, {});
    // The page is worked from the keyboard too, unlike the calculator's picture buttons.
    for (TLbSpeedButton* button : {addvehiclebtn, recordbtn, openlogbtn})
        button->SetTabStop(true);
    for (TLabel* label : {vehiclelbl, lastlbl})
        StyleInput(label);
    vehiclelbl->SetFocusControl(vehiclebox);
    lastlbl->SetFocusControl(lastfills);
    // The log window's texts, translated with the form's.
    logtexts = new TLogWindowTexts(this);
    logtexts->SetName(QStringLiteral("logtexts"));
    SetRecordableTankful(std::nullopt);
}

void Tmainfrm::CreateTotal(TLabel*& label, TEdit*& edit, const QString& name,
                           const QString& caption, int top, int tabOrder) {
    label = CreateLabel(loggrp, name + QStringLiteral("lbl"), caption, 208, top);
    edit = CreateEdit(loggrp, name, 232, top + 16, tabOrder);
    StyleOutput(edit);
    label->SetFocusControl(edit);
}

TFuelLog* Tmainfrm::OpenFuelLog() {
    if (!m_fuelLog) {
        try {
            m_fuelLog = std::make_shared<TFuelLog>(FuelLogFilePath(m_folders.Log));
            m_fuelLog->SetNewVehicleUnits(VehicleDefaults(QLocale()));
            if (m_folders.MakesFolders)
                m_fuelLog->CreateFolderWhenMissing();
        } catch (const EFuelLogError& error) {
            ShowLogFailure(error.MessageText());
        }
    }
    return m_fuelLog.get();
}

QString Tmainfrm::CurrentVehicle() const {
    return vehiclebox->SelectedItem();
}

void Tmainfrm::ShowLog(const QString& wanted) {
    TFuelLog* log = OpenFuelLog();
    if (log == nullptr)
        return;
    try {
        // The vehicle the first fill-up is recorded for, in the language of the day.
        log->SetDefaultVehicleName(logtexts->FirstVehicle);
        QStringList vehicles = log->Vehicles();
        if (vehicles.isEmpty())
            vehicles += logtexts->FirstVehicle;
        QString chosen = wanted.isEmpty() ? CurrentVehicle() : wanted;
        if (chosen.isEmpty()) // the page's first showing: the vehicle chosen last time
            chosen = ReadRememberedVehicle(m_settings.get());
        vehiclebox->SetItems(vehicles);
        vehiclebox->SetItemIndex(std::max(0, static_cast<int>(IndexOfName(vehicles, chosen))));
        // A long name is cut in the box: the whole of it shows when the pointer rests there.
        vehiclebox->Widget()->setToolTip(CurrentVehicle());
        // Only what the page shows is read, however long the log.
        const QList<TFillUp> last = log->LastFillUps(CurrentVehicle(), kLastFillUpsShown);
        const TVehicleUnits units = log->VehicleUnits(CurrentVehicle());
        QStringList lines;
        for (qsizetype i = last.size() - 1; i >= 0; --i)
            lines += QStringLiteral("%1   %2 %3   %4 %5")
                         .arg(last[i].Date.toString(Qt::ISODate), ShownDistance(last[i].Distance()),
                              UnitSymbol(units.Distance), ShownFuel(last[i].Fuel.Value),
                              UnitSymbol(units.Fuel));
        lastfills->Lines()->SetText(lines.join(u'\n'));
        ShowTotals(log->Totals(CurrentVehicle()), units);
        openlogbtn->SetEnabled(true);
    } catch (const EFuelLogError& error) {
        ShowLogFailure(error.MessageText());
    }
}

// Each figure in the vehicle's units, written as the log window writes it.
void Tmainfrm::ShowTotals(const TFuelTotals& totals, const TVehicleUnits& units) {
    const auto text = [](std::optional<double> value, QString (*shown)(double),
                         const QString& unit) {
        return value ? QStringLiteral("%1 %2").arg(shown(*value), unit) : QString();
    };
    const QString distance = UnitSymbol(units.Distance);
    const QString fuel = UnitSymbol(units.Fuel);
    const QString money = MoneySymbol(units.Currency);
    const bool any = totals.FillUps > 0;
    totdist->SetText(
        text(any ? std::optional(totals.All.Distance) : std::nullopt, &ShownDistance, distance));
    totfuel->SetText(text(any ? std::optional(totals.All.Fuel) : std::nullopt, &ShownFuel, fuel));
    totmpg->SetText(text(totals.Settled.DistancePerFuel(), &ShownConsumption,
                         QStringLiteral("%1/%2").arg(distance, fuel)));
    totper100->SetText(text(totals.Settled.FuelPer100(), &ShownConsumption,
                            QStringLiteral("%1/100 %2").arg(fuel, distance)));
    totcost->SetText(text(totals.Settled.CostPerDistance(), &ShownCostPerDistance,
                          QStringLiteral("%1/%2").arg(money, distance)));
}

// The log stays closed: the next showing of the page tries to open it again, so a file
// that was fixed meanwhile is found.
void Tmainfrm::ShowLogFailure(const QString& message) {
    CloseLogWindow();
    m_fuelLog.reset();
    vehiclebox->SetItems({});
    lastfills->Lines()->SetText(message);
    for (TEdit* edit : {totdist, totfuel, totmpg, totper100, totcost})
        edit->SetText({});
    openlogbtn->SetEnabled(false);
}

void Tmainfrm::SetRecordableTankful(std::optional<TFillUp> tankful) {
    m_tankful = std::move(tankful);
    recordbtn->SetEnabled(m_tankful.has_value());
    recordhint->SetVisible(!m_tankful.has_value());
}

void Tmainfrm::recordbtnClick(QObject*) {
    if (!m_tankful)
        return;
    TFuelLog* log = OpenFuelLog();
    if (log == nullptr)
        return;
    TFillUp fillUp = *m_tankful;
    fillUp.Vehicle = CurrentVehicle();
    // The log would keep it and leave it out of every figure; the readings are to be mended.
    if (fillUp.Distance() < 0) {
        MessageDlg(logtexts->BackwardsTankful, TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
        return;
    }
    // Cancelled, the tankful stays to be recorded later.
    if (!ChangeLog([&] { log->Add(fillUp); }))
        return;
    SetRecordableTankful(std::nullopt);
    ShowLog();
    if (m_logWindow)
        m_reloadLogWindow();
}

// The window shows one vehicle's log; another vehicle is another window.
void Tmainfrm::vehicleboxChange(QObject*) {
    CloseLogWindow();
    ShowLog();
    WriteRememberedVehicle(m_settings.get(), CurrentVehicle());
}

// The vehicle named becomes the page's, kept in the log at once even before its first
// fill-up; a name the log holds already (letter case aside) chooses that vehicle. In an empty
// log it takes the place of the first vehicle's name, which nothing was recorded under.
void Tmainfrm::addvehiclebtnClick(QObject*) {
    TFuelLog* log = OpenFuelLog();
    if (log == nullptr)
        return;
    const std::optional<QString> typed =
        InputQuery({logtexts->NewVehicleCaption, logtexts->NewVehiclePrompt, {}});
    const QString name = typed ? typed->simplified() : QString();
    if (name.isEmpty())
        return;
    if (!ChangeLog([&] { log->AddVehicle(name); }))
        return;
    CloseLogWindow();
    ShowLog(name);
    WriteRememberedVehicle(m_settings.get(), CurrentVehicle());
}

// The window's module is loaded here the first time; one that cannot be loaded is reported in
// the error box, and the calculator and this page go on as before.
void Tmainfrm::openlogbtnClick(QObject*) {
    TFuelLog* log = OpenFuelLog();
    if (log == nullptr)
        return;
    if (!m_logWindow) {
        const TLogWindowFactory open = LogWindowFactory(m_folders.Modules);
        const auto showLog = [this] { ShowLog(); };
        TOpenedLogWindow opened =
            open({.Log = log,
                  .Vehicle = CurrentVehicle(),
                  .Parent = Widget(),
                  .OnLogChanged = showLog,
                  .Place = RememberedLogWindowPlace(),
                  .KeepPlace = [this](const QRect& place) { KeepLogWindowPlace(place); }});
        m_logWindow = opened.Window;
        m_reloadLogWindow = std::move(opened.Reload);
        m_enterFillUp = std::move(opened.EnterFillUp);
        m_logWindow->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_logWindow->show();
    m_logWindow->raise();
    m_logWindow->activateWindow();
}

std::optional<QRect> Tmainfrm::RememberedLogWindowPlace() const {
    const std::optional<TWindowBounds> kept = ReadLogWindowBounds(m_settings.get());
    if (!kept)
        return std::nullopt;
    return QRect(kept->Left, kept->Top, kept->Width, kept->Height);
}

// A place that cannot be written is only forgotten: asking, as closing the main window does,
// would stop the user at every closing of the log window for a window's place.
void Tmainfrm::KeepLogWindowPlace(const QRect& place) {
    try {
        WriteLogWindowBounds(m_settings.get(),
                             {place.top(), place.left(), place.height(), place.width()});
    } catch (const EIniFileWriteError&) {
    }
}

// A fill-up of any date is entered in the log window, which shows at once where it went.
void Tmainfrm::enterfillupClick() {
    openlogbtnClick(nullptr);
    if (m_logWindow && m_enterFillUp)
        m_enterFillUp();
}

// Called from the window's own handlers too, so it goes once they have returned, and
// keeps the log it shows alive until then.
void Tmainfrm::CloseLogWindow() {
    if (!m_logWindow)
        return;
    if (m_logWindow->isVisible())
        KeepLogWindowPlace(QRect(m_logWindow->pos(), m_logWindow->size()));
    m_logWindow->hide();
    connect(m_logWindow, &QObject::destroyed, m_logWindow, [keep = m_fuelLog] {});
    m_logWindow->deleteLater();
    m_logWindow = nullptr;
}
