/*
 * Copies an English language file line by line and pads it with generated entries up to a wanted
 * size. The kind of content decides where the padding goes: right after the [ResourceStrings]
 * header during the copy, or in new sections once the copy is done. Both writers count the bytes
 * they produce and stop at the first line that reaches their share.
 */
#include "LargeLanguageFile.h"

#include "GeneratedLanguageFile.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr int kLinesPerSection = 1000;

// Ordinary sections of the generated kind until `bytes` more have been written.
void WriteOrdinarySections(std::ofstream& out, std::uintmax_t bytes) {
    std::uintmax_t written = 0;
    for (int section = 0; written < bytes; ++section) {
        const QByteArray header = "[" + GeneratedSectionName(section).toUtf8() + "]\r\n";
        out.write(header.constData(), header.size());
        written += static_cast<std::uintmax_t>(header.size());
        // The size is checked before each entry too, so the last section may be cut short and the
        // excess is less than one line.
        for (int line = 1; line < kLinesPerSection && written < bytes; ++line) {
            const QByteArray entry = GeneratedEntryLine(section, line);
            out.write(entry.constData(), entry.size());
            written += static_cast<std::uintmax_t>(entry.size());
        }
    }
}

// Resource-string entries whose numbers no real string has, until `bytes` more have been
// written.
void WriteResourceEntries(std::ofstream& out, std::uintmax_t bytes) {
    std::uintmax_t written = 0;
    for (int entry = 0; written < bytes; ++entry) {
        // Entry 5 becomes 100005_SGenerated5='Resource string 5'.
        const std::string line = std::to_string(100000 + entry) + "_SGenerated" +
                                 std::to_string(entry) + "='Resource string " +
                                 std::to_string(entry) + "'\r\n";
        out << line;
        written += line.size();
    }
}

} // namespace

void WriteLargeLanguageFile(const fs::path& englishFile, const fs::path& out, TLargeContent content,
                            int megabytes) {
    std::ifstream english(englishFile, std::ios::binary);
    std::ofstream file(out, std::ios::binary);
    if (!english || !file)
        throw std::runtime_error("cannot write " + out.string() + " from " + englishFile.string());
    const std::uintmax_t wanted = static_cast<std::uintmax_t>(megabytes) * 1000 * 1000;
    // The min keeps the unsigned subtraction from wrapping round: an 8 MB English file with 5 MB
    // wanted gives 0 generated bytes, not a huge number. Skipped lines are not made up for, so the
    // result can fall slightly short.
    const std::uintmax_t generated = wanted - std::min(wanted, fs::file_size(englishFile));
    std::string line;
    while (std::getline(english, line)) {
        // Dropping the CR lets the tests below see the bare text, and writing CR LF again gives
        // every line the same end.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line.front() == ';')
            continue;
        file << line << "\r\n";
        // Needs an exact match; without such a header line no resource entries are added.
        if (content == TLargeContent::ResourceStrings && line == "[ResourceStrings]")
            WriteResourceEntries(file, generated);
    }
    if (content == TLargeContent::OrdinaryEntries)
        WriteOrdinarySections(file, generated);
    // Writes are buffered and their errors stick to the stream, so this one check covers all of
    // them.
    if (!file.flush())
        throw std::runtime_error("cannot write " + out.string());
}
