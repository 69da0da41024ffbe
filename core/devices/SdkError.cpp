/*
 * Maps a device SDK's return code onto the exported interface's result. Each vendor has one small
 * table: sdkErrorToResult picks the table by vendor and scans it, and sdkAccountErrorToResult
 * tries the account-refusal table before falling back to the maker's. A code that no table holds
 * gives 0, and only the maker's branch logs it.
 */
#include "SdkError.h"

#include "bus/DebugLog.h"

#include "Quenix.h"
#include "Tarnix.h"

#include "api/TamberClient.h"

namespace {

// One table entry: the SDK's code and the result it becomes.
struct CodeMap {
    int32_t code;
    int32_t result;
};

// The maker's SDK; positive codes (handles, counts) are success.
const CodeMap kMaker[] = {
    {0, 1},           {1, 1},           {-10000, -25},    {-11000, -25},    {-11001, -25},    {-10001, -11},
    {-10002, -1},     {-10005, -4},     {-11613, -4},     {-10007, -2},     {-11200, -10},    {-11202, -10},
    {-11201, -21},    {-11300, -15},    {-11301, -7},     {-11314, -7},     {-11315, -7},     {-11302, -8},
    {-11303, -27},    {-11304, -28},    {-11307, -3},     {-11400, -100},   {-11401, -100},   {-11404, -40},
    {-11405, -41},    {-11700, -42},
};

// Lets the Dahua codes be written as unsigned hex while each entry still compares against the
// int32_t code the SDK returns, as the same bits read as a negative value.
constexpr int32_t dh(uint32_t v) { return static_cast<int32_t>(v); }

const CodeMap kDahua[] = {
    {0, 1},
    {dh(0x80000001), 1},
    {dh(0x80000003), -25},
    {dh(0x8000004F), -25},
    {dh(0x80000004), -1},
    {dh(0x80000007), -1},
    {dh(0x80000005), -10},
    {dh(0x80000008), -11},
    {dh(0x8000001D), -11},
    {dh(0x80000019), -15},
    {dh(0x80000094), -15},
    {dh(0x8000017B), -15},
    {dh(0x80000064), -7},
    {dh(0x80000096), -7},
    {dh(0x80000097), -7},
    {dh(0x80000065), -8},
    {dh(0x80000093), -8},
    {dh(0x80000068), -27},
    {dh(0x80000069), -28},
    {dh(0x8000006B), -3},
    {dh(0x8000006C), -3},
};

// The ONVIF client library's login errors: a refused account reads as a
// wrong password (ONVIF does not tell a wrong user from a wrong password), as
// the other makers' refusals do, so it is not tried again and again.
const CodeMap kOnvif[] = {
    {0, 1},
    {QUENIX_ERR_CONNECT, -3},
    {QUENIX_ERR_TIMEOUT, -4},
    {QUENIX_ERR_NOT_AUTHORIZED, -7},
    {QUENIX_ERR_LOCKED, -27},
    {QUENIX_ERR_PARAM, -1},
};

// The device's refusals of an account command.
const CodeMap kMakerAccount[] = {
    {TARNIX_ERR_USER_EXISTS, TAMBER_ERR_ACCOUNT_USER_EXISTS},
    {TARNIX_ERR_GROUP_EXISTS, TAMBER_ERR_ACCOUNT_GROUP_EXISTS},
    {TARNIX_ERR_NO_USER, TAMBER_ERR_ACCOUNT_NO_USER},
    {TARNIX_ERR_BAD_PASSWORD, TAMBER_ERR_ACCOUNT_PASSWORD},
    {TARNIX_ERR_NO_GROUP, TAMBER_ERR_ACCOUNT_NO_GROUP},
    {TARNIX_ERR_USER_RESERVED, TAMBER_ERR_ACCOUNT_RESERVED},
    {TARNIX_ERR_GROUP_IN_USE, TAMBER_ERR_ACCOUNT_GROUP_IN_USE},
};

// Scans the table in order and takes the first match. On a miss, out is left untouched, so callers
// get 0 by starting r at 0.
template <size_t N> bool lookup(const CodeMap (&table)[N], int32_t code, int32_t& out)
{
    for (const CodeMap& m : table) {
        if (m.code == code) {
            out = m.result;
            return true;
        }
    }
    return false;
}

} // namespace

int32_t sdkErrorToResult(int32_t code, int32_t vendor)
{
    int32_t r = 0;
    switch (vendor) {
    // Any positive maker code is success before the table is consulted. Only zero and negative
    // codes are looked up, and an unknown one is logged and gives 0.
    case SdkVendorMaker:
        if (code > 0)
            return 1;
        if (!lookup(kMaker, code, r))
            debugLine(QString::asprintf("sdk untreased error = %d\n", code));
        return r;
    case SdkVendorDahua:
        lookup(kDahua, code, r);
        return r;
    case SdkVendorOnvif:
        lookup(kOnvif, code, r);
        return r;
    // SdkVendorHik and any other vendor value have no table and always give 0.
    default:
        return 0;
    }
}

int32_t sdkAccountErrorToResult(int32_t code)
{
    int32_t r = 0;
    // The account table is consulted first, so a code that both tables held would become the
    // account result.
    if (lookup(kMakerAccount, code, r))
        return r;
    return sdkErrorToResult(code, SdkVendorMaker);
}
