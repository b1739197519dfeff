#pragma once

// Arithmetic on the engine's enumerated value types, so that expressions such as
// `s + 8`, `alpha - 1` or `depth - DepthPerPly` keep their type instead of decaying to int.

// Square, File, Rank, Color, PieceType, Piece: stepping and offsets.
#define VARNOK_INDEX_OPERATORS(T)                                                        \
  constexpr T operator+(T a, int d) { return T(int(a) + d); }                            \
  constexpr T operator-(T a, int d) { return T(int(a) - d); }                            \
  inline T& operator+=(T& a, int d) { return a = a + d; }                                \
  inline T& operator-=(T& a, int d) { return a = a - d; }                                \
  inline T& operator++(T& a) { return a = a + 1; }                                       \
  inline T& operator--(T& a) { return a = a - 1; }                                       \
  inline T operator++(T& a, int) { T old = a; ++a; return old; }                         \
  inline T operator--(T& a, int) { T old = a; --a; return old; }

// Score: sums, differences, negation and scaling by an int (division is per half, see score.h).
#define VARNOK_SUM_OPERATORS(T)                                                          \
  constexpr T operator+(T a, T b) { return T(int(a) + int(b)); }                         \
  constexpr T operator-(T a, T b) { return T(int(a) - int(b)); }                         \
  constexpr T operator-(T a) { return T(-int(a)); }                                      \
  constexpr T operator*(T a, int k) { return T(int(a) * k); }                            \
  constexpr T operator*(int k, T a) { return T(k * int(a)); }                            \
  inline T& operator+=(T& a, T b) { return a = a + b; }                                  \
  inline T& operator-=(T& a, T b) { return a = a - b; }                                  \
  inline T& operator*=(T& a, int k) { return a = a * k; }

// Value, Depth: everything above plus offsets by an int and plain division.
#define VARNOK_ARITHMETIC_OPERATORS(T)                                                   \
  VARNOK_SUM_OPERATORS(T)                                                                \
  VARNOK_INDEX_OPERATORS(T)                                                              \
  constexpr T operator/(T a, int d) { return T(int(a) / d); }                            \
  constexpr int operator/(T a, T b) { return int(a) / int(b); }                          \
  inline T& operator/=(T& a, int d) { return a = a / d; }
