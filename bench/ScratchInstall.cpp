/*
 * Scratch folders live as long as their owning object, and an install copied into one gets its
 * language folder rebuilt from the given files alone.
 */
#include "ScratchInstall.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

TScratchFolder::TScratchFolder() {
    // mkdtemp replaces the six X characters in place, so it needs a writable string, which
    // afterwards holds the real path.
    std::string pattern = (fs::temp_directory_path() / "kdl-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a scratch folder");
    m_path = pattern;
}

TScratchFolder::~TScratchFolder() {
    // The overload taking an error code keeps a failed removal from throwing out of the
    // destructor.
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

void CopyInstallWithLanguages(const fs::path& installed, const fs::path& copy,
                              const std::vector<fs::path>& languageFiles) {
    if (!fs::exists(installed / "kdlc"))
        throw std::runtime_error("no installed program in " + installed.string());
    fs::copy(installed, copy, fs::copy_options::recursive);
    const fs::path languages = copy / "language";
    fs::remove_all(languages);
    fs::create_directory(languages);
    for (const fs::path& file : languageFiles)
        fs::copy_file(file, languages / file.filename());
}
