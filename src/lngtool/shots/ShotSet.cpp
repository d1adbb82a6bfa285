/*
 * Creates the main form, brings it to the file's language and lets the stage show its scenes, with
 * one picture for each scene handed to the camera. The built-in form supplies keys and English
 * texts, the pictured form the live objects, and FormTexts joins the two by key. TPhotographer
 * then works out which of these texts a scene shows, and where, before it draws the picture.
 * Scenes that could not be shown become lines in Missed beside the shots already taken.
 */
#include "lngtool/shots/ShotSet.h"

#include "lngtool/FormSet.h"
#include "lngtool/LanguageFileText.h"
#include "lngtool/SectionReplay.h"
#include "lngtool/TemplateEntries.h"
#include "lngtool/TranslatedTexts.h"
#include "lngtool/checks/TextFit.h"
#include "lngtool/shots/FormPlaces.h"
#include "lngtool/shots/ShotPicture.h"
#include "lngtool/shots/ShotStage.h"
#include "lngtool/shots/TextPlaces.h"
#include "localisation/TbsCorePolyglot.h"
#include "toolkit/TApplication.h"
#include "toolkit/components/TStrings.h"
#include "toolkit/components/TypInfo.h"
#include "toolkit/controls/TForm.h"

#include <QSet>
#include <QTemporaryDir>

#include <exception>

namespace {

// A text of the template on the form being pictured.
struct TFormText {
    TTemplateEntry Entry; // of the built-in form: key and English text
    QString Translation;
    TPathTarget Target; // on the pictured form
};

// How TextFit names what it found clipped: "calcbtn.Caption", "howinfo.Lines".
QString FitName(const TComponent& component, const TTemplateEntry& entry) {
    // Must build the same string as ClippedOn does from a fit problem, because Find looks this
    // name up in that set.
    return component.Name() + u'.' +
           (entry.Kind == TEntryKind::Lines ? QStringLiteral("Lines") : entry.PropertyName);
}

QSet<QString> ClippedOn(const TForm& form) {
    QSet<QString> clipped;
    for (const TFitProblem& problem : FindClippedTexts(form))
        clipped.insert(problem.Component->Name() + u'.' + problem.Property);
    return clipped;
}

// Pictures each scene it is handed, finding the form's texts in it.
class TPhotographer {
public:
    // The controls are gathered from m_texts, since the parameter has been moved from by then.
    // This needs m_texts to be declared before m_controls, as members are initialised in the order
    // of declaration.
    TPhotographer(const TForm& form, std::vector<TFormText> texts)
        : m_form(form), m_texts(std::move(texts)), m_controls(TextControls(form, m_texts)) {}

    TShot Take(const TShotScene& scene) const {
        // A scene counts as the form's own by address. In a scene of another window the fit check
        // is not run and the set of controls stays empty, as both concern the form's widgets only.
        const bool ofForm = scene.Form == &m_form;
        const QSet<QString> clipped = ofForm ? ClippedOn(m_form) : QSet<QString>();
        const QSet<const QWidget*> controls = ofForm ? m_controls : QSet<const QWidget*>();
        TShot shot{scene.Name, scene.Title, {}, {}};
        std::vector<QRect> outlines;
        // Texts the scene does not show are left out, and the rest keep the template's order. The
        // picture is drawn after this loop because it needs the outlines collected here.
        for (const TFormText& text : m_texts) {
            std::optional<TShotText> shown = Find(scene, text, clipped, controls);
            if (!shown)
                continue;
            if (shown->Clipped)
                outlines.push_back(shown->Place);
            shot.Texts.push_back(std::move(*shown));
        }
        shot.Picture = DrawWindowPicture(*scene.Window, outlines);
        return shot;
    }

private:
    std::optional<TShotText> Find(const TShotScene& scene, const TFormText& text,
                                  const QSet<QString>& clipped,
                                  const QSet<const QWidget*>& controls) const {
        const TComponent* component = OwningComponent(text.Target.Object);
        if (component == nullptr)
            return std::nullopt;
        TShotText shown{text.Entry.Key, SourceText(text.Entry), text.Translation, {}, false};
        // A control's text is placed by its widget, only in the form's own scenes, and is clipped
        // when the fit check named it. A text of a component that is no control has no widget to
        // go by, so it is searched for in the scene's window by the wording its target shows, and
        // that search also tells whether it is clipped.
        if (qobject_cast<const TControl*>(component) != nullptr) {
            const std::optional<QRect> place =
                scene.Form == &m_form ? ControlTextPlace(m_form, *component) : std::nullopt;
            if (!place)
                return std::nullopt;
            shown.Place = *place;
            shown.Clipped = clipped.contains(FitName(*component, text.Entry));
            return shown;
        }
        const std::optional<TTextPlace> place =
            FindTextPlace(*scene.Window, ShownText(text.Target), controls);
        if (!place)
            return std::nullopt;
        shown.Place = place->Place;
        shown.Clipped = place->Clipped;
        return shown;
    }

    // The widgets of the form's controls whose texts have keys, the form aside.
    static QSet<const QWidget*> TextControls(const TForm& form,
                                             const std::vector<TFormText>& texts) {
        QSet<const QWidget*> widgets;
        for (const TFormText& text : texts) {
            // The owning component may be null; qobject_cast passes null on, and the test below
            // drops it.
            const auto* control =
                qobject_cast<const TControl*>(OwningComponent(text.Target.Object));
            if (control != nullptr && control != &form && control->Widget() != nullptr)
                widgets.insert(control->Widget());
        }
        return widgets;
    }

    // Only referred to, so the form must outlive the photographer, as must the objects the texts'
    // targets point to.
    const TForm& m_form;
    const std::vector<TFormText> m_texts;
    const QSet<const QWidget*> m_controls;
};

// Returns a form of its own, apart from the built-in one that FormTexts reads the keys from. With
// no file, no such section or a replay that yields no form, it is a fresh form with the built-in
// texts.
std::unique_ptr<TForm> PicturedForm(const TFormSet& forms, const QString& section,
                                    const TLanguageFileText* file) {
    const int index = file != nullptr ? file->FindSection(section) : -1;
    if (index >= 0) {
        if (TReplayedSection replay = ReplaySection(*file, index, forms); replay.Form)
            return std::move(replay.Form);
    }
    return forms.CreateFresh(section);
}

std::vector<TFormText> FormTexts(TForm& builtIn, TForm& pictured, const TFormSet& forms,
                                 const TLanguageFileText* file) {
    const QHash<QString, TTranslatedText> translations =
        file != nullptr ? TranslatedFormTexts(*file, builtIn, forms)
                        : QHash<QString, TTranslatedText>();
    std::vector<TFormText> texts;
    for (TTemplateEntry& entry : FormEntries(&builtIn)) {
        // A key that cannot be resolved on the pictured form has no object to look for, so its
        // text is dropped.
        std::optional<TPathTarget> target = ResolvePath(entry.Key, &pictured);
        if (!target)
            continue;
        // Looked up before the entry is moved in the next statement, which would leave its key
        // unusable. A key without a translation gives an empty text, which stands for English.
        const QString translation = translations.value(entry.Key).Text;
        texts.push_back({std::move(entry), translation, std::move(*target)});
    }
    return texts;
}

void ShowScenes(const TShotStage& stage, TForm& form, const TShotSetting& setting,
                const TPhotographer& photographer, TShotSet& set) {
    // Both callbacks write straight into the set, so the pictures taken before an exception are
    // kept.
    const TShotCamera camera{
        .Take = [&](const TShotScene& scene) { set.Shots.push_back(photographer.Take(scene)); },
        .Missed =
            [&](const QString& name, const QString& reason) {
                set.Missed += name + QStringLiteral(": ") + reason;
            },
    };
    try {
        stage.ShowScenes(form, setting, camera);
    } catch (...) {
        // An exception ends the remaining scenes but not the run: with three shots taken, the set
        // returns those three and this one line.
        set.Missed += QStringLiteral("the scenes after the last picture: ") +
                      TApplication::MessageOf(std::current_exception());
    }
}

} // namespace

TShotSet TakeShots(const TShotStage& stage, const TLanguageFileText* file) {
    TShotSet set;
    set.Language = file != nullptr ? TbsCorePolyglot::FileBaseName(file->FileName())
                                   : QStringLiteral("English");
    // Declared before the forms so that it is destroyed after them: the main form is created with
    // this path, and the folder is deleted with its contents when the function returns.
    const QTemporaryDir folder;
    if (!folder.isValid()) {
        set.Missed += QStringLiteral("every picture: no temporary folder could be made");
        return set;
    }
    // The creator is the only one in the list, hence index 0 below. It refers to the stage and the
    // folder, which both outlive the form set.
    const TFormSet forms({[&] { return stage.CreateMainForm(folder.path()); }});
    TForm& builtIn = forms.BuiltIn(0);
    set.Section = ClassNameOf(&builtIn);
    const std::unique_ptr<TForm> form = PicturedForm(forms, set.Section, file);
    // The texts hold targets on the pictured form, so the form is declared first and destroyed
    // last of the two.
    const TPhotographer photographer(*form, FormTexts(builtIn, *form, forms, file));
    ShowScenes(stage, *form, {folder.path(), set.Language}, photographer, set);
    return set;
}
