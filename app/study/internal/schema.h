// The 生字本's tables, and the steps that bring a file of any earlier version
// to this one.
#pragma once

namespace modian::study {

class Connection;

// The version this program writes, kept in PRAGMA user_version.
inline constexpr int kSchemaVersion = 1;

// The version of the open file; 0 for a new one.
int SchemaVersion(Connection& connection);

// Brings a file of an earlier version to kSchemaVersion, in one
// transaction that reads the version too, so that two programs opening a
// new file at once do not both make its tables. One of kSchemaVersion is
// left alone; the caller refuses a newer one before.
void Migrate(Connection& connection);

}  // namespace modian::study
