// Every text the engine hands a player, in one catalogue. Each text is an
// English template with the placeholders %1..%9 (lines parted by lone
// carriage returns); Say() fills them in. A front end may set a translator
// that turns a template into another language; without one, every text is
// the English as written, byte for byte, as the simulator and the saved
// games' readers expect.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace kordanth {

enum class Text {
  // The status labels and the End Turn button.
  NoContinent,
  Remark,
  NotAllocated,
  NotAllocatedWithStartArmies,
  SwitchPlayer,
  EndTurn,
  EndTurnOfRound,
  FightStyles,
  AttackSafe,
  AttackMedium,
  AttackAgressive,
  DefenceSafe,
  DefenceRisky,
  SeatNone,
  SeatHuman,
  SeatHard,
  SeatMedium,
  SeatDummy,
  SeatExpert,
  // Armies counted in words.
  OneArmy,
  Armies,
  // The steps the board shows one by one and the game log keeps.
  PlayerNumber,
  YouLose,
  CountryLoses,
  CountryConquered,
  BothSidesLose,
  StepPlaces,
  StepAttacks,
  StepTakesWithOneArmy,
  StepTakesWithArmies,
  StepMoves,
  StepTrades,
  // The About box.
  VersionLine,
  Credit,
  Description,
  // Cards.
  Infantry,
  Cavalry,
  Artillery,
  Wild,
  CardOfCountry,
  TradeIn,
  TradeInCaption,
  Reshuffling,
  // A computer's turn log.
  LogHeading,
  LogAllocation,
  LogPlacement,
  LogCaption,
  LogFreeMove,
  LogAttack,
  LogWon,
  LogLost,
  LogRetreated,
  // A human's turn, its questions and the end of a game.
  FreeMoveQuestion,
  Selected,
  Waiting,
  CountryPopup,
  UntilDeath,
  AimedAttack,
  NoAttackLeft,
  TheEnd,
  AbortGame,
  QuitScenario,
  LoadGameCaption,
  SaveGameCaption,
  Overwrite,
  // The status line's hints.
  HintPlaceBeforeEnding,
  HintPlaceBeforeAttacking,
  HintSelectFirst,
  HintNoAttackAfterFreeMove,
  HintNotANeighbour,
  HintOneArmyCannotAttack,
  HintOneArmyCannotAct,
  HintOneArmyCannotMove,
  HintOneFreeMove,
  HintClaimAFreeCountry,
  HintStartArmiesOnOwnLand,
  HintNoSet,
  HintNoCards,
  HintConquest,
  HintMoved,
  HintFreeMove,
  HintMoveMoreOrEnd,
  HintMoveMoreOrAttack,
  HintNoneToSpareTurnEnded,
  HintNoneToSpareSelected,
  HintDeselectedTurnEnded,
  HintDeselected,
  // Loading and saving.
  FileNotFound,
  CannotLoad,
  CannotSave,
  IsFolder,
  IsDevice,
  IsFifo,
  IsSocket,
  NotOrdinaryFile,
  ReadOnly,
  FarTooLarge,
  CannotOpen,
  CannotRead,
  // What a saved game's value is, in the reasons it is refused for.
  LabelCountryOwner,
  LabelCountryArmies,
  LabelPlayerType,
  LabelPool,
  LabelContinentFlag,
  LabelSelectedCountry,
  LabelTargetCountry,
  LabelFreeMoveCountry,
  LabelSeatArmies,
  LabelCountryCount,
  LabelStartArmiesLeft,
  LabelAttackStyle,
  LabelDefenceStyle,
  LabelConqueredFlag,
  LabelCurrentPlayer,
  LabelRound,
  LabelFirstSeat,
  LabelTransportStep,
  LabelDisplayLogFlag,
  LabelFortifyAtStartFlag,
  LabelRandomSetupFlag,
  LabelGamePhase,
  LabelActiveSeatCount,
  LabelDrawCount,
  LabelTradeInCount,
  LabelHandSize,
  LabelCardInSlot,
  LabelCardState,
  LabelArmyHistory,
  LabelCountryHistory,
  LabelScenarioFlag,
  // Why a saved game is refused.
  FileEmpty,
  FileEndsBefore,
  EmptyValue,
  ValueNotWhole,
  ValueBeyond16Bits,
  ValueOutOfRange,
  ValueNotAStep,
  CardHeldTwice,
  MisplacedBlock,
  NoSeatInPlay,
  OwnerNotInPlay,
  StartArmiesOutOfRange,
  NoCountryOwned,
  NoArmyOnBoard,
  // Why an exact game cannot go on from where its block left it.
  TradeInCountOutOfRange,
  RoundBelowZero,
  SlotCannotBeEmpty,
  SlotMustBeEmpty,
  HeldCardState,
  UnheldCardState,
  DrawCountMismatch,
  DrawPileEmpty,
  RoundWhileStopped,
  WaitOutsideRound,
  WaitedSeatOutOfPlace,
  WaitedSeatNotCurrent,
  WaitedSeatNotHuman,
  PoolBelowZero,
  CountryCountOutOfRange,
  TooManyArmies,
  WaitedSeatPlacesOne,
  WaitedSeatNowhereToPlaceOne,
  WaitedSeatNowhereToPlace,
  WaitedSeatSelectedForeign,
  WaitedSeatTookForeign,
  WaitedSeatMovedToForeign,
  WaitedSeatWithoutSelection,
  ActiveCountMismatch,
  NoSeatHasAnArmy,
};

// Turns an English template into the player's language (UTF-8); it must
// keep the placeholders.
using TextTranslator = std::string (*)(const char *source);

// Set once at start-up, before any game: the computer's worker thread
// calls the translator too. nullptr gives the English as written.
void SetTextTranslator(TextTranslator translator);

// The English template, untranslated: for texts the window translates
// through its own means.
const char *EnglishText(Text text);

// Appends the text, translated, with %1.. replaced by args in order.
void SayTo(std::string &out, Text text, std::initializer_list<std::string_view> args);

template <class... Args> std::string Say(Text text, const Args &...args) {
  std::string out;
  SayTo(out, text, {std::string_view(args)...});
  return out;
}

// A catalogue text kept under a name of its own: Say() translates it, and
// where a text is compared it stands for its English.
struct NamedText {
  Text text;
  constexpr operator Text() const { return text; }
  operator const char *() const { return EnglishText(text); }
  // The English as a range of bytes too, for code that takes any text.
  const char *data() const { return EnglishText(text); }
  std::size_t size() const { return std::string_view(data()).size(); }
  const char *begin() const { return data(); }
  const char *end() const { return data() + size(); }
  friend bool operator==(NamedText named, const char *english) {
    return std::string_view(EnglishText(named.text)) == english;
  }
};

} // namespace kordanth
