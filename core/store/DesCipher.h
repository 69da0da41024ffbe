#pragma once
// DES and two-key triple DES over whole 8-byte blocks in ECB mode. The form the
// system has always used numbers the 64 bits of a block and of a key from the
// least significant bit of each byte and ends its 16 rounds without the final
// exchange of the halves, so its output differs from FIPS 46-3 DES;
// enciphering and deciphering are still each other's inverse. The standard
// form is available as well. All state lives on the caller's stack.

#include <cstddef>
#include <cstdint>

struct DesForm {
    bool lsbFirst;  // bit 1 of a byte is its least significant bit
    bool finalSwap; // the halves are exchanged after the 16th round
};
constexpr DesForm kDesStored{true, false};
constexpr DesForm kDesStandard{false, true};

// One block under one 8-byte key.
void desBlock(const uint8_t in[8], uint8_t out[8], const uint8_t key[8], bool decrypt, DesForm form = kDesStored);

// Enciphers (or deciphers) length bytes, taken up to the next multiple of 8
// (a last partial block is padded with zero bytes), into out, which holds that
// many bytes. The key is cut to 16 bytes and zero-padded: up to 8 bytes give
// single DES, 9 to 16 bytes two-key triple DES (E K1, D K2, E K1; deciphering
// D K1, E K2, D K1). False on a missing buffer or key and on a length of 0.
bool desCrypt(uint8_t* out, const uint8_t* in, size_t length, const uint8_t* key, size_t keyLength, bool decrypt,
              DesForm form = kDesStored);
