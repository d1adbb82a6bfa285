// Part of module bsPolyglotUn: the core, manager, translator, hook and resource-string lookup.
#include "localisation/TbsCorePolyglot.h"

#include "localisation/THook.h"
#include "localisation/TbsPolyglotManager.h"
#include "localisation/TranslatedLoadResString.h"
#include "localisation/bsCtrlUtils.h"
#include "localisation/bsPolyglotConst.h"
#include "localisation/bsResourceStrings.h"
#include "localisation/bsStrUtils.h"
#include "localisation/store/bsINIFile.h"
#include "runtime/Exceptions.h"
#include "runtime/Format.h"
#include "runtime/LoadResString.h"
#include "runtime/ResStrings.h"
#include "toolkit/Dialogs.h"
#include "toolkit/components/TStrings.h"
#include "toolkit/controls/TForm.h"
#include "toolkit/files/QtText.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QtDebug>

#include <algorithm>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

std::atomic<TbsCorePolyglot*> TbsCorePolyglot::s_instance{nullptr};

namespace {

// Literals rather than namespace-scope QStrings: the core is created during the dynamic
// initialisation of the program, before such objects of this file may exist.
constexpr auto kStartFolder = u"./Language/";
constexpr auto kStartLanguage = u"English";
constexpr QStringView kLanguageFileSuffix = u".lng";

// A folder as the core keeps it: empty, or ending in "/".
QString WithSeparator(const QString& folder) {
    return folder.isEmpty() || folder.endsWith(u'/') ? folder : folder + u'/';
}

// The languages of `folder` (empty: the current folder) by name, letter case ignored, each
// with the path of its file.
std::vector<std::pair<QString, QString>> ListFolder(const QString& folder) {
    // A plain comparison of the ending, not a name filter: a filter is a regular expression,
    // whose compiler maps writable executable memory for the rest of the process.
    QDirIterator entries(folder.isEmpty() ? u"."_s : folder,
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    std::vector<std::pair<QString, QString>> listed; // language, path
    while (entries.hasNext()) {
        const QString entry = entries.nextFileInfo().fileName();
        if (entry.endsWith(kLanguageFileSuffix, Qt::CaseInsensitive))
            listed.emplace_back(TbsCorePolyglot::FileBaseName(entry), folder + entry);
    }
    // A folder lists its entries in whatever order the file system keeps; by name, so "the
    // first language" is the same one on every machine.
    std::sort(listed.begin(), listed.end(), [](const auto& a, const auto& b) {
        const int folded = a.first.compare(b.first, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a.first < b.first;
    });
    return listed;
}

// The languages of `folder`, with those of `userFolder` added; a language in both keeps its
// place in the list and takes the user's file.
std::vector<std::pair<QString, QString>> ListLanguageFiles(const QString& folder,
                                                           const QString& userFolder) {
    std::vector<std::pair<QString, QString>> listed = ListFolder(folder);
    if (userFolder.isEmpty())
        return listed;
    for (auto& own : ListFolder(userFolder)) {
        const auto same = std::find_if(listed.begin(), listed.end(), [&](const auto& entry) {
            return entry.first.compare(own.first, Qt::CaseInsensitive) == 0;
        });
        if (same != listed.end())
            same->second = std::move(own.second);
        else
            listed.push_back(std::move(own));
    }
    return listed;
}

} // namespace

TbsCorePolyglot::TbsCorePolyglot(const QString& baseFolder)
    : m_baseFolder(WithSeparator(baseFolder)) {
    TbsCorePolyglot* none = nullptr;
    if (!s_instance.compare_exchange_strong(none, this))
        throw Exception(std::u16string(bsPolyglotConst::SCoreSingleInstance));
    try {
        Initialise();
    } catch (...) {
        s_instance.store(nullptr);
        throw;
    }
}

void TbsCorePolyglot::Initialise() {
    // The core is created before the program's entry runs, where an error could only end the
    // process. An unreadable language file in the start folder must not do that: the
    // language stays selected with no file open, as after any failed selection, and the
    // forms keep their built-in texts.
    try {
        // English is the language the rescan keeps, else it takes the first: so the folder's
        // first file is never opened on the way to English.
        m_currentLanguage = QString::fromUtf16(kStartLanguage);
        SetLanguagesFolder(QString::fromUtf16(kStartFolder));
    } catch (const std::exception& error) {
        qWarning("Language file not opened: %s", error.what());
    }
    m_hook = std::make_unique<THook>(LoadResStringSlot(), &TranslatedLoadResString);
    m_hook->SetActive(true);
}

TbsCorePolyglot::~TbsCorePolyglot() {
    m_hook.reset();
    TbsCorePolyglot* self = this;
    s_instance.compare_exchange_strong(self, nullptr);
    try {
        CloseLanguageFile();
    } catch (const std::exception& error) {
        qWarning("Language file not written back: %s", error.what());
    }
}

TbsCorePolyglot* TbsCorePolyglot::GetCorePolyglot() {
    return s_instance.load(std::memory_order_acquire);
}

void TbsCorePolyglot::SelectLanguage(const QString& name) {
    Change({TLanguageChangeKind::Language, name});
}

void TbsCorePolyglot::SelectLanguageOrFirst(const QString& name) {
    Change({TLanguageChangeKind::LanguageOrFirst, name});
}

void TbsCorePolyglot::SetLanguagesFolder(const QString& folder) {
    Change({TLanguageChangeKind::Folder, folder});
}

void TbsCorePolyglot::SetUserLanguagesFolder(const QString& folder) {
    std::lock_guard lock(m_dataLock);
    m_userLanguagesFolder = folder.isEmpty() ? QString() : WithSeparator(folder);
}

void TbsCorePolyglot::Change(const TLanguageChange& change) {
    if (m_changes.QueueOrBegin(change))
        return;
    RunOutermost([&] { Apply(change); });
}

void TbsCorePolyglot::HoldChangesDuring(const std::function<void()>& operation) {
    if (!m_changes.TryBegin()) {
        operation();
        return;
    }
    RunOutermost(operation);
}

// Runs the outermost operation, then the changes queued meanwhile. The dialog waits until no
// operation runs and no lock is held.
void TbsCorePolyglot::RunOutermost(const std::function<void()>& operation) {
    std::optional<QStringList> loop;
    try {
        operation();
        loop = CarryOutQueuedChanges();
    } catch (...) {
        m_changes.Abandon();
        throw;
    }
    if (loop)
        ReportLoop(*loop);
}

std::optional<QStringList> TbsCorePolyglot::CarryOutQueuedChanges() {
    TLanguageTrail trail(CurrentState());
    while (std::optional<TLanguageChange> change = m_changes.TakeNextOrEnd()) {
        // Only a retranslation applies a language file, so only then can more changes follow.
        if (!Apply(*change))
            continue;
        if (std::optional<QStringList> loop = trail.Reach(CurrentState())) {
            m_changes.Abandon();
            return loop;
        }
    }
    return std::nullopt;
}

void TbsCorePolyglot::ReportLoop(const QStringList& files) const {
    const std::u16string_view pattern = files.size() == 1 ? bsPolyglotConst::SLanguageFileLoopOne
                                                          : bsPolyglotConst::SLanguageFileLoop;
    const QString text =
        ToQString(Format(pattern, {AsU16(files.join(u", "_s)), AsU16(GetCurrentLanguage())}));
    MessageDlg(text, TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK});
}

bool TbsCorePolyglot::Apply(const TLanguageChange& change) {
    switch (change.Kind) {
    case TLanguageChangeKind::Language:
        return SelectNow(change.Value);
    case TLanguageChangeKind::LanguageOrFirst:
        return SelectNowOrFirst(change.Value);
    case TLanguageChangeKind::Folder:
        return SetFolderNow(change.Value);
    }
    return false;
}

bool TbsCorePolyglot::SelectNow(const QString& name) {
    bool changed = false;
    {
        std::lock_guard lock(m_dataLock);
        if (name != m_currentLanguage && (name.isEmpty() || IndexOfName(m_languages, name) >= 0)) {
            m_currentLanguage = name;
            changed = true;
            OpenLanguageFile();
        }
    }
    std::lock_guard lock(m_managerLock);
    if (changed)
        NotifyManagers();
    return changed;
}

bool TbsCorePolyglot::SelectNowOrFirst(const QString& name) {
    bool notified = SelectNow(name);
    if (GetCurrentLanguage().isEmpty() && LanguageCount() > 0)
        notified = SelectNow(LanguageAt(0)) || notified;
    return notified;
}

QString TbsCorePolyglot::GetCurrentLanguage() const {
    std::lock_guard lock(m_dataLock);
    return m_currentLanguage;
}

int TbsCorePolyglot::LanguageCount() const {
    std::lock_guard lock(m_dataLock);
    return static_cast<int>(m_languages.size());
}

QString TbsCorePolyglot::LanguageAt(int index) const {
    std::lock_guard lock(m_dataLock);
    if (index < 0 || index >= m_languages.size())
        throw EListError(ResStr::SListIndexError, {std::int64_t{index}});
    return m_languages[index];
}

QString TbsCorePolyglot::GetLanguagesFolder() const {
    std::lock_guard lock(m_dataLock);
    return m_languagesFolder;
}

bool TbsCorePolyglot::SetFolderNow(const QString& folder) {
    bool changed = false;
    QString remembered;
    {
        std::lock_guard lock(m_dataLock);
        remembered = GetCurrentLanguage();
        const QString normalised = WithSeparator(folder);
        // The empty folder (the base one) is rescanned every time: it may be another
        // folder than at the last scan.
        if (normalised.isEmpty() ||
            normalised.compare(m_languagesFolder, Qt::CaseInsensitive) != 0) {
            m_languagesFolder = normalised;
            RescanLanguages();
            changed = true;
        }
    }
    if (!changed)
        return false;
    const bool notified = SelectNowOrFirst(remembered);
    // A folder without language files selects nothing; the file of the old folder must not
    // go on answering for a language that is no longer current.
    std::lock_guard lock(m_dataLock);
    if (m_currentLanguage.isEmpty())
        CloseLanguageFile();
    return notified;
}

void TbsCorePolyglot::RescanLanguages() {
    m_currentLanguage.clear();
    m_languages.clear();
    m_languageFiles.clear();
    for (const auto& [language, path] : ListLanguageFiles(FolderOnDisk(), m_userLanguagesFolder)) {
        m_languages.append(language);
        m_languageFiles.append(path);
    }
}

QStringList TbsCorePolyglot::LanguagesIn(const QString& folder, const QString& userFolder) {
    QStringList languages;
    for (const auto& [language, entry] : ListLanguageFiles(folder, WithSeparator(userFolder)))
        languages.append(language);
    return languages;
}

void TbsCorePolyglot::OpenLanguageFile() {
    CloseLanguageFile();
    if (m_currentLanguage.isEmpty())
        return;
    const QString path = LanguageFilePath();
    if (QFileInfo(path).isFile())
        m_languageFile = std::make_shared<TbsINIFile>(path);
}

QString TbsCorePolyglot::LanguageFilePath() const {
    // The listed entry's own name, so a language selected in another letter case still
    // finds its file where names are case-sensitive.
    const qsizetype listed = IndexOfName(m_languages, m_currentLanguage);
    return listed >= 0 ? m_languageFiles[listed] : FolderOnDisk() + m_currentLanguage + u".lng"_s;
}

// The languages folder as the file system is asked for it: a relative folder lies in the base
// folder; without a base folder, in the process's current one.
QString TbsCorePolyglot::FolderOnDisk() const {
    if (m_baseFolder.isEmpty() || QDir::isAbsolutePath(m_languagesFolder))
        return m_languagesFolder;
    return m_baseFolder + m_languagesFolder;
}

QString TbsCorePolyglot::CurrentLanguageFile() const {
    std::lock_guard lock(m_dataLock);
    return m_currentLanguage.isEmpty() ? QString() : LanguageFilePath();
}

TLanguageState TbsCorePolyglot::CurrentState() const {
    std::lock_guard lock(m_dataLock);
    return {m_languagesFolder, m_currentLanguage,
            m_currentLanguage.isEmpty() ? QString() : LanguageFilePath()};
}

void TbsCorePolyglot::CloseLanguageFile() {
    if (!m_languageFile)
        return;
    // None is open from here on, also when the write-back fails.
    const std::shared_ptr<TbsINIFile> closing = std::move(m_languageFile);
    m_languageFile.reset();
    if (closing->Close() == TbsINIFile::TCloseResult::ReadOnlyUnsaved)
        ReportReadOnlyLanguageFile(closing->FileName());
}

void TbsCorePolyglot::ReportReadOnlyLanguageFile(const QString& fileName) {
    const QString text = ToQString(Format(bsPolyglotConst::SFileIsReadOnly, {AsU16(fileName)}));
    const QString caption = ToQString(LoadResString(ResStr::SMsgDlgError));
    ShowMessageBox(text, caption, TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
}

void TbsCorePolyglot::RegisterManager(TbsPolyglotManager* manager) {
    std::lock_guard lock(m_managerLock);
    if (std::find(m_managers.begin(), m_managers.end(), manager) == m_managers.end())
        m_managers.push_back(manager);
}

void TbsCorePolyglot::UnregisterManager(TbsPolyglotManager* manager) {
    std::lock_guard lock(m_managerLock);
    std::erase(m_managers, manager);
}

int TbsCorePolyglot::ManagerCount() const {
    std::lock_guard lock(m_managerLock);
    return static_cast<int>(m_managers.size());
}

void TbsCorePolyglot::NotifyManagers() {
    // Managers registered during the pass wait for the next one; one that leaves during it
    // is not called.
    const std::size_t count = m_managers.size();
    for (std::size_t i = 0; i < count && i < m_managers.size(); ++i)
        m_managers[i]->TranslateAll();
}

void TbsCorePolyglot::TranslateForm(TForm* form) {
    TranslateRoot(form);
}

void TbsCorePolyglot::TranslateDataModule(TDataModule* dataModule) {
    TranslateRoot(dataModule);
}

void TbsCorePolyglot::TranslateFrame(TFrame* frame) {
    TranslateRoot(frame);
}

void TbsCorePolyglot::TranslateRoot(TComponent* root) {
    HoldChangesDuring([&] {
        std::lock_guard lock(m_dataLock);
        const std::shared_ptr<const TbsINIFile> file = m_languageFile;
        TranslateComponent(root, file.get());
    });
}

bool TbsCorePolyglot::GetHookActive() const {
    return m_hook && m_hook->Active();
}

void TbsCorePolyglot::SetHookActive(bool active) {
    if (m_hook)
        m_hook->SetActive(active);
}

bool TbsCorePolyglot::FindResourceString(std::int32_t identifier, std::u16string& text) const {
    std::lock_guard lock(m_dataLock);
    if (!m_languageFile)
        return false;
    const std::optional<QStringView> value = m_languageFile->ResourceStringValue(identifier);
    if (!value)
        return false;
    text = std::u16string(AsU16(DecodeQuotedLiteral(*value)));
    return true;
}

QStringView TbsCorePolyglot::ResourceKeyNumber(QStringView key) {
    return ::ResourceKeyNumber(key);
}

QString TbsCorePolyglot::FileBaseName(const QString& fileName) {
    const qsizetype slash = fileName.lastIndexOf(u'/');
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot <= slash)
        return QString();
    return fileName.mid(slash + 1, dot - slash - 1);
}
