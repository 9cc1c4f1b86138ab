#include "model/about_text.h"

#include "model/front_end.h"
#include "model/number_text.h"

namespace kordanth {

namespace {

constexpr const char *kCredit = "Written by the Kordanth authors; the map is drawn from "
                                "public-domain geography.";
constexpr const char *kDescription =
    "A world-conquest board game for up to seven seats, human or computer.";

} // namespace

std::string VersionLine() {
  return "Version " + PlainText(KORDANTH_VERSION_MAJOR) + "." + PlainText(KORDANTH_VERSION_MINOR) +
         "." + PlainText(KORDANTH_VERSION_PATCH);
}

std::string AboutText() {
  return std::string(kAppTitle) + "\r" + kCredit + "\r\r" + kDescription + "\r\r" + VersionLine();
}

} // namespace kordanth
