#pragma once

#include "calculator/arithmetic/FuelCalculation.h"
#include "calculator/paths/ProgramFolders.h"
#include "calculator/settings/LanguageFileFailure.h"
#include "calculator/settings/SettingsFile.h"
#include "calculator/settings/StartLanguage.h"
#include "fuellog/FillUp.h"
#include "fuellog/units/VehicleUnits.h"
#include "toolkit/controls/TForm.h"

#include <QPointer>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class TbsPolyglotManager;
class TbsPolyglotTranslator;
class TComboBox;
class TFuelLog;
struct TFuelTotals;
struct TRemovedVehicle;
class TLogWindowTexts;
class TComponentLoader;
class TEdit;
class TGroupBox;
class TLabel;
class TLbSpeedButton;
class TMemo;
class TPageControl;
class TSpinEdit;
class TTabSheet;

// The calculator window, the application's main form (component name "mainfrm"). Page
// "Calculator" holds four input edits, five result edits and the buttons Calculate and
// Close; page "How to calculate" holds a fixed explanatory text; page "Settings" holds the
// language and the decimals of the results, both written to the settings file; page "Log"
// records the tankful just calculated in the fuel log "kdlc.sqlite" beside the settings file
// and shows the totals over every fill-up. The calculator page never depends on the log: the
// log is opened only when its page is shown or a tankful recorded, and a log that cannot be
// used is reported on its page.
// The class is written in three files: Unit1.cpp (the form, the Calculator and How to calculate
// pages), Unit1SettingsPage.cpp and Unit1LogPage.cpp.
//
// Construction follows the stored-form protocol: the components are created in their stored
// order with their stored properties, the translator's Manager is resolved, every component
// receives Loaded (on which the translator has the form translated from the current language
// file), and only then are the handlers attached, so building the form never fires one. The
// localisation core must exist: the manager's stored LangsDir is written to it. OnCreate
// (FormCreate) is fired by whoever creates the form: Application->CreateForm, or
// AfterConstruction() for a form made directly. A translation that fails while loading does
// not fail the construction: FormCreate reports it.
//
// The form keeps its settings file "kdlc.ini", its fuel log and its language files in the
// folders it is handed (TProgramFolders); the program's window is handed those of the way it
// was installed. FormCreate then selects the start language from `wishes` and the
// language remembered in the settings file (ChooseStartLanguage).
//
// The button pictures are rendered from the resources :/kdlc/calculator.svg and
// :/kdlc/power.svg, which the executable links; without them the buttons show no picture.
//
// Every handler is called from Qt through the toolkit's guarded dispatch, so an error that
// leaves one reaches Application->HandleException; the form holds no state besides the
// texts of its edits.
class Tmainfrm : public TForm, public IFuelFields {
    Q_OBJECT

public:
    explicit Tmainfrm(TComponent* owner, TProgramFolders folders = ProgramFolders(),
                      TStartLanguageWishes wishes = {});
    ~Tmainfrm() override;

    // The components, owned by the form (names as stored).
    TbsPolyglotTranslator* client1 = nullptr;
    TbsPolyglotManager* lngmanager = nullptr;
    TPageControl* tabs = nullptr;
    TTabSheet* tab = nullptr;
    TGroupBox* grp = nullptr;
    TLabel* begodolbl = nullptr;
    TEdit* begodo = nullptr;
    TLabel* endodolbl = nullptr;
    TEdit* endodo = nullptr;
    TLabel* filledlbl = nullptr;
    TEdit* filled = nullptr;
    TLabel* pricelbl = nullptr;
    TEdit* price = nullptr;
    TLabel* totallbl = nullptr;
    TEdit* total = nullptr;
    TLabel* distancelbl = nullptr;
    TEdit* distance = nullptr;
    TLabel* mpglbl = nullptr;
    TEdit* mpg = nullptr;
    TLabel* litreperkmlbl = nullptr;
    TEdit* litreperkm = nullptr;
    TLabel* costlbl = nullptr;
    TEdit* cost = nullptr;
    TLbSpeedButton* calcbtn = nullptr;
    TLbSpeedButton* closebtn = nullptr;
    TTabSheet* howtab = nullptr;
    TMemo* howinfo = nullptr;
    TTabSheet* settab = nullptr;
    TGroupBox* setgrp = nullptr;
    TLabel* langlbl = nullptr;
    TComboBox* langbox = nullptr;
    TLabel* decimalslbl = nullptr;
    TSpinEdit* decimalsbox = nullptr;
    TTabSheet* logtab = nullptr;
    TGroupBox* loggrp = nullptr;
    TLabel* vehiclelbl = nullptr;
    TComboBox* vehiclebox = nullptr;
    TLabel* lastlbl = nullptr;
    TMemo* lastfills = nullptr;
    TLabel* totdistlbl = nullptr;
    TEdit* totdist = nullptr;
    TLabel* totfuellbl = nullptr;
    TEdit* totfuel = nullptr;
    TLabel* totmpglbl = nullptr;
    TEdit* totmpg = nullptr;
    TLabel* totper100lbl = nullptr;
    TEdit* totper100 = nullptr;
    TLabel* totcostlbl = nullptr;
    TEdit* totcost = nullptr;
    TLabel* recordhint = nullptr;
    TLbSpeedButton* recordbtn = nullptr;
    TLbSpeedButton* openlogbtn = nullptr;
    TLbSpeedButton* addvehiclebtn = nullptr;
    TLogWindowTexts* logtexts = nullptr;

    // Opens the settings file in the form's folder once; later calls keep it. Touches no
    // file: the file need not exist. See FormCreate for how a failure is reported.
    void OpenSettingsFile();

    // Handlers.
    // Opens the settings file (a failure shows "<class>: <message>" in an "Error" dialog),
    // points the languages folder at "language/" of the form's folder, then applies Top,
    // Left, Height and Width of the settings file, one at a time, as outer bounds fitted to
    // the screens (FitWindowToScreens, at least the designed size). An error translating the
    // form, here or while it was loaded, is shown after the window is placed, in the error
    // box with a line naming the language file. Last the start language is selected (see
    // the class comment); when its file fails, the language of the folder change stays and
    // the failure is reported the same way.
    void FormCreate(QObject* Sender);
    // The total price from `filled` and `price` (UpdateTotalPrice).
    void filledChange(QObject* Sender);
    void priceChange(QObject* Sender);
    // Calculate, with the decimals read from the settings file before every result.
    void calcbtnClick(QObject* Sender);
    // Clears the nine edits, then closes the form.
    void closebtnClick(QObject* Sender);
    // Writes the window's outer bounds, as the user saw them, to the settings file. When the
    // write fails the user is asked (AskAfterFailedWrite) to retry, to close without saving
    // them, or to keep the window open (Action becomes caNone).
    void FormClose(QObject* Sender, TCloseAction& Action);
    // Shows the settings anew whenever the Settings page is opened (the decimals may have
    // been edited by hand since), and the log whenever the Log page is.
    void tabsChange(QObject* Sender);
    // A changed input means the results shown no longer belong to it: nothing to record.
    void begodoChange(QObject* Sender);
    void endodoChange(QObject* Sender);
    // Records the tankful of the last Calculate that succeeded with all four inputs, dated
    // today, for the vehicle chosen on the Log page; the log file is made by the first one.
    // While another program holds the log the user may retry, or cancel and keep the tankful.
    void recordbtnClick(QObject* Sender);
    void openlogbtnClick(QObject* Sender);
    void vehicleboxChange(QObject* Sender);
    void addvehiclebtnClick(QObject* Sender);
    // The vehicle box's menu (its right click or the menu key): the chosen vehicle renamed,
    // or deleted with its fill-ups once the user confirms how many go, and the last deletion
    // taken back. Each is one change of the log.
    void newvehicleClick();
    void renamevehicleClick();
    void deletevehicleClick();
    void undodeletevehicleClick();
    void vehicleunitsClick();
    // Ctrl+N: the log window, opened when it is not, and its entry of a fill-up.
    void enterfillupClick();
    std::optional<QRect> RememberedLogWindowPlace() const;
    void KeepLogWindowPlace(const QRect& place);
    // Switches to the chosen language, every form retranslated at once, and remembers it in
    // the settings file. A language whose file fails is reported and the current one stays.
    void langboxChange(QObject* Sender);
    // Writes the chosen decimals to the settings file for the next result; when the write
    // fails, the box shows again what the calculation will use and the error is raised.
    void decimalsboxChange(QObject* Sender);

    // IFuelFields, over the nine edits.
    QString FieldText(FuelField field) const override;
    void SetFieldText(FuelField field, const QString& text) override;

private:
    void ApplyFormProperties();
    void PlaceWindow();
    void CreateLocalisation(TComponentLoader& loader);
    void CreatePages(TComponentLoader& loader);
    TTabSheet* CreatePage(const QString& name, const QString& caption);
    TGroupBox* CreatePageFrame(const QString& name, TTabSheet* page);
    void CreateCalculatorPage();
    void CreateHowToPage();
    void CreateSettingsPage();
    void CreateLogPage();
    void CreateTotal(TLabel*& label, TEdit*& edit, const QString& name, const QString& caption,
                     int top, int tabOrder);
    TFuelLog* OpenFuelLog();
    // A change of the log, asked again while another program holds the log; false when the
    // user cancelled it.
    static bool ChangeLog(const std::function<void()>& change);
    // Shows the log of the vehicle chosen in the list, or of `wanted` when it names one.
    void ShowLog(const QString& wanted = {});
    void ShowLogFailure(const QString& message);
    void CloseLogWindow();
    void AttachVehicleMenu();
    // Whether the log holds the vehicle the box shows (an empty log shows the first one's
    // name before it is made).
    bool HoldsCurrentVehicle();
    // After the vehicles changed: the log window closed, `chosen` shown and remembered.
    void VehiclesChanged(const QString& chosen);
    void ShowTotals(const TFuelTotals& totals, const TVehicleUnits& units);
    QString CurrentVehicle() const;
    void SetRecordableTankful(std::optional<TFillUp> tankful);
    void ShowSettings();
    void SelectStartLanguage(std::optional<TLanguageFileFailure>& failure);
    TLabel* CreateLabel(TWinControl* parent, const QString& name, const QString& caption, int left,
                        int top);
    TComboBox* CreateList(TWinControl* parent, const QString& name, int top, int tabOrder);
    TEdit* CreateEdit(TWinControl* parent, const QString& name, int left, int top, int tabOrder);
    TLbSpeedButton* CreateButton(TWinControl* parent, const QString& name, const QString& caption,
                                 int left, const QString& picture);
    void StyleInput(TLabel* label);
    void StyleOutput(TEdit* edit);
    void AttachHandlers();
    void AttachKeys();
    void TurnPage(int step); // the next page for 1, the one before for -1, round
    TEdit* Field(FuelField field) const;

    std::array<TEdit*, 9> m_fields{};
    const TProgramFolders m_folders;
    const TStartLanguageWishes m_startWishes;
    // Null until FormCreate has opened it (or when opening failed): reads then give the
    // defaults and writes do nothing.
    std::unique_ptr<TIniFile> m_settings;
    // The fuel log, opened on first use; null until then and while it cannot be used.
    // Shared with a log window being closed, which may still use it until it is gone.
    std::shared_ptr<TFuelLog> m_fuelLog;
    // The log window while it is open (it deletes itself on closing), how to have it read
    // the log again, and how to open its entry.
    QPointer<QWidget> m_logWindow;
    std::function<void()> m_reloadLogWindow;
    std::function<void()> m_enterFillUp;
    // The tankful the Log page may record: the inputs of the last Calculate that succeeded
    // with all four of them, until one of them changes or it is recorded.
    std::optional<TFillUp> m_tankful;
    // The vehicle deleted last, with its fill-ups, until it is taken back.
    std::shared_ptr<TRemovedVehicle> m_removedVehicle;
    // A translation that failed while the form was loaded, until FormCreate reports it.
    std::optional<TLanguageFileFailure> m_loadingFailure;
};
