// The peer of the translators' tool checking a file: a process that loads the same language
// file into the store and ends, the least any reader of the file must pay.
#include "localisation/store/bsINIFile.h"

#include <QFile>

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    try {
        const TbsINIFile store(QFile::decodeName(argv[1]));
        return store.ReadSections().isEmpty() ? 1 : 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "cannot load %s: %s\n", argv[1], error.what());
        return 1;
    }
}
