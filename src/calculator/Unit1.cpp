/*
 * Builds the calculator window and runs its Calculator page from construction to close. The
 * constructor creates the controls, has the loader resolve the references between them, and
 * attaches the handlers last. FormCreate then opens the settings, settles the language and places
 * the window. Editing an input drops the tankful that could be recorded; calculating hands the
 * form itself, as IFuelFields, to the arithmetic, which reaches the edits through m_fields.
 * FormClose stores the window's place for the next start.
 */
#include "calculator/Unit1.h"

#include "calculator/RecordedTankful.h"
#include "calculator/logwindowhost/LogDisplay.h"
#include "calculator/settings/LanguageFileFailure.h"
#include "calculator/settings/SettingsFile.h"
#include "calculator/settings/SettingsWriteFailure.h"
#include "calculator/settings/WindowPlacement.h"
#include "fuellog/TFuelLog.h"
#include "fuellog/units/LocaleDefaults.h"
#include "localisation/TbsCorePolyglot.h"
#include "localisation/TbsPolyglotManager.h"
#include "localisation/TbsPolyglotTranslator.h"
#include "runtime/Exceptions.h"
#include "runtime/LoadResString.h"
#include "runtime/ResStrings.h"
#include "toolkit/Dialogs.h"
#include "toolkit/components/Events.h"
#include "toolkit/components/TComponentLoader.h"
#include "toolkit/controls/TComboBox.h"
#include "toolkit/controls/TEdit.h"
#include "toolkit/controls/TGroupBox.h"
#include "toolkit/controls/TLabel.h"
#include "toolkit/controls/TLbSpeedButton.h"
#include "toolkit/controls/TMemo.h"
#include "toolkit/controls/TPageControl.h"
#include "toolkit/controls/TSpinEdit.h"
#include "toolkit/files/QtText.h"

#include <QShortcut>

#include <functional>
#include <new>
#include <utility>

namespace {

// The text of "How to calculate", one entry per line; several lines end in a blank.
const char* const kHowToLines[] = {
    "How To Calculate",
    "Fill your tank and write down the mileage on your odometer. ",
    "When your tank is almost empty, fill it and write down : ",
    "- the mileage on your odometer ",
    "- the number of gallons or litres needed to fill the tank ",
    "Substract your old odometer reading from your new odometer reading. ",
    "That's the number of miles travelled. ",
    "- divide the result by the number of gallons purchased. You obtain your ",
    "MPG ",
    "- divide the number of litres purchased by the number of miles. Then multiply ",
    "by 100. You get your l/100 km ",
    "It is recommended to sum your stats over a significant number of fillups to ",
    "get a more ",
    "precise value : divide the total number of miles by the total number of ",
    "gallons. ",
};

// Shared by CreateEdit and CreateButton: a change here resizes or moves whatever is made through
// them.
constexpr int kEditWidth = 121;
constexpr int kEditHeight = 21;
constexpr int kButtonTop = 224;
constexpr int kButtonWidth = 161;
constexpr int kButtonHeight = 41;
constexpr QSize kPictureSize(32, 32);

// The smallest outer size at which every control can be seen and the window grabbed and
// closed: the designed one, which a first start shows.
constexpr QSize kDesignedOuterSize(TWindowBounds{}.Width, TWindowBounds{}.Height);

// "<class name>: <message>" for the dialog of a failed opening of the settings file.
QString ClassAndMessage(const std::exception& error) {
    // The toolkit's own exceptions are tried first because they carry a class name to show. An
    // out-of-memory error gets a fixed name and resource text, and other standard exceptions
    // appear under the plain name "Exception" with their what() text.
    if (const auto* exception = dynamic_cast<const Exception*>(&error))
        return QString::fromLatin1(exception->ClassName()) + QStringLiteral(": ") +
               ToQString(exception->Message());
    if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr)
        return QStringLiteral("EOutOfMemory: ") + ToQString(LoadResString(ResStr::SOutOfMemory));
    return QStringLiteral("Exception: ") + QString::fromUtf8(error.what());
}

} // namespace

Tmainfrm::Tmainfrm(TComponent* owner, TProgramFolders folders, TStartLanguageWishes wishes)
    : TForm(owner), m_folders(std::move(folders)), m_startWishes(std::move(wishes)) {
    {
        // The inner block ends the loader's life before any handler is attached.
        TComponentLoader loader(this);
        ApplyFormProperties();
        CreateLocalisation(loader);
        CreatePages(loader);
        try {
            // Runs the fixups registered while the components were created, then sends Loaded, on
            // which the form is translated. lngmanager and tab must therefore exist by now.
            loader.Finish();
        } catch (...) {
            // Only the translator acts on Loaded: a faulty language file leaves the form
            // whole, with the texts translated so far, and is reported once it is placed.
            m_loadingFailure = CaptureLanguageFileFailure();
        }
    }
    // Comes after CreatePages because it dereferences controls of the Settings and Log pages too,
    // such as langbox and recordbtn.
    AttachHandlers();
    AttachKeys();
    AttachVehicleMenu();
}

// A log window that has already closed itself has left its QPointer null, and deleting null does
// nothing.
Tmainfrm::~Tmainfrm() {
    // The log window uses the log, which goes with the form's members.
    delete m_logWindow;
    // The controls go with the form, and freeing them changes pages and values; no change
    // handler may reach the half-destroyed form meanwhile.
    for (TEdit* edit : m_fields) {
        if (edit != nullptr)
            edit->OnChange = nullptr;
    }
    // The addresses of the events are gathered so that one loop can clear them; a control that was
    // not created contributes a null address instead of being dereferenced.
    for (TNotifyEvent* event :
         {tabs ? &tabs->OnChange : nullptr, langbox ? &langbox->OnChange : nullptr,
          decimalsbox ? &decimalsbox->OnChange : nullptr,
          vehiclebox ? &vehiclebox->OnChange : nullptr}) {
        if (event != nullptr)
            *event = nullptr;
    }
}

void Tmainfrm::ApplyFormProperties() {
    SetName(QStringLiteral("mainfrm"));
    SetBorderStyle(bsSingle);
    SetBorderIcons(biSystemMenu);
    SetCaption(QStringLiteral("Kordalu"));
    // The page control made in CreatePages takes 369 by 297 of this client area, so the two sizes
    // have to change together.
    SetClientHeight(297);
    SetClientWidth(371);
    SetColor(clBtnFace);
    Font()->SetColor(clWindowText);
    Font()->SetHeight(-11);
    Font()->SetName(QStringLiteral("MS Sans Serif"));
}

// The fixup captures the form and reads lngmanager when it runs. Capturing the pointer's value
// here would keep null, as the manager is created further down.
void Tmainfrm::CreateLocalisation(TComponentLoader& loader) {
    client1 = new TbsPolyglotTranslator(this);
    client1->SetName(QStringLiteral("client1"));
    // Manager names a component stored after the translator: resolved once all are read.
    loader.AddFixup([this] { client1->SetManager(lngmanager); });

    lngmanager = new TbsPolyglotManager(this);
    lngmanager->SetName(QStringLiteral("lngmanager"));
    // The designed folder equals the core's starting one, so this changes nothing; FormCreate
    // moves it beside the executable.
    lngmanager->SetLangsDir(QStringLiteral("./Language/"));
    // The messages of the error box stay the built-in English texts.
    lngmanager->SetTranslateResourceStrings(false);
}

// As with the manager, the fixup reads `tab` late, since the member is still null when the fixup
// is registered.
void Tmainfrm::CreatePages(TComponentLoader& loader) {
    tabs = new TPageControl(this);
    tabs->SetName(QStringLiteral("tabs"));
    tabs->SetParent(this);
    tabs->SetBounds(0, 0, 369, 297);
    tabs->SetTabOrder(0);
    // ActivePage names a page stored after the page control: resolved once all are read.
    loader.AddFixup([this] { tabs->SetActivePage(tab); });

    tab = CreatePage(QStringLiteral("tab"), QStringLiteral("Calculator"));
    CreateCalculatorPage();

    howtab = CreatePage(QStringLiteral("howtab"), QStringLiteral("How to calculate"));
    CreateHowToPage();

    CreateSettingsPage();
    CreateLogPage();
}

TTabSheet* Tmainfrm::CreatePage(const QString& name, const QString& caption) {
    auto* page = new TTabSheet(this);
    page->SetName(name);
    // Makes the page one of the tabs, so `tabs` has to exist before the first page is created.
    page->SetPageControl(tabs);
    page->SetCaption(caption);
    return page;
}

// The frame that fills a page and holds its controls.
TGroupBox* Tmainfrm::CreatePageFrame(const QString& name, TTabSheet* page) {
    auto* frame = new TGroupBox(this);
    frame->SetName(name);
    frame->SetParent(page);
    frame->SetBounds(0, 0, 361, 269);
    frame->SetTabOrder(0);
    return frame;
}

void Tmainfrm::CreateCalculatorPage() {
    grp = CreatePageFrame(QStringLiteral("grp"), tab);

    // Left column: the four inputs and the total; right column: the calculated results.
    // Tab order: the inputs, the results top to bottom, then the total.
    begodolbl = CreateLabel(grp, QStringLiteral("begodolbl"),
                            QStringLiteral("Beginning odometer reading"), 8, 16);
    // Each edit stands 24 to the right of its label and 16 below it, and rows are 40 apart: the
    // label at 8, 16 puts this edit at 32, 32, and endodo follows at 32, 72. The right column
    // leaves the row at 136 empty, so that cost stands level with the total.
    begodo = CreateEdit(grp, QStringLiteral("begodo"), 32, 32, 0);
    endodolbl = CreateLabel(grp, QStringLiteral("endodolbl"),
                            QStringLiteral("Ending odometer reading"), 8, 56);
    endodo = CreateEdit(grp, QStringLiteral("endodo"), 32, 72, 1);
    filledlbl =
        CreateLabel(grp, QStringLiteral("filledlbl"), QStringLiteral("Fuels used/filled"), 8, 96);
    filled = CreateEdit(grp, QStringLiteral("filled"), 32, 112, 2);
    pricelbl = CreateLabel(grp, QStringLiteral("pricelbl"),
                           QStringLiteral("Price per litre/gallon"), 8, 136);
    price = CreateEdit(grp, QStringLiteral("price"), 32, 152, 3);
    totallbl = CreateLabel(grp, QStringLiteral("totallbl"), QStringLiteral("Total price"), 8, 176);
    total = CreateEdit(grp, QStringLiteral("total"), 32, 192, 8);
    distancelbl = CreateLabel(grp, QStringLiteral("distancelbl"),
                              QStringLiteral("Kilometres/miles travelled"), 208, 16);
    distance = CreateEdit(grp, QStringLiteral("distance"), 232, 32, 4);
    mpglbl = CreateLabel(grp, QStringLiteral("mpglbl"), QStringLiteral("MPG or km/litre"), 208, 56);
    mpg = CreateEdit(grp, QStringLiteral("mpg"), 232, 72, 5);
    litreperkmlbl = CreateLabel(grp, QStringLiteral("litreperkmlbl"),
                                QStringLiteral("litres/100 kilometres"), 208, 96);
    litreperkm = CreateEdit(grp, QStringLiteral("litreperkm"), 232, 112, 6);
    costlbl = CreateLabel(grp, QStringLiteral("costlbl"),
                          QStringLiteral("cost per kilometre or mile"), 208, 176);
    cost = CreateEdit(grp, QStringLiteral("cost"), 232, 192, 7);
    // Done in one pass once the nine labels and nine edits exist; a new pair of controls needs an
    // entry here to be linked.
    for (const auto& [label, edit] :
         {std::pair{begodolbl, begodo}, std::pair{endodolbl, endodo}, std::pair{filledlbl, filled},
          std::pair{pricelbl, price}, std::pair{totallbl, total}, std::pair{distancelbl, distance},
          std::pair{mpglbl, mpg}, std::pair{litreperkmlbl, litreperkm}, std::pair{costlbl, cost}})
        label->SetFocusControl(edit);

    // Red labels mark what the user fills in, grey read-only edits what is worked out. The total
    // counts as a result although it stands in the left column.
    for (TLabel* label : {begodolbl, endodolbl, filledlbl, pricelbl})
        StyleInput(label);
    for (TEdit* edit : {total, distance, mpg, litreperkm, cost})
        StyleOutput(edit);

    // Both buttons share one row: the first spans 16 to 177 and the second starts at 192, which
    // leaves a gap of 15. The row ends at 224 + 41 = 265, inside the frame's height of 269.
    calcbtn = CreateButton(grp, QStringLiteral("calcbtn"), QStringLiteral("Calculate"), 16,
                           QStringLiteral(":/kdlc/calculator.svg"));
    closebtn = CreateButton(grp, QStringLiteral("closebtn"), QStringLiteral("Close"), 192,
                            QStringLiteral(":/kdlc/power.svg"));

    // Field uses the number of a FuelField as the index into this array, so the order must match
    // the order of that enum's values. Swapping two entries would send one value into another's
    // edit.
    m_fields = {begodo, endodo, filled, price, total, distance, mpg, litreperkm, cost};
}

void Tmainfrm::CreateHowToPage() {
    howinfo = new TMemo(this);
    howinfo->SetName(QStringLiteral("howinfo"));
    howinfo->SetParent(howtab);
    howinfo->SetBounds(0, 0, 361, 269);
    howinfo->SetTabOrder(0);
    howinfo->SetAlignment(TMemo::taCenter);
    howinfo->SetColor(clSilver);
    howinfo->Font()->SetColor(clBlue);
    QStringList lines;
    for (const char* line : kHowToLines)
        lines.append(QString::fromLatin1(line));
    howinfo->Lines()->SetText(lines.join(u'\n'));
    howinfo->SetReadOnly(true);
    // Without scroll bars the wrapped text has to fit the memo's 361 by 269, which limits how far
    // kHowToLines can grow.
    howinfo->SetScrollBars(TMemo::ssNone);
    howinfo->SetWordWrap(true);
}

TLabel* Tmainfrm::CreateLabel(TWinControl* parent, const QString& name, const QString& caption,
                              int left, int top) {
    // The form is the owner and frees the label; `parent` is the control it is shown in. The other
    // Create functions divide the two roles the same way.
    auto* label = new TLabel(this);
    label->SetName(name);
    label->SetParent(parent);
    label->SetLeft(left);
    label->SetTop(top);
    label->SetCaption(caption);
    return label;
}

TComboBox* Tmainfrm::CreateList(TWinControl* parent, const QString& name, int top, int tabOrder) {
    auto* list = new TComboBox(this);
    list->SetName(name);
    list->SetParent(parent);
    // Lines up with the left column of edits at 32, but is 40 wider than an edit (161 against
    // 121).
    list->SetBounds(32, top, 161, 21);
    list->SetTabOrder(tabOrder);
    return list;
}

TEdit* Tmainfrm::CreateEdit(TWinControl* parent, const QString& name, int left, int top,
                            int tabOrder) {
    auto* edit = new TEdit(this);
    edit->SetName(name);
    edit->SetParent(parent);
    edit->SetBounds(left, top, kEditWidth, kEditHeight);
    edit->SetTabOrder(tabOrder);
    return edit;
}

TLbSpeedButton* Tmainfrm::CreateButton(TWinControl* parent, const QString& name,
                                       const QString& caption, int left, const QString& picture) {
    auto* button = new TLbSpeedButton(this);
    button->SetName(name);
    button->SetParent(parent);
    button->SetBounds(left, kButtonTop, kButtonWidth, kButtonHeight);
    button->SetCaption(caption);
    button->SetButtonStyle(TLbSpeedButton::bsModern);
    // An empty picture name gives a button with its caption alone.
    if (!picture.isEmpty())
        button->SetGlyphPicture(picture, kPictureSize);
    return button;
}

void Tmainfrm::StyleInput(TLabel* label) {
    label->Font()->SetColor(clRed);
}

void Tmainfrm::StyleOutput(TEdit* edit) {
    edit->SetColor(clSilver);
    edit->Font()->SetColor(clBlack);
    edit->SetReadOnly(true);
}

// The five result edits get no change handler, so writing results into them does not drop the
// tankful they belong to.
void Tmainfrm::AttachHandlers() {
    OnCreate = [this](QObject* sender) { FormCreate(sender); };
    OnClose = [this](QObject* sender, TCloseAction& action) { FormClose(sender, action); };
    begodo->OnChange = [this](QObject* sender) { begodoChange(sender); };
    endodo->OnChange = [this](QObject* sender) { endodoChange(sender); };
    filled->OnChange = [this](QObject* sender) { filledChange(sender); };
    price->OnChange = [this](QObject* sender) { priceChange(sender); };
    calcbtn->OnClick = [this](QObject* sender) { calcbtnClick(sender); };
    // Enter in an input calculates as the button does; the buttons take no focus, so
    // without this only the mouse could calculate.
    for (TEdit* input : {begodo, endodo, filled, price})
        input->OnReturnPressed = [this](QObject* sender) { calcbtnClick(sender); };
    closebtn->OnClick = [this](QObject* sender) { closebtnClick(sender); };
    tabs->OnChange = [this](QObject* sender) { tabsChange(sender); };
    langbox->OnChange = [this](QObject* sender) { langboxChange(sender); };
    decimalsbox->OnChange = [this](QObject* sender) { decimalsboxChange(sender); };
    vehiclebox->OnChange = [this](QObject* sender) { vehicleboxChange(sender); };
    recordbtn->OnClick = [this](QObject* sender) { recordbtnClick(sender); };
    openlogbtn->OnClick = [this](QObject* sender) { openlogbtnClick(sender); };
    addvehiclebtn->OnClick = [this](QObject* sender) { addvehiclebtnClick(sender); };
}

void Tmainfrm::AttachKeys() {
    // Keys every desktop program answers, on any page: Ctrl+Q ends the program as closing the
    // window does, F1 shows how to calculate.
    const auto key = [this](QKeySequence sequence, std::function<void()> action) {
        // The window's widget is the parent, so the shortcut is freed with it.
        auto* shortcut = new QShortcut(sequence, Widget());
        shortcut->setContext(Qt::WindowShortcut);
        // Qt does not support exceptions leaving a slot, so the action runs through the guarded
        // dispatch, as the toolkit's handlers do.
        QObject::connect(shortcut, &QShortcut::activated, shortcut,
                         [this, action] { DispatchGuarded(this, action); });
    };
    // Closes without the clearing of the edits that closebtnClick does first.
    key(QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { Close(); });
    // The platform's standard help key, which is F1 on Windows and common Linux desktops.
    key(QKeySequence(QKeySequence::HelpContents), [this] { tabs->SetActivePage(howtab); });
    key(QKeySequence(Qt::CTRL | Qt::Key_N), [this] { enterfillupClick(); });
    // The pages turn with Ctrl+Tab and Ctrl+PgDn wherever the focus is, also in a list or a
    // spin box, which would otherwise take the keys for themselves.
    for (const QKeyCombination forward : {Qt::CTRL | Qt::Key_Tab, Qt::CTRL | Qt::Key_PageDown})
        key(QKeySequence(forward), [this] { TurnPage(1); });
    // Qt reports Tab pressed with Shift as Key_Backtab, so the way back has to name that key
    // rather than Key_Tab.
    for (const QKeyCombination back :
         {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, Qt::CTRL | Qt::Key_PageUp})
        key(QKeySequence(back), [this] { TurnPage(-1); });
}

// Finds the active page by comparing pointers, then steps from its index. The page count is a
// divisor here, so there must be at least one page; the constructor creates them before it
// attaches the keys.
void Tmainfrm::TurnPage(int step) {
    const int count = tabs->PageCount();
    int index = 0;
    while (index < count && tabs->Pages(index) != tabs->ActivePage())
        ++index;
    // The remainder of a negative number is negative in C++, hence the added count and the second
    // remainder. With four pages, going back from page 0 gives -1 % 4 = -1, then 3 % 4 = 3, the
    // last page; going on from page 3 gives 4 % 4 = 0, the first.
    tabs->SetActivePage(tabs->Pages(((index + step) % count + count) % count));
}

void Tmainfrm::OpenSettingsFile() {
    if (m_settings)
        return;
    // If opening throws, the assignment does not happen and m_settings stays null, which the
    // readers and writers of the window bounds and decimals accept.
    m_settings = std::make_unique<TIniFile>(SettingsFilePath(m_folders.Settings));
    if (m_folders.MakesFolders)
        m_settings->CreateFolderWhenMissing();
}

void Tmainfrm::FormCreate(QObject* Sender) {
    // A failed opening is shown and then passed over: the window still starts, with default
    // settings.
    try {
        OpenSettingsFile();
    } catch (const std::exception& error) {
        MessageDlg(ClassAndMessage(error), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
    }
    // The locale supplies the fallback form, and the settings pointer may be null here after a
    // failed opening.
    LogDisplay().SetConsumptionForm(
        ReadConsumptionForm(m_settings.get(), DefaultConsumptionForm(QLocale())));
    // Moves the failure kept from loading into a local and empties the member, so it is not
    // reported twice. A failure of the folder change below replaces it, and SelectStartLanguage
    // receives it by reference and may change it as well.
    std::optional<TLanguageFileFailure> languageFailure = std::exchange(m_loadingFailure, {});
    // Changing the manager's folder translates the form again and can throw. The core is told the
    // user's own folder first, so that it is known when that translation runs.
    try {
        if (TbsCorePolyglot* core = TbsCorePolyglot::GetCorePolyglot())
            core->SetUserLanguagesFolder(m_folders.UserLanguages);
        lngmanager->SetLangsDir(m_folders.Languages);
    } catch (...) {
        languageFailure = CaptureLanguageFileFailure();
    }
    SelectStartLanguage(languageFailure);
    // Follows the choice of the start language, so that the Settings page is filled once that
    // choice is settled.
    ShowSettings();
    // The window takes its place whatever the language file did, or the close would write
    // a place the user never chose.
    PlaceWindow();
    // Typing starts with the first reading, its cursor showing: the tab bar, first in the
    // order, would take the digits for nothing.
    begodo->Widget()->setFocus(Qt::OtherFocusReason);
    if (languageFailure)
        ReportLanguageFileFailure(Sender, *languageFailure);
}

void Tmainfrm::PlaceWindow() {
    // Reads back the four outer bounds that FormClose wrote, or the defaults without a settings
    // file. Either way they are fitted to the screens present now, which may differ from those of
    // the last run.
    const TWindowBounds bounds = FitWindowToScreens(ReadWindowBounds(m_settings.get()),
                                                    kDesignedOuterSize, AvailableScreenAreas());
    SetTop(bounds.Top);
    SetLeft(bounds.Left);
    SetHeight(bounds.Height);
    SetWidth(bounds.Width);
}

void Tmainfrm::filledChange(QObject*) {
    SetRecordableTankful(std::nullopt);
    // The total follows the typing without waiting for Calculate. The form passes itself as
    // IFuelFields, so the arithmetic reads and writes the edits through FieldText and
    // SetFieldText.
    UpdateTotalPrice(*this);
}

void Tmainfrm::priceChange(QObject*) {
    SetRecordableTankful(std::nullopt);
    UpdateTotalPrice(*this);
}

// The odometer readings play no part in the total price, so unlike filledChange this recomputes
// nothing.
void Tmainfrm::begodoChange(QObject*) {
    SetRecordableTankful(std::nullopt);
}

void Tmainfrm::endodoChange(QObject*) {
    SetRecordableTankful(std::nullopt);
}

void Tmainfrm::calcbtnClick(QObject*) {
    // Dropped before calculating: if Calculate throws, the last line is not reached and no earlier
    // tankful is left to be recorded beside newer inputs.
    SetRecordableTankful(std::nullopt);
    Calculate(*this, [this] { return ReadDecimalsText(m_settings.get()); });
    // Read from the edits after the calculation has returned. With one of the needed texts empty
    // or not a number this is nothing, and there is nothing to record.
    SetRecordableTankful(TankfulOf(*this));
}

void Tmainfrm::closebtnClick(QObject*) {
    ClearFields(*this);
    Close();
}

void Tmainfrm::FormClose(QObject*, TCloseAction& Action) {
    // The QPointer is null once the log window has closed itself. In Qt pos() includes the window
    // frame and size() leaves it out, the pair that move() and resize() take.
    if (m_logWindow && m_logWindow->isVisible())
        KeepLogWindowPlace(QRect(m_logWindow->pos(), m_logWindow->size()));
    // Taken once, before the loop, so that a retry writes the same place even if the window was
    // moved in the meantime.
    const QRect outer = BoundsRect();
    const TWindowBounds shown{
        .Top = outer.top(), .Left = outer.left(), .Height = outer.height(), .Width = outer.width()};
    // Goes round again for as long as the user chooses to retry. Without a settings file the write
    // returns at once and the window closes. Errors of a type other than EIniFileException leave
    // the handler.
    for (;;) {
        try {
            WriteWindowBounds(m_settings.get(), shown);
            return;
        } catch (const EIniFileException& error) {
            const TFailedWriteChoice choice = AskAfterFailedWrite(error);
            if (choice == TFailedWriteChoice::KeepOpen)
                Action = caNone;
            // KeepOpen returns here too, after caNone has been set; closing without saving leaves
            // Action as it came in.
            if (choice != TFailedWriteChoice::Retry)
                return;
        }
    }
}

// Index 0 is begodo and index 8 is cost. at() throws std::out_of_range for a number beyond the
// nine edits instead of reading past the array.
TEdit* Tmainfrm::Field(FuelField field) const {
    return m_fields.at(static_cast<std::size_t>(field));
}

// Hands over the text as it stands in the edit; reading it as a number is left to the caller.
QString Tmainfrm::FieldText(FuelField field) const {
    return Field(field)->Text();
}

// Also fills the result edits: their read-only state bars the user's typing, not text set from
// code.
void Tmainfrm::SetFieldText(FuelField field, const QString& text) {
    Field(field)->SetText(text);
}
