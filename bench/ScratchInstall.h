#pragma once

// Scratch copies of the installed program folder, each with its own language files: the
// program reads language/ beside itself and writes its settings file there, so every case
// starts the real installed program from a folder of its own and leaves the install alone.

#include <filesystem>
#include <vector>

// A new empty folder under the system's temporary folder, removed with its contents when the
// object goes.
class TScratchFolder {
public:
    TScratchFolder();
    ~TScratchFolder();
    TScratchFolder(const TScratchFolder&) = delete;
    TScratchFolder& operator=(const TScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// Copies `installed` to `copy`, then leaves in copy/language/ only `languageFiles`, each
// under its own file name.
void CopyInstallWithLanguages(const std::filesystem::path& installed,
                              const std::filesystem::path& copy,
                              const std::vector<std::filesystem::path>& languageFiles);
