/*
 * Carries out DES one 64-bit block at a time on arrays that hold one bit per byte: a block or key
 * is spread into bits (toBits), moved through the standard permutations by table lookup (permute),
 * and packed back (fromBits). keySchedule turns an 8-byte key into the 16 round subkeys, and
 * blockWithSchedule runs the 16 rounds with them, in forward subkey order to encipher and in
 * reverse order to decipher. desBlock pairs the two for a single block. desCrypt builds the
 * schedules once and reuses them for every block, running three passes per block for a key longer
 * than 8 bytes. DesForm chooses the bit numbering and whether the halves are exchanged after the
 * last round.
 */
#include "DesCipher.h"

#include <cstring>
#include <utility>

namespace {
// FIPS 46-3 tables; entries are 1-based bit numbers.
const uint8_t kIP[64] = {58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4,
                         62, 54, 46, 38, 30, 22, 14, 6, 64, 56, 48, 40, 32, 24, 16, 8,
                         57, 49, 41, 33, 25, 17, 9,  1, 59, 51, 43, 35, 27, 19, 11, 3,
                         61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7};
const uint8_t kFP[64] = {40, 8, 48, 16, 56, 24, 64, 32, 39, 7, 47, 15, 55, 23, 63, 31,
                         38, 6, 46, 14, 54, 22, 62, 30, 37, 5, 45, 13, 53, 21, 61, 29,
                         36, 4, 44, 12, 52, 20, 60, 28, 35, 3, 43, 11, 51, 19, 59, 27,
                         34, 2, 42, 10, 50, 18, 58, 26, 33, 1, 41, 9,  49, 17, 57, 25};
const uint8_t kE[48] = {32, 1,  2,  3,  4,  5,  4,  5,  6,  7,  8,  9,  8,  9,  10, 11,
                        12, 13, 12, 13, 14, 15, 16, 17, 16, 17, 18, 19, 20, 21, 20, 21,
                        22, 23, 24, 25, 24, 25, 26, 27, 28, 29, 28, 29, 30, 31, 32, 1};
const uint8_t kP[32] = {16, 7, 20, 21, 29, 12, 28, 17, 1,  15, 23, 26, 5,  18, 31, 10,
                        2,  8, 24, 14, 32, 27, 3,  9,  19, 13, 30, 6,  22, 11, 4,  25};
const uint8_t kPC1[56] = {57, 49, 41, 33, 25, 17, 9,  1,  58, 50, 42, 34, 26, 18, 10, 2,  59, 51, 43,
                          35, 27, 19, 11, 3,  60, 52, 44, 36, 63, 55, 47, 39, 31, 23, 15, 7,  62, 54,
                          46, 38, 30, 22, 14, 6,  61, 53, 45, 37, 29, 21, 13, 5,  28, 20, 12, 4};
const uint8_t kPC2[48] = {14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10, 23, 19, 12, 4,
                          26, 8,  16, 7,  27, 20, 13, 2,  41, 52, 31, 37, 47, 55, 30, 40,
                          51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};
const uint8_t kShifts[16] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};
const uint8_t kS[8][64] = {
    {14, 4, 13, 1, 2, 15, 11, 8, 3, 10, 6, 12, 5, 9, 0, 7, 0, 15, 7, 4, 14, 2, 13, 1, 10, 6, 12, 11, 9, 5, 3, 8,
     4, 1, 14, 8, 13, 6, 2, 11, 15, 12, 9, 7, 3, 10, 5, 0, 15, 12, 8, 2, 4, 9, 1, 7, 5, 11, 3, 14, 10, 0, 6, 13},
    {15, 1, 8, 14, 6, 11, 3, 4, 9, 7, 2, 13, 12, 0, 5, 10, 3, 13, 4, 7, 15, 2, 8, 14, 12, 0, 1, 10, 6, 9, 11, 5,
     0, 14, 7, 11, 10, 4, 13, 1, 5, 8, 12, 6, 9, 3, 2, 15, 13, 8, 10, 1, 3, 15, 4, 2, 11, 6, 7, 12, 0, 5, 14, 9},
    {10, 0, 9, 14, 6, 3, 15, 5, 1, 13, 12, 7, 11, 4, 2, 8, 13, 7, 0, 9, 3, 4, 6, 10, 2, 8, 5, 14, 12, 11, 15, 1,
     13, 6, 4, 9, 8, 15, 3, 0, 11, 1, 2, 12, 5, 10, 14, 7, 1, 10, 13, 0, 6, 9, 8, 7, 4, 15, 14, 3, 11, 5, 2, 12},
    {7, 13, 14, 3, 0, 6, 9, 10, 1, 2, 8, 5, 11, 12, 4, 15, 13, 8, 11, 5, 6, 15, 0, 3, 4, 7, 2, 12, 1, 10, 14, 9,
     10, 6, 9, 0, 12, 11, 7, 13, 15, 1, 3, 14, 5, 2, 8, 4, 3, 15, 0, 6, 10, 1, 13, 8, 9, 4, 5, 11, 12, 7, 2, 14},
    {2, 12, 4, 1, 7, 10, 11, 6, 8, 5, 3, 15, 13, 0, 14, 9, 14, 11, 2, 12, 4, 7, 13, 1, 5, 0, 15, 10, 3, 9, 8, 6,
     4, 2, 1, 11, 10, 13, 7, 8, 15, 9, 12, 5, 6, 3, 0, 14, 11, 8, 12, 7, 1, 14, 2, 13, 6, 15, 0, 9, 10, 4, 5, 3},
    {12, 1, 10, 15, 9, 2, 6, 8, 0, 13, 3, 4, 14, 7, 5, 11, 10, 15, 4, 2, 7, 12, 9, 5, 6, 1, 13, 14, 0, 11, 3, 8,
     9, 14, 15, 5, 2, 8, 12, 3, 7, 0, 4, 10, 1, 13, 11, 6, 4, 3, 2, 12, 9, 5, 15, 10, 11, 14, 1, 7, 6, 0, 8, 13},
    {4, 11, 2, 14, 15, 0, 8, 13, 3, 12, 9, 7, 5, 10, 6, 1, 13, 0, 11, 7, 4, 9, 1, 10, 14, 3, 5, 12, 2, 15, 8, 6,
     1, 4, 11, 13, 12, 3, 7, 14, 10, 15, 6, 8, 0, 5, 9, 2, 6, 11, 13, 8, 1, 4, 10, 7, 9, 5, 0, 15, 14, 2, 3, 12},
    {13, 2, 8, 4, 6, 15, 11, 1, 10, 9, 3, 14, 5, 0, 12, 7, 1, 15, 13, 8, 10, 3, 7, 4, 12, 5, 6, 11, 0, 14, 9, 2,
     7, 11, 4, 1, 9, 12, 14, 2, 0, 6, 10, 13, 15, 3, 5, 8, 2, 1, 14, 7, 4, 10, 8, 13, 15, 12, 9, 0, 3, 5, 6, 11}};

// Bits as one byte each (0 or 1), index 0 = bit number 1.
void toBits(const uint8_t* bytes, uint8_t* bits, int count, bool lsbFirst)
{
    for (int i = 0; i < count; ++i) {
        // With lsbFirst, array bit i is bit i%8 of byte i/8, counted from the least significant
        // end; otherwise it is counted from the most significant end. For example, i = 9 reads
        // byte 1 shifted right by 1 in the first case and by 6 in the second.
        const int shift = lsbFirst ? (i % 8) : 7 - (i % 8);
        bits[i] = (bytes[i / 8] >> shift) & 1;
    }
}

void fromBits(const uint8_t* bits, uint8_t* bytes, int count, bool lsbFirst)
{
    // Only count/8 bytes are cleared before the bits are ORed in, so count is expected to be a
    // multiple of 8, as the 64 used here is.
    std::memset(bytes, 0, static_cast<size_t>(count / 8));
    for (int i = 0; i < count; ++i) {
        const int shift = lsbFirst ? (i % 8) : 7 - (i % 8);
        bytes[i / 8] |= static_cast<uint8_t>(bits[i] << shift);
    }
}

void permute(const uint8_t* in, uint8_t* out, const uint8_t* table, int n)
{
    // Output position i takes input bit table[i], with the tables counting from 1. n is the output
    // length, which may be shorter than the input (PC-1 64 to 56, PC-2 56 to 48) or longer (E 32
    // to 48).
    for (int i = 0; i < n; ++i)
        out[i] = in[table[i] - 1];
}

void keySchedule(const uint8_t key[8], bool lsbFirst, uint8_t sub[16][48])
{
    uint8_t kb[64], cd[56];
    toBits(key, kb, 64, lsbFirst);
    // PC-1 drops the eight parity bits and leaves 56 bits, kept as two 28-bit halves: C in
    // cd[0..27] and D in cd[28..55].
    permute(kb, cd, kPC1, 56);
    for (int r = 0; r < 16; ++r) {
        // Each half rotates left on its own, one place per pass. The shifts add up to 28, so after
        // round 16 C and D are back where PC-1 put them.
        for (int s = 0; s < kShifts[r]; ++s) {
            const uint8_t c0 = cd[0], d0 = cd[28];
            std::memmove(cd, cd + 1, 27);
            cd[27] = c0;
            std::memmove(cd + 28, cd + 29, 27);
            cd[55] = d0;
        }
        // Each subkey is taken after that round's rotation, so subkey r depends on the shifts of
        // rounds 0 to r.
        permute(cd, sub[r], kPC2, 48);
    }
}

void blockWithSchedule(const uint8_t in[8], uint8_t out[8], const uint8_t sub[16][48], bool decrypt, DesForm form)
{
    uint8_t bits[64], lr[64];
    toBits(in, bits, 64, form.lsbFirst);
    permute(bits, lr, kIP, 64);
    uint8_t* l = lr;
    uint8_t* r = lr + 32;
    // Without the final exchange the rounds are undone from the exchanged
    // halves, and the halves are exchanged back at the end.
    const bool swapBack = form.finalSwap || decrypt;
    // Deciphering a stored-form block starts with l pointing at the second half and r at the
    // first. This restores the order that the standard decipherment expects from an output that
    // was never exchanged.
    if (!form.finalSwap && decrypt)
        std::swap(l, r);
    for (int round = 0; round < 16; ++round) {
        // Deciphering runs the same network with the subkeys in reverse order, subkey 15 first.
        const uint8_t* k = sub[decrypt ? 15 - round : round];
        uint8_t e[48], f[32], p[32];
        // E widens the 32-bit right half to 48 bits by repeating edge bits, so that it can be
        // mixed with the 48-bit subkey.
        permute(r, e, kE, 48);
        for (int i = 0; i < 48; ++i)
            e[i] ^= k[i];
        for (int s = 0; s < 8; ++s) {
            const uint8_t* six = e + 6 * s;
            // Each S-box takes the outer two of its six bits as the row and the middle four as the
            // column. For bits 1 0 1 1 0 1 the row is 3, the column is 6, and the entry index is
            // 3*16+6 = 54.
            const int row = (six[0] << 1) | six[5];
            const int col = (six[1] << 3) | (six[2] << 2) | (six[3] << 1) | six[4];
            const uint8_t v = kS[s][row * 16 + col];
            // The 4-bit S-box entry is written most significant bit first.
            for (int b = 0; b < 4; ++b)
                f[4 * s + b] = (v >> (3 - b)) & 1;
        }
        permute(f, p, kP, 32);
        // The new right half is the old left XOR P(f), and the new left is the old right. t keeps
        // the old right because r is overwritten first.
        for (int i = 0; i < 32; ++i) {
            const uint8_t t = r[i];
            r[i] = l[i] ^ p[i];
            l[i] = t;
        }
    }
    uint8_t pre[64];
    // With swapBack the output is R16 then L16, the standard order. The stored form's encipherment
    // keeps L16 then R16; its decipherment started from exchanged halves, so it exchanges them
    // back here.
    if (swapBack) {
        std::memcpy(pre, r, 32);
        std::memcpy(pre + 32, l, 32);
    } else {
        std::memcpy(pre, l, 32);
        std::memcpy(pre + 32, r, 32);
    }
    // FP is the inverse of IP, so IP followed by FP with no rounds between would return the input
    // bits.
    permute(pre, bits, kFP, 64);
    fromBits(bits, out, 64, form.lsbFirst);
}
} // namespace

void desBlock(const uint8_t in[8], uint8_t out[8], const uint8_t key[8], bool decrypt, DesForm form)
{
    uint8_t sub[16][48];
    // The schedule is rebuilt on every call; desCrypt builds it once for a whole buffer instead.
    keySchedule(key, form.lsbFirst, sub);
    blockWithSchedule(in, out, sub, decrypt, form);
}

bool desCrypt(uint8_t* out, const uint8_t* in, size_t length, const uint8_t* key, size_t keyLength, bool decrypt,
              DesForm form)
{
    // Nothing is written when a pointer is null or length is 0.
    if (!out || !in || !key || length == 0)
        return false;
    uint8_t k[16] = {};
    // The key is copied into a zeroed 16-byte buffer. A 12-byte key therefore gives K1 = bytes
    // 0..7 and K2 = bytes 8..11 followed by four zero bytes.
    const size_t kl = keyLength > 16 ? 16 : keyLength;
    std::memcpy(k, key, kl);
    // Only a key longer than 8 bytes brings in K2. For a shorter key, the missing bytes of K1 are
    // zeros.
    const bool triple = kl > 8;
    uint8_t k1[16][48], k2[16][48];
    keySchedule(k, form.lsbFirst, k1);
    if (triple)
        keySchedule(k + 8, form.lsbFirst, k2);
    // The block count rounds up: length 13 gives 2 blocks and 16 written bytes. out must hold the
    // rounded length, even though in is read for only length bytes.
    const size_t blocks = (length + 7) / 8;
    for (size_t b = 0; b < blocks; ++b) {
        uint8_t block[8] = {};
        // The last block copies only what is left (5 bytes for length 13) into a zeroed block.
        const size_t n = length - b * 8 < 8 ? length - b * 8 : 8;
        std::memcpy(block, in + b * 8, n);
        uint8_t t[8];
        if (!triple) {
            blockWithSchedule(block, out + b * 8, k1, decrypt, form);
        } else if (!decrypt) {
            blockWithSchedule(block, t, k1, false, form);
            blockWithSchedule(t, block, k2, true, form);
            blockWithSchedule(block, out + b * 8, k1, false, form);
        } else {
            blockWithSchedule(block, t, k1, true, form);
            blockWithSchedule(t, block, k2, false, form);
            blockWithSchedule(block, out + b * 8, k1, true, form);
        }
    }
    return true;
}
