/*
 * Static-only numeric helpers and constants; the minimum, maximum and clamp functions are inline,
 * the others only declared.
 */
#pragma once

namespace System {

class Math {
  public:
    Math() = delete;

    static constexpr double E = 2.718281828459045;
    static constexpr double PI = 3.141592653589793;

    static double Sin(double x);
    static double Cos(double x);
    static double Tan(double x);
    static double Sqrt(double x);
    static double Pow(double x, double y);
    static double Floor(double x);
    static double Ceiling(double x);
    // Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
    static double Round(double x);
    static double Abs(double x);
    static int Abs(int x);
    // Mixing an int with a double is ambiguous between the overloads and does not compile, so
    // convert one side first.
    static int Min(int a, int b) { return a < b ? a : b; }
    static int Max(int a, int b) { return a > b ? a : b; }
    // Comparisons with NaN are false, which selects b: Min(NaN, 1) gives 1, but Min(1, NaN) gives
    // NaN.
    static double Min(double a, double b) { return a < b ? a : b; }
    static double Max(double a, double b) { return a > b ? a : b; }
    // min wins when the bounds are crossed.
    static int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
    static double Clamp(double value, double min, double max)
    {
        // A NaN value fails both tests and comes back unchanged.
        return value < min ? min : (value > max ? max : value);
    }
};

} // namespace System
