// Where the player last joined a network game: the host's address and port,
// kept in the settings store under "JoinAddress" and "JoinPort" and written
// only when the player joins. The join code is never kept.
#pragma once

#include <QString>

#include "storage/settings.h"

namespace kordanth {

inline constexpr quint16 kDefaultJoinPort = 47142;

struct JoinTarget {
  QString address;
  quint16 port = kDefaultJoinPort;
};

// The last target joined; an empty address and the default port before the
// first join, and the default port for a stored port that is not one.
JoinTarget LoadJoinTarget(SettingsStore &store);
void SaveJoinTarget(const JoinTarget &target, SettingsStore &store);

} // namespace kordanth
