// The messages of network play (docs/network_protocol.md): what a client
// sends (its join, its player's clicks and answers) and what the host sends
// back (the seat, the game as it stands, questions, refusals). Parsing takes
// the bytes of one message as they arrived and checks them field by field:
// the typed message, or one line saying why it is refused.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "model/front_end.h"
#include "play/human_turn.h"

namespace kordanth {

inline constexpr int kProtocolVersion = 1;
inline constexpr std::size_t kMaxMessageBytes = 64 * 1024;
// Qt ends a connection at a longer frame or message by itself, from its
// header, before reading it; a message between the two sizes gets its
// reason from the parser.
inline constexpr std::size_t kMaxReadMessageBytes = 2 * kMaxMessageBytes;

// Client to host.
struct JoinRequest {
  std::string code;
};
enum class ActionKind { Press, Release, MapRelease, EndTurn, TradeIn };
struct PlayerAction {
  ActionKind kind = ActionKind::EndTurn;
  int country = -1; // Press and Release only
  MouseButton button = MouseButton::Left;
};
struct QuestionAnswer {
  Answer answer = Answer::Ok;
};
using ClientMessage = std::variant<JoinRequest, PlayerAction, QuestionAnswer>;

// Host to client. Seats are 0-based here and numbered from 1 on the wire.
struct SeatGiven {
  int seat = 0;
};
struct GameSnapshot {
  std::string savedGame; // ExactSavedGameText of the host's game
};
struct QuestionAsked {
  Buttons buttons = Buttons::Ok;
  Icon icon = Icon::None;
  std::string caption;
  std::string text;
};
struct Refused { // the host closes the connection after it
  std::string reason;
};
struct ActionDenied { // the connection stays
  std::string reason;
};
struct SeatAway {
  int seat = 0;
};
struct GameEnded {
  std::string result;
};
using HostMessage = std::variant<SeatGiven, GameSnapshot, QuestionAsked, Refused, ActionDenied,
                                 SeatAway, GameEnded>;

// The kind of message as the wire names it: seat, state, over...
std::string_view HostMessageKind(const HostMessage &message);

template <typename Message> using Parsed = std::variant<Message, std::string>;

Parsed<ClientMessage> ParseClientMessage(std::string_view bytes);
Parsed<HostMessage> ParseHostMessage(std::string_view bytes);

std::string FormatMessage(const ClientMessage &message);
std::string FormatMessage(const HostMessage &message);

// Whether answer is one of the buttons a question offered.
bool AnswerFits(Answer answer, Buttons buttons);

} // namespace kordanth
