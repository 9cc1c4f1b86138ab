/*
 * Holds the engine's English templates in a table indexed by Text and fills their %1..%9
 * placeholders at run time. A compile-time check ties the table's rows to the enumeration's order,
 * so looking up a template is a plain array index. SayTo reads the translator pointer stored by
 * SetTextTranslator and passes it the English template. It then hands the translated or
 * untranslated template to Fill, which appends it to the caller's string with the arguments put
 * in. Say wraps SayTo to return a fresh string.
 */
#include "model/text_catalogue.h"

#include <array>
#include <atomic>
#include <cstddef>

// Marks a template for the translators' tools, which collect every string
// inside it under its context.
#define KORDANTH_TEXT(context, text) text

namespace kordanth {

namespace {

// One catalogue row: its enumerator and its English template. The enumerator is used only by the
// compile-time order check; lookups go by the row's position.
struct Entry {
  Text text;
  // Points at a string literal, so every pointer EnglishText hands out stays valid for the whole
  // run of the program.
  const char *english;
};

constexpr Entry kEntries[] = {
    {Text::NoContinent, KORDANTH_TEXT("Engine", "None")},
    {Text::Remark,
     KORDANTH_TEXT("Engine", "Now Playing %1\rOwner of%2 with%3 armies\rRuler of %4")},
    {Text::NotAllocated, KORDANTH_TEXT("Engine", "Not Allocated:%1")},
    {Text::NotAllocatedWithStartArmies, KORDANTH_TEXT("Engine", "Not Allocated:%1(%2)")},
    {Text::SwitchPlayer, KORDANTH_TEXT("Engine", "Switch Player")},
    {Text::EndTurn, KORDANTH_TEXT("Engine", "End Turn")},
    {Text::EndTurnOfRound, KORDANTH_TEXT("Engine", "End Turn%1")},
    {Text::FightStyles, KORDANTH_TEXT("Engine", "%1 Attack\r%2 Defense")},
    {Text::AttackSafe, KORDANTH_TEXT("Engine", "Safe")},
    {Text::AttackMedium, KORDANTH_TEXT("Engine", "Medium")},
    {Text::AttackAgressive, KORDANTH_TEXT("Engine", "Agressive")},
    {Text::DefenceSafe, KORDANTH_TEXT("Engine", "Safe")},
    {Text::DefenceRisky, KORDANTH_TEXT("Engine", "Risky")},
    {Text::SeatNone, KORDANTH_TEXT("Engine", "NONE")},
    {Text::SeatHuman, KORDANTH_TEXT("Engine", "Player")},
    {Text::SeatHard, KORDANTH_TEXT("Engine", "Hard")},
    {Text::SeatMedium, KORDANTH_TEXT("Engine", "Medium")},
    {Text::SeatDummy, KORDANTH_TEXT("Engine", "Dummy")},
    {Text::SeatExpert, KORDANTH_TEXT("Engine", "Expert")},
    {Text::OneArmy, KORDANTH_TEXT("Engine", "%1 army")},
    {Text::Armies, KORDANTH_TEXT("Engine", "%1 armies")},
    {Text::PlayerNumber, KORDANTH_TEXT("Engine", "Player %1")},
    {Text::YouLose, KORDANTH_TEXT("Engine", "You lose %1")},
    {Text::CountryLoses, KORDANTH_TEXT("Engine", "%1 loses %2")},
    {Text::CountryConquered, KORDANTH_TEXT("Engine", "%1 is conquered")},
    {Text::BothSidesLose, KORDANTH_TEXT("Engine", "%1, %2")},
    {Text::StepPlaces, KORDANTH_TEXT("Engine", "%1 places %2 on %3")},
    {Text::StepAttacks, KORDANTH_TEXT("Engine", "%1 attacks %2 from %3: %4 against %5 - %6")},
    {Text::StepTakesWithOneArmy, KORDANTH_TEXT("Engine", "%1 takes %2, %3 army moves in")},
    {Text::StepTakesWithArmies, KORDANTH_TEXT("Engine", "%1 takes %2, %3 armies move in")},
    {Text::StepMoves, KORDANTH_TEXT("Engine", "%1 moves %2 from %3 to %4")},
    {Text::StepTrades, KORDANTH_TEXT("Engine", "%1 trades cards for %2")},
    {Text::VersionLine, KORDANTH_TEXT("Engine", "Version %1.%2.%3")},
    {Text::Credit, KORDANTH_TEXT("Engine", "Written by the Kordanth authors; the map is drawn from "
                                           "public-domain geography.")},
    {Text::Description,
     KORDANTH_TEXT("Engine",
                   "A world-conquest board game for up to seven seats, human or computer.")},
    {Text::Infantry, KORDANTH_TEXT("Engine", "Infantry")},
    {Text::Cavalry, KORDANTH_TEXT("Engine", "Cavalry")},
    {Text::Artillery, KORDANTH_TEXT("Engine", "Artillery")},
    {Text::Wild, KORDANTH_TEXT("Engine", "Wild")},
    {Text::CardOfCountry, KORDANTH_TEXT("Engine", "%1/%2")},
    {Text::TradeIn,
     KORDANTH_TEXT("Engine", "Player%1 doing the Trade-In #%2:\r\r %3\r %4\r %5\r\rFor%6 Armies!")},
    {Text::TradeInCaption, KORDANTH_TEXT("Engine", "%1 - Player%2")},
    {Text::Reshuffling, KORDANTH_TEXT("Engine", "Reshuffling...")},
    {Text::LogHeading, KORDANTH_TEXT("Engine", "Player %1%2 Turn%3:")},
    {Text::LogAllocation, KORDANTH_TEXT("Engine", "Allocation (%1):")},
    {Text::LogPlacement, KORDANTH_TEXT("Engine", "%1 to %2")},
    {Text::LogCaption, KORDANTH_TEXT("Engine", "%1 - Player %2%3 - Turn%4")},
    {Text::LogFreeMove, KORDANTH_TEXT("Engine", "Free Move:\r%1 armies from %2 to %3")},
    {Text::LogAttack, KORDANTH_TEXT("Engine", "ATT: %1/%2 attacks %3/%4")},
    {Text::LogWon, KORDANTH_TEXT("Engine", "...And Win! (%1/0)")},
    {Text::LogLost, KORDANTH_TEXT("Engine", "...And Lose! (%1/%2)")},
    {Text::LogRetreated, KORDANTH_TEXT("Engine", "...And Retreat! (%1/%2)")},
    {Text::FreeMoveQuestion, KORDANTH_TEXT("Engine", "Is this The Free Move?")},
    {Text::Selected, KORDANTH_TEXT("Engine", "Selected:\r%1")},
    {Text::Waiting, KORDANTH_TEXT("Engine", "Waiting")},
    {Text::CountryPopup,
     KORDANTH_TEXT("Engine",
                   "%1\rBelongs to %2\rHave Borders with %3\r Owned by%4%5 with%6 Armies")},
    {Text::UntilDeath, KORDANTH_TEXT("Engine", "Until Death!")},
    {Text::AimedAttack,
     KORDANTH_TEXT("Engine",
                   "Till death on %1: %2% to take it; expected losses %3 yours, %4 theirs")},
    {Text::NoAttackLeft,
     KORDANTH_TEXT("Engine", "No seat left in play can attack: the game ends here.")},
    {Text::TheEnd, KORDANTH_TEXT("Engine", "The End\r Player %1%2 is the Ruler of the World !!")},
    {Text::AbortGame, KORDANTH_TEXT("Engine", "Abort Current Game?")},
    {Text::QuitScenario, KORDANTH_TEXT("Engine", "Quit Current Scenario and Save it?")},
    {Text::LoadGameCaption, KORDANTH_TEXT("Engine", "%1 - Load Game")},
    {Text::SaveGameCaption, KORDANTH_TEXT("Engine", "%1 - Save Game as ...")},
    {Text::Overwrite, KORDANTH_TEXT("Engine", "Overwrite File ?")},
    {Text::HintPlaceBeforeEnding,
     KORDANTH_TEXT("Engine", "Place all your armies before ending the turn.")},
    {Text::HintPlaceBeforeAttacking,
     KORDANTH_TEXT("Engine", "Place all your armies before you attack.")},
    {Text::HintSelectFirst,
     KORDANTH_TEXT("Engine",
                   "Select one of your countries first, then click the enemy to attack.")},
    {Text::HintNoAttackAfterFreeMove,
     KORDANTH_TEXT("Engine", "No more attacks after the free move: end the turn instead.")},
    {Text::HintNotANeighbour,
     KORDANTH_TEXT("Engine", "That country does not border the selected one: attack a neighbour.")},
    {Text::HintOneArmyCannotAttack,
     KORDANTH_TEXT("Engine", "A country with one army cannot attack: select one with more.")},
    {Text::HintOneArmyCannotAct,
     KORDANTH_TEXT("Engine",
                   "A country with one army can neither attack nor move: select one with more.")},
    {Text::HintOneArmyCannotMove,
     KORDANTH_TEXT("Engine", "A country with one army has none to move: select one with more.")},
    {Text::HintOneFreeMove,
     KORDANTH_TEXT("Engine",
                   "The free move goes to one country only: end the turn when it is done.")},
    {Text::HintClaimAFreeCountry,
     KORDANTH_TEXT("Engine", "That country is taken: claim one that belongs to nobody.")},
    {Text::HintStartArmiesOnOwnLand,
     KORDANTH_TEXT("Engine", "Place your start armies on your own countries.")},
    {Text::HintNoSet, KORDANTH_TEXT("Engine", "Your cards make no set yet: three of a kind, one of "
                                              "each kind, or any two with a Wild.")},
    {Text::HintNoCards, KORDANTH_TEXT("Engine", "You hold no cards yet: each turn in which you "
                                                "conquer a country earns one.")},
    {Text::HintConquest,
     KORDANTH_TEXT("Engine", "%1 is yours: click it to move more armies in from %2.")},
    {Text::HintMoved, KORDANTH_TEXT("Engine", "%1 moved from %2 to %3")},
    {Text::HintFreeMove, KORDANTH_TEXT("Engine", "Free move: %1")},
    {Text::HintMoveMoreOrEnd,
     KORDANTH_TEXT("Engine", "%1. Click %2 again to move more, or end the turn.")},
    {Text::HintMoveMoreOrAttack,
     KORDANTH_TEXT("Engine", "%1. Click %2 again to move more, or attack on.")},
    {Text::HintNoneToSpareTurnEnded,
     KORDANTH_TEXT("Engine", "%1, and %2 has none to spare: that ended your turn.")},
    {Text::HintNoneToSpareSelected,
     KORDANTH_TEXT("Engine", "%1, and %2 has none to spare: %3 is selected now.")},
    {Text::HintDeselectedTurnEnded,
     KORDANTH_TEXT("Engine", "%1 is no longer selected: that ended the free move and your turn.")},
    {Text::HintDeselected,
     KORDANTH_TEXT("Engine", "%1 is no longer selected: click one of your countries to attack or "
                             "move from it.")},
    {Text::FileNotFound, KORDANTH_TEXT("Engine", "File not Found !")},
    {Text::CannotLoad, KORDANTH_TEXT("Engine", "Cannot load \"%1\": %2")},
    {Text::CannotSave, KORDANTH_TEXT("Engine", "Cannot save \"%1\": %2")},
    {Text::IsFolder, KORDANTH_TEXT("Engine", "it is a folder, not a file")},
    {Text::IsDevice, KORDANTH_TEXT("Engine", "it is a device, not a file")},
    {Text::IsFifo, KORDANTH_TEXT("Engine", "it is a FIFO, not a file")},
    {Text::IsSocket, KORDANTH_TEXT("Engine", "it is a socket, not a file")},
    {Text::NotOrdinaryFile, KORDANTH_TEXT("Engine", "it is not an ordinary file")},
    {Text::ReadOnly, KORDANTH_TEXT("Engine", "the file is read-only")},
    {Text::FarTooLarge, KORDANTH_TEXT("Engine", "the file is far too large for a saved game")},
    {Text::CannotOpen, KORDANTH_TEXT("Engine", "the file cannot be opened")},
    {Text::CannotRead, KORDANTH_TEXT("Engine", "the file cannot be read")},
    {Text::LabelCountryOwner, KORDANTH_TEXT("Engine", "owner of country %1")},
    {Text::LabelCountryArmies, KORDANTH_TEXT("Engine", "armies of country %1")},
    {Text::LabelPlayerType, KORDANTH_TEXT("Engine", "player type of seat %1")},
    {Text::LabelPool, KORDANTH_TEXT("Engine", "pool of seat %1")},
    {Text::LabelContinentFlag, KORDANTH_TEXT("Engine", "continent %1 flag of seat %2")},
    {Text::LabelSelectedCountry, KORDANTH_TEXT("Engine", "selected country of seat %1")},
    {Text::LabelTargetCountry, KORDANTH_TEXT("Engine", "target country of seat %1")},
    {Text::LabelFreeMoveCountry, KORDANTH_TEXT("Engine", "free-move country of seat %1")},
    {Text::LabelSeatArmies, KORDANTH_TEXT("Engine", "armies of seat %1")},
    {Text::LabelCountryCount, KORDANTH_TEXT("Engine", "country count of seat %1")},
    {Text::LabelStartArmiesLeft, KORDANTH_TEXT("Engine", "start armies left of seat %1")},
    {Text::LabelAttackStyle, KORDANTH_TEXT("Engine", "attack style of seat %1")},
    {Text::LabelDefenceStyle, KORDANTH_TEXT("Engine", "defence style of seat %1")},
    {Text::LabelConqueredFlag, KORDANTH_TEXT("Engine", "conquered flag of seat %1")},
    {Text::LabelCurrentPlayer, KORDANTH_TEXT("Engine", "current player")},
    {Text::LabelRound, KORDANTH_TEXT("Engine", "round")},
    {Text::LabelFirstSeat, KORDANTH_TEXT("Engine", "first seat of the turn order")},
    {Text::LabelTransportStep, KORDANTH_TEXT("Engine", "transport step")},
    {Text::LabelDisplayLogFlag, KORDANTH_TEXT("Engine", "display log flag")},
    {Text::LabelFortifyAtStartFlag, KORDANTH_TEXT("Engine", "fortify at start flag")},
    {Text::LabelRandomSetupFlag, KORDANTH_TEXT("Engine", "random setup flag")},
    {Text::LabelGamePhase, KORDANTH_TEXT("Engine", "game phase")},
    {Text::LabelActiveSeatCount, KORDANTH_TEXT("Engine", "active seat count")},
    {Text::LabelDrawCount, KORDANTH_TEXT("Engine", "draw count")},
    {Text::LabelTradeInCount, KORDANTH_TEXT("Engine", "trade-in count")},
    {Text::LabelHandSize, KORDANTH_TEXT("Engine", "hand size of seat %1")},
    {Text::LabelCardInSlot, KORDANTH_TEXT("Engine", "card in slot %1 of seat %2")},
    {Text::LabelCardState, KORDANTH_TEXT("Engine", "state of card %1")},
    {Text::LabelArmyHistory, KORDANTH_TEXT("Engine", "army history %1 of seat %2")},
    {Text::LabelCountryHistory, KORDANTH_TEXT("Engine", "country history %1 of seat %2")},
    {Text::LabelScenarioFlag, KORDANTH_TEXT("Engine", "scenario flag")},
    {Text::FileEmpty, KORDANTH_TEXT("Engine", "the file is empty")},
    {Text::FileEndsBefore, KORDANTH_TEXT("Engine", "the file ends after line %1, before the %2")},
    {Text::EmptyValue, KORDANTH_TEXT("Engine", "line %1: an empty value stands for the %2")},
    {Text::ValueNotWhole,
     KORDANTH_TEXT("Engine", "line %1: \"%2\", the %3, is not a whole number")},
    {Text::ValueBeyond16Bits,
     KORDANTH_TEXT("Engine", "line %1: \"%2\", the %3, does not fit -32768 to 32767")},
    {Text::ValueOutOfRange, KORDANTH_TEXT("Engine", "line %1: \"%2\", the %3, must be %4 to %5")},
    {Text::ValueNotAStep,
     KORDANTH_TEXT("Engine", "line %1: \"%2\", the %3, must be 1, 2, 5, 10 or 50")},
    {Text::CardHeldTwice,
     KORDANTH_TEXT("Engine", "line %1: \"%2\", the %3, is a card already held on line %4")},
    {Text::MisplacedBlock, KORDANTH_TEXT("Engine", "line %1: \"%2\" names an exact-game block, but "
                                                   "the block must start with \"%3\" on line %4")},
    {Text::NoSeatInPlay, KORDANTH_TEXT("Engine", "every seat's player type is 0 (none)")},
    {Text::OwnerNotInPlay,
     KORDANTH_TEXT("Engine",
                   "line %1: country %2 is owned by seat %3, whose player type is 0 (none)")},
    {Text::StartArmiesOutOfRange,
     KORDANTH_TEXT(
         "Engine",
         "line %1: \"%2\", the start armies left of seat %3, must be 0 to %4 for a seat in play")},
    {Text::NoCountryOwned, KORDANTH_TEXT("Engine", "lines 1 to 42: no seat in play owns a country, "
                                                   "so the game would end at once with no winner")},
    {Text::NoArmyOnBoard,
     KORDANTH_TEXT("Engine", "line %1: country %2, owned by seat %3, holds no army, nor does any "
                             "other country, so no seat could ever take a turn")},
    {Text::TradeInCountOutOfRange,
     KORDANTH_TEXT("Engine", "line %1: the trade-in count %2 is not 0 to %3")},
    {Text::RoundBelowZero, KORDANTH_TEXT("Engine", "line %1: the round %2 is below 0")},
    {Text::SlotCannotBeEmpty,
     KORDANTH_TEXT("Engine", "line %1: seat %2 holds %3 cards, so slot %4 cannot be empty")},
    {Text::SlotMustBeEmpty,
     KORDANTH_TEXT("Engine", "line %1: seat %2 holds %3 cards, so slot %4 must be empty")},
    {Text::HeldCardState,
     KORDANTH_TEXT("Engine", "line %1: card %2 is in a hand, so its state must be 1")},
    {Text::UnheldCardState,
     KORDANTH_TEXT("Engine", "line %1: card %2 is in no hand, so its state cannot be 1")},
    {Text::DrawCountMismatch,
     KORDANTH_TEXT("Engine",
                   "line %1: the draw count %2 is not the %3 cards out of the draw pile")},
    {Text::DrawPileEmpty, KORDANTH_TEXT("Engine", "line %1: no card is left in the draw pile")},
    {Text::RoundWhileStopped,
     KORDANTH_TEXT("Engine", "line %1: a game that is not running has no round under way")},
    {Text::WaitOutsideRound,
     KORDANTH_TEXT("Engine", "line %1: a turn can only be waited for inside a round")},
    {Text::WaitedSeatOutOfPlace,
     KORDANTH_TEXT("Engine", "line %1: seat %2, waited for, is not at place %3 of the turn order")},
    {Text::WaitedSeatNotCurrent,
     KORDANTH_TEXT("Engine",
                   "line %1: seat %2 is waited for, but line 113 names the current player %3")},
    {Text::WaitedSeatNotHuman,
     KORDANTH_TEXT("Engine", "line %1: seat %2, waited for, is not a human player")},
    {Text::PoolBelowZero, KORDANTH_TEXT("Engine", "line %1: seat %2 has %3 armies to place")},
    {Text::CountryCountOutOfRange,
     KORDANTH_TEXT("Engine", "line %1: seat %2 counts %3 countries, not 0 to %4")},
    {Text::TooManyArmies,
     KORDANTH_TEXT("Engine", "line %1: seat %2 holds %3 armies with its pool, more than %4")},
    {Text::WaitedSeatPlacesOne,
     KORDANTH_TEXT("Engine", "line %1: seat %2, waited for, places one army a turn, so its pool "
                             "must be 1 and nothing selected")},
    {Text::WaitedSeatNowhereToPlaceOne,
     KORDANTH_TEXT("Engine", "line %1: seat %2, waited for, has no country to place its army on")},
    {Text::WaitedSeatNowhereToPlace,
     KORDANTH_TEXT(
         "Engine",
         "line %1: seat %2, waited for, has armies to place and no country to place them on")},
    {Text::WaitedSeatSelectedForeign,
     KORDANTH_TEXT("Engine",
                   "line %1: seat %2, waited for, has selected country %3, which it does not own")},
    {Text::WaitedSeatTookForeign,
     KORDANTH_TEXT("Engine",
                   "line %1: seat %2, waited for, has taken country %3, which it does not own")},
    {Text::WaitedSeatMovedToForeign,
     KORDANTH_TEXT("Engine",
                   "line %1: seat %2, waited for, has moved to country %3, which it does not own")},
    {Text::WaitedSeatWithoutSelection,
     KORDANTH_TEXT("Engine",
                   "line %1: seat %2, waited for, has a target or a free move but no selection")},
    {Text::ActiveCountMismatch,
     KORDANTH_TEXT("Engine", "line %1: line 114 counts %2 seats in play, the seats' types %3")},
    {Text::NoSeatHasAnArmy,
     KORDANTH_TEXT("Engine",
                   "line %1: no seat in play has an army, so no turn could ever be played")},
};

// The table is looked up by the text's number: its rows must keep the
// enumeration's order, with none left out.
constexpr bool InEnumerationOrder() {
  // Checks each row's enumerator against its index. NoContinent is 0, so row 5 must hold EndTurn,
  // and a row inserted or dropped mid-table shifts every later row and fails here.
  for (std::size_t i = 0; i < std::size(kEntries); ++i) {
    if (static_cast<std::size_t>(kEntries[i].text) != i)
      return false;
  }
  // Rows that match their positions prove there is no gap, but not that the table reaches the
  // enumeration's end, so this also compares the count with the last enumerator plus one. An
  // enumerator added after NoSeatHasAnArmy makes this fail, even with its row in place, until this
  // line names the new last value.
  return std::size(kEntries) == static_cast<std::size_t>(Text::NoSeatHasAnArmy) + 1;
}
// Evaluated by the compiler, so a misordered catalogue fails to build instead of showing the wrong
// text at run time.
static_assert(InEnumerationOrder(), "the catalogue's rows do not follow enum class Text");

// Null until SetTextTranslator stores a function. It is atomic because the computer's worker
// thread also reaches SayTo and reads it.
std::atomic<TextTranslator> translator{nullptr};

// Qt's placeholders: % and one digit 1..9; any other % is kept as it is.
void Fill(std::string &out, std::string_view pattern,
          std::initializer_list<std::string_view> args) {
  // from marks the start of the pattern not yet copied to out, so text between placeholders is
  // copied in one span. Trace "%1 loses %2" with {"Peru", "1"}: at 0 nothing is copied, Peru is
  // appended and from becomes 2; at 9 " loses " is copied, 1 is appended and from becomes 11; the
  // tail is empty, giving "Peru loses 1".
  std::size_t from = 0;
  // Searches only the pattern, never out, so an argument that itself contains "%2" is copied as it
  // stands and not expanded again.
  for (std::size_t at = pattern.find('%'); at != std::string_view::npos;
       at = pattern.find('%', at + 1)) {
    // A '%' in the last position has no digit after it. Breaking leaves from before it, so the
    // final append keeps it.
    if (at + 1 >= pattern.size())
      break;
    const char digit = pattern[at + 1];
    // The subtraction wraps for a digit below '1', but the test on digit comes first in the
    // condition below, so a wrapped index is never used.
    const auto index = static_cast<std::size_t>(digit - '1');
    // Skipping leaves from where it is, so the '%' and the character after it are copied later as
    // part of the surrounding span. "%2% to take it" keeps its second '%' because a space follows
    // it, and "%3" with two arguments stays "%3". Only one digit is read, so "%10" is %1 followed
    // by 0.
    if (digit < '1' || digit > '9' || index >= args.size())
      continue;
    // Copies the literal text between the previous placeholder and this '%'.
    out.append(pattern, from, at - from);
    // args.begin()[index] is the index-th argument; the test above keeps index below args.size().
    out.append(args.begin()[index]);
    // Copying resumes after the placeholder's two characters.
    from = at + 2;
    // Steps over the digit, so the next search starts past the placeholder.
    ++at;
  }
  // Copies whatever follows the last placeholder, or the whole pattern when it has none. Fill only
  // appends and never clears out, so SayTo adds to whatever the caller's string already holds.
  out.append(pattern, from);
}

} // namespace

// The release store pairs with the acquire load in SayTo: a thread that sees the new pointer also
// sees everything the setting thread wrote before the store.
void SetTextTranslator(TextTranslator chosen) {
  translator.store(chosen, std::memory_order_release);
}

// A direct index: the static_assert above guarantees that row n holds enumerator n, so each named
// Text value finds its own template.
const char *EnglishText(Text text) { return kEntries[static_cast<std::size_t>(text)].english; }

// Loads the translator once per call, so a text is filled from a single template even if the
// pointer changes meanwhile.
void SayTo(std::string &out, Text text, std::initializer_list<std::string_view> args) {
  const char *english = EnglishText(text);
  // A null pointer means no translator, and the English literal is filled directly. Otherwise the
  // translated std::string is a temporary that lives until Fill returns, which is long enough for
  // the string_view Fill reads it through.
  if (const TextTranslator translate = translator.load(std::memory_order_acquire))
    Fill(out, translate(english), args);
  else
    Fill(out, english, args);
}

} // namespace kordanth
