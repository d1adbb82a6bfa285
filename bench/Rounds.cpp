/*
 * Evicts the CPU caches by writing through one shared buffer, reads the thread's CPU clock, and
 * collects each contender's times in a map that the reports reduce to medians. Times stay in
 * seconds until ReportMedians scales them. Reports belong after the last Add, since they see just
 * the rounds stored so far.
 */
#include "Rounds.h"

#include "Median.h"

#include <algorithm>
#include <ctime>
#include <stdexcept>
#include <utility>

namespace {

// When the benchmark library cannot tell the cache sizes: more than most machines have.
constexpr size_t kAssumedLargestCache = 64u << 20;
constexpr size_t kCacheLine = 64;

std::vector<unsigned char>& CacheSizedBuffer() {
    static std::vector<unsigned char> buffer = [] {
        size_t largest = 0;
        for (const auto& cache : benchmark::CPUInfo::Get().caches)
            largest = std::max(largest, static_cast<size_t>(cache.size));
        // With no cache size reported this is 2 x 64 MiB = 128 MiB, allocated once on first use.
        return std::vector<unsigned char>(2 * (largest > 0 ? largest : kAssumedLargestCache));
    }();
    return buffer;
}

} // namespace

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void EmptyCpuCaches() {
    std::vector<unsigned char>& buffer = CacheSizedBuffer();
    for (size_t at = 0; at < buffer.size(); at += kCacheLine)
        ++buffer[at];
    benchmark::DoNotOptimize(buffer.data());
    benchmark::ClobberMemory();
}

TRounds::TRounds(std::string unit) : m_unit(std::move(unit)) {
    if (m_unit != "us" && m_unit != "ms")
        throw std::invalid_argument("unit must be us or ms");
}

void TRounds::Add(benchmark::State& state, const std::string& contender, double seconds) {
    if (m_first.empty())
        m_first = contender;
    m_seconds[contender].push_back(seconds);
    // Later contenders are only stored, so the iteration time stays that of the first name added.
    if (contender == m_first)
        state.SetIterationTime(seconds);
}

double TRounds::Median(const std::string& contender) const {
    const auto found = m_seconds.find(contender);
    // The leading :: is needed because the member of the same name hides the free function.
    return found == m_seconds.end() ? 0.0 : ::Median(found->second);
}

void TRounds::ReportMedians(benchmark::State& state) const {
    const double scale = m_unit == "us" ? 1e6 : 1e3;
    for (const auto& [contender, times] : m_seconds)
        state.counters[contender + "_" + m_unit] = Median(contender) * scale;
}

void TRounds::ReportRatio(benchmark::State& state, const std::string& name,
                          const std::string& numerator, const std::string& denominator) const {
    const double below = Median(denominator);
    // A denominator with no rounds has median 0, which gives ratio 0 instead of a division by
    // zero.
    state.counters[name] = below > 0.0 ? Median(numerator) / below : 0.0;
}
