/*
 * Keeps a control's children in two lists, one in the order they were added and one in Tab order,
 * and keeps their widgets inside its own. AddChild and RemoveChild update the lists and leave the
 * widget work to the virtual InsertControl and RemoveControl. Adding or reordering a child relinks
 * the Tab chain from the topmost parent down.
 */
#include "toolkit/controls/TWinControl.h"

#include <algorithm>

TWinControl::TWinControl(TComponent* owner, QWidget* widget) : TControl(owner, widget) {}

TWinControl::~TWinControl() {
    DestroyComponents();
    // Ends only because deleting a child takes it out of m_controls. Overrides in derived classes
    // no longer run at this point, as those parts are already destroyed.
    while (!m_controls.empty())
        delete m_controls.back();
}

TControl* TWinControl::Controls(int index) const {
    if (index < 0 || index >= ControlCount())
        return nullptr;
    return m_controls[static_cast<std::size_t>(index)];
}

TControl* TWinControl::FindChildControl(const QString& name) const {
    for (TControl* control : m_controls) {
        if (control->Name().compare(name, Qt::CaseInsensitive) == 0)
            return control;
    }
    return nullptr;
}

void TWinControl::AddChild(TControl* control) {
    m_controls.push_back(control);
    if (auto* winControl = qobject_cast<TWinControl*>(control))
        m_tabList.push_back(winControl);
    // The chain is linked after this step because Qt can only order widgets that share a window.
    InsertControl(control);
    UpdateTabChain();
}

void TWinControl::RemoveChild(TControl* control) {
    RemoveControl(control);
    std::erase(m_controls, control);
    std::erase(m_tabList, control);
}

void TWinControl::InsertControl(TControl* control) {
    QWidget* widget = control->Widget();
    if (widget == nullptr)
        return;
    widget->setParent(ClientWidget());
    widget->setGeometry(control->m_bounds);
}

void TWinControl::RemoveControl(TControl* control) {
    // Without a parent, the widget is not deleted along with this control's widget.
    if (QWidget* widget = control->Widget())
        widget->setParent(nullptr);
}

void TWinControl::FontChanged() {
    for (TControl* control : m_controls)
        control->ParentFontChanged();
}

int TWinControl::TabOrder() const {
    if (Parent() == nullptr)
        return -1;
    const auto& list = Parent()->m_tabList;
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void TWinControl::SetTabOrder(int tabOrder) {
    if (Parent() == nullptr)
        return;
    auto& list = Parent()->m_tabList;
    std::erase(list, this);
    // Clamped after the control has left the list: moving A in A, B, C to 5 gives place 2 and the
    // order B, C, A; a negative value gives place 0.
    const auto place =
        static_cast<std::size_t>(std::clamp(tabOrder, 0, static_cast<int>(list.size())));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(place), this);
    UpdateTabChain();
}

void TWinControl::SetTabStop(bool tabStop) {
    m_tabStop = tabStop;
    if (Widget() != nullptr)
        Widget()->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

void TWinControl::SetFocus() {
    if (Widget() != nullptr)
        Widget()->setFocus(Qt::OtherFocusReason);
}

bool TWinControl::Focused() const {
    return Widget() != nullptr && Widget()->hasFocus();
}

namespace {

// Walks depth first, a control before its children, so A holding A1, followed by B, gives A, A1,
// B. A control that is no tab stop is left out, but its children are still visited. The lists come
// through listOf because m_tabList is private.
void CollectTabChain(const std::vector<TWinControl*>& tabList, std::vector<QWidget*>& chain,
                     const std::function<const std::vector<TWinControl*>&(TWinControl*)>& listOf) {
    for (TWinControl* control : tabList) {
        if (control->TabStop() && control->Widget() != nullptr)
            chain.push_back(control->Widget());
        CollectTabChain(listOf(control), chain, listOf);
    }
}

} // namespace

void TWinControl::UpdateTabChain() {
    TWinControl* root = this;
    while (root->Parent() != nullptr)
        root = root->Parent();
    std::vector<QWidget*> chain;
    CollectTabChain(root->m_tabList, chain,
                    [](TWinControl* control) -> const std::vector<TWinControl*>& {
                        return control->m_tabList;
                    });
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}
