#pragma once

// Fuel logs for the benchmarks, made through the log itself, so they hold exactly what the
// program writes.

#include <filesystem>

// A log of `size` fill-ups, one a day from 2000 on, dealt in turn to the vehicles "car 1" to
// "car <vehicles>"; every seventh is a partial fill. "car 1" exists even in an empty log.
void MakeFuelLog(const std::filesystem::path& path, int size, int vehicles);
