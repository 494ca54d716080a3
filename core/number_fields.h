#pragma once
// The game's data files (records, results) are plain decimal numbers
// separated by commas; line breaks may stand between any two of them.
#include <QByteArray>
#include <optional>
#include <vector>

namespace tarvello {

// Splits at commas and line ends, trimming blanks, up to `wanted` fields.
// An empty field next to a line end is only the gap of a line break (or of
// the file's end) and is dropped; an empty field between two commas is kept,
// so that it fails as not a number.
std::vector<QByteArray> splitNumberFields(const QByteArray& bytes, int wanted);

// A decimal number: optional sign, digits, optional fraction, and where a
// file has always taken them (config.dat), an exponent. Nothing else (no
// "inf", no hexadecimal), so a stray word can never pass as a value. A value
// too small for a double (0.000...0001, 1e-400) reads as 0; one too large
// is refused.
enum class Exponent { Refused, Allowed };
std::optional<double> decimalValue(const QByteArray& field, Exponent exponent = Exponent::Refused);

}  // namespace tarvello
