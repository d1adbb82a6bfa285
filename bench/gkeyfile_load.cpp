// The peer of starting the program with a very large language file: a process that loads
// the same file with GKeyFile and ends.
#include <glib.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    GKeyFile* file = g_key_file_new();
    GError* error = nullptr;
    if (!g_key_file_load_from_file(file, argv[1], G_KEY_FILE_NONE, &error)) {
        std::fprintf(stderr, "GKeyFile cannot read %s: %s\n", argv[1], error->message);
        return 1;
    }
    // Left to the end of the process, as a program keeps its language file.
    return 0;
}
