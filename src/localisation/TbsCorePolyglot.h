// Part of module bsPolyglotUn: the core, manager, translator, hook and resource-string lookup.
#pragma once

#include "localisation/bsLanguageChanges.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class TbsINIFile;
class TbsPolyglotManager;
class TDataModule;
class TForm;
class TFrame;
class THook;

// The process-wide localisation core: where the language files lie, which languages exist
// there, which one is current and its open file, the managers to notify when it changes, and
// the hook that answers resource-string loads from that file.
//
// Language files: the file of language L in folder F is F + L + ".lng". F is empty (the base
// folder) or ends in "/"; a relative F lies in the base folder. The languages are the base
// names of the folder's entries matching "*.lng" (letter case ignored, hidden entries and
// folders included), in the order the folder lists them; names are compared ignoring letter
// case.
//
// The base folder is given at creation and never changes. The program leaves it to the
// process's current folder; a tool or a test that must not pick up language files from
// wherever it was started passes a folder of its own instead of changing the current one.
//
// Locks, both recursive: DataLock guards the language, the list, the folder and the open
// file, and is held for every translation and resource-string lookup; ManagerLock guards the
// manager list and is held for a whole notification pass. DataLock may be taken while
// ManagerLock is held, never the other way round. FindResourceString may be called from any
// thread; everything else belongs to the user-interface thread.
//
// Changes asked for during a change or a translation wait: SelectLanguage,
// SelectLanguageOrFirst and SetLanguagesFolder called while another of them, a translation
// (TranslateForm and its siblings) or HoldChangesDuring runs only queue the change, and the
// outermost of those operations carries the queued changes out in order once it has ended.
// A language file that sets the manager's CurrentLang or LangsDir thus never retranslates
// the forms from inside its own translation. When the queued changes come back to a folder
// and language whose forms they have already retranslated, the files would go on selecting
// each other for ever: the core stops there, drops what is still queued, and shows a warning
// that names the files of the loop and the language that stays.
//
// Exactly one core exists at a time; GetCorePolyglot() returns it.
class TbsCorePolyglot {
public:
    // Records itself as the single instance, sets the folder "./Language/" (in `baseFolder`,
    // or in the process's current folder when that is empty), selects "English" or else the
    // first language there, then creates the resource-string hook and switches it on. Throws
    // Exception (the single-instance message) when a core exists, which goes on unchanged.
    // An unreadable start language file is only logged: that language stays current with no
    // file open.
    explicit TbsCorePolyglot(const QString& baseFolder = {});
    // Releases the hook first (the run-time loader is in force again), then the open file
    // (its write-back errors cannot leave a destructor and are dropped). Managers still
    // registered are not freed.
    ~TbsCorePolyglot();
    TbsCorePolyglot(const TbsCorePolyglot&) = delete;
    TbsCorePolyglot& operator=(const TbsCorePolyglot&) = delete;

    // The single instance, or nullptr.
    static TbsCorePolyglot* GetCorePolyglot();

    // The empty name, or a listed one in any letter case, becomes current exactly as given
    // (a name equal to the current one, letter case included, changes nothing; one not
    // listed is ignored); the language file is reopened, then every manager retranslates.
    // The file opened is the listed entry's own (so "english" opens English.lng). Errors
    // reading it (EFOpenError) or writing the previous one back propagate after the name has
    // become current, with no file open and no manager notified. Queued instead while a
    // change or translation runs (see above).
    void SelectLanguage(const QString& name);
    // SelectLanguage, then the first listed language when none is current.
    void SelectLanguageOrFirst(const QString& name);
    QString GetCurrentLanguage() const;
    // The languages found, for a program that lets the user choose one, by name with letter
    // case ignored: "the first language" is the first of these.
    int LanguageCount() const;
    // Throws EListError ("List index out of bounds (%d)") outside 0 .. LanguageCount() - 1.
    QString LanguageAt(int index) const;
    // The languages the folder `folder` on disk holds, listed as the core lists its own; for
    // checking a name before any core looks there.
    static QStringList LanguagesIn(const QString& folder, const QString& userFolder = {});
    // The folder as it was set ("./Language/" at start), not resolved against the base folder.
    QString GetLanguagesFolder() const;
    // The path of the current language's file as the core opens it, with a relative folder
    // taken in the base folder; empty when no language is current. For messages that must
    // name the file.
    QString CurrentLanguageFile() const;
    // Appends "/" unless present; when that differs from the folder ignoring letter case, or
    // `folder` is empty (always rescanned), rescans and reselects the language that was
    // current, else the first listed. A change that leaves no language selected closes the
    // language file. Queued while a change or translation runs, like SelectLanguage.
    void SetLanguagesFolder(const QString& folder);
    // A second folder whose language files are listed with the languages folder's, for a
    // user's own files beside those installed for everyone: a language in both opens the
    // file of this folder. Empty (the default) lists the languages folder alone. Takes effect
    // at the next scan, which the next change of the languages folder makes.
    void SetUserLanguagesFolder(const QString& folder);

    // The manager list: no duplicates, registration order; the managers are not owned.
    void RegisterManager(TbsPolyglotManager* manager);
    void UnregisterManager(TbsPolyglotManager* manager);
    // How many managers are registered, for diagnostics and tests.
    int ManagerCount() const;

    // TranslateComponent on the object with the open file, under DataLock; nothing without
    // a file. Errors of the walk propagate; changes queued by the walk are then dropped.
    // Translators call these for their owner; a program calls them for a form without one.
    void TranslateForm(TForm* form);
    void TranslateDataModule(TDataModule* dataModule);
    void TranslateFrame(TFrame* frame);

    // Runs `operation` with language and folder changes held back (see above): a translator
    // wraps its whole Translate in it, so a change its owner's file asks for follows
    // AfterTranslate. When `operation` fails, the changes it queued are dropped and the error
    // propagates; so do errors of the queued changes.
    void HoldChangesDuring(const std::function<void()>& operation);

    bool GetHookActive() const;
    void SetHookActive(bool active);

    // The decoded value of the first key of section "ResourceStrings", in file order, whose
    // text before "_", trimmed of codes 0 to 32, is `identifier` in decimal. False (and
    // `text` untouched) without a file or a match. Any thread. Answered from the store's
    // index of the section, so it costs the same whatever the section's size.
    bool FindResourceString(std::int32_t identifier, std::u16string& text) const;

    // The number part of a key of section "ResourceStrings": the text before its first "_",
    // without the characters of code 0 to 32 at either end. FindResourceString compares it
    // with the identifier written in decimal (localisation/bsResourceStrings.h).
    static QStringView ResourceKeyNumber(QStringView key);

    // `fileName` without its folder and, when its last "." comes after its last "/", without
    // the extension; the empty text when there is no such dot.
    static QString FileBaseName(const QString& fileName);

    // Tells the user that a language file changed through its store was not written back
    // because it is read-only: "File "<name>" is read-only", error icon, OK button. Shown
    // when the core releases such a store; offered to any other owner of one.
    static void ReportReadOnlyLanguageFile(const QString& fileName);

private:
    void Initialise();
    void Change(const TLanguageChange& change);
    void RunOutermost(const std::function<void()>& operation);
    std::optional<QStringList> CarryOutQueuedChanges();
    void ReportLoop(const QStringList& files) const;
    // The change itself, at once; each returns whether the managers were notified.
    bool Apply(const TLanguageChange& change);
    bool SelectNow(const QString& name);
    bool SelectNowOrFirst(const QString& name);
    bool SetFolderNow(const QString& folder);
    TLanguageState CurrentState() const;
    QString LanguageFilePath() const;
    QString FolderOnDisk() const;
    void RescanLanguages();
    void OpenLanguageFile();
    void CloseLanguageFile();
    void NotifyManagers();
    void TranslateRoot(class TComponent* root);

    static std::atomic<TbsCorePolyglot*> s_instance;

    QString m_currentLanguage;
    QStringList m_languages;
    QStringList m_languageFiles; // the path of each language's file, same order
    // Shared so a translation walking the file keeps it alive when a setter it runs selects
    // another language.
    std::shared_ptr<TbsINIFile> m_languageFile;
    mutable std::recursive_mutex m_dataLock;
    mutable std::recursive_mutex m_managerLock;
    std::vector<TbsPolyglotManager*> m_managers;
    QString m_languagesFolder;
    QString m_userLanguagesFolder; // empty, or ends in "/"
    const QString m_baseFolder;    // empty, or ends in "/"
    std::unique_ptr<THook> m_hook;
    TbsLanguageChangeQueue m_changes;
};
