// The property-path resolver and the translation walk on the program's real main form, on the
// offscreen platform. The input is the body of the form's section ("[Tmainfrm]" is put in
// front), so any key and value reaches the walk; other sections may follow. It is the current
// language file when the form is made, so the form is translated as at the program's start,
// then once more as after a change of language; a second language file, Other.lng, selects
// the input's language again, so that a file selecting Other makes a loop. Checks:
//  - the translations end (no recursion through the localisation components' own keys);
//  - resolving every key writes nothing (the form's published state is unchanged) and leads
//    only into the form's own objects, with a target kind that fits the property;
//  - afterwards the form is consistent: every control sits in its parent's list and widget,
//    its bounds and font are within the toolkit's limits and its widget shows them, a
//    control that follows its parent's font has that font, a page control's pages are its
//    tabs; and the form paints into an image without a warning from Qt.
#include "calculator/Unit1.h"
#include "localisation/TbsCorePolyglot.h"
#include "localisation/TbsPolyglotTranslator.h"
#include "localisation/bsPropertyPath.h"
#include "localisation/store/bsINIFile.h"
#include "runtime/Exceptions.h"
#include "toolkit/Dialogs.h"
#include "toolkit/components/TypInfo.h"
#include "toolkit/controls/TPageControl.h"

#include "FuzzCheck.h"
#include "FuzzTool.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

const QString kSection = QStringLiteral("Tmainfrm");

QStringList g_qtWarnings;

void CollectWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg)
        g_qtWarnings.append(message);
}

bool LiesWithin(const QObject* object, const QObject* root) {
    for (; object != nullptr; object = object->parent()) {
        if (object == root)
            return true;
    }
    return false;
}

bool KindFits(const TPathTarget& target) {
    switch (target.Kind) {
    case TPathTargetKind::Integer:
        return target.Property->Kind == TTypeKind::tkInteger;
    case TPathTargetKind::Enumeration:
        return target.Property->Kind == TTypeKind::tkEnumeration;
    case TPathTargetKind::Float:
        return target.Property->Kind == TTypeKind::tkFloat;
    case TPathTargetKind::Text:
        return target.Property->Kind == TTypeKind::tkString;
    case TPathTargetKind::Lines:
    case TPathTargetKind::Unsettable:
        return true;
    }
    return false;
}

bool HoldsObject(const QMetaProperty& property) {
    return property.metaType().flags().testFlag(QMetaType::PointerToQObject);
}

// The published values of the form, its components and the objects their properties hold
// (fonts, string lists), as text; objects by address.
QStringList PublishedState(const TComponent& root) {
    QList<const QObject*> objects{&root};
    for (int i = 0; i < root.ComponentCount(); ++i)
        objects.append(root.Components(i));
    QStringList state;
    for (qsizetype o = 0; o < objects.size(); ++o) {
        const QObject* object = objects[o];
        const QMetaObject* meta = object->metaObject();
        for (int p = QObject::staticMetaObject.propertyCount(); p < meta->propertyCount(); ++p) {
            const QMetaProperty property = meta->property(p);
            const QVariant value = property.read(object);
            if (!HoldsObject(property)) {
                state.append(value.toString());
                continue;
            }
            const QObject* held = value.value<QObject*>();
            state.append(QString::number(reinterpret_cast<quintptr>(held)));
            if (held != nullptr && o < root.ComponentCount() + 1 && !objects.contains(held))
                objects.append(held);
        }
    }
    return state;
}

// Resolves every key of the section.
void ResolveKeys(const TbsINIFile& file, Tmainfrm& form) {
    const QStringList before = PublishedState(form);
    for (const QString& key : file.ReadSection(kSection)) {
        const std::optional<TPathTarget> target = ResolvePath(key, &form);
        if (target) {
            FUZZ_CHECK(target->Object != nullptr && LiesWithin(target->Object, &form));
            FUZZ_CHECK(KindFits(*target));
        }
    }
    FUZZ_CHECK(PublishedState(form) == before);
}

bool WithinLimits(const QRect& bounds) {
    const auto inside = [](int value, int low, int high) { return value >= low && value <= high; };
    return inside(bounds.x(), -TControl::MaxCoordinate, TControl::MaxCoordinate) &&
           inside(bounds.y(), -TControl::MaxCoordinate, TControl::MaxCoordinate) &&
           inside(bounds.width(), 0, TControl::MaxExtent) &&
           inside(bounds.height(), 0, TControl::MaxExtent);
}

bool SameFont(const TFont& a, const TFont& b) {
    return a.Height() == b.Height() && a.Name() == b.Name() && a.Color() == b.Color() &&
           a.Style() == b.Style() && a.Charset() == b.Charset();
}

void CheckControl(const TControl& control) {
    FUZZ_CHECK(WithinLimits(control.BoundsRect()));
    const int height = control.Font()->Height();
    FUZZ_CHECK(height >= -TFont::MaxHeight && height <= TFont::MaxHeight);
    const TWinControl* parent = control.Parent();
    if (parent == nullptr)
        return;
    int listed = 0;
    for (int i = 0; i < parent->ControlCount(); ++i)
        listed += parent->Controls(i) == &control ? 1 : 0;
    FUZZ_CHECK(listed == 1);
    FUZZ_CHECK(parent->Widget()->isAncestorOf(control.Widget()));
    if (control.ParentFont())
        FUZZ_CHECK(SameFont(*control.Font(), *parent->Font()));
    // A page control places and shows its pages itself.
    if (qobject_cast<const TTabSheet*>(&control) == nullptr) {
        FUZZ_CHECK(control.Widget()->geometry() == control.BoundsRect());
        FUZZ_CHECK(control.Widget()->isHidden() == !control.Visible());
    }
}

void CheckPageControl(const TPageControl& pages) {
    FUZZ_CHECK(pages.PageCount() == pages.TabWidget()->count());
    for (int i = 0; i < pages.PageCount(); ++i) {
        TTabSheet* page = pages.Pages(i);
        FUZZ_CHECK(page != nullptr && page->PageControl() == &pages && page->PageIndex() == i);
    }
    FUZZ_CHECK(pages.PageCount() == 0 || pages.ActivePage() != nullptr);
}

void CheckForm(Tmainfrm& form) {
    FUZZ_CHECK(WithinLimits(form.BoundsRect()));
    FUZZ_CHECK(form.ClientWidth() >= 0 && form.ClientWidth() <= TControl::MaxExtent);
    FUZZ_CHECK(form.ClientHeight() >= 0 && form.ClientHeight() <= TControl::MaxExtent);
    for (int i = 0; i < form.ComponentCount(); ++i) {
        TComponent* component = form.Components(i);
        FUZZ_CHECK(component->Owner() == &form);
        if (const auto* control = qobject_cast<const TControl*>(component))
            CheckControl(*control);
        if (const auto* pages = qobject_cast<const TPageControl*>(component))
            CheckPageControl(*pages);
    }

    // The part of the window its designed size shows.
    QImage image(400, 320, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    g_qtWarnings.clear();
    form.Widget()->render(&image, QPoint(), QRegion(0, 0, image.width(), image.height()));
    for (const QString& warning : g_qtWarnings)
        std::fprintf(stderr, "Qt: %s\n", qPrintable(warning));
    FUZZ_CHECK(g_qtWarnings.isEmpty());
}

const QString kFolder = QStringLiteral("./Language/");
const QString kLanguage = QStringLiteral("Fuzz");
const QString kOther = QStringLiteral("Other");
TbsCorePolyglot* g_core = nullptr;

void WriteLanguageFile(const QString& language, QByteArrayView bytes) {
    QFile file(kFolder + language + QStringLiteral(".lng"));
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes.data(), bytes.size()) == bytes.size());
}

// The input's file as the current language, opened anew, whatever the last input selected.
// The last input may have moved the core to a folder that differs from kFolder only in letter
// case ("./language/"): the core takes that for the same folder and would not rescan, so the
// list would stay that (here empty) folder's. The empty folder is rescanned every time, and
// kFolder differs from it, so going through it makes the core list kFolder afresh.
void SelectInputLanguage() {
    g_core->SetLanguagesFolder(QString());
    g_core->SetLanguagesFolder(kFolder);
    g_core->SelectLanguage(kOther);
    g_core->SelectLanguage(kLanguage);
    FUZZ_CHECK(g_core->GetCurrentLanguage() == kLanguage);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv) {
    StartOffscreenApplication(argv);
    static QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    QDir().mkdir(kFolder);
    WriteLanguageFile(kLanguage, "[Tmainfrm]\r\n");
    WriteLanguageFile(kOther, "[Tmainfrm]\r\nCaption='Other'\r\nlngmanager.CurrentLang='Fuzz'\r\n");
    g_core = new TbsCorePolyglot;
    // Warnings about a loop of language files, and any error box, answered at once.
    SetDialogPresenter([](const TDialogRequest&) { return TMsgDlgBtn::mbOK; });
    qInstallMessageHandler(CollectWarnings);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QByteArray content = "[Tmainfrm]\r\n";
    content.append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    WriteLanguageFile(kLanguage, content);
    SelectInputLanguage();

    std::unique_ptr<Tmainfrm> form;
    try {
        form = std::make_unique<Tmainfrm>(nullptr);
        form->client1->Translate();
    } catch (const Exception&) {
        // An unknown identifier or a setter's refusal ends the walk at that key, and the
        // error leaves the translation (and the form's construction).
    }
    if (form == nullptr)
        return 0;
    ResolveKeys(TbsINIFile(QStringLiteral("fuzz.lng"), content), *form);
    CheckForm(*form);
    return 0;
}
