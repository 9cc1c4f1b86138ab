/*
 * Builds spoiled copies of a good saved-game text whose lines end in CR LF, for tests that load
 * them and expect a refusal. DamagedSaves pairs each name with part of the refusal text it must
 * produce. WriteDamagedSave takes one of those names and derives its file from the good text: it
 * cuts the text short, replaces a line through WithLine, or appends a line, then writes the result
 * into dir. Line numbers are 1-based throughout.
 */
#include "support/damaged_saves.h"

#include <filesystem>
#include <stdexcept>

namespace kordanth::testing {

namespace {

std::size_t LineStart(const std::string &text, int line) {
  std::size_t pos = 0;
  for (int i = 1; i < line; ++i)
    pos = text.find("\r\n", pos) + 2;
  return pos;
}

} // namespace

// The first n lines end where line n+1 starts, so each kept line keeps its own CR LF.
std::string FirstLines(const std::string &text, int n) {
  return text.substr(0, LineStart(text, n + 1));
}

std::string LineAt(const std::string &text, int line) {
  const std::size_t start = LineStart(text, line);
  // Stops just before the CR LF that closes the line.
  return text.substr(start, text.find("\r\n", start) - start);
}

std::string WithLine(const std::string &text, int line, const std::string &content) {
  const std::size_t start = LineStart(text, line);
  const std::size_t end = text.find("\r\n", start);
  // Only the line's text is replaced and the CR LF after it stays, so content must not carry a
  // line end of its own.
  return text.substr(0, start) + content + text.substr(end);
}

// The good file is BusyGame's: seat 1 holds card 0 on line 130, line 161 is
// an empty slot of seat 3, and seat 5 is empty.
std::vector<DamagedSave> DamagedSaves() {
  // Every name here has a branch in WriteDamagedSave, and each expected text must appear in the
  // refusal that file draws.
  return {
      {"CutAfterLine1", "the file ends after line 1, before the owner of country 2"},
      {"CutAfterLine100", "the file ends after line 100, before the armies of seat 6"},
      {"CutAfterLine949", "the file ends after line 949, before the army history 100 of seat 7"},
      {"LetterInAValue", "line 5: \"1a\", the armies of country 5, is not a whole number"},
      {"ValueOf40000", "line 7: \"40000\", the armies of country 7, does not fit -32768 to 32767"},
      {"OwnerOf9", "line 2: \"9\", the owner of country 2, must be -1 to 6"},
      {"CardInTwoHands",
       "line 161: \"0\", the card in slot 6 of seat 4, is a card already held on line 130"},
      {"EmptyFile", "the file is empty"},
      {"Directory", "it is a folder, not a file"},
      {"StepOf3", "line 114: \"3\", the transport step, must be 1, 2, 5, 10 or 50"},
      {"ExactBlockOfAnotherVersion",
       "line 951: exact-game block version 3 is not known here, only versions 1 and 2"},
      {"NoSeatInPlay", "every seat's player type is 0 (none)"},
      {"OwnedByAnEmptySeat", "line 6: country 6 is owned by seat 5, whose player type is 0 (none)"},
      {"StartArmiesBeyondAnyStart",
       "line 51: \"26\", the start armies left of seat 1, must be 0 to 25 for a seat in play"},
  };
}

std::string WriteDamagedSave(const TempDir &dir, const std::string &name, const std::string &good) {
  const std::string path = dir.File(name + ".sav");
  std::string text;
  if (name == "CutAfterLine1") {
    text = FirstLines(good, 1);
  } else if (name == "CutAfterLine100") {
    text = FirstLines(good, 100);
  } else if (name == "CutAfterLine949") {
    text = FirstLines(good, 949);
  } else if (name == "LetterInAValue") {
    text = WithLine(good, 5, " 3 1a ");
  } else if (name == "ValueOf40000") {
    text = WithLine(good, 7, " 5  40000 ");
  } else if (name == "OwnerOf9") {
    text = WithLine(good, 2, " 9  780 ");
  } else if (name == "CardInTwoHands") {
    text = WithLine(good, 161, " 0 ");
  } else if (name == "EmptyFile") {
    text = "";
  } else if (name == "Directory") {
    // The Directory case creates a folder at the save's path and writes no file there.
    std::filesystem::create_directory(path);
    return path;
  } else if (name == "StepOf3") {
    text = WithLine(good, 114, " 3  0 -1  0 -1  6 ");
  } else if (name == "ExactBlockOfAnotherVersion") {
    // A single extra line, naming block version 3, is appended after the whole good text.
    text = good + "KordanthExactGame 3 0123456789abcdef\r\n";
  } else if (name == "NoSeatInPlay") {
    text = good;
    // One line per seat, 10 lines apart (43, 53, ..., 103), is set to " 0  0 ", which makes every
    // seat's player type 0.
    for (int s = 0; s < 7; ++s)
      text = WithLine(text, 43 + 10 * s, " 0  0 ");
  } else if (name == "OwnedByAnEmptySeat") {
    text = WithLine(good, 6, " 4  3900 ");
  } else if (name == "StartArmiesBeyondAnyStart") {
    text = WithLine(good, 51, " 100  6  26 ");
  } else {
    // A name not listed above throws rather than writing the good text unchanged.
    throw std::invalid_argument("no damaged save named " + name);
  }
  WriteWholeFile(path, text);
  return path;
}

} // namespace kordanth::testing
