#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <string_view>

// Tables of cases whose rows name themselves in a member `name` (or `Name`). The tests of
// such a table are named after their rows:
//
//     INSTANTIATE_TEST_SUITE_P(Group, Table, testing::ValuesIn(kRows), RowName());
//
// and a failure shows the row's name; GoogleTest finds that printer by argument-dependent
// lookup, so a test file's namespace of rows declares `using TableRows::PrintTo;`.
namespace TableRows {

template <class Row>
concept LowerCaseName = requires(const Row& row) {
    std::string_view(row.name);
};
template <class Row>
concept UpperCaseName = requires(const Row& row) {
    std::string_view(row.Name);
};
template <class Row>
concept NamedRow = LowerCaseName<Row> || UpperCaseName<Row>;

template <NamedRow Row> std::string_view NameOf(const Row& row) {
    if constexpr (LowerCaseName<Row>)
        return row.name;
    else
        return row.Name;
}

template <NamedRow Row> void PrintTo(const Row& row, std::ostream* os) {
    *os << NameOf(row);
}

} // namespace TableRows

// The test name of a row: its name, with every character other than a letter or digit as
// "_", the only other character GoogleTest allows there.
struct RowName {
    template <class Row> std::string operator()(const testing::TestParamInfo<Row>& info) const {
        std::string name(TableRows::NameOf(info.param));
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        }
        return name;
    }
};
