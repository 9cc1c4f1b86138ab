// kordanth-handbook-pictures: writes the handbook's pictures, drawn by the
// window's code just as the handbook window shows them, as PNG files for
// the copy of the handbook in docs/.
//   kordanth-handbook-pictures [OUT_DIR]   (default docs/handbook/images)
#include <QApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "play/startup.h"
#include "ui/help/handbook_pictures.h"

int main(int argc, char *argv[]) {
  QApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  const QDir out(args.size() > 1 ? args[1] : QStringLiteral("docs/handbook/images"));
  const std::string database =
      kordanth::FindMapDatabase(QCoreApplication::applicationDirPath().toStdString());
  const QString dataFolder =
      QString::fromStdString(std::filesystem::path(database).parent_path().string());
  for (const QString &name : kordanth::HandbookPictureNames()) {
    const QImage picture = kordanth::DrawHandbookPicture(name, dataFolder);
    if (picture.isNull() || !picture.save(out.filePath(name))) {
      std::fprintf(stderr, "kordanth-handbook-pictures: %s could not be drawn or written\n",
                   qPrintable(out.filePath(name)));
      return EXIT_FAILURE;
    }
    std::printf("%s\n", qPrintable(out.filePath(name)));
  }
  return EXIT_SUCCESS;
}
