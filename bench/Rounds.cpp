/*
 * Times are collected in seconds per contender and turned into medians only when a report is asked
 * for. The unit affects the counters' names and scale, never the stored values or the ratios.
 */
#include "Rounds.h"

#include "Median.h"

#include <ctime>
#include <stdexcept>
#include <utility>

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

TRounds::TRounds(std::string unit) : m_unit(std::move(unit)) {
    if (m_unit != "us" && m_unit != "ms")
        throw std::invalid_argument("unit must be us or ms");
}

void TRounds::Add(benchmark::State& state, const std::string& contender, double seconds) {
    if (m_first.empty())
        m_first = contender;
    m_seconds[contender].push_back(seconds);
    if (contender == m_first)
        state.SetIterationTime(seconds);
}

double TRounds::Median(const std::string& contender) const {
    const auto found = m_seconds.find(contender);
    // The leading :: picks the free function, which this member's name would otherwise hide. An
    // unknown contender yields 0.
    return found == m_seconds.end() ? 0.0 : ::Median(found->second);
}

void TRounds::ReportMedians(benchmark::State& state) const {
    // A median of 0.002 s is shown as 2000 in us or 2 in ms.
    const double scale = m_unit == "us" ? 1e6 : 1e3;
    for (const auto& [contender, times] : m_seconds)
        state.counters[contender + "_" + m_unit] = Median(contender) * scale;
}

void TRounds::ReportRatio(benchmark::State& state, const std::string& name,
                          const std::string& numerator, const std::string& denominator) const {
    const double below = Median(denominator);
    // A zero or unrecorded denominator gives a ratio of 0 rather than a division by zero.
    state.counters[name] = below > 0.0 ? Median(numerator) / below : 0.0;
}
