#include "localisation/store/bsINIFile.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

bool SameName(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

// The lookup rule written out as a scan: the first section whose name matches, the first of
// its lines that holds "=" and whose key matches. The store's index must agree with it.
struct ReferenceStore {
    struct Section {
        QString name;
        QStringList lines;
    };
    std::vector<Section> sections;

    Section* Find(const QString& name) {
        for (Section& s : sections)
            if (SameName(s.name, name))
                return &s;
        return nullptr;
    }
    static qsizetype Entry(const Section& s, const QString& key) {
        for (qsizetype i = 0; i < s.lines.size(); ++i) {
            const qsizetype eq = s.lines[i].indexOf(u'=');
            if (eq >= 0 && SameName(s.lines[i].left(eq), key))
                return i;
        }
        return -1;
    }
    std::optional<QString> Read(const QString& section, const QString& key) {
        const Section* s = Find(section);
        const qsizetype i = s ? Entry(*s, key) : -1;
        if (i < 0)
            return std::nullopt;
        return s->lines[i].mid(s->lines[i].indexOf(u'=') + 1);
    }
    void Write(const QString& section, const QString& key, const QString& value) {
        Section* s = Find(section);
        if (!s)
            s = &sections.emplace_back(Section{section, {}});
        const qsizetype i = Entry(*s, key);
        if (i >= 0)
            s->lines[i] = key + u'=' + value;
        else
            s->lines.append(key + u'=' + value);
    }
    void Delete(const QString& section, const QString& key) {
        Section* s = Find(section);
        const qsizetype i = s ? Entry(*s, key) : -1;
        if (i >= 0)
            s->lines.removeAt(i);
    }
    void Erase(const QString& section) {
        for (auto it = sections.begin(); it != sections.end(); ++it)
            if (SameName(it->name, section)) {
                sections.erase(it);
                return;
            }
    }
};

// Names that differ only in letter case, including letters whose case folding is not a
// plain ASCII or one-to-one mapping: final sigma, the Kelvin sign, dotless and dotted i,
// sharp s, a letter outside the basic plane, and a key holding "=".
const QString kNames[] = {
    u"k"_s,      u"K"_s,   u"\u212A"_s, u"\u03C3"_s,     u"\u03C2"_s,     u"\u03A3"_s,
    u"i"_s,      u"I"_s,   u"\u0131"_s, u"\u0130"_s,     u"ss"_s,         u"\u00DF"_s,
    u"\u1E9E"_s, u"k=x"_s, u""_s,       u"\U00010400"_s, u"\U00010428"_s, u"Ab "_s,
};

// The bytes a write-back gives: each section's header, its lines and an empty line, CR LF
// after each.
QByteArray ReferenceLayout(const ReferenceStore& reference) {
    QString text;
    for (const auto& s : reference.sections) {
        text += u'[' + s.name + u"]\r\n"_s;
        for (const QString& line : s.lines)
            text += line + u"\r\n"_s;
        text += u"\r\n"_s;
    }
    return text.toUtf8();
}

void ExpectSameAsReference(const TbsINIFile& store, ReferenceStore& reference) {
    QStringList names;
    for (const auto& s : reference.sections)
        names.append(s.name);
    ASSERT_EQ(store.ReadSections(), names);
    ASSERT_EQ(store.ToBytes(), ReferenceLayout(reference));
    for (const QString& section : kNames) {
        const ReferenceStore::Section* s = reference.Find(section);
        ASSERT_EQ(store.ReadSectionValues(section), s ? s->lines : QStringList());
        for (const QString& key : kNames)
            ASSERT_EQ(store.ReadString(section, key, u"<missing>"_s),
                      reference.Read(section, key).value_or(u"<missing>"_s))
                << "section " << section.toStdString() << " key " << key.toStdString();
    }
}

// Random writes, deletions and erasures on names that collide ignoring case; after each,
// every lookup and the write-back must give what the scan gives. Some values are long, so
// the text the edits leave unused is reclaimed several times on the way.
TEST(LanguageStoreIndex, AgreesWithTheScanThroughRandomEdits) {
    std::mt19937 random(20240611);
    std::uniform_int_distribution<std::size_t> pickName(0, std::size(kNames) - 1);
    std::uniform_int_distribution<int> pickOperation(0, 9);
    TbsINIFile store(u"x.lng"_s, QByteArray());
    ReferenceStore reference;
    for (int step = 0; step < 400; ++step) {
        const QString section = kNames[pickName(random)];
        const QString key = kNames[pickName(random)];
        const int operation = pickOperation(random);
        const QString value = QString(step % 4 == 0 ? 300 : 0, u'v') + QString::number(step);
        if (operation < 6) {
            store.WriteString(section, key, value);
            reference.Write(section, key, value);
        } else if (operation < 9) {
            store.DeleteKey(section, key);
            reference.Delete(section, key);
        } else {
            store.EraseSection(section);
            reference.Erase(section);
        }
        SCOPED_TRACE(step);
        ExpectSameAsReference(store, reference);
    }
}

TEST(LanguageStoreIndex, AgreesWithTheScanOnReadLines) {
    QByteArray content;
    ReferenceStore reference;
    for (const QString& section : kNames) {
        if (section.isEmpty() || section.contains(u'='))
            continue;
        content += "[" + section.toUtf8() + "]\n";
        reference.sections.push_back({section, {}});
        for (const QString& key : kNames) {
            const QString line = key + u'=' + section + u'/' + key;
            content += line.toUtf8() + "\n";
            reference.sections.back().lines.append(line);
        }
    }
    const TbsINIFile store(u"x.lng"_s, content);
    ExpectSameAsReference(store, reference);
}

// A lookup remembers the line it found, and a key asked for next is first looked for on the
// line after it. Readers that go through a section in order, backwards, jump about, read a
// section that repeats a key, and write in between: every answer must be the scan's.
TEST(LanguageStoreIndex, ReadsInAnyOrderAgreeWithTheScanBetweenWrites) {
    // Distinct keys, then the same keys again in other letter cases in a second section,
    // with a line without "=" and an empty key among them.
    QByteArray content = "[S]\nnoequals\n=empty\n";
    ReferenceStore reference;
    reference.sections.push_back({u"S"_s, {u"noequals"_s, u"=empty"_s}});
    for (int i = 0; i < 12; ++i) {
        const QString line = u"key%1=v%1"_s.arg(i);
        content += line.toUtf8() + "\n";
        reference.sections.back().lines.append(line);
    }
    content += "[T]\n";
    reference.sections.push_back({u"T"_s, {}});
    for (const QString& line : {u"a=1"_s, u"b=2"_s, u"A=3"_s, u"c=4"_s, u"B=5"_s, u"d=6"_s}) {
        content += line.toUtf8() + "\n";
        reference.sections.back().lines.append(line);
    }
    TbsINIFile store(u"x.lng"_s, content);

    QStringList keys = {u"noequals"_s, u""_s};
    for (int i = 0; i < 14; ++i)
        keys.append(u"KEY%1"_s.arg(i));
    keys << u"a"_s << u"b"_s << u"c"_s << u"d"_s << u"B"_s;
    std::mt19937 random(31);
    std::uniform_int_distribution<int> pickStep(0, 9);
    qsizetype next = 0;
    for (int step = 0; step < 3000; ++step) {
        const int kind = pickStep(random);
        const QString section = step % 3 == 0 ? u"t"_s : u"s"_s;
        if (kind < 6) {
            next = (next + 1) % keys.size(); // in order, the common way
        } else if (kind < 8) {
            next = std::uniform_int_distribution<qsizetype>(0, keys.size() - 1)(random);
        } else if (kind == 8) {
            store.WriteString(section, keys[next], u"w%1"_s.arg(step));
            reference.Write(section, keys[next], u"w%1"_s.arg(step));
        } else {
            store.DeleteKey(section, keys[next]);
            reference.Delete(section, keys[next]);
        }
        const std::optional<QString> expected = reference.Read(section, keys[next]);
        SCOPED_TRACE(step);
        ASSERT_EQ(store.ReadString(section, keys[next], u"<missing>"_s),
                  expected.value_or(u"<missing>"_s));
        const std::optional<QStringView> view = store.FindValue(section, keys[next]);
        ASSERT_EQ(view.has_value(), expected.has_value());
        if (view) {
            ASSERT_EQ(view->toString(), *expected);
        }
    }
    ExpectSameAsReference(store, reference);
}

// The entries of a section list what ReadSection lists, each with what FindValue gives for
// its key, and lines that share an answering line share their value; in a section with and
// without repeated keys.
TEST(LanguageStoreIndex, SectionEntriesAnswerAsLookingEveryKeyUp) {
    for (const QByteArray& content :
         {QByteArray("[S]\nb=1\nnoequals\nB=2\n=3\nc=4\n[s]\nb=9\n"),
          QByteArray("[S]\na=1\nnoequals\nb==2\nc=\n"), QByteArray("[S]\nnoequals\n")}) {
        SCOPED_TRACE(content.toStdString());
        const TbsINIFile store(u"x.lng"_s, content);
        const std::vector<TbsINIFile::TSectionEntry> entries =
            store.ReadSectionEntries(u"s"_s).Lines;
        const QStringList keys = store.ReadSection(u"S"_s);
        ASSERT_EQ(entries.size(), static_cast<std::size_t>(keys.size()));
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const TbsINIFile::TSectionEntry& entry = entries[i];
            const QString& key = keys[static_cast<qsizetype>(i)];
            EXPECT_EQ(entry.Key.toString(), key);
            const std::optional<QStringView> value = store.FindValue(u"S"_s, key);
            EXPECT_EQ(entry.AnsweringLine >= 0, value.has_value()) << i;
            EXPECT_EQ(entry.Value.toString(), value.value_or(QStringView()).toString()) << i;
            if (entry.AnsweringLine >= 0) {
                const auto& answering = entries[static_cast<std::size_t>(entry.AnsweringLine)];
                EXPECT_EQ(answering.AnsweringLine, entry.AnsweringLine) << i;
                EXPECT_EQ(answering.Value.toString(), entry.Value.toString()) << i;
            }
        }
    }
    const TbsINIFile store(u"x.lng"_s, "[S]\na=1\n");
    EXPECT_TRUE(store.ReadSectionEntries(u"none"_s).Lines.empty());
}

// The entries keep the text they were read from: writes that replace, grow and finally
// rebuild the store's text leave their keys and values as they were.
TEST(LanguageStoreIndex, SectionEntriesOutliveWrites) {
    TbsINIFile store(u"x.lng"_s, "[S]\na=1\nb=2\n");
    const TbsINIFile::TSectionEntries read = store.ReadSectionEntries(u"S"_s);
    for (int i = 0; i < 8; ++i)
        store.WriteString(u"S"_s, u"a"_s, QString(2000, QChar(u'a' + i)));
    store.EraseSection(u"S"_s);
    ASSERT_EQ(read.Lines.size(), 2U);
    EXPECT_EQ(read.Lines[0].Key.toString() + read.Lines[0].Value.toString(), u"a1"_s);
    EXPECT_EQ(read.Lines[1].Key.toString() + read.Lines[1].Value.toString(), u"b2"_s);
}

// Every write counts, found or not, so that a holder of views knows they may have moved.
TEST(LanguageStoreIndex, WriteCountFollowsEveryWrite) {
    TbsINIFile store(u"x.lng"_s, "[S]\na=1\n");
    const std::uint64_t before = store.WriteCount();
    store.WriteString(u"S"_s, u"a"_s, u"2"_s);
    store.DeleteKey(u"S"_s, u"none"_s);
    store.EraseSection(u"none"_s);
    EXPECT_EQ(store.WriteCount(), before + 3);
    (void)store.ReadSectionEntries(u"S"_s);
    (void)store.ReadString(u"S"_s, u"a"_s, QString());
    EXPECT_EQ(store.WriteCount(), before + 3);
}

// For every character of the first two planes as a one-character key, in shuffled file
// order: the lookup gives the first line whose key QString::compare calls equal, and never a
// line whose key it calls different.
TEST(LanguageStoreIndex, FoldsEveryCharacterAsCaseInsensitiveCompareDoes) {
    std::vector<QString> keys;
    for (char32_t code = 1; code < 0x20000; ++code) {
        if ((code >= 0xD800 && code < 0xE000) || code == u'=' || code == u';' || code == u'[' ||
            code == u'\r' || code == u'\n')
            continue;
        keys.push_back(QString::fromUcs4(&code, 1));
    }
    std::shuffle(keys.begin(), keys.end(), std::mt19937(7));
    QString text = u"[S]\n"_s;
    for (std::size_t i = 0; i < keys.size(); ++i)
        text += keys[i] + u'=' + QString::number(i) + u'\n';
    const TbsINIFile store(u"x.lng"_s, text.toUtf8());

    // Sort file positions by key; equal keys end up next to each other, and the first
    // position of each run is the line a lookup must find.
    std::vector<std::size_t> order(keys.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return QString::compare(keys[a], keys[b], Qt::CaseInsensitive) < 0;
    });
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i > 0 && !SameName(keys[order[i]], keys[order[i - 1]]))
            runStart = i;
        const QString& key = keys[order[i]];
        const QString found = store.ReadString(u"S"_s, key, QString());
        ASSERT_EQ(found, QString::number(order[runStart]))
            << "key U+" << std::hex << key.toUcs4().front();
    }
}

} // namespace
