#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/cards.h"
#include "model/board.h"
#include "model/display_texts.h"
#include "net/game_client.h"
#include "net/join_code.h"
#include "play/human_turn.h"
#include "play/round_loop.h"
#include "storage/saved_game.h"
#include "support/memory_settings_store.h"
#include "support/modal_script.h"
#include "support/playing_table.h"
#include "support/remote_seat.h"
#include "ui/dialogs/new_game_dialog.h"
#include "ui/menus/network_menus.h"
#include "ui/network/host_dialog.h"
#include "ui/network/network_hosting.h"
#include "ui/network/turn_countdown.h"
#include "ui/settings/window_settings.h"
#include "ui/widgets/display_conversions.h"

namespace kordanth {

using testing::MemorySettingsStore;
using testing::ModalScript;
using testing::PlayingTable;
using testing::RemoteSeatZero;

namespace {

constexpr const char *kCode = testing::kHostCode;
constexpr int kWait = 5000;

// Seat 0 holds the even countries, seat 1 the odd ones. California (4, seat
// 0) borders Manitoba (7, seat 1) and British Columbia (6, seat 0).
constexpr int kCalifornia = 4, kBritishColumbia = 6, kManitoba = 7;
int ByParity(int country) { return country % 2; }

// A player on another machine, here in the same process: joins the window's
// game on the loopback with its whole code, keeps what the host sends and answers
// every question with Yes or OK, unless the test acts on it instead.
class RemotePlayer {
public:
  explicit RemotePlayer(PlayingTable &t) : RemotePlayer(*t.session->hostingPort(), t) {}
  RemotePlayer(quint16 port, PlayingTable &t) {
    client_.onMessage = [this](const HostMessage &message) { Heard(message); };
    client_.onClosed = [this](const std::string &) { closed = true; };
    client_.Join(QUrl(QStringLiteral("wss://127.0.0.1:%1").arg(port)),
                 testing::WholeHostCode(*t.session->hosting().Identity()));
  }

  void Release(int country) {
    client_.Send(PlayerAction{ActionKind::Release, country, MouseButton::Left});
  }
  void EndTurn() { client_.Send(PlayerAction{ActionKind::EndTurn}); }
  void TradeIn() { client_.Send(PlayerAction{ActionKind::TradeIn}); }
  void Reply(Answer answer) { client_.Send(QuestionAnswer{answer}); }
  void Leave() { client_.Close(); }

  // Called with each question in place of the answer, when set.
  std::function<void(const QuestionAsked &)> onQuestion;
  int seat = -1;
  // Every state the host sent, in order.
  std::vector<std::string> snapshots;
  int states() const { return static_cast<int>(snapshots.size()); }
  std::optional<std::string> ended;
  bool closed = false;

private:
  void Heard(const HostMessage &message) {
    if (const auto *given = std::get_if<SeatGiven>(&message))
      seat = given->seat;
    else if (const auto *snapshot = std::get_if<GameSnapshot>(&message))
      snapshots.push_back(snapshot->savedGame);
    else if (const auto *over = std::get_if<GameEnded>(&message))
      ended = over->result;
    else if (const auto *question = std::get_if<QuestionAsked>(&message))
      Asked(*question);
  }

  void Asked(const QuestionAsked &question) {
    if (onQuestion)
      onQuestion(question);
    else
      Reply(question.buttons == Buttons::YesNo || question.buttons == Buttons::YesNoCancel
                ? Answer::Yes
                : Answer::Ok);
  }

  GameClient client_;
};

int Armies(const Game &game, int country) {
  return game.Countries[static_cast<std::size_t>(country)].Armies;
}

// The window's label of a country shows the host's game.
bool LabelShowsTheGame(const PlayingTable &t, int country) {
  const Country &place = t.game.Countries[static_cast<std::size_t>(country)];
  return t.window->country(country)->text() ==
         ToDisplayText(CountryLabelText(t.game, place.Owner, place.Armies));
}

// The board's game (seat 0 against a Dummy, 3 armies everywhere, seat 0's
// turn waiting) hosted with seat 0 played from another machine.
void HostBoardGame(PlayingTable &t) {
  t.PlayFrom(ByParity, 3);
  const std::optional<std::string> error = t.session->HostGame(RemoteSeatZero(true));
  QVERIFY2(!error, error ? error->c_str() : "");
  QVERIFY(t.session->hostingPort().value_or(0) != 0);
}

QString AwayText(const PlayingTable &t) { return t.session->hosting().awayText()->text(); }
bool AwayShown(const PlayingTable &t) { return t.session->hosting().awayBar()->isVisible(); }

} // namespace

class HostWindowTest : public QObject {
  Q_OBJECT

private slots:
  void theRemotePlayersClicksChangeTheHostsGameAndWindow() {
    PlayingTable t;
    HostBoardGame(t);
    if (QTest::currentTestFailed())
      return;
    Game &game = t.game;
    QTRY_VERIFY_WITH_TIMEOUT(AwayShown(t), kWait);
    QCOMPARE(AwayText(t), QStringLiteral("Waiting for Player 1 to join"));
    // Beside it, what the players still to come need.
    QCOMPARE(
        t.session->hosting().joinText()->text(),
        QStringLiteral("(port %1, code %2)")
            .arg(*t.session->hostingPort())
            .arg(QString::fromStdString(testing::WholeHostCode(*t.session->hosting().Identity()))));

    RemotePlayer player(t);
    QTRY_VERIFY_WITH_TIMEOUT(player.seat == 0 && player.states() == 1, kWait);
    QTRY_VERIFY_WITH_TIMEOUT(!AwayShown(t), kWait);

    // The whole pool, one army per click, on its own California.
    const int pool = game.Players[0].Pool;
    QVERIFY(pool > 0);
    for (int placed = 1; placed <= pool; ++placed) {
      player.Release(kCalifornia);
      QTRY_COMPARE_WITH_TIMEOUT(Armies(game, kCalifornia), 3 + placed, kWait);
      QVERIFY(LabelShowsTheGame(t, kCalifornia));
    }
    QCOMPARE(game.Players[0].Pool, 0);
    QTRY_COMPARE_WITH_TIMEOUT(player.states(), 1 + pool, kWait);

    // California, where the armies went, stays selected: an attack on the
    // enemy Manitoba, one exchange.
    QCOMPARE(game.Players[0].Selected, kCalifornia);
    player.Release(kManitoba);
    QTRY_VERIFY_WITH_TIMEOUT(Armies(game, kCalifornia) + Armies(game, kManitoba) < 3 + pool + 3 ||
                                 game.Countries[kManitoba].Owner == 0,
                             kWait);
    QVERIFY(LabelShowsTheGame(t, kCalifornia));
    QVERIFY(LabelShowsTheGame(t, kManitoba));
    QTRY_VERIFY_WITH_TIMEOUT(player.states() >= 2 + pool, kWait);

    // End Turn: the Dummy plays and the remote seat's next turn waits.
    const int statesBeforeEnd = player.states();
    const int turns = game.Loop.TurnsPlayed;
    player.EndTurn();
    QTRY_VERIFY_WITH_TIMEOUT(game.Loop.TurnsPlayed >= turns + 2 && HumanTurnRunning(game), kWait);
    QCOMPARE(game.Loop.WaitingSeat, 0);
    QCOMPARE(game.Round, 2);
    QTRY_VERIFY_WITH_TIMEOUT(player.states() > statesBeforeEnd, kWait);
    // Every state sent is a game the player's program can read and go on with.
    for (const std::string &state : player.snapshots) {
      const SavedGameReading reading = ParseSavedGame(state, game);
      const auto *refusal = std::get_if<std::string>(&reading);
      QVERIFY2(!refusal, refusal ? refusal->c_str() : "");
    }
  }

  void theWindowDoesNotActForARemoteSeat() {
    PlayingTable t;
    HostBoardGame(t);
    if (QTest::currentTestFailed())
      return;
    const Game &game = t.game;
    const int pool = game.Players[0].Pool;
    const int turns = game.Loop.TurnsPlayed;
    t.Click(kCalifornia);
    t.EndTurn();
    QTest::mouseClick(t.window->cardsLabel(), Qt::LeftButton);
    QCOMPARE(Armies(game, kCalifornia), 3);
    QCOMPARE(game.Players[0].Pool, pool);
    QCOMPARE(game.Loop.TurnsPlayed, turns);
    QVERIFY(HumanTurnRunning(game));
    QVERIFY(LabelShowsTheGame(t, kCalifornia));
  }

  void aPlayerWhoLeavesCanComeBackOrBeTakenOverByTheComputer() {
    PlayingTable t;
    HostBoardGame(t);
    if (QTest::currentTestFailed())
      return;
    Game &game = t.game;
    const quint16 port = *t.session->hostingPort();
    auto player = std::make_unique<RemotePlayer>(port, t);
    QTRY_VERIFY_WITH_TIMEOUT(player->seat == 0 && player->states() == 1, kWait);
    player->Release(kCalifornia);
    QTRY_COMPARE_WITH_TIMEOUT(Armies(game, kCalifornia), 4, kWait);

    player->Leave();
    QTRY_VERIFY_WITH_TIMEOUT(AwayShown(t), kWait);
    QCOMPARE(AwayText(t), QStringLiteral("Waiting for Player 1 to come back"));

    // Back with the code: the same seat, and the game as it stands.
    player = std::make_unique<RemotePlayer>(port, t);
    QTRY_VERIFY_WITH_TIMEOUT(player->seat == 0 && player->states() == 1, kWait);
    QTRY_VERIFY_WITH_TIMEOUT(!AwayShown(t), kWait);
    QCOMPARE(Armies(game, kCalifornia), 4);

    player->Leave();
    QTRY_VERIFY_WITH_TIMEOUT(AwayShown(t), kWait);
    QCOMPARE(AwayText(t), QStringLiteral("Waiting for Player 1 to come back"));
    QVERIFY(HumanTurnRunning(game));

    // The computer takes the seat over in the middle of its turn: it places
    // what is left, the turn ends and the game goes on.
    const int turns = game.Loop.TurnsPlayed;
    // The computer may play the game to its end meanwhile (a join over TLS
    // takes longer than the rest of it): the winner's box is closed.
    ModalScript endOfGame;
    QTest::mouseClick(t.session->hosting().takeOverButton(), Qt::LeftButton);
    QCOMPARE(game.Players[0].PType, PlayerType::Hard);
    QTRY_VERIFY_WITH_TIMEOUT(game.Loop.TurnsPlayed >= turns + 2, kWait);
    QCOMPARE(game.Players[0].Pool == 0 || game.Loop.WaitingSeat == kNobody, true);
    QVERIFY(!AwayShown(t));
    // Nobody is left to take the seat back.
    RemotePlayer late(port, t);
    QTRY_VERIFY_WITH_TIMEOUT(late.closed, kWait);
    QCOMPARE(late.seat, -1);
  }

  // A remote seat's hand is its player's: the host's window shows the
  // trade-ins only, as for a computer seat, from the moment hosting begins
  // in that seat's turn, after its player's clicks, in its next turn and
  // while its player is away.
  void theHostsWindowDoesNotShowARemoteSeatsCards() {
    PlayingTable t;
    t.PlayFrom(ByParity, 3);
    Game &game = t.game;
    game.Players[0].Pool = 0;
    DrawCard(t.ctx(), 0);
    DrawCard(t.ctx(), 0);
    t.ctx().ui.UpdateCardsLabel(0);
    // Played here, the hand shows.
    QCOMPARE(t.window->cardsLabel()->text(), ToDisplayText(HandText(game, 0)));
    QVERIFY(!t.window->cardsLabel()->text().isEmpty());
    const auto handHidden = [&] {
      return t.window->cardsLabel()->text().isEmpty() &&
             t.window->tradesLabel()->text() == QString::number(game.TradeInCount);
    };

    QVERIFY(!t.session->HostGame(RemoteSeatZero(true)));
    QVERIFY(handHidden());
    RemotePlayer player(t);
    QTRY_VERIFY_WITH_TIMEOUT(player.seat == 0 && player.states() == 1, kWait);
    player.TradeIn(); // two cards make no set; the labels are drawn again
    QTRY_COMPARE_WITH_TIMEOUT(player.states(), 2, kWait);
    QVERIFY(handHidden());

    const int turns = game.Loop.TurnsPlayed;
    player.EndTurn();
    QTRY_VERIFY_WITH_TIMEOUT(game.Loop.TurnsPlayed >= turns + 2 && HumanTurnRunning(game), kWait);
    QCOMPARE(game.Loop.WaitingSeat, 0);
    QCOMPARE(game.HandSize[0], 2);
    QVERIFY(handHidden());
    player.Leave();
    QTRY_VERIFY_WITH_TIMEOUT(AwayShown(t), kWait);
    QVERIFY(handHidden());
  }

  // A question for the remote player holds nothing on the host: the click
  // waits, with the game as it was, through a drop and a rejoin; the answer
  // applies it; and New Game from the host's keys while a question waits
  // ends the hosted game and puts that click's question to nobody. The
  // player acts as each question comes, as a program far away would.
  void aQuestionForTheRemotePlayerHoldsNothingOnTheHost() {
    PlayingTable t;
    t.PlayFrom(ByParity, 3);
    Game &game = t.game;
    // Nothing to place, and California selected next to its own British
    // Columbia: a click on that asks about the free move. Three Infantry
    // cards make a set to trade.
    game.Players[0].Pool = 0;
    SetArmies(game, kCalifornia, 5);
    SetArmies(game, kBritishColumbia, 1);
    SelectCountry(t.ctx(), kCalifornia);
    for (int card : {0, 1, 2}) {
      GiveCard(game, 0, card);
      ++game.DrawCount;
    }
    QVERIFY(!t.session->HostGame(RemoteSeatZero(true)));
    const quint16 port = *t.session->hostingPort();
    const std::string before = ExactSavedGameText(game, t.gen);
    // Each question that came and the host's game at that moment.
    std::vector<std::string> questions;
    std::vector<std::string> gameWhileAsked;
    ModalScript script;
    script.Press(QMessageBox::Yes).Then([](QWidget *modal) {
      modal->findChild<QPushButton *>(QStringLiteral("OKButton"))->click();
    });

    auto first = std::make_unique<RemotePlayer>(port, t);
    std::unique_ptr<RemotePlayer> back;
    const auto keep = [&](const QuestionAsked &question) {
      questions.push_back(question.text);
      gameWhileAsked.push_back(ExactSavedGameText(game, t.gen));
    };
    const auto rejoin = [&] {
      back = std::make_unique<RemotePlayer>(port, t);
      back->onQuestion = [&](const QuestionAsked &question) {
        keep(question);
        if (questions.size() == 2) {
          back->Reply(Answer::Yes);
          back->TradeIn();
        } else {
          QTimer::singleShot(0, t.window.get(),
                             [&] { QTest::keySequence(t.window.get(), QKeySequence(Qt::Key_F2)); });
        }
      };
    };
    first->onQuestion = [&](const QuestionAsked &question) {
      keep(question);
      first->Leave();
      QTimer::singleShot(0, t.window.get(), rejoin);
    };
    QTRY_VERIFY_WITH_TIMEOUT(first->seat == 0, kWait);
    first->Release(kBritishColumbia);
    QTRY_VERIFY_WITH_TIMEOUT(back && back->ended.has_value(), 3 * kWait);

    QCOMPARE(questions.size(), std::size_t{3});
    QCOMPARE(questions[0], std::string("Is this The Free Move?"));
    QCOMPARE(questions[1], questions[0]);
    QVERIFY(questions[2].starts_with("Player 1"));
    // Held, not half done: the game before the click, through the rejoin.
    QCOMPARE(gameWhileAsked[0], before);
    QCOMPARE(gameWhileAsked[1], before);
    // Yes moved an army over; the trade waits whole for its answer.
    const SavedGameReading reading = ParseSavedGame(gameWhileAsked[2], game);
    QVERIFY(std::holds_alternative<SavedGameContent>(reading));
    const Game &asked = std::get<SavedGameContent>(reading).game;
    QCOMPARE(Armies(asked, kCalifornia), 4);
    QCOMPARE(Armies(asked, kBritishColumbia), 2);
    QCOMPARE(asked.Players[0].FreeMove, kBritishColumbia);
    QCOMPARE(asked.TradeInCount, 0);
    QCOMPARE(asked.HandSize[0], 3);

    // The New Game asked the host its own questions and nothing else.
    QCOMPARE(*back->ended, std::string("the host ended the game"));
    QVERIFY(script.finished());
    QCOMPARE(script.unexpected, 0);
    QCOMPARE(script.seen.size(), 2);
    QCOMPARE(script.seen.at(0), QStringLiteral("Abort Current Game?"));
    QVERIFY(!t.session->hostingPort());
    QCOMPARE(game.TradeInCount, 0);
  }

  void aNewHostedGameStartsAtOnceAndClosingTheWindowEndsIt() {
    PlayingTable t;
    HostChoice choice = RemoteSeatZero(false);
    choice.types[1] = PlayerType::Hard;
    const std::optional<std::string> error = t.session->HostGame(choice);
    QVERIFY2(!error, error ? error->c_str() : "");
    const Game &game = t.game;
    QVERIFY(game.Loop.Running);
    QCOMPARE(game.Players[0].PType, PlayerType::Human);
    QCOMPARE(game.Players[1].PType, PlayerType::Hard);
    QCOMPARE(game.Players[2].PType, PlayerType::None);
    // The computer's turns before the remote seat's are played; then it waits.
    QTRY_VERIFY_WITH_TIMEOUT(HumanTurnRunning(game), kWait);
    QCOMPARE(game.Loop.WaitingSeat, 0);

    RemotePlayer player(t);
    QTRY_VERIFY_WITH_TIMEOUT(player.seat == 0 && player.states() >= 1, kWait);
    t.window->close();
    QTRY_VERIFY_WITH_TIMEOUT(player.ended.has_value(), kWait);
    QCOMPARE(*player.ended, std::string("the host ended the game"));
    QTRY_VERIFY_WITH_TIMEOUT(player.closed, kWait);
    QVERIFY(!t.session->hostingPort());
  }

  void aChoiceThatCannotBeHostedChangesNothing() {
    PlayingTable t;
    t.PlayFrom(ByParity, 3);
    QTcpServer taken;
    QVERIFY(taken.listen(QHostAddress::LocalHost, 0));

    struct Row {
      const char *name;
      std::function<void(HostChoice &)> change;
    };
    const Row rows[] = {
        {"no remote seat", [](HostChoice &c) { c.remote[0] = false; }},
        {"a Dummy seat of the board's game",
         [](HostChoice &c) {
           c.remote = {false, true};
         }},
        {"a port in use", [&taken](HostChoice &c) { c.port = taken.serverPort(); }},
    };
    for (const Row &row : rows) {
      HostChoice choice = RemoteSeatZero(true);
      row.change(choice);
      const std::optional<std::string> error = t.session->HostGame(choice);
      QVERIFY2(error.has_value(), row.name);
      QVERIFY2(!t.session->hostingPort(), row.name);
      QVERIFY2(HumanTurnRunning(t.game) && t.game.Loop.WaitingSeat == 0, row.name);
      QVERIFY2(Armies(t.game, kCalifornia) == 3, row.name);
      QVERIFY2(!t.session->hosting().Remote(0), row.name);
    }
  }

  void loadingAnotherGameEndsTheHosting() {
    PlayingTable t;
    HostBoardGame(t);
    if (QTest::currentTestFailed())
      return;
    RemotePlayer player(t);
    QTRY_VERIFY_WITH_TIMEOUT(player.seat == 0, kWait);
    // New Game: "Abort Current Game?", then the seats as they are.
    ModalScript script;
    script.Press(QMessageBox::Yes).Then([](QWidget *modal) {
      modal->findChild<QPushButton *>(QStringLiteral("OKButton"))->click();
    });
    t.session->Run(Command::NewGame);
    QVERIFY(script.finished());
    QTRY_VERIFY_WITH_TIMEOUT(player.ended.has_value(), kWait);
    QVERIFY(!t.session->hostingPort());
    // Seat 0 is a human seat of this window now.
    QVERIFY(!t.session->hosting().Remote(0));
  }

  // The dialog shows and copies the whole code; the host keeps its secret.
  void theDialogOffersRemoteSeatsThePortAndTheCode() {
    PlayingTable t;
    t.PlayFrom(ByParity, 3);
    const JoinCode code{kCode, "4NB8-ZZ1E-K7W3-QJ5A"};
    const QString whole = QStringLiteral("7KQ2-MX4D-0PRT-V9HC-4NB8-ZZ1E-K7W3-QJ5A");
    HostDialog dialog(t.game, true, 50123, code);
    for (int seat = 0; seat < kSeats; ++seat) {
      QCOMPARE(dialog.typeList(seat)->count(), kRemoteEntry + 1);
      QCOMPARE(dialog.typeList(seat)->itemText(kRemoteEntry), QStringLiteral("Remote"));
      QCOMPARE(dialog.typeList(seat)->itemText(static_cast<int>(PlayerType::Expert)),
               QStringLiteral("Expert"));
    }
    QCOMPARE(dialog.typeList(0)->currentText(), QStringLiteral("Human"));
    QCOMPARE(dialog.portBox()->value(), 50123);
    QVERIFY(dialog.codeField()->isReadOnly());
    QCOMPARE(dialog.codeField()->text(), whole);
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(dialog.copyButton(), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), whole);

    // Without a Remote seat OK is refused.
    dialog.show();
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QVERIFY(!dialog.problem()->text().isEmpty());

    // Going on with the board's game: only its Human seat may become Remote.
    QVERIFY(dialog.keepBoardBox() != nullptr);
    dialog.typeList(1)->setCurrentIndex(static_cast<int>(PlayerType::Hard));
    dialog.keepBoardBox()->setChecked(true);
    QCOMPARE(dialog.typeList(1)->currentIndex(), static_cast<int>(PlayerType::Dummy));
    QVERIFY(!dialog.typeList(1)->isEnabled());
    QVERIFY(dialog.typeList(0)->isEnabled());
    const auto *entries = qobject_cast<QStandardItemModel *>(dialog.typeList(0)->model());
    for (int entry = 0; entry <= kRemoteEntry; ++entry) {
      const bool allowed = entry == static_cast<int>(PlayerType::Human) || entry == kRemoteEntry;
      QCOMPARE(entries->item(entry)->isEnabled(), allowed);
    }
    dialog.typeList(0)->setCurrentIndex(kRemoteEntry);
    dialog.portBox()->setValue(50124);
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const HostChoice choice = dialog.choice();
    QVERIFY(choice.remote[0] && !choice.remote[1]);
    QCOMPARE(choice.types[0], PlayerType::Human);
    QCOMPARE(choice.types[1], PlayerType::Dummy);
    QCOMPARE(choice.port, quint16(50124));
    QCOMPARE(choice.code, std::string(kCode));
    QVERIFY(choice.keepBoard);

    dialog.keepBoardBox()->setChecked(false);
    QVERIFY(dialog.typeList(1)->isEnabled());
    QVERIFY(entries->item(static_cast<int>(PlayerType::Hard))->isEnabled());
  }

  void theMenuItemHostsWithAFreshCodeAndTheWindowKeepsItsPort() {
    PlayingTable t;
    t.PlayFrom(ByParity, 3);
    QCOMPARE(t.session->windowSettings().networkPort, kDefaultNetworkPort);
    // A port that was free a moment ago.
    quint16 port = 0;
    {
      QTcpServer probe;
      QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
      port = probe.serverPort();
    }
    QString shownCode;
    ModalScript script;
    script.Then([&](QWidget *modal) {
      auto *dialog = qobject_cast<HostDialog *>(modal);
      if (dialog == nullptr || dialog->keepBoardBox() == nullptr) {
        static_cast<QDialog *>(modal)->reject();
        return;
      }
      shownCode = dialog->codeField()->text();
      dialog->keepBoardBox()->setChecked(true);
      dialog->typeList(0)->setCurrentIndex(kRemoteEntry);
      dialog->portBox()->setValue(port);
      dialog->okButton()->click();
      if (dialog->isVisible())
        dialog->reject();
    });
    t.session->networkMenus().hostAction()->trigger();
    QVERIFY(script.finished());
    QCOMPARE(script.unexpected, 0);
    // A secret made afresh and the host's fingerprint, in the written form.
    const auto parsed = ParseJoinCode(shownCode.toStdString());
    QVERIFY(std::holds_alternative<JoinCode>(parsed));
    const JoinCode &shown = std::get<JoinCode>(parsed);
    QCOMPARE(QString::fromStdString(shown.secret + "-" + shown.fingerprint), shownCode);
    QCOMPARE(shownCode.size(), 39);
    QVERIFY(shown.secret != kCode);
    QVERIFY(
        FingerprintMatches(shown, t.session->hosting().Identity()->Fingerprint().toStdString()));
    QCOMPARE(t.session->hostingPort().value_or(0), port);
    QCOMPARE(t.session->windowSettings().networkPort, int(port));
    t.window->close();
    QCOMPARE(QString::fromStdString(t.settings.values["NetworkPort"]), QString::number(port));
  }

  // The dialog offers the turn clock, Off unless chosen; the window keeps
  // the last one, and the status line shows the remote turn's clock.
  void theTurnClockIsChosenKeptAndShown() {
    PlayingTable t;
    t.PlayFrom(ByParity, 3);
    {
      HostDialog fresh(t.game, true, 50123, JoinCode{kCode, "4NB8-ZZ1E-K7W3-QJ5A"});
      QStringList offered;
      for (int entry = 0; entry < fresh.turnClockList()->count(); ++entry)
        offered << fresh.turnClockList()->itemText(entry);
      QCOMPARE(offered, QStringList({"Off", "1 min", "2 min", "5 min", "10 min"}));
      QCOMPARE(fresh.turnClockList()->currentText(), QStringLiteral("Off"));
      QCOMPARE(fresh.choice().turnClock.count(), 0);
      HostDialog kept(t.game, true, 50123, JoinCode{kCode, "4NB8-ZZ1E-K7W3-QJ5A"}, 5);
      QCOMPARE(kept.turnClockList()->currentText(), QStringLiteral("5 min"));
      QCOMPARE(kept.choice().turnClock.count(), 5 * 60);
    }
    QVERIFY(HumanTurnRunning(t.game));
    QCOMPARE(t.game.Loop.WaitingSeat, 0);
    quint16 port = 0;
    {
      QTcpServer probe;
      QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
      port = probe.serverPort();
    }
    ModalScript script;
    script.Then([&](QWidget *modal) {
      auto *dialog = qobject_cast<HostDialog *>(modal);
      QVERIFY(dialog != nullptr && dialog->keepBoardBox() != nullptr);
      dialog->keepBoardBox()->setChecked(true);
      dialog->typeList(0)->setCurrentIndex(kRemoteEntry);
      dialog->portBox()->setValue(port);
      dialog->turnClockList()->setCurrentIndex(dialog->turnClockList()->findData(1));
      dialog->okButton()->click();
    });
    t.session->networkMenus().hostAction()->trigger();
    QVERIFY(script.finished());
    QCOMPARE(t.session->windowSettings().turnClockMinutes, 1);
    // No clock runs while the players gather in the lobby.
    const TurnCountdown *countdown = t.session->hosting().turnCountdown();
    QVERIFY(t.session->hosting().lobby() != nullptr);
    QVERIFY(!countdown->Running());
    t.session->StartHostedGame();
    QVERIFY(countdown->Running());
    QCOMPARE(countdown->text(), QStringLiteral("Player 1: 1:00 left"));
    t.window->close();
    QCOMPARE(QString::fromStdString(t.settings.values["TurnClock"]), QStringLiteral("1"));
  }

  // The remote player never comes: each turn of theirs ends on time, its
  // armies placed, and the window plays on; the third in a row gives the
  // seat to a Hard computer player, which plays it from then on.
  void remoteTurnsThatRunOutEndAndTheThirdGivesTheSeatToTheComputer() {
    PlayingTable t;
    t.PlayFrom(ByParity, 3);
    HostChoice choice = RemoteSeatZero(true);
    choice.turnClock = std::chrono::seconds(1);
    QVERIFY(!t.session->HostGame(choice));
    Game &game = t.game;
    const TurnCountdown *countdown = t.session->hosting().turnCountdown();
    QVERIFY(countdown->Running());
    const int turns = game.Loop.TurnsPlayed;
    const int armies = game.Players[0].Armies;
    const int pool = game.Players[0].Pool;
    QVERIFY(pool > 0);
    QTRY_VERIFY_WITH_TIMEOUT(game.Loop.TurnsPlayed >= turns + 2 && HumanTurnRunning(game), kWait);
    QCOMPARE(game.Players[0].Armies, armies + pool); // the Dummy attacks nobody
    QVERIFY(countdown->Running());
    QVERIFY(t.session->hosting().Remote(0));

    QTRY_VERIFY_WITH_TIMEOUT(game.Players[0].PType == PlayerType::Hard, 3 * kWait);
    QVERIFY(!t.session->hosting().Remote(0));
    const int later = game.Loop.TurnsPlayed;
    QTRY_VERIFY_WITH_TIMEOUT(game.Loop.TurnsPlayed > later + 2 || !game.Loop.Running, kWait);
    QVERIFY(!countdown->Running());
  }

  void theTurnClockIsKeptOnlyOnceChosenAndOnlyAsOffered() {
    MemorySettingsStore store;
    SaveWindowSettings({}, store);
    QVERIFY(!store.values.contains("TurnClock"));
    for (int minutes : kTurnClockMinutes) {
      WindowSettings chosen;
      chosen.turnClockMinutes = minutes;
      SaveWindowSettings(chosen, store);
      QCOMPARE(LoadWindowSettings(store).turnClockMinutes, minutes);
    }
    // Values that name no offered clock leave it off.
    for (const char *text : {"3", "-1", "60", "clock", ""}) {
      MemorySettingsStore stored;
      stored.values["TurnClock"] = text;
      QVERIFY2(LoadWindowSettings(stored).turnClockMinutes == 0, text);
    }
  }

  void thePortIsKeptOnlyOnceItDiffersFromTheDefault() {
    MemorySettingsStore store;
    SaveWindowSettings({}, store);
    QVERIFY(!store.values.contains("NetworkPort"));
    WindowSettings chosen;
    chosen.networkPort = 50123;
    SaveWindowSettings(chosen, store);
    QCOMPARE(QString::fromStdString(store.values["NetworkPort"]), QStringLiteral("50123"));
    QCOMPARE(LoadWindowSettings(store).networkPort, 50123);
    // Back at the default, the stored value is written again.
    SaveWindowSettings({}, store);
    QCOMPARE(QString::fromStdString(store.values["NetworkPort"]), QStringLiteral("47142"));
    // Values that name no port leave the default.
    for (const char *text : {"0", "65536", "-5", "port", ""}) {
      MemorySettingsStore stored;
      stored.values["NetworkPort"] = text;
      QVERIFY2(LoadWindowSettings(stored).networkPort == kDefaultNetworkPort, text);
    }
  }
};

} // namespace kordanth

QTEST_MAIN(kordanth::HostWindowTest)
#include "host_window_test.moc"
