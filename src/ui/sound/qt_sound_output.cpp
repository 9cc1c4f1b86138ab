#include "ui/sound/qt_sound_output.h"

#include <QAudioDevice>
#include <QDir>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace kordanth {

namespace {

QtMessageHandler handlerBeforeLook = nullptr;

// Without a sound server, asking for the devices makes Qt complain that it
// could not reach one: no news to a player, who has simply no sound.
void LeaveOutNoServer(QtMsgType type, const QMessageLogContext &context, const QString &text) {
  if (text.startsWith(QStringLiteral("PulseAudioService:")))
    return;
  if (handlerBeforeLook != nullptr)
    handlerBeforeLook(type, context, text);
}

} // namespace

bool AudioOutputPresent() {
  handlerBeforeLook = qInstallMessageHandler(LeaveOutNoServer);
  const bool present = !QMediaDevices::audioOutputs().isEmpty();
  qInstallMessageHandler(handlerBeforeLook);
  return present;
}

QString SoundFileName(Sound sound) {
  // By Sound.
  constexpr std::array<const char *, kSounds.size()> kFileNames{"dice.wav",        "your_turn.wav",
                                                                "conquest.wav",    "continent.wav",
                                                                "knocked_out.wav", "winner.wav"};
  return QString::fromLatin1(kFileNames[static_cast<std::size_t>(sound)]);
}

QtSoundOutput::QtSoundOutput(QString folder, std::function<bool()> hasDevice)
    : folder_(std::move(folder)), hasDevice_(std::move(hasDevice)) {}

QtSoundOutput::~QtSoundOutput() = default;

void QtSoundOutput::Play(Sound sound, double gain) {
  if (!audible_) {
    audible_ = hasDevice_();
    if (*audible_)
      Load();
  }
  if (!*audible_)
    return;
  QSoundEffect &effect = *effects_[static_cast<std::size_t>(sound)];
  effect.setVolume(static_cast<float>(gain));
  effect.play();
}

// All at once, so that each later sound is ready when it is asked for; a
// sound asked for while it loads plays once loaded.
void QtSoundOutput::Load() {
  const QDir folder(folder_);
  for (const Sound sound : kSounds) {
    auto effect = std::make_unique<QSoundEffect>();
    effect->setSource(QUrl::fromLocalFile(folder.filePath(SoundFileName(sound))));
    effects_[static_cast<std::size_t>(sound)] = std::move(effect);
  }
}

} // namespace kordanth
