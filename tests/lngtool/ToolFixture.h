#pragma once

#include "lngtool/FormSet.h"
#include "lngtool/LanguageFileText.h"
#include "localisation/TbsCorePolyglot.h"
#include "support/TempFolder.h"
#include "toolkit/components/TComponent.h"
#include "toolkit/controls/TForm.h"

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

#include <memory>

class TbsPolyglotTranslator;
class TEdit;
class TGroupBox;
class TLabel;
class TLbSpeedButton;
class TMemo;

// A non-visual component with a number of each kind a language file can write.
class TToolProbe : public TComponent {
    Q_OBJECT
    Q_PROPERTY(double Ratio READ Ratio WRITE SetRatio)
    Q_PROPERTY(short Level READ Level WRITE SetLevel)
    Q_PROPERTY(QChar Letter READ Letter WRITE SetLetter)

public:
    using TComponent::TComponent;
    double Ratio() const { return m_ratio; }
    void SetRatio(double ratio) { m_ratio = ratio; }
    short Level() const { return m_level; }
    void SetLevel(short level) { m_level = level; }
    QChar Letter() const { return m_letter; }
    void SetLetter(QChar letter) { m_letter = letter; }

private:
    double m_ratio = 1;
    short m_level = 1;
    QChar m_letter = u'a';
};

// A small translated form shaped like the calculator's window: a label and an edit in a
// group box, a picture button, a memo of two lines, and a probe.
class Tfixturefrm : public TForm {
    Q_OBJECT

public:
    explicit Tfixturefrm(TComponent* owner = nullptr);

    TbsPolyglotTranslator* client = nullptr;
    TGroupBox* box = nullptr;
    TLabel* namelbl = nullptr;
    TEdit* nameedit = nullptr;
    TLbSpeedButton* okbtn = nullptr;
    TMemo* notes = nullptr;
    TToolProbe* probe = nullptr;
};

// A form with no translator: no language file ever reaches it.
class Tplainfrm : public TForm {
    Q_OBJECT

public:
    explicit Tplainfrm(TComponent* owner = nullptr);

    TLabel* title = nullptr;
};

// A localisation core whose base is a temporary, empty folder, so it finds no language file
// and the forms keep their built-in texts; the fixture forms as a form set.
class ToolTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The forms of the set: the fixture forms unless a test names others.
    virtual std::vector<TFormFactory> FormFactories() const;
    const TFormSet& Forms() const { return *m_forms; }
    // A language file made of `text` (UTF-8), named "test.lng".
    static TLanguageFileText File(const QByteArray& text);
    QString TempPath(const QString& name) const { return m_folder.FilePath(name); }

private:
    TTempFolder m_folder;
    std::unique_ptr<TbsCorePolyglot> m_core;
    std::unique_ptr<TFormSet> m_forms;
};
