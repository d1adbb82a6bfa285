#pragma once

// What every program of ours sets first, before any Qt object exists (mains and the test main
// call it as their first statement):
//  - Qt's regular expressions never compile to machine code. That code lives in memory that
//    is writable and executable at once, where injected code could be written and run. Qt
//    reads its switch (QT_ENABLE_REGEXP_JIT) once, when it compiles its first expression, so
//    setting it here holds for the whole process, whatever the environment said.
//  - SIGPIPE and SIGXFSZ are ignored: a reader that closed its pipe early and a file-size
//    limit (ulimit -f) become write errors, which the writers report and recover from,
//    instead of ending the process with half its output written.
// Call it while the process has one thread only: it changes the environment.
void HardenProcess();
