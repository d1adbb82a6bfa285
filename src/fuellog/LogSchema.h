#pragma once

#include "fuellog/LogConnection.h"

// The layout of the fuel log's tables, numbered in SQLite's user_version. A file is brought
// forward one version at a time, each step inside the caller's transaction; a new file is
// built by the same steps from version 0, so every user's path through the migrations is the
// one the tests walk.
//
//  1: one table of fill-ups, the vehicle named in each row.
//  2: vehicles in a table of their own, each fill-up referring to one; a note per fill-up.
//  3: a mark per fill-up that a fill before it was not recorded ("missed").
//  4: each vehicle's segments of the full-tank walk with its running totals, kept up to date
//     by every change, so that no view needs to read every fill-up.
//  5: the units and currency of each vehicle; empty where none was chosen, the vehicle then
//     showing in the units new vehicles take.

constexpr int kLogSchemaVersion = 5;

// The version of the open file (0 for an empty one). Raises NotADatabase for a file that is
// not SQLite, Corrupt for a damaged one.
int ReadSchemaVersion(const TLogConnection& connection);

// True when the file holds tables although it has no version: another program's database.
bool HoldsForeignTables(const TLogConnection& connection);

// Brings the file from `version` to kLogSchemaVersion. Call inside a write transaction.
void MigrateSchema(const TLogConnection& connection, int version);
