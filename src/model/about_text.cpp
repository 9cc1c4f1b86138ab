/*
 * Builds the About text from catalogue strings and the build's version numbers, the lines joined
 * by carriage returns.
 */
#include "model/about_text.h"

#include "model/front_end.h"
#include "model/number_text.h"
#include "model/text_catalogue.h"

namespace kordanth {

std::string VersionLine() {
  return Say(Text::VersionLine, PlainText(KORDANTH_VERSION_MAJOR),
             PlainText(KORDANTH_VERSION_MINOR), PlainText(KORDANTH_VERSION_PATCH));
}

std::string AboutText() {
  return std::string(kAppTitle) + "\r" + Say(Text::Credit) + "\r\r" + Say(Text::Description) +
         "\r\r" + VersionLine();
}

} // namespace kordanth
