/*
 * Builds the menu table once. Small helpers make each kind of row, and Rows lists the rows in bar
 * order, with each Submenu and its End bracketing that submenu's items. MenuTable keeps the list
 * for the rest of the program. The layout indexes its state by row position, so both the order and
 * the number of rows matter. A part's rows may sit inside submenus that belong to other parts.
 */
#include "ui/menus/menu_table.h"

#include "model/display_texts.h"

namespace kordanth {

namespace {

// Short names for the parts, used in the row list below.
constexpr MenuPart kGameMenus = MenuPart::Game;
constexpr MenuPart kWindowMenus = MenuPart::Window;
constexpr MenuPart kNetworkMenus = MenuPart::Network;
constexpr MenuPart kSoundMenus = MenuPart::Sound;
constexpr MenuPart kLanguageMenus = MenuPart::Language;
constexpr MenuPart kHelpMenus = MenuPart::Help;
// A joined window has no new game, loading, scenarios or options, which are
// the host's: of the game's items, saving the last state, the statistics,
// Exit and About stay, with the window's own computer speed and game log.
constexpr MenuWindows kLocal{static_cast<std::uint8_t>(MenuWindow::Local)};
// Rows for both windows. A kLocal row is still laid in a joined window, but hidden and disabled
// there.
constexpr MenuWindows kEvery{static_cast<std::uint8_t>(MenuWindow::Local) |
                             static_cast<std::uint8_t>(MenuWindow::Joined)};

// A submenu has no command, shortcut or check mark; its items are the rows up to its matching End.
MenuRow Submenu(MenuPart part, MenuWindows windows, const char *caption) {
  return {MenuRowKind::Submenu, part, windows, caption};
}
// The layout skips End rows, so it never reads an End's part or windows; only the End's place
// counts.
MenuRow End() { return {MenuRowKind::End, kGameMenus, kEvery}; }
// The shortcut is empty by default, so most items have none.
MenuRow Item(MenuPart part, MenuWindows windows, const char *caption, MenuCommand command,
             QKeySequence shortcut = {}) {
  return {MenuRowKind::Item, part, windows, caption, command, shortcut};
}
// checked is only the mark a freshly made window starts with.
MenuRow Check(MenuPart part, MenuWindows windows, const char *caption, MenuCommand command,
              bool checked, QKeySequence shortcut = {}) {
  return {MenuRowKind::Check, part, windows, caption, command, shortcut, checked};
}
// A Choice takes no shortcut. The layout puts every Choice of one submenu into a single action
// group.
MenuRow Choice(MenuPart part, MenuWindows windows, const char *caption, MenuCommand command,
               bool checked) {
  return {MenuRowKind::Choice, part, windows, caption, command, {}, checked};
}
// Each speed is offered in both windows. The speed equal to kDefaultComputerSpeed starts checked,
// so exactly one row of the group starts checked as long as the default is among kSpeedChoices.
MenuRow Choice(const SpeedChoice &choice) {
  return Choice(kWindowMenus, kEvery, choice.caption, choice.speed,
                choice.speed == kDefaultComputerSpeed);
}
// Volume rows belong to the local window only. With the default High, the third row (gain 1.0)
// starts checked.
MenuRow Choice(const VolumeChoice &choice) {
  return Choice(kSoundMenus, kLocal, choice.caption, choice.volume,
                choice.volume == kDefaultSoundVolume);
}
// With the default SystemDefault, the first language row starts checked.
MenuRow Choice(const LanguageChoice &choice) {
  return Choice(kLanguageMenus, kLocal, choice.caption, choice.language,
                choice.language == kDefaultLanguage);
}
MenuRow Separator(MenuPart part, MenuWindows windows) {
  return {MenuRowKind::Separator, part, windows};
}
// A hidden row is still laid and can be found by its command, but it is shown in no window.
MenuRow Hidden(MenuRow row) {
  row.hidden = true;
  return row;
}

// With the engine's context, these captions are translated the way the engine's own texts are.
MenuRow NamedByTheEngine(MenuRow row) {
  row.captionContext = "Engine";
  return row;
}

// Adds Ctrl to key; for example, Ctrl(Qt::Key_O) gives Load Game's shortcut.
QKeySequence Ctrl(Qt::Key key) { return QKeySequence(Qt::CTRL | key); }

// Each Submenu opens a level that the next unmatched End closes. Game, Prefs, Options, View and
// Help sit at bar level; Sound Volume, Computer Speed and Language sit in Prefs; Step, Attack,
// Defense and Cards sit in Options. Network, Sound, Window and Help rows are mixed in among Game
// rows and take their places when their own part is laid. In a joined window, Prefs shows only
// Computer Speed and Options shows nothing, because every other row inside them is kLocal.
std::vector<MenuRow> Rows() {
  return {
      Submenu(kGameMenus, kEvery, QT_TRANSLATE_NOOP("Menu", "&Game")),
      Item(kGameMenus, kLocal, QT_TRANSLATE_NOOP("Menu", "&New Game"), Command::NewGame,
           Qt::Key_F2),
      Item(kGameMenus, kLocal, QT_TRANSLATE_NOOP("Menu", "&Resume Last Game"),
           Command::ResumeLastGame),
      Separator(kGameMenus, kLocal),
      Item(kGameMenus, kLocal, QT_TRANSLATE_NOOP("Menu", "L&oad Game"), Command::LoadGame,
           Ctrl(Qt::Key_O)),
      Item(kGameMenus, kEvery, QT_TRANSLATE_NOOP("Menu", "Save &Game"), Command::SaveGame,
           Ctrl(Qt::Key_G)),
      Separator(kGameMenus, kLocal),
      Item(kGameMenus, kLocal, QT_TRANSLATE_NOOP("Menu", "L&oad Scenario"), Command::LoadScenario),
      Check(kGameMenus, kLocal, QT_TRANSLATE_NOOP("Menu", "&Create Scenario"),
            Command::CreateScenario, false),
      Separator(kGameMenus, kLocal),
      Item(kGameMenus, kEvery, QT_TRANSLATE_NOOP("Menu", "&Stats"), Command::Stats, Qt::Key_F3),
      Hidden(Separator(kGameMenus, kLocal)),
      Hidden(Item(kGameMenus, kLocal, QT_TRANSLATE_NOOP("Menu", "Co&mmunication"),
                  Command::Communication)),
      Separator(kGameMenus, kEvery),
      Item(kNetworkMenus, kLocal, QT_TRANSLATE_NOOP("Menu", "&Host Network Game..."),
           WindowCommand::HostNetworkGame),
      Item(kNetworkMenus, kLocal, QT_TRANSLATE_NOOP("Menu", "&Join Network Game..."),
           WindowCommand::JoinNetworkGame),
      Separator(kNetworkMenus, kLocal),
      Item(kGameMenus, kEvery, QT_TRANSLATE_NOOP("Menu", "E&xit"), Command::Exit, Qt::Key_F12),
      End(),
      Submenu(kGameMenus, kEvery, QT_TRANSLATE_NOOP("Menu", "&Prefs")),
      Check(kGameMenus, kLocal, QT_TRANSLATE_NOOP("Menu", "S&tart Fortifying"),
            Command::StartFortifying, false),
      Check(kGameMenus, kLocal, QT_TRANSLATE_NOOP("Menu", "&Random Setup"), Command::RandomSetup,
            true),
      Separator(kGameMenus, kLocal),
      Check(kGameMenus, kLocal, QT_TRANSLATE_NOOP("Menu", "Quic&k Ending"), Command::QuickEnding,
            false, Qt::Key_F5),
      Check(kGameMenus, kLocal, QT_TRANSLATE_NOOP("Menu", "&Display Turn Log"), Command::DisplayLog,
            true),
      Separator(kGameMenus, kLocal),
      Check(kGameMenus, kLocal, QT_TRANSLATE_NOOP("Menu", "&Colour Countries"),
            Command::ColourCountries, true, Qt::Key_F6),
      Check(kGameMenus, kLocal, QT_TRANSLATE_NOOP("Menu", "Colour-&Blind Palette"),
            Command::ColourBlindPalette, false),
      Separator(kSoundMenus, kLocal),
      Check(kSoundMenus, kLocal, QT_TRANSLATE_NOOP("Menu", "S&ound"), WindowCommand::Sound, true),
      Submenu(kSoundMenus, kLocal, QT_TRANSLATE_NOOP("Menu", "Sound &Volume")),
      Choice(kVolumeChoices[0]),
      Choice(kVolumeChoices[1]),
      Choice(kVolumeChoices[2]),
      End(),
      Separator(kWindowMenus, kLocal),
      Submenu(kWindowMenus, kEvery, QT_TRANSLATE_NOOP("Menu", "Computer &Speed")),
      Choice(kSpeedChoices[0]),
      Choice(kSpeedChoices[1]),
      Choice(kSpeedChoices[2]),
      Choice(kSpeedChoices[3]),
      End(),
      Submenu(kLanguageMenus, kLocal, QT_TRANSLATE_NOOP("Menu", "&Language")),
      Choice(kLanguageChoices[0]),
      Choice(kLanguageChoices[1]),
      Choice(kLanguageChoices[2]),
      End(),
      End(),
      Submenu(kGameMenus, kLocal, QT_TRANSLATE_NOOP("Menu", "&Options")),
      Submenu(kGameMenus, kLocal, QT_TRANSLATE_NOOP("Menu", "&Step")),
      Check(kGameMenus, kLocal, "1", Command::Step1, true),
      Check(kGameMenus, kLocal, "2", Command::Step2, false),
      Check(kGameMenus, kLocal, "5", Command::Step5, false),
      Check(kGameMenus, kLocal, "10", Command::Step10, false),
      Check(kGameMenus, kLocal, "50", Command::Step50, false),
      End(),
      Separator(kGameMenus, kLocal),
      Check(kGameMenus, kLocal, QT_TRANSLATE_NOOP("Menu", "&Fight till Death"),
            Command::FightTillDeath, false, Ctrl(Qt::Key_D)),
      Separator(kGameMenus, kLocal),
      Submenu(kGameMenus, kLocal, QT_TRANSLATE_NOOP("Menu", "&Attack")),
      NamedByTheEngine(Check(kGameMenus, kLocal, kAttackCaptions[0], Command::AttackSafe, false,
                             Ctrl(Qt::Key_Z))),
      NamedByTheEngine(Check(kGameMenus, kLocal, kAttackCaptions[1], Command::AttackMedium, false,
                             Ctrl(Qt::Key_A))),
      NamedByTheEngine(Check(kGameMenus, kLocal, kAttackCaptions[2], Command::AttackAgressive, true,
                             Ctrl(Qt::Key_Q))),
      End(),
      Separator(kGameMenus, kLocal),
      Submenu(kGameMenus, kLocal, QT_TRANSLATE_NOOP("Menu", "&Defense")),
      NamedByTheEngine(Check(kGameMenus, kLocal, kDefenceCaptions[0], Command::DefenceSafe, false,
                             Ctrl(Qt::Key_X))),
      NamedByTheEngine(Check(kGameMenus, kLocal, kDefenceCaptions[1], Command::DefenceRisky, true,
                             Ctrl(Qt::Key_S))),
      End(),
      Separator(kGameMenus, kLocal),
      Submenu(kGameMenus, kLocal, QT_TRANSLATE_NOOP("Menu", "&Cards")),
      Check(kGameMenus, kLocal, QT_TRANSLATE_NOOP("Menu", "Trade Sooner"), Command::TradeSooner,
            true, Ctrl(Qt::Key_F)),
      Check(kGameMenus, kLocal, QT_TRANSLATE_NOOP("Menu", "Trade Later"), Command::TradeLater,
            false, Ctrl(Qt::Key_V)),
      End(),
      End(),
      Submenu(kWindowMenus, kEvery, QT_TRANSLATE_NOOP("Menu", "&View")),
      Check(kWindowMenus, kEvery, QT_TRANSLATE_NOOP("Menu", "Game &Log"), WindowCommand::GameLog,
            false, Qt::Key_F7),
      Check(kWindowMenus, kEvery, QT_TRANSLATE_NOOP("Menu", "&Full Screen"),
            WindowCommand::FullScreen, false, Qt::Key_F11),
      End(),
      Submenu(kGameMenus, kEvery, QT_TRANSLATE_NOOP("Menu", "&Help")),
      Item(kHelpMenus, kEvery, QT_TRANSLATE_NOOP("Menu", "Kordanth &Handbook"),
           WindowCommand::Handbook, QKeySequence(Qt::SHIFT | Qt::Key_F1)),
      Item(kGameMenus, kEvery, QT_TRANSLATE_NOOP("Menu", "&About"), Command::About, Qt::Key_F1),
      Item(kWindowMenus, kLocal, QT_TRANSLATE_NOOP("Menu", "First-Game &Guide"),
           WindowCommand::FirstGameGuide),
      End(),
  };
}

} // namespace

// The table is a function-local static, built on the first call only (once, even across threads)
// and never changed afterwards, so the row indices that layouts store stay valid.
const std::vector<MenuRow> &MenuTable() {
  static const std::vector<MenuRow> table = Rows();
  return table;
}

} // namespace kordanth
