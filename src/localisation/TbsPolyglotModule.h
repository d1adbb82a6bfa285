// Part of module bsPolyglotUn: the core, manager, translator, hook and resource-string lookup.
#pragma once

class TbsCorePolyglot;

// The lifetime of the localisation core for a program: creates the core when constructed and
// destroys it when destroyed. The program places one at namespace scope in the file that
// holds main(), so the core exists before main() runs and outlives every form:
//
//     static TbsPolyglotModule polyglotModule;
//
// Creation errors (a second core, an unreadable language file) propagate from the
// constructor. Tests create and destroy cores themselves instead.
class TbsPolyglotModule {
public:
    TbsPolyglotModule();
    ~TbsPolyglotModule();
    TbsPolyglotModule(const TbsPolyglotModule&) = delete;
    TbsPolyglotModule& operator=(const TbsPolyglotModule&) = delete;

    TbsCorePolyglot* Core() const { return m_core; }

private:
    TbsCorePolyglot* m_core;
};
