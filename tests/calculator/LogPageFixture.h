/*
 * Adds to the main form's fixture the steps that tests of the fuel log share: typing a tankful,
 * recording it, opening the page and reading its totals. They work on the form's own controls and
 * click handlers, so Start() has to come first.
 */
#pragma once

#include "MainFormFixture.h"

#include "toolkit/controls/TEdit.h"
#include "toolkit/controls/TLbSpeedButton.h"
#include "toolkit/controls/TPageControl.h"

// The main form with its fuel log beside its settings file, in the test's folder.
class LogPage : public MainForm {
protected:
    QString LogPath() const { return FuelLogFilePath(ExecutableDir()); }
    void Type(const char* begin, const char* end, const char* fuel, const char* price) {
        for (auto [edit, text] : {std::pair{form->begodo, begin},
                                  {form->endodo, end},
                                  {form->filled, fuel},
                                  {form->price, price}})
            edit->SetText(QString::fromLatin1(text));
    }
    void CalculateAndRecord(const char* begin, const char* end, const char* fuel,
                            const char* price) {
        Type(begin, end, fuel, price);
        // The calculation enables the record button; a failed assertion below leaves this helper,
        // not the test that called it.
        form->calcbtnClick(form->calcbtn);
        ASSERT_TRUE(form->recordbtn->Enabled());
        form->recordbtnClick(form->recordbtn);
    }
    void OpenLogPage() {
        // Going to another page first makes opening the log a change of page even when it was
        // showing.
        form->tabs->SetActivePage(form->tab);
        form->tabs->SetActivePage(form->logtab);
    }
    QStringList Totals() const {
        QStringList texts;
        for (TEdit* edit :
             {form->totdist, form->totfuel, form->totmpg, form->totper100, form->totcost})
            texts += edit->Text();
        return texts;
    }
};
