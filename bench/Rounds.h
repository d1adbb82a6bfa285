#pragma once

// Timing for benchmarks that set our code beside its peer in the same run. Each benchmark
// iteration is one round that times every contender, one right after the other, so all of
// them meet the same load of the machine; the medians over the rounds are the figures, and a
// benchmark reports their ratio. Within a round every contender is called the same number of
// times, each timed call starting with caches that hold none of its data, as a call a user
// makes now and then meets them: a small job is not run warm while a large one runs cold.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// CPU seconds the calling thread has used. Benchmarks time with it rather than the wall
// clock: every contender runs on one thread and reads files from the page cache, so on a
// quiet machine the two agree, and on a busy one other processes taking turns with the
// benchmark do not count.
double ThreadCpuSeconds();

// Writes a buffer twice the size of the largest CPU cache, so the caches hold nothing a
// timed job touched before.
void EmptyCpuCaches();

// Seconds one call of `job` takes in one round: the mean of `calls` calls, each timed alone
// after the caches were emptied (untimed), so the first call after the contender's
// preparation meets them as every other does. Every contender of a benchmark gets the same
// `calls`. Only for jobs that may be repeated with the same result.
template <class Job> double SecondsPerColdCall(Job&& job, int calls) {
    double seconds = 0;
    for (int call = 0; call < calls; ++call) {
        EmptyCpuCaches();
        const double start = ThreadCpuSeconds();
        job();
        seconds += ThreadCpuSeconds() - start;
    }
    return seconds / calls;
}

// The times of every round, by contender.
class TRounds {
public:
    // `unit` names how the counters show times: "us" or "ms".
    explicit TRounds(std::string unit = "us");

    // Records one round's time of `contender`; the first contender's time is also the
    // benchmark's own time of the round (run it with UseManualTime).
    void Add(benchmark::State& state, const std::string& contender, double seconds);
    double Median(const std::string& contender) const;

    // Counters <contender>_<unit> with the median of every contender.
    void ReportMedians(benchmark::State& state) const;
    // The counter `name` = median of `numerator` / median of `denominator`.
    void ReportRatio(benchmark::State& state, const std::string& name, const std::string& numerator,
                     const std::string& denominator) const;

private:
    std::string m_unit;
    std::string m_first;
    std::map<std::string, std::vector<double>> m_seconds;
};
