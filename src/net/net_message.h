// The messages of network play (docs/network_protocol.md): what a client
// sends (its join, its moves in the lobby, its player's clicks and answers,
// chat) and what the host sends back (the seat, the lobby, the game as it
// stands, questions, chat, turn clocks, refusals). Parsing takes
// the bytes of one message as they arrived and checks them field by field:
// the typed message, or one line saying why it is refused.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/front_end.h"
#include "model/game_sizes.h"
#include "play/human_turn.h"

namespace kordanth {

inline constexpr int kProtocolVersion = 2;
inline constexpr std::size_t kMaxMessageBytes = 64 * 1024;
// Qt ends a connection at a longer frame or message by itself, from its
// header, before reading it; a message between the two sizes gets its
// reason from the parser.
inline constexpr std::size_t kMaxReadMessageBytes = 2 * kMaxMessageBytes;
// Watchers a host keeps, and options its lobby shows.
inline constexpr std::size_t kMaxWatchers = 16;
inline constexpr std::size_t kMaxLobbyOptions = 16;
// The longest turn clock: an hour.
inline constexpr int kLongestTurnClockSeconds = 60 * 60;

// Client to host.
enum class JoinMode { Play, Watch };
struct JoinRequest {
  std::string code; // the secret part of the join code, written form
  JoinMode mode = JoinMode::Play;
  std::string name = "Player"; // see NameProblem (net/plain_text.h)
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
// In the lobby, before the game begins: a player takes free remote seat N,
// or says whether they are ready.
struct TakeSeat {
  int seat = 0;
};
struct ReadyMark {
  bool ready = true;
};
struct ChatLine {
  std::string text; // see ChatProblem (net/plain_text.h)
};
using ClientMessage =
    std::variant<JoinRequest, PlayerAction, QuestionAnswer, TakeSeat, ReadyMark, ChatLine>;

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
// The join was accepted as a watcher: no seat, the game and the chat only.
struct Watching {};

// Who plays a seat, as the lobby shows it: nobody, the host's own player,
// a player on another machine, or a computer player.
enum class SeatKind { None, Local, Remote, Hard, Medium, Dummy, Expert };
// A remote seat's player: none yet, seated, seated and ready, or dropped
// after the game began. Every other seat is Fixed.
enum class SeatState { Fixed, Open, Seated, Ready, Away };
struct LobbySeat {
  SeatKind kind = SeatKind::None;
  SeatState state = SeatState::Fixed;
  // The player's name; empty for an Open seat and for a seat with no one
  // named (a computer player, or the host's own player without a name).
  std::string name;
};
// A game option as the host shows it: KEY a word of lower-case letters,
// digits and dashes (1 to 24), VALUE 1 to 40 printable ASCII characters.
struct LobbyOption {
  std::string key;
  std::string value;
};
struct LobbyTable {
  std::array<LobbySeat, kSeats> seats{};
  std::vector<std::string> watchers; // their names, at most kMaxWatchers
  std::vector<LobbyOption> options;  // at most kMaxLobbyOptions, keys unique
  int turnClockSeconds = 0;          // a remote turn's limit; 0: none
};

// Who said a chat line: a seat 0..6, or one of these.
inline constexpr int kChatFromHost = -1;
inline constexpr int kChatFromWatcher = -2;
struct ChatHeard {
  int from = kChatFromHost;
  std::string name;
  std::string text;
};
// Seat's turn clock runs with seconds left; 0: it has none.
struct TurnClock {
  int seat = 0;
  int seconds = 0;
};
using HostMessage = std::variant<SeatGiven, GameSnapshot, QuestionAsked, Refused, ActionDenied,
                                 SeatAway, GameEnded, Watching, LobbyTable, ChatHeard, TurnClock>;

// Why table is not one the wire can carry, or nothing: the same checks
// parsing makes, so that a host never sends a table its clients refuse.
std::optional<std::string> LobbyProblem(const LobbyTable &table);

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
