// Part of module bsPolyglotUn: the core, manager, translator, hook and resource-string lookup.
#pragma once

#include <QString>
#include <QStringList>

#include <deque>
#include <mutex>
#include <optional>
#include <vector>

// Language and folder changes that wait until the core's running operation has ended.
//
// A language file may write the localisation components themselves (lngmanager.CurrentLang,
// client1.Manager.LangsDir). Carried out at once, such a write would retranslate every form
// from inside the translation that made it, and two files that select each other would
// recurse until the stack runs out. So while the core changes the language or a form is
// translated, a further change only queues up; the outermost operation carries the queued
// changes out one after another once it has finished. A chain of files then becomes a run of
// changes, and TLanguageTrail finds the point where the run comes round again.

enum class TLanguageChangeKind {
    Language,        // SelectLanguage
    LanguageOrFirst, // SelectLanguageOrFirst
    Folder,          // SetLanguagesFolder
};

struct TLanguageChange {
    TLanguageChangeKind Kind = TLanguageChangeKind::Language;
    QString Value; // the language name or the folder, exactly as asked for
};

// Whether an outermost operation of the core runs, and the changes asked for meanwhile, in
// the order asked. Safe on any thread; no call waits for anything but its own short lock.
class TbsLanguageChangeQueue {
public:
    // Starts an outermost operation; false when one runs already.
    bool TryBegin();
    // Queues `change` and returns true when an operation runs; otherwise starts one for it
    // and returns false.
    bool QueueOrBegin(TLanguageChange change);
    // The next queued change; when none is left, ends the operation and returns nullopt.
    std::optional<TLanguageChange> TakeNextOrEnd();
    // Drops every queued change and ends the operation.
    void Abandon();

private:
    std::mutex m_lock;
    bool m_running = false;
    std::deque<TLanguageChange> m_queued;
};

// Where the core stands: its folder, its current language and that language's file (empty
// when no language is selected).
struct TLanguageState {
    QString Folder;
    QString Language;
    QString File;

    bool SameAs(const TLanguageState& other) const {
        return Folder == other.Folder && Language == other.Language;
    }
};

// The states in which one run of queued changes has retranslated the forms. Only language
// files queue changes, and there are finitely many of them, so a run that would never end
// must come back to a state it has already been in; from there on it would repeat itself.
class TLanguageTrail {
public:
    explicit TLanguageTrail(TLanguageState start);

    // Records `state`. When the trail has been there before, returns the files of the states
    // from that first visit on, in order, each file once even under two spellings of its
    // path; nullopt otherwise.
    std::optional<QStringList> Reach(const TLanguageState& state);

private:
    std::vector<TLanguageState> m_states;
};
