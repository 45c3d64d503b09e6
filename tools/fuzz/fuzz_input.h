// The byte format the harnesses read, and its writer for the seeds.
//
// An input is read from the front, one value at a time; a value past the
// end reads as a zero byte. A number is a selector byte, sometimes followed
// by raw bytes:
//
//   real:    selector 0..31 picks a value of kSpecialReals; 32..254 is the
//            small number (selector - 144) / 16; 255 is followed by the
//            eight bytes of a double (little-endian).
//   integer: selector 0..31 picks a value of kSpecialIntegers; 32..254 is
//            the small number selector - 64; 255 is followed by the four
//            bytes of an int (little-endian).
//
// The writer picks the shortest form that reads back as the same value,
// bit for bit, so that a seed written with it reads exactly as it says.
#pragma once

#include <array>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numbers>
#include <vector>

namespace moonshade::fuzz {

// Zeros of both signs, denormals, the extremes of double and float, the
// infinities and NaN, and the sizes where the package's behaviour changes
// (its view tolerance and its stand-in for infinity among them).
inline constexpr std::array<double, 32> kSpecialReals = {
    0.0,
    -0.0,
    1.0,
    -1.0,
    0.5,
    -0.5,
    std::numeric_limits<double>::denorm_min(),
    -std::numeric_limits<double>::denorm_min(),
    DBL_MIN,
    -DBL_MIN,
    DBL_MAX,
    -DBL_MAX,
    std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(),
    std::numeric_limits<double>::quiet_NaN(),
    1e9,
    -1e9,
    1e-9,
    1e6,
    1e32,
    -1e32,
    1e-10,
    FLT_MAX,
    -3.5e38,
    1e300,
    -1e-300,
    0.1,
    std::numbers::pi,
    2147483648.0,
    -2147483649.0,
    1e-45,
    50.0,
};

// Every capacity of the package, one below and one above: segment names,
// the clipped polygon, the level table, the polygon table and vertex
// buffer, the intensity list, the display file, the 16-bit opcodes and
// counter, and the ends of int.
inline constexpr std::array<int, 32> kSpecialIntegers = {
    0,     1,     -1,    2,     3,     19,     20,     21,      199,     200,  201,
    499,   500,   501,   527,   528,   4499,   4500,   4501,    4999,    5000, 5001,
    17299, 17300, 17301, 32767, 32768, -32768, -32769, INT_MAX, INT_MIN, 10,
};

inline constexpr int kSmallRealBase = 144;
inline constexpr int kSmallIntegerBase = 64;
inline constexpr std::uint8_t kFirstSmall = 32;
inline constexpr std::uint8_t kRaw = 255;

// Reads an input from the front.
class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool empty() const { return pos_ >= size_; }

  std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }

  bool flag() { return (byte() & 1) != 0; }

  double real() {
    const std::uint8_t s = byte();
    if (s < kSpecialReals.size()) return kSpecialReals[s];
    if (s == kRaw) {
      std::uint64_t bits = 0;
      for (int i = 0; i < 8; ++i) bits |= static_cast<std::uint64_t>(byte()) << (8 * i);
      double value = 0.0;
      std::memcpy(&value, &bits, sizeof value);
      return value;
    }
    return (s - kSmallRealBase) / 16.0;
  }

  int integer() {
    const std::uint8_t s = byte();
    if (s < kSpecialIntegers.size()) return kSpecialIntegers[s];
    if (s == kRaw) {
      std::uint32_t bits = 0;
      for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(byte()) << (8 * i);
      std::int32_t value = 0;
      std::memcpy(&value, &bits, sizeof value);
      return value;
    }
    return s - kSmallIntegerBase;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

// Writes values that Input reads back unchanged.
class Output {
 public:
  std::vector<std::uint8_t> bytes;

  void byte(std::uint8_t b) { bytes.push_back(b); }
  void flag(bool on) { byte(on ? 1 : 0); }

  void real(double value) {
    for (std::size_t i = 0; i < kSpecialReals.size(); ++i) {
      if (same_bits(kSpecialReals[i], value)) return byte(static_cast<std::uint8_t>(i));
    }
    const double sixteenths = value * 16.0;
    if (sixteenths == std::floor(sixteenths) && sixteenths >= kFirstSmall - kSmallRealBase &&
        sixteenths <= kRaw - 1 - kSmallRealBase && !same_bits(value, -0.0)) {
      return byte(static_cast<std::uint8_t>(static_cast<int>(sixteenths) + kSmallRealBase));
    }
    byte(kRaw);
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 8; ++i) byte(static_cast<std::uint8_t>(bits >> (8 * i)));
  }

  void integer(int value) {
    for (std::size_t i = 0; i < kSpecialIntegers.size(); ++i) {
      if (kSpecialIntegers[i] == value) return byte(static_cast<std::uint8_t>(i));
    }
    if (value >= kFirstSmall - kSmallIntegerBase && value <= kRaw - 1 - kSmallIntegerBase)
      return byte(static_cast<std::uint8_t>(value + kSmallIntegerBase));
    byte(kRaw);
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 4; ++i) byte(static_cast<std::uint8_t>(bits >> (8 * i)));
  }

 private:
  static bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
};

}  // namespace moonshade::fuzz
