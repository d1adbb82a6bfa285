/*
 * Fits a new odometer reading between the fill-ups either side of its date. ReadingConflict finds
 * the fill-up in the way, if there is one, and ConflictDetail words it; ChainedToNeighbours gives
 * the new fill-up its beginning.
 */
#include "fuellog/LogEntry.h"

namespace {

TReadingConflict ConflictWith(const TFillUp& fillUp, TReadingConflict::TSide side) {
    return {side, fillUp.Id, fillUp.Date, fillUp.EndOdometer};
}

} // namespace

std::optional<TReadingConflict> ReadingConflict(const TDateNeighbours& neighbours, double reading) {
    // An equal reading conflicts too: after a fill that ended at 12000, the next must be above
    // 12000. Written as a negation, the test also catches NaN.
    if (neighbours.Before && !(reading > neighbours.Before->EndOdometer.Value))
        return ConflictWith(*neighbours.Before, TReadingConflict::TSide::Above);
    if (neighbours.After && !(reading < neighbours.After->EndOdometer.Value))
        return ConflictWith(*neighbours.After, TReadingConflict::TSide::Below);
    return std::nullopt;
}

TFillUp ChainedToNeighbours(TFillUp fillUp, const TDateNeighbours& neighbours) {
    if (neighbours.Before) {
        fillUp.BeginOdometer = neighbours.Before->EndOdometer;
    } else {
        fillUp.BeginOdometer = fillUp.EndOdometer;
        fillUp.Missed = true;
    }
    return fillUp;
}

// For a new reading of 12300, a fill beginning at 12000 gives true and one beginning at 12300
// gives false.
bool FollowsNewReading(const TFillUp& after, double reading) {
    return after.BeginOdometer.Value < reading;
}

QString ConflictDetail(const TReadingConflict& conflict, const TLogNumber& reading) {
    const bool above = conflict.MustBe == TReadingConflict::TSide::Above;
    return QStringLiteral("the odometer reading %1 must be %2 %3, the reading of fill-up number "
                          "%4 of %5")
        .arg(reading.Text, above ? QStringLiteral("above") : QStringLiteral("below"),
             conflict.Reading.Text, QString::number(conflict.Id),
             conflict.Date.toString(Qt::ISODate));
}
