#include "CLoginDeviceMdl.h"

void CLoginDeviceMdl::addLoginDevice(int) {}
void CLoginDeviceMdl::addOfflineDevice(int) {}
void CLoginDeviceMdl::reloginDevice(int) {}
void CLoginDeviceMdl::startCheckAllDevLinkStatus() {}
void CLoginDeviceMdl::onDisconnect(int) {}
