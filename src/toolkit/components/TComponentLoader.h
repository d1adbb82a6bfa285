#pragma once

#include "toolkit/components/TComponent.h"

#include <QPointer>

#include <functional>
#include <vector>

// Loading a component tree that is built in code, in the order a stored form is read:
//
//   1. TComponentLoader loader(root);   the root enters csLoading; every component created
//                                       under it from now on starts in csLoading too
//   2. create the components in their stored order and give each its stored properties,
//      in published order, as it is created
//   3. loader.AddFixup(...)             queue each reference between components (a
//                                       translator's Manager); nothing is resolved yet
//   4. loader.Finish();                 runs the fixups in the order queued, then sends
//                                       Loaded() to the root and then to every loading
//                                       component under it (pre-order, creation order), then
//                                       clears csLoading everywhere
//   5. attach the event handlers        so that loading never fires them
//
// If Finish() is never reached (an error while building), the destructor only clears
// csLoading: no fixup runs and no Loaded() is sent. Errors raised by a fixup or by a
// Loaded() pass out of Finish() unchanged, after csLoading has been cleared.
class TComponentLoader {
public:
    explicit TComponentLoader(TComponent* root);
    ~TComponentLoader();
    TComponentLoader(const TComponentLoader&) = delete;
    TComponentLoader& operator=(const TComponentLoader&) = delete;

    void AddFixup(std::function<void()> fixup);
    void Finish();

private:
    void ClearLoading();

    QPointer<TComponent> m_root;
    std::vector<std::function<void()>> m_fixups;
    bool m_finished = false;
};
