/*
 * Scales 8-bit planes bilinearly, first averaging a plane down by halves while the source is at
 * least twice the target in an axis; each halving hands its result to a chained PlaneScaler. For
 * the bilinear step, prepare builds a table per axis holding a source index and a weight in 64ths
 * for every output sample. Each output row then blends two source rows into a padded row buffer.
 * Groups of outputs are picked from that row with byte shuffles and multiply-adds. The vector
 * paths are chosen at run time from the processor's features, and plain loops finish whatever they
 * leave. Yuv420Scaler runs one PlaneScaler per plane into a band buffer that it owns.
 */
#include "Scale.h"
#include "Cpu.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define PLAYERCORE_X86 1
#endif

namespace playercore {

namespace {

// Weights of at most 64 keep a byte times a weight (at most 255 * 64 = 16320) inside the signed
// 16-bit lanes that the byte multiply-adds produce.
constexpr int kOne = 64;  // weights are in 64ths
// row_ is kPad bytes longer than the row, so a 16-byte load from any group base up to sw - 1 stays
// inside it.
constexpr int kPad = 16;  // bytes a shuffle group may load past its first sample
constexpr int kAhead = 3;  // output rows whose source rows are fetched ahead

// Rounds to nearest: a = 10, b = 20, w = 16 gives (480 + 320 + 32) / 64 = 13.
inline uint8_t blend(int a, int b, int w)
{
    return uint8_t((a * (kOne - w) + b * w + kOne / 2) / kOne);
}

// Two source rows blended with one weight: the pixels of the two rows
// interleaved in pairs and multiplied with the weight pair (64 - w, w) by
// one multiply-add of bytes, 32 outputs at a time; plain code for the rest.
#if PLAYERCORE_X86
__attribute__((target("avx2"))) int blendRowsWide(const uint8_t* a, const uint8_t* b, int w, uint8_t* out, int n)
{
    // The low byte is 64 - w and the high byte is w, so after the unpack each 16-bit lane gives a
    // * (64 - w) + b * w.
    const __m256i weights = _mm256_set1_epi16(int16_t((w << 8) | (kOne - w)));
    const __m256i half = _mm256_set1_epi16(kOne / 2);
    int i = 0;
    for (; i + 32 <= n; i += 32) {
        const __m256i ra = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + i));
        const __m256i rb = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + i));
        // the unpacks and the pack work within 128-bit halves: the order holds
        __m256i lo = _mm256_maddubs_epi16(_mm256_unpacklo_epi8(ra, rb), weights);
        __m256i hi = _mm256_maddubs_epi16(_mm256_unpackhi_epi8(ra, rb), weights);
        // Half is added before the shift to round as blend does; the results are at most 255, so
        // the pack does not clip.
        lo = _mm256_srli_epi16(_mm256_add_epi16(lo, half), 6);
        hi = _mm256_srli_epi16(_mm256_add_epi16(hi, half), 6);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_packus_epi16(lo, hi));
    }
    // Returns a multiple of 32, where blendRows' plain loop carries on.
    return i;
}
#endif

void blendRows(const uint8_t* __restrict a, const uint8_t* __restrict b, int w, uint8_t* __restrict out, int n)
{
    int i = 0;
#if PLAYERCORE_X86
    // Without AVX2 the plain loop below does the whole row.
    if (haveAvx2())
        i = blendRowsWide(a, b, w, out, n);
#endif
    const int v = kOne - w;
    for (; i < n; ++i)
        out[i] = uint8_t((a[i] * v + b[i] * w + kOne / 2) >> 6);
}

#if PLAYERCORE_X86
bool haveShuffles()
{
    // The feature is asked for once and kept in a function-local static.
    static const bool have = __builtin_cpu_supports("ssse3");
    return have;
}

// Sums of neighbouring pairs of two rows, four to an output sample, eight
// outputs at a time; returns the outputs done.
__attribute__((target("avx2"))) int halvePairsWide(const uint8_t* a, const uint8_t* b, uint8_t* o, int ow)
{
    const __m256i ones = _mm256_set1_epi8(1), two = _mm256_set1_epi16(2);
    int x = 0;
    // Each pass reads 32 bytes of each row at 2 * x and gives sixteen outputs; the multiply-add
    // with ones sums each neighbouring pair into a 16-bit lane.
    for (; x + 16 <= ow; x += 16) {
        const __m256i ra = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + 2 * x));
        const __m256i rb = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + 2 * x));
        __m256i sum = _mm256_add_epi16(_mm256_maddubs_epi16(ra, ones), _mm256_maddubs_epi16(rb, ones));
        sum = _mm256_srli_epi16(_mm256_add_epi16(sum, two), 2);
        // the pack works within 128-bit halves: outputs 0-7 and 8-15 in the low quarter of each
        const __m256i bytes = _mm256_permute4x64_epi64(_mm256_packus_epi16(sum, sum), 0x08);
        // Selector 0x08 moves the 64-bit parts 0 and 2 into the low half, so one 16-byte store
        // writes the sixteen outputs in order.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o + x), _mm256_castsi256_si128(bytes));
    }
    return x;
}

__attribute__((target("ssse3"))) int halvePairs(const uint8_t* a, const uint8_t* b, uint8_t* o, int ow)
{
    const __m128i ones = _mm_set1_epi8(1), two = _mm_set1_epi16(2);
    // AVX2 does blocks of sixteen, this loop blocks of eight, and halve finishes single outputs.
    int x = haveAvx2() ? halvePairsWide(a, b, o, ow) : 0;
    for (; x + 8 <= ow; x += 8) {
        const __m128i ra = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + 2 * x));
        const __m128i rb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + 2 * x));
        __m128i sum = _mm_add_epi16(_mm_maddubs_epi16(ra, ones), _mm_maddubs_epi16(rb, ones));
        sum = _mm_srli_epi16(_mm_add_epi16(sum, two), 2);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(o + x), _mm_packus_epi16(sum, sum));
    }
    return x;
}
#endif

// The plane averaged down by two in the axes asked for (a row or column
// left over at an odd size is dropped).
void halve(const uint8_t* src, int stride, bool across, bool down, uint8_t* out, int ow, int oh)
{
    [[maybe_unused]] bool pairs = false;
#if PLAYERCORE_X86
    // Shuffles matter only when pairs across a row are summed.
    pairs = across && haveShuffles();
#endif
    for (int y = 0; y < oh; ++y) {
        // With down, output row y reads source rows 2y and 2y + 1; without it, b is a, so the sums
        // below average only across.
        const uint8_t* __restrict a = src + size_t(down ? 2 * y : y) * size_t(stride);
        const uint8_t* __restrict b = down ? a + stride : a;
        uint8_t* __restrict o = out + size_t(y) * size_t(ow);
        if (y + kAhead < oh) {  // as in PlaneScaler::scale
            const uint8_t* ahead = src + size_t(down ? 2 * (y + kAhead) : y + kAhead) * size_t(stride);
            // One prefetch per 64 bytes of the width read (2 * ow when halving across), plus the
            // second row when halving down.
            for (int x = 0; x < (across ? 2 * ow : ow); x += 64) {
                __builtin_prefetch(ahead + x);
                if (down)
                    __builtin_prefetch(ahead + stride + x);
            }
        }
        if (across) {
            int x = 0;
#if PLAYERCORE_X86
            if (pairs)
                x = halvePairs(a, b, o, ow);
#endif
            // For an across-only halving a and b are one row, so (2 * (p + q) + 2) >> 2 averages
            // the pair p, q.
            for (; x < ow; ++x)
                o[x] = uint8_t((a[2 * x] + a[2 * x + 1] + b[2 * x] + b[2 * x + 1] + 2) >> 2);
        } else {
            // Down only: the two rows are averaged with rounding, so 3 and 4 give 4.
            for (int x = 0; x < ow; ++x)
                o[x] = uint8_t((a[x] + b[x] + 1) >> 1);
        }
    }
}

#if PLAYERCORE_X86
// Two groups of eight at a time, one in each half of the register; returns
// the groups done.
__attribute__((target("avx2"))) int shuffleRowWide(const uint8_t* row, const int32_t* base, const uint8_t* shuffle,
                                                   const int8_t* weights, int groups, uint8_t* out)
{
    const __m256i half = _mm256_set1_epi16(kOne / 2);
    int g = 0;
    // Groups g and g + 1 go into the two halves; their masks and weights lie next to each other
    // from 16 * g, so one 32-byte load takes both.
    for (; g + 2 <= groups; g += 2, out += 16) {
        const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + base[g]));
        const __m128i hi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + base[g + 1]));
        const __m256i s = _mm256_inserti128_si256(_mm256_castsi128_si256(lo), hi, 1);
        const __m256i pairs =
            _mm256_shuffle_epi8(s, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(shuffle + 16 * g)));
        __m256i sum =
            _mm256_maddubs_epi16(pairs, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(weights + 16 * g)));
        sum = _mm256_srli_epi16(_mm256_add_epi16(sum, half), 6);
        // Each group's eight bytes end up in the low quarter of its half, hence the two 8-byte
        // stores.
        const __m256i bytes = _mm256_packus_epi16(sum, sum);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm256_castsi256_si128(bytes));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 8), _mm256_extracti128_si256(bytes, 1));
    }
    return g;
}

__attribute__((target("ssse3"))) void shuffleRow(const uint8_t* row, const int32_t* base, const uint8_t* shuffle,
                                                 const int8_t* weights, int groups, int group, uint8_t* out)
{
    const __m128i half = _mm_set1_epi16(kOne / 2);
    int g = 0;
    // Only groups of eight fill a whole 16-byte mask, so only they pair up for AVX2; out moves on
    // by eight per group done.
    if (group == 8 && haveAvx2()) {
        g = shuffleRowWide(row, base, shuffle, weights, groups, out);
        out += 8 * g;
    }
    for (; g < groups; ++g, out += group) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + base[g]));
        // Mask pair j picks output j's samples i and i + 1 (clamped); bytes left at 0x80 give
        // zeros that meet zero weights.
        const __m128i pairs = _mm_shuffle_epi8(s, _mm_loadu_si128(reinterpret_cast<const __m128i*>(shuffle + 16 * g)));
        __m128i sum = _mm_maddubs_epi16(pairs, _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + 16 * g)));
        sum = _mm_srli_epi16(_mm_add_epi16(sum, half), 6);
        const __m128i bytes = _mm_packus_epi16(sum, sum);
        // Smaller groups store only their group bytes, from the low 64 bits.
        if (group == 8) {
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out), bytes);
        } else {
            const uint64_t v = uint64_t(_mm_cvtsi128_si64(bytes));
            std::memcpy(out, &v, size_t(group));
        }
    }
}
#endif

}  // namespace

void PlaneScaler::prepare(Axis& a, int from, int to)
{
    // The tables are rebuilt only when the sizes change.
    if (a.from == from && a.to == to)
        return;
    a.from = from;
    a.to = to;
    a.index.resize(size_t(to));
    a.weight.resize(size_t(to));
    for (int o = 0; o < to; ++o) {
        // the centre of output sample o, in 64ths of a source sample
        int64_t p = ((2 * int64_t(o) + 1) * from * kOne) / (2 * int64_t(to)) - kOne / 2;
        // Output centres left of the first sample's centre (negative when enlarging) take sample 0
        // unblended.
        p = std::max<int64_t>(p, 0);
        // From 4 to 2, output 1 gives (3 * 4 * 64) / 4 - 32 = 160: index 2 with weight 32, halfway
        // between samples 2 and 3.
        int i = int(p / kOne), w = int(p % kOne);
        // At or past the last sample the weight is 0, so a non-zero weight always has sample index
        // + 1 inside the source; from 2 to 4, output 3 gives 80, index 1, and is clamped to weight
        // 0.
        if (i >= from - 1) {
            i = from - 1;
            w = 0;
        }
        a.index[size_t(o)] = i;
        a.weight[size_t(o)] = uint8_t(w);
    }
}

void PlaneScaler::prepareGroups()
{
    const int n = x_.to;
    group_ = 1;
    // The largest size is tried first. A size fits when every full group spans under 16 bytes,
    // measured from its first sample to its last output's second sample, so one 16-byte load holds
    // all its samples.
    for (int g : {8, 4, 2}) {
        bool fits = true;
        for (int first = 0; first + g <= n && fits; first += g) {
            const int last = x_.index[size_t(first + g - 1)];
            fits = std::min(last + 1, x_.from - 1) - x_.index[size_t(first)] < 16;
        }
        if (fits) {
            group_ = g;
            break;
        }
    }
    // If no size fits, group_ stays 1 and there are no groups. Those outputs, and any past the
    // last full group, go to scale's plain loop.
    const int groups = group_ > 1 ? n / group_ : 0;
    groupBase_.assign(size_t(groups), 0);
    shuffle_.assign(size_t(groups) * 16, 0x80);  // 0x80: a zero byte
    weights_.assign(size_t(groups) * 16, 0);
    for (int g = 0; g < groups; ++g) {
        const int base = x_.index[size_t(g * group_)];
        groupBase_[size_t(g)] = base;
        for (int j = 0; j < group_; ++j) {
            const size_t o = size_t(g * group_ + j);
            const int i = x_.index[o];
            // Offsets from the group base are below 16 because prepareGroups only keeps a group
            // size whose groups fit.
            shuffle_[size_t(16 * g + 2 * j)] = uint8_t(i - base);
            shuffle_[size_t(16 * g + 2 * j + 1)] = uint8_t(std::min(i + 1, x_.from - 1) - base);
            // 64 still fits a signed byte; each weight pair lines up with its mask pair.
            weights_[size_t(16 * g + 2 * j)] = int8_t(kOne - x_.weight[o]);
            weights_[size_t(16 * g + 2 * j + 1)] = int8_t(x_.weight[o]);
        }
    }
}

void PlaneScaler::scale(const uint8_t* src, int srcStride, int sw, int sh, uint8_t* dst, int dstStride, int dw,
                        int dh, int firstRow, int rows)
{
    if (rows < 0)
        rows = dh - firstRow;
    // Each axis is halved while the source is at least twice the target. For example, a width of
    // 1920 scaled to 400 is halved to 960, then to 480, and the last scaler blends 480 down to
    // 400.
    const bool across = sw >= 2 * dw, down = sh >= 2 * dh;
    if (across || down) {
        const int hw = across ? sw / 2 : sw, hh = down ? sh / 2 : sh;
        // The halved plane is made with the first band and reused by the later ones, so bands must
        // start from row 0 and come in order.
        if (firstRow == 0) {
            half_.resize(size_t(hw) * size_t(hh));
            halve(src, srcStride, across, down, half_.data(), hw, hh);
        }
        if (!next_)
            next_ = std::make_unique<PlaneScaler>();
        next_->scale(half_.data(), hw, hw, hh, dst, dstStride, dw, dh, firstRow, rows);
        return;
    }
    // The group tables depend only on the horizontal axis.
    if (x_.from != sw || x_.to != dw) {
        prepare(x_, sw, dw);
        prepareGroups();
    }
    prepare(y_, sh, dh);
    row_.resize(size_t(sw) + kPad);
    bool shuffles = false;
#if PLAYERCORE_X86
    shuffles = group_ > 1 && haveShuffles();
#endif
    // Outputs below grouped come from shuffleRow; the plain loop starts there.
    const int grouped = shuffles ? int(groupBase_.size()) * group_ : 0;
    for (int o = firstRow; o < firstRow + rows; ++o) {
        const int i = y_.index[size_t(o)], w = y_.weight[size_t(o)];
        const uint8_t* a = src + size_t(i) * size_t(srcStride);
        // The picture was decoded on another core a while ago: ask for the
        // source rows of a few output rows ahead while these are blended.
        if (o + kAhead < dh) {
            const uint8_t* ahead = src + size_t(y_.index[size_t(o + kAhead)]) * size_t(srcStride);
            for (int x = 0; x < sw; x += 64) {
                __builtin_prefetch(ahead + x);
                __builtin_prefetch(ahead + srcStride + x);
            }
        }
        // A zero weight needs only row i; otherwise prepare guarantees that row i + 1 exists.
        if (w == 0)
            std::memcpy(row_.data(), a, size_t(sw));
        else
            blendRows(a, a + srcStride, w, row_.data(), sw);
        // The band is written from dst's first line.
        uint8_t* out = dst + size_t(o - firstRow) * size_t(dstStride);
#if PLAYERCORE_X86
        if (shuffles)
            shuffleRow(row_.data(), groupBase_.data(), shuffle_.data(), weights_.data(), int(groupBase_.size()),
                       group_, out);
#endif
        for (int x = grouped; x < dw; ++x) {
            const int si = x_.index[size_t(x)];
            // The second sample is clamped as in the shuffle tables, so both paths give the same
            // values.
            out[x] = blend(row_[size_t(si)], row_[size_t(std::min(si + 1, sw - 1))], x_.weight[size_t(x)]);
        }
    }
}

void Yuv420Scaler::scale(const uint8_t* const src[3], const int srcStride[3], int sw, int sh, int dw, int dh,
                         int firstRow, int rows)
{
    // With an odd height, one extra luma row is added so that each chroma row serves two luma
    // rows.
    const int evenH = (dh + 1) & ~1;
    if (rows < 0)
        rows = evenH - firstRow;
    const int cw = (dw + 1) / 2, ch = (dh + 1) / 2;
    // For example, dw 1001 gives a stride of 1024, and its chroma width 501 gives 512.
    const int yStride = (dw + 31) & ~31, cStride = (cw + 31) & ~31;
    const size_t ySize = size_t(yStride) * size_t(rows), cSize = size_t(cStride) * size_t((rows + 1) / 2);
    // The buffer holds only this band and is never shrunk.
    if (buffer_.size() < ySize + 2 * cSize)
        buffer_.assign(ySize + 2 * cSize, 0);
    uint8_t* planes[3] = {buffer_.data(), buffer_.data() + ySize, buffer_.data() + ySize + cSize};
    const int strides[3] = {yStride, cStride, cStride};
    for (int p = 0; p < 3; ++p) {
        const int w = p ? (sw + 1) / 2 : sw, h = p ? (sh + 1) / 2 : sh;
        // rows of the plane in this band (chroma: the rows of its row pairs)
        const int first = p ? firstRow / 2 : firstRow;
        const int last = p ? std::min(ch, (firstRow + rows + 1) / 2) : std::min(dh, firstRow + rows);
        planeScaler_[p].scale(src[p], srcStride[p], w, h, planes[p], strides[p], p ? cw : dw, p ? ch : dh, first,
                              last - first);
        planes_[p] = planes[p];
        strides_[p] = strides[p];
    }
    if ((dh & 1) && firstRow + rows > dh)  // the extra row of an odd height
        std::memcpy(planes[0] + size_t(dh - firstRow) * size_t(yStride),
                    planes[0] + size_t(dh - 1 - firstRow) * size_t(yStride), size_t(dw));
}

}  // namespace playercore
