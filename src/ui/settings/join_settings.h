// Where the player last joined a network game: the host's address and port,
// kept in the settings store under "JoinAddress" and "JoinPort" and written
// only when the player joins. The join code is never kept. The name the
// player goes by in network games, joined or hosted, is kept under
// "PlayerName", written when it is used.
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

// The name offered before the player has chosen one.
QString DefaultPlayerName();
// The name kept, trimmed; the default before the player chose another.
QString LoadPlayerName(SettingsStore &store);
// Written once it differs from the default or the store already holds one.
void SavePlayerName(const QString &name, SettingsStore &store);

} // namespace kordanth
