/*
 * Holds the one shared consumption form and emits Changed only when it differs.
 */
#include "calculator/logwindowhost/LogDisplay.h"

void TLogDisplay::SetConsumptionForm(TConsumptionForm form) {
    if (form == m_form)
        return;
    m_form = form;
    emit Changed();
}

TLogDisplay& LogDisplay() {
    static TLogDisplay display;
    return display;
}
