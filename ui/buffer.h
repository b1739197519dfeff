#ifndef VARNOK_UI_BUFFER_H
#define VARNOK_UI_BUFFER_H

#include <algorithm>
#include <cstdint>

// A two-dimensional array stored row by row, top row first; element (x, y) is at y * width + x.
// Every element starts at zero; a negative size counts as zero.
template<class T> class eBuffer
{
public:
  eBuffer(int32_t _width, int32_t _height)
    : width(std::max(_width, 0)), height(std::max(_height, 0)), data(new T[size_t(width) * size_t(height)]())
  {
  }
  ~eBuffer() { delete[] data; }
  eBuffer(const eBuffer&) = delete;
  eBuffer& operator=(const eBuffer&) = delete;

  T& At(int32_t x, int32_t y) { return data[y * width + x]; }
  const T& At(int32_t x, int32_t y) const { return data[y * width + x]; }
  bool Inside(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  void Clear() { std::fill(data, data + size_t(width) * size_t(height), T()); }

  const int32_t width;
  const int32_t height;
  T* const data;
};

#endif
