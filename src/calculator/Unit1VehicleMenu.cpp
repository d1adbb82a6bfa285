// The main form's vehicle box menu on the Log page: a new vehicle (as "Add…" makes it, from the
// keyboard too), renaming the chosen vehicle, deleting it
// with its fill-ups, taking the last deletion back, and choosing its units and currency with
// the form consumption is shown in.

#include "calculator/Unit1.h"
#include "calculator/VehicleUnitsDialog.h"
#include "calculator/logwindowhost/LogDisplay.h"
#include "calculator/logwindowhost/LogWindowTexts.h"
#include "calculator/settings/SettingsFile.h"
#include "fuellog/TFuelLog.h"
#include "toolkit/Dialogs.h"
#include "toolkit/InputQuery.h"
#include "toolkit/components/Events.h"
#include "toolkit/controls/TComboBox.h"

#include <QMenu>
#include <QWidget>

void Tmainfrm::AttachVehicleMenu() {
    QWidget* box = vehiclebox->Widget();
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(box, &QWidget::customContextMenuRequested, box, [this, box](QPoint at) {
        QMenu menu(box);
        const bool held = HoldsCurrentVehicle();
        const auto item = [&](const QString& text, bool enabled, void (Tmainfrm::*handler)()) {
            QAction* action = menu.addAction(text);
            action->setEnabled(enabled);
            QObject::connect(action, &QAction::triggered, box, [this, handler] {
                DispatchGuarded(vehiclebox, [=, this] { (this->*handler)(); });
            });
        };
        item(logtexts->NewVehicle, true, &Tmainfrm::newvehicleClick);
        item(logtexts->RenameVehicle, held, &Tmainfrm::renamevehicleClick);
        item(logtexts->DeleteVehicle, held, &Tmainfrm::deletevehicleClick);
        item(logtexts->VehicleUnits, OpenFuelLog() != nullptr, &Tmainfrm::vehicleunitsClick);
        if (m_removedVehicle)
            item(FillLogText(logtexts->UndoDeleteVehicle, {m_removedVehicle->Name}), true,
                 &Tmainfrm::undodeletevehicleClick);
        menu.exec(box->mapToGlobal(at));
    });
}

bool Tmainfrm::HoldsCurrentVehicle() {
    TFuelLog* log = OpenFuelLog();
    if (log == nullptr)
        return false;
    const QString current = CurrentVehicle();
    return log->Vehicles().contains(current, Qt::CaseInsensitive);
}

void Tmainfrm::VehiclesChanged(const QString& chosen) {
    CloseLogWindow();
    ShowLog(chosen);
    WriteRememberedVehicle(m_settings.get(), CurrentVehicle());
}

void Tmainfrm::renamevehicleClick() {
    TFuelLog* log = OpenFuelLog();
    if (log == nullptr || !HoldsCurrentVehicle())
        return;
    const QString current = CurrentVehicle();
    const std::optional<QString> typed =
        InputQuery({logtexts->RenameVehicleCaption,
                    FillLogText(logtexts->RenameVehiclePrompt, {current}), current});
    const QString name = typed ? typed->simplified() : QString();
    if (name.isEmpty() || name == current)
        return;
    if (ChangeLog([&] { log->RenameVehicle(current, name); }))
        VehiclesChanged(name);
}

// Asks first, naming how many fill-ups go with the vehicle; the deletion is kept to be taken
// back from the same menu.
void Tmainfrm::deletevehicleClick() {
    TFuelLog* log = OpenFuelLog();
    if (log == nullptr || !HoldsCurrentVehicle())
        return;
    const QString current = CurrentVehicle();
    const QString question = FillLogText(logtexts->DeleteVehicleQuestion,
                                         {current, std::int64_t(log->FillUpCount(current))});
    if (MessageDlg(question, TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) !=
        TMsgDlgBtn::mbYes)
        return;
    TRemovedVehicle removed;
    if (!ChangeLog([&] { removed = log->RemoveVehicle(current); }))
        return;
    m_removedVehicle = std::make_shared<TRemovedVehicle>(std::move(removed));
    VehiclesChanged({});
}

void Tmainfrm::undodeletevehicleClick() {
    TFuelLog* log = OpenFuelLog();
    if (log == nullptr || !m_removedVehicle)
        return;
    if (!ChangeLog([&] { log->RestoreVehicle(*m_removedVehicle); }))
        return;
    const QString name = m_removedVehicle->Name;
    m_removedVehicle.reset();
    VehiclesChanged(name);
}

// The form is the program's, kept in the settings file; the units are the vehicle's, kept in
// the log. An open log window follows both.
void Tmainfrm::vehicleunitsClick() {
    TFuelLog* log = OpenFuelLog();
    if (log == nullptr)
        return;
    const QString current = CurrentVehicle();
    TVehicleUnitsDialog dialog(current, log->VehicleUnits(current), LogDisplay().ConsumptionForm(),
                               Widget());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const TVehicleUnits units = dialog.Units();
    // The first vehicle's name, before anything was recorded, becomes a vehicle of the log.
    const auto keep = [&] {
        log->AddVehicle(current);
        log->SetVehicleUnits(current, units);
    };
    if (units != log->VehicleUnits(current) && !ChangeLog(keep))
        return;
    WriteConsumptionForm(m_settings.get(), dialog.Form());
    LogDisplay().SetConsumptionForm(dialog.Form());
    ShowLog();
    if (m_logWindow)
        m_reloadLogWindow();
}

void Tmainfrm::newvehicleClick() {
    addvehiclebtnClick(nullptr);
}
