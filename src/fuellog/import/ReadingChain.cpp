/*
 * Gives each fill-up of a file its beginning by sorting a vehicle's readings, from log and file
 * together, by day and value, and linking each to the one before. Fill-ups are first reduced to
 * compact reading lists, which are dealt into one bucket per vehicle of the file, then sorted and
 * walked. The results are indexes into the lists, turned back into numbers at the end. Both lists
 * must take their vehicle numbers from the same TVehicleIds.
 */
#include "fuellog/import/ReadingChain.h"

#include "fuellog/import/VehicleIds.h"

#include <algorithm>
#include <tuple>

void TReadingList::Add(qint32 vehicle, const QDate& date, const TLogNumber& reading) {
    // The offset is taken before the text is appended: "1200" then "1350" are kept as "12001350"
    // with offsets 0 and 4, and the second offset also ends the first text.
    m_entries.push_back({date.toJulianDay(), reading.Value, vehicle, qint32(m_texts.size())});
    m_texts += reading.Text;
}

// `index` must be from 0 to below Size(). The last text has no follower, so it runs to the end of
// the joined text.
TLogNumber TReadingList::Number(qsizetype index) const {
    const auto at = m_entries[std::size_t(index)].TextAt;
    const qsizetype end =
        index + 1 < Size() ? m_entries[std::size_t(index + 1)].TextAt : m_texts.size();
    return {m_texts.sliced(at, end - at), m_entries[std::size_t(index)].Value};
}

// The readings of each vehicle of the file, the log's first, put in order and walked.
class TChainJoin {
public:
    TChainJoin(const TReadingList& file, const TReadingList& logged)
        : m_file(file), m_logged(logged), m_begins(file.m_entries.size()) {}

    // To be called once, since it moves the result out of the object.
    std::vector<TReadingBegin> Join() {
        std::vector<qint32> bucketOf;
        for (const TReadingList::TEntry& entry : m_file.m_entries) {
            // The vehicle number is the index here, and -1 stands for no bucket. Vehicles found
            // only in the log get none, so Deal skips their readings.
            if (std::size_t(entry.Vehicle) >= bucketOf.size())
                bucketOf.resize(std::size_t(entry.Vehicle) + 1, -1);
            if (bucketOf[std::size_t(entry.Vehicle)] < 0) {
                bucketOf[std::size_t(entry.Vehicle)] = qint32(m_buckets.size());
                m_buckets.emplace_back();
            }
        }
        Deal(m_logged, TReadingBegin::Logged, bucketOf);
        Deal(m_file, TReadingBegin::File, bucketOf);
        for (std::vector<TPlaced>& bucket : m_buckets)
            Walk(bucket);
        return std::move(m_begins);
    }

private:
    struct TPlaced {
        qint64 Day;
        double Value;
        TReadingBegin Reading;
    };

    void Deal(const TReadingList& list, TReadingBegin::TFrom from,
              const std::vector<qint32>& bucketOf) {
        for (std::size_t i = 0; i < list.m_entries.size(); ++i) {
            const TReadingList::TEntry& entry = list.m_entries[i];
            const auto vehicle = std::size_t(entry.Vehicle);
            if (vehicle < bucketOf.size() && bucketOf[vehicle] >= 0)
                m_buckets[std::size_t(bucketOf[vehicle])].push_back(
                    {entry.Day, entry.Value, {from, qint32(i)}});
        }
    }

    // Stable: of equal readings, the log's (dealt first) come before the file's, in file order.
    void Walk(std::vector<TPlaced>& bucket) {
        // With 1000 logged on day 1, and 1500 (day 3) and 1200 (day 2) in the file, 1200 begins at
        // 1000 and 1500 at 1200.
        std::stable_sort(bucket.begin(), bucket.end(), [](const TPlaced& a, const TPlaced& b) {
            return std::tie(a.Day, a.Value) < std::tie(b.Day, b.Value);
        });
        TReadingBegin previous;
        for (const TPlaced& placed : bucket) {
            // Logged readings only serve as predecessors. A file reading that comes first in its
            // bucket gets the default, Nowhere.
            if (placed.Reading.From == TReadingBegin::File)
                m_begins[std::size_t(placed.Reading.Index)] = previous;
            previous = placed.Reading;
        }
    }

    const TReadingList& m_file;
    const TReadingList& m_logged;
    std::vector<std::vector<TPlaced>> m_buckets;
    std::vector<TReadingBegin> m_begins;
};

std::vector<TReadingBegin> JoinReadings(const TReadingList& file, const TReadingList& logged) {
    return TChainJoin(file, logged).Join();
}

void JoinReadings(const QList<TFillUp*>& fillUps, const QList<TFillUp>& logged) {
    TVehicleIds vehicles;
    TReadingList loggedReadings;
    for (const TFillUp& fillUp : logged)
        loggedReadings.Add(vehicles.Of(fillUp.Vehicle), fillUp.Date, fillUp.EndOdometer);
    TReadingList fileReadings;
    for (const TFillUp* fillUp : fillUps)
        fileReadings.Add(vehicles.Of(fillUp->Vehicle), fillUp->Date, fillUp->EndOdometer);
    // An entry of `begins` belongs to the fill-up at the same index, because the readings were
    // added in that order.
    const std::vector<TReadingBegin> begins = JoinReadings(fileReadings, loggedReadings);
    for (qsizetype i = 0; i < fillUps.size(); ++i) {
        const TReadingBegin& begin = begins[std::size_t(i)];
        TFillUp& fillUp = *fillUps[i];
        if (begin.From == TReadingBegin::Nowhere)
            fillUp.Missed = true;
        fillUp.BeginOdometer = begin.From == TReadingBegin::Nowhere ? fillUp.EndOdometer
                               : begin.From == TReadingBegin::Logged
                                   ? loggedReadings.Number(begin.Index)
                                   : fileReadings.Number(begin.Index);
    }
}
