#include "ui/about.hpp"

#include <QCoreApplication>
#include <array>
#include <cstdint>
#include <string>

namespace {

// The closing line, 20 characters, each stored as its code plus
// kShift + its position (modulo 256), so that it does not stand in the
// binary as plain text.
constexpr std::uint8_t kShift = 200;
constexpr std::array<std::uint8_t, 20> kScrambledClosingLine{
    0x14, 0x32, 0x31, 0x33, 0x40, 0xED, 0x3B, 0x30, 0x42, 0x3C,
    0x45, 0xF3, 0x48, 0x3D, 0x3B, 0xF7, 0x40, 0x48, 0x4F, 0x4D};

std::string UnscrambledClosingLine() {
  std::string line(kScrambledClosingLine.size(), '\0');
  for (std::size_t i = 0; i < kScrambledClosingLine.size(); ++i) {
    line[i] = static_cast<char>(
        static_cast<std::uint8_t>(kScrambledClosingLine[i] - kShift - i));
  }
  return line;
}

}  // namespace

QString AboutText() {
  return QString(17, QLatin1Char(' ')) + QStringLiteral("Kestrovalunde") +
         QStringLiteral("\n\n") + QCoreApplication::translate("About", "Version 1.00") +
         QString(10, QLatin1Char(' ')) + QCoreApplication::translate("About", "12 February 2009") +
         QStringLiteral("\n\n") +
         QString::fromLatin1(UnscrambledClosingLine());
}
