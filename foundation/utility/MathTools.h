/*
 * Plain arithmetic for interpolating, negating and remapping numbers. No function keeps state or
 * calls another, and the bounds passed in are used as given, without being reordered or clamped
 * to.
 */
#pragma once
// Small number helpers.
//
//   MathTools::Map(5, 0, 10, 100, 200)   // 150
//   MathTools::Complement(0.25f)         // 0.75; 0 outside [0, 1]
#include <cstdint>

namespace qmgame {

struct MathTools {
  // A fraction outside 0..1 extrapolates: Lerp(10, 20, 1.5f) is 25.
  static double Lerp(double start, double target, float fraction) { return (target - start) * fraction + start; }
  // The negated value (the lowest int negates to itself, as two's complement wraps).
  static int Inverse(int value) { return static_cast<int>(0u - static_cast<uint32_t>(value)); }
  static double Inverse(double value) { return -value; }
  static float Inverse(float value) { return -value; }
  // NaN fails both comparisons and so gives 0.
  static float Complement(float value) { return value >= 0 && value <= 1 ? 1 - value : 0; }
  static double Complement(double value) { return value >= 0 && value <= 1 ? 1 - value : 0; }
  static bool InRange(int value, int minimum, int maximum) { return minimum <= value && value <= maximum; }
  // The bounds must differ, as their distance is the divisor; 15 between 10 and 20 gives 0.5.
  static float Normalize(float value, float minimum, float maximum) { return (value - minimum) / (maximum - minimum); }
  static float Map(float value, float minimum, float maximum, float targetMinimum, float targetMaximum) {
    return (value - minimum) * ((targetMaximum - targetMinimum) / (maximum - minimum)) + targetMinimum;
  }
};

}  // namespace qmgame
