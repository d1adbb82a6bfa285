// Resource strings from any language file, and the messages filled from them. The input is the
// whole language file; the localisation core opens it as the current language. Checks:
//  - FindResourceString gives, for every identifier a key names and for the string table's
//    own, the value of the first key of "ResourceStrings" whose number part is the
//    identifier in decimal (a lookup written here from the header's rule), or nothing;
//  - a resource-string load gives that text, else the string table's;
//  - Format fills every template, translated or built in, as a reference written here from
//    Format's comment does, with texts that hold placeholders themselves, and an error's
//    message is exactly its translated template filled.
#include "localisation/TbsCorePolyglot.h"
#include "localisation/bsStrUtils.h"
#include "localisation/store/bsINIFile.h"
#include "runtime/Exceptions.h"
#include "runtime/Format.h"
#include "runtime/LoadResString.h"
#include "runtime/ResStrings.h"

#include "FuzzCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace {

const QString kSection = QStringLiteral("ResourceStrings");

TbsCorePolyglot* g_core = nullptr;

// --- References ----------------------------------------------------------------------------

// The text before a key's first "_", without codes 0 to 32 at either end.
QString NumberPart(const QString& key) {
    QString number = key.left(key.indexOf(u'_') < 0 ? key.size() : key.indexOf(u'_'));
    while (!number.isEmpty() && number.front().unicode() <= 32)
        number.remove(0, 1);
    while (!number.isEmpty() && number.back().unicode() <= 32)
        number.chop(1);
    return number;
}

std::optional<std::u16string> ReferenceLookup(const TbsINIFile& store, std::int32_t identifier) {
    const QString wanted = QString::number(identifier);
    for (const QString& key : store.ReadSection(kSection)) {
        if (NumberPart(key) == wanted)
            return DecodeQuotedLiteral(store.ReadString(kSection, key, QString())).toStdU16String();
    }
    return std::nullopt;
}

using Arg = std::variant<std::u16string, std::int64_t>;

std::u16string ArgText(const Arg& arg) {
    if (const auto* text = std::get_if<std::u16string>(&arg))
        return *text;
    const std::string digits = std::to_string(std::get<std::int64_t>(arg));
    return {digits.begin(), digits.end()};
}

// "%%" is "%"; "%s" and "%d" take the next argument while there is one, whatever its kind;
// every other character, a "%" before anything else included, stands for itself.
std::u16string ReferenceFormat(std::u16string_view pattern, const std::vector<Arg>& args) {
    std::u16string out;
    std::size_t used = 0;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const std::u16string_view pair = pattern.substr(i, 2);
        if (pair == u"%%") {
            out += u'%';
            i += 2;
        } else if ((pair == u"%s" || pair == u"%d") && used < args.size()) {
            out += ArgText(args[used++]);
            i += 2;
        } else {
            out += pattern[i++];
        }
    }
    return out;
}

// --- Checks --------------------------------------------------------------------------------

// Arguments as the program passes them, and ones that look like placeholders themselves.
const std::vector<std::vector<Arg>> kArgumentLists = {
    {},
    {std::u16string(u"/home/user/.config/kdlc.ini")},
    {std::int64_t{-2147483648LL}, std::u16string(u"%s%d%%")},
    {std::u16string(u"%"), std::int64_t{7}, std::u16string(u"s"), std::int64_t{0}},
};

std::u16string FormatWith(std::u16string_view pattern, const std::vector<Arg>& args) {
    std::vector<FormatArg> views;
    for (const Arg& arg : args) {
        if (const auto* text = std::get_if<std::u16string>(&arg))
            views.emplace_back(std::u16string_view(*text));
        else
            views.emplace_back(std::get<std::int64_t>(arg));
    }
    // Format takes an initializer list; spell out the lengths used above.
    switch (views.size()) {
    case 0:
        return Format(pattern, {});
    case 1:
        return Format(pattern, {views[0]});
    case 2:
        return Format(pattern, {views[0], views[1]});
    default:
        return Format(pattern, {views[0], views[1], views[2], views[3]});
    }
}

void CheckIdentifier(const TbsINIFile& store, std::int32_t identifier) {
    std::u16string found = u"untouched";
    const bool hasText = g_core->FindResourceString(identifier, found);
    const std::optional<std::u16string> expected = ReferenceLookup(store, identifier);
    FUZZ_CHECK(hasText == expected.has_value());
    FUZZ_CHECK(hasText ? found == *expected : found == u"untouched");
    if (identifier < 0 || identifier > static_cast<std::int32_t>(MaxStringTableIdentifier))
        return;

    const std::u16string loaded = LoadResString(identifier);
    FUZZ_CHECK(loaded == (hasText ? found : LoadStringTableText(identifier)));
    for (const auto& args : kArgumentLists)
        FUZZ_CHECK(FormatWith(loaded, args) == ReferenceFormat(loaded, args));
}

// Errors fill their translated template when they are made.
void CheckErrorMessages() {
    const std::u16string path = u"/tmp/x%s.lng";
    FUZZ_CHECK(EFOpenError(ResStr::SFOpenError, {path}).Message() ==
               ReferenceFormat(LoadResString(ResStr::SFOpenError), {path}));
    FUZZ_CHECK(EListError(ResStr::SListIndexError, {std::int64_t{-1}}).Message() ==
               ReferenceFormat(LoadResString(ResStr::SListIndexError), {std::int64_t{-1}}));
    const EOSError os(ResStr::SOSError, {std::int64_t{13}, std::u16string_view(u"Denied")});
    FUZZ_CHECK(os.Message() == ReferenceFormat(LoadResString(ResStr::SOSError),
                                               {std::int64_t{13}, std::u16string(u"Denied")}));
    FUZZ_CHECK(os.what() != nullptr);
}

// Every identifier a key of the section names, the string table's templates with
// placeholders, and a few others.
std::set<std::int32_t> Identifiers(const TbsINIFile& store) {
    using namespace ResStr;
    std::set<std::int32_t> identifiers{-1,
                                       0,
                                       1,
                                       SMsgDlgOK,
                                       SLongMonthNameJan,
                                       Last,
                                       65536,
                                       2147483647,
                                       SInvalidInteger,
                                       SInvalidFloat,
                                       SListIndexError,
                                       SFOpenError,
                                       SFCreateError,
                                       SInOutError,
                                       SOSError,
                                       SIniFileWriteError,
                                       SApplicationErrorText,
                                       SInvalidPropertyElement};
    for (const QString& key : store.ReadSection(kSection)) {
        bool ok = false;
        const qlonglong number = NumberPart(key).toLongLong(&ok);
        if (ok && number >= INT32_MIN && number <= INT32_MAX)
            identifiers.insert(static_cast<std::int32_t>(number));
    }
    return identifiers;
}

void WriteLanguageFile(const QString& language, QByteArrayView bytes) {
    QFile file(QStringLiteral("Language/%1.lng").arg(language));
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes.data(), bytes.size()) == bytes.size());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv) {
    static int qtArgc = 1;
    static char* qtArgv[] = {(*argv)[0], nullptr};
    new QCoreApplication(qtArgc, qtArgv);
    // Two languages, so that each input is opened anew by switching to the other one.
    static QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    QDir().mkdir(QStringLiteral("Language"));
    WriteLanguageFile(QStringLiteral("A"), "[ResourceStrings]\n");
    WriteLanguageFile(QStringLiteral("B"), "[ResourceStrings]\n");
    g_core = new TbsCorePolyglot;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    const QString language =
        g_core->GetCurrentLanguage() == u"A" ? QStringLiteral("B") : QStringLiteral("A");
    WriteLanguageFile(language, bytes);
    g_core->SelectLanguage(language);
    FUZZ_CHECK(g_core->GetCurrentLanguage() == language);

    const TbsINIFile store(QStringLiteral("reference.lng"), bytes);
    for (const std::int32_t identifier : Identifiers(store))
        CheckIdentifier(store, identifier);
    CheckErrorMessages();
    return 0;
}
