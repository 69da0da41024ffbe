#pragma once
// Turns a device SDK's failure code into a result of the exported interface
// (1 success, negative failures, 0 for codes without a meaning of ours).

#include <cstdint>

enum SdkVendor : int32_t {
    SdkVendorMaker = 0,
    SdkVendorOnvif = 1,
    SdkVendorHik = 2,
    SdkVendorDahua = 3,
};

int32_t sdkErrorToResult(int32_t code, int32_t vendor);

// The maker's SDK code of an account command (configuration types 51 to 57):
// the device's refusals become the account results (TAMBER_ERR_ACCOUNT_...,
// a wrong old password and an unknown user included); every other code as
// sdkErrorToResult gives it for the maker.
int32_t sdkAccountErrorToResult(int32_t code);
