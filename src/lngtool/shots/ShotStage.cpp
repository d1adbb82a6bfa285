/*
 * Keeps the one stage in a function-local static, empty until SetShotStage fills it, so
 * CurrentShotStage can answer nullptr.
 */
#include "lngtool/shots/ShotStage.h"

#include <optional>

namespace {

std::optional<TShotStage>& Stage() {
    static std::optional<TShotStage> stage;
    return stage;
}

} // namespace

void SetShotStage(TShotStage stage) {
    Stage() = std::move(stage);
}

const TShotStage* CurrentShotStage() {
    return Stage() ? &*Stage() : nullptr;
}
