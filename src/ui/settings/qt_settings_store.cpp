#include "ui/settings/qt_settings_store.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace kordanth {

namespace {

const QString kOrganisation = QStringLiteral("Brennick");
const QString kApplication = QStringLiteral("Kordanth");

#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)

// The registry or the system's preferences: no file of ours is opened.
std::unique_ptr<QSettings> OpenSettings() {
  return std::make_unique<QSettings>(kOrganisation, kApplication);
}

#else

bool IsOrdinaryOrAbsent(const QString &path) {
  const QFileInfo file(path);
  return file.isFile() || !file.exists();
}

// The file Qt would choose itself. Qt opens it, and its lock file when
// writing, without looking at what it is first, and would wait for ever on a
// named pipe; so it is looked at here.
std::unique_ptr<QSettings> OpenSettings() {
  const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                       "/" + kOrganisation + "/" + kApplication + ".conf";
  if (!IsOrdinaryOrAbsent(path) || !IsOrdinaryOrAbsent(path + ".lock"))
    return nullptr;
  return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

#endif

} // namespace

QtSettingsStore::QtSettingsStore() : settings_(OpenSettings()) {}

std::optional<std::string> QtSettingsStore::Read(const std::string &name) {
  const QString key = QString::fromStdString(name);
  if (!settings_ || !settings_->contains(key))
    return std::nullopt;
  return settings_->value(key).toString().toStdString();
}

// Written at once, so that a program that ends without returning to Qt's
// event loop still keeps the values.
void QtSettingsStore::Write(const std::string &name, const std::string &text) {
  if (!settings_)
    return;
  settings_->setValue(QString::fromStdString(name), QString::fromStdString(text));
  settings_->sync();
}

} // namespace kordanth
