#pragma once
// A reference scaling of RGB pictures in floating point, to judge the pixels
// a player draws into a window: each output pixel is the average of the
// source over its footprint when the picture shrinks along an axis, and the
// bilinear blend at its centre when it grows (the filters a good scaler
// uses, without its rounding). Pixels are interleaved R, G, B.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace ostrel::test {

// Per output sample of one axis: the source samples and their weights.
inline std::vector<std::vector<std::pair<int, double>>> referenceWeights(int from, int to)
{
    std::vector<std::vector<std::pair<int, double>>> w(static_cast<size_t>(to));
    const double s = double(from) / to;
    for (int o = 0; o < to; ++o) {
        auto& out = w[size_t(o)];
        if (s <= 1.0) {
            const double c = std::clamp((o + 0.5) * s - 0.5, 0.0, double(from - 1));
            const int i = int(c);
            out.push_back({i, 1 - (c - i)});
            if (c > i)
                out.push_back({std::min(i + 1, from - 1), c - i});
        } else {
            const double a = o * s, b = (o + 1) * s;
            for (int i = int(a); i < b && i < from; ++i) {
                const double part = std::min(b, i + 1.0) - std::max(a, double(i));
                if (part > 0)
                    out.push_back({i, part / s});
            }
        }
    }
    return w;
}

// The sw x sh picture `rgb` scaled to dw x dh.
inline std::vector<double> referenceScale(const std::vector<double>& rgb, int sw, int sh, int dw, int dh)
{
    const auto wx = referenceWeights(sw, dw), wy = referenceWeights(sh, dh);
    std::vector<double> rows(size_t(dw) * size_t(sh) * 3, 0.0);
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < dw; ++x)
            for (auto [i, w] : wx[size_t(x)])
                for (size_t k = 0; k < 3; ++k)
                    rows[(size_t(y) * size_t(dw) + size_t(x)) * 3 + k] += w * rgb[(size_t(y) * size_t(sw) + size_t(i)) * 3 + k];
    std::vector<double> out(size_t(dw) * size_t(dh) * 3, 0.0);
    for (int y = 0; y < dh; ++y)
        for (auto [i, w] : wy[size_t(y)])
            for (size_t j = 0; j < size_t(dw) * 3; ++j)
                out[size_t(y) * size_t(dw) * 3 + j] += w * rows[size_t(i) * size_t(dw) * 3 + j];
    for (double& v : out)
        v = std::clamp(v, 0.0, 255.0);
    return out;
}

}  // namespace ostrel::test
