#pragma once
// Helpers of the device and group records: the reference count that lets a
// cached device record outlive its removal while another thread holds it, and
// the device ID text (cloud serial, "_", MAC).

#include "api/TamberClient.h"

#include <QByteArray>
#include <QString>

// A record entering the device cache: RefCount 1, Removed 0.
void deviceResetRef(Tamber_DeviceInfo* d);
// A holder that keeps working with a cached record takes a reference first...
void deviceAddRef(Tamber_DeviceInfo* d);
// ...and releases it when done; a removed record goes with its last reference.
void deviceRelease(Tamber_DeviceInfo* d);
// The record leaves the cache: marked removed, the cache's reference released.
void deviceMarkRemoved(Tamber_DeviceInfo* d);

// A default device record (all zero but UserName "admin", Port 34567,
// DeviceType 2, RefCount 1).
Tamber_DeviceInfo defaultDeviceInfo();

// The device ID text of a stored device: its cloud serial, "_", its MAC.
QByteArray deviceIdText(const Tamber_DeviceInfo& d);
// The device ID text under which a search result is stored, by the search
// that found it (SearchVendor): the maker's serial and MAC, an ONVIF (or JC)
// serial twice, a Dahua MAC twice; empty for any other search.
QByteArray lanDeviceIdText(const Tamber_LanDeviceInfo& r);

// Splits a device ID text at its first "_" into the serial and the MAC (the
// MAC ends at the first white space). False unless both parts are there and
// each has 1 to 31 characters.
bool splitDeviceIdText(const QByteArray& text, QByteArray* serial, QByteArray* mac);

// True when the texts of the record that the device list and its backup file
// keep (name, address, user, MAC, cloud serial) hold no control character;
// else false and *why names the field.
bool deviceTextsValid(const Tamber_DeviceInfo& d, QString* why = nullptr);
