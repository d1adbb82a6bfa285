// A module that loads but holds no log window: what the Log page meets when another library
// lies where the log window's module should.
extern "C" int kdlc_unrelated_entry() {
    return 0;
}
