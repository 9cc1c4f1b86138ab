/*
 * Maps the --seats names to player types and back through one table, so parsing and printing use
 * the same names. ParseSeats splits the comma list and writes each type into seats as it reads it.
 * It then checks the count and that some seat is active. SeatListText joins the SeatTypeName of
 * each seat with commas.
 */
#include "app/seat_list.h"

#include <utility>

namespace kordanth {

namespace {

// "remote" stands for PlayerType::Human. Lookups in either direction take the first matching
// entry.
constexpr std::array<std::pair<std::string_view, PlayerType>, 6> kSeatNames{{
    {"none", PlayerType::None},
    {"hard", PlayerType::Hard},
    {"medium", PlayerType::Medium},
    {"dummy", PlayerType::Dummy},
    {"expert", PlayerType::Expert},
    {"remote", PlayerType::Human},
}};

std::optional<PlayerType> ParseSeatType(std::string_view name) {
  for (const auto &[text, type] : kSeatNames) {
    if (name == text)
      return type;
  }
  return std::nullopt;
}

} // namespace

std::optional<std::string> ParseSeats(std::string_view list, SeatList &seats) {
  std::size_t seat = 0;
  // Each pass reads the name up to the next comma. When no comma is left, find returns npos and
  // substr takes the rest of the list.
  for (std::size_t start = 0;; ++seat) {
    const std::size_t comma = list.find(',', start);
    const std::string_view name = list.substr(start, comma - start);
    // This is checked before storing, so an eighth name is refused without writing past the end of
    // seats.
    if (seat >= kSeats)
      return "--seats needs exactly 7 seat types";
    const auto type = ParseSeatType(name);
    if (!type) {
      return "--seats: unknown seat type '" + std::string(name) +
             "' (use none, hard, medium, dummy, expert or remote)";
    }
    seats[seat] = *type;
    if (comma == std::string_view::npos)
      break;
    start = comma + 1;
  }
  // seat is the index of the last name read, so seven names leave it at 6. An empty list is one
  // empty name and has already been refused as unknown.
  if (seat + 1 != kSeats)
    return "--seats needs exactly 7 seat types";
  // Seats written before a failure stay in seats, but the caller gets the error text.
  for (PlayerType type : seats) {
    if (IsActive(type))
      return std::nullopt;
  }
  return "--seats: at least one seat must play";
}

std::string_view SeatTypeName(PlayerType type) {
  for (const auto &[text, named] : kSeatNames) {
    if (named == type)
      return text;
  }
  // A type missing from the table prints as "none".
  return "none";
}

std::string SeatListText(const SeatList &seats) {
  std::string text;
  for (PlayerType type : seats) {
    if (!text.empty())
      text += ',';
    text += SeatTypeName(type);
  }
  return text;
}

} // namespace kordanth
