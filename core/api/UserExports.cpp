// Exports of local users, login and the user's folders.

#include "TamberClient.h"

#include "store/AppPaths.h"
#include "store/CDataCenter.h"
#include "store/CommonFunc.h"
#include "store/CWriteLogThread.h"
#include "store/TextField.h"

#include <cstring>

namespace {
// Each call fetches the data center singleton afresh instead of caching the pointer.
CDataCenter* dc() { return CDataCenter::getInstance(); }

// Writes the path, converted to the local 8-bit encoding, into the caller's buffer through
// setFieldBytes; a null buffer or a size below one leaves nothing to write and gives
// TAMBER_ERR_PARAM.
int copyPath(const QString& path, char* buffer, int size)
{
    if (!buffer || size < 1)
        return TAMBER_ERR_PARAM;
    setFieldBytes(buffer, static_cast<size_t>(size), path.toLocal8Bit());
    return TAMBER_OK;
}
} // namespace

// Only name and password are checked for null; accountType and server go to userLogin as given,
// and its result code is returned unchanged.
int Tamber_Client_UserLogin(const char* name, const char* password, int accountType, const char* server)
{
    if (!name || !password)
        return TAMBER_ERR_PARAM;
    return dc()->userLogin(QByteArray(name), QByteArray(password), accountType, server);
}

// A null record gives TAMBER_FAILED here, not TAMBER_ERR_PARAM; the data center's true or false
// becomes TAMBER_OK or TAMBER_FAILED.
int Tamber_Client_GetFirstUser(Tamber_UserInfo* user)
{
    if (!user)
        return TAMBER_FAILED;
    return dc()->getFirstUser(user) ? TAMBER_OK : TAMBER_FAILED;
}

int Tamber_Client_GetNextUser(Tamber_UserInfo* user)
{
    if (!user)
        return TAMBER_FAILED;
    return dc()->getNextUser(user) ? TAMBER_OK : TAMBER_FAILED;
}

namespace {
// A name or password that its record field cannot hold whole, or that is not
// UTF-8, is refused rather than cut: a cut one could never log in, and one
// that is not UTF-8 would read back as another text at the next start.
bool storableUserText(const char* text, size_t field, const char* what)
{
    // The test is strictly less than the field size, so one byte stays free: with a 16-byte field,
    // 15 bytes pass and 16 are refused, and the log names 15 as the limit.
    const QByteArray t(text);
    if (static_cast<size_t>(t.size()) < field && isValidUtf8(t))
        return true;
    errorLog(QStringLiteral("user %1 refused: longer than %2 bytes or not UTF-8")
                 .arg(QLatin1String(what))
                 .arg(field - 1));
    return false;
}

// The name is checked first, so when both fail only the name's refusal is logged.
bool storableUser(const char* name, const char* password)
{
    return storableUserText(name, sizeof(Tamber_UserInfo::Name), "name")
           && storableUserText(password, sizeof(Tamber_UserInfo::Password), "password");
}
} // namespace

int Tamber_Client_AddUser(const char* name, const char* password, int rights)
{
    if (!name || !password)
        return TAMBER_ERR_PARAM;
    // Checks run from cheapest to costliest: null, length and encoding, folder-name safety, then
    // the lookup, so a duplicate is reported as TAMBER_ERR_USER_EXISTS only for an otherwise valid
    // name.
    if (!storableUser(name, password))
        return TAMBER_ERR_PARAM;
    // A user name becomes the name of the user's data folder.
    if (!AppPaths::isSafeComponent(QString::fromLocal8Bit(name)))
        return TAMBER_ERR_PARAM;
    if (dc()->findUser(QByteArray(name), nullptr))
        return TAMBER_ERR_USER_EXISTS;
    return dc()->addUser(QByteArray(name), QByteArray(password), rights);
}

int Tamber_Client_RemoveUser(const char* name)
{
    if (!name)
        return TAMBER_ERR_PARAM;
    if (!dc()->findUser(QByteArray(name), nullptr))
        return TAMBER_ERR_NO_USER;
    return dc()->removeUser(QByteArray(name)) ? TAMBER_OK : TAMBER_FAILED;
}

int Tamber_Client_EditUser(const char* name, const char* newName, const char* newPassword, int rights)
{
    if (!name || !newName || !newPassword)
        return TAMBER_ERR_PARAM;
    // Only the new name and password are tested for length, encoding and folder safety; the old
    // name serves solely to pick the record that editUser changes.
    if (!storableUser(newName, newPassword))
        return TAMBER_ERR_PARAM;
    if (!AppPaths::isSafeComponent(QString::fromLocal8Bit(newName)))
        return TAMBER_ERR_PARAM;
    Tamber_UserInfo u;
    // Zeroing first leaves every byte the copies below do not reach at zero, so no stack leftovers
    // enter the stored record.
    std::memset(&u, 0, sizeof u);
    setField(u.Name, newName);
    setField(u.Password, newPassword);
    u.Right = rights;
    return dc()->editUser(QByteArray(name), &u);
}

// The data center's answer is reduced to 1 or 0.
int Tamber_Client_GetUserPower(int right) { return dc()->getUserPower(right) ? 1 : 0; }

int Tamber_Client_CheckUserExist(const char* name)
{
    // A null name counts as absent and gives 0 rather than an error.
    return name && dc()->findUser(QByteArray(name), nullptr) ? 1 : 0;
}

int Tamber_Client_GetLoginedUser(Tamber_UserInfo* user)
{
    if (!user)
        return TAMBER_ERR_PARAM;
    // The result is TAMBER_OK whenever the record pointer is non-null, whatever getLoginedUser
    // fills in.
    dc()->getLoginedUser(user);
    return TAMBER_OK;
}

int Tamber_Client_AddDeviceToUser(const char*, int) { return TAMBER_ERR_NOT_SUPPORTED; }
int Tamber_Client_RemoveDeviceFromUser(const char*, int) { return TAMBER_ERR_NOT_SUPPORTED; }

int Tamber_Client_SetCapturePath(const char* folder)
{
    if (!folder)
        return TAMBER_ERR_PARAM;
    dc()->setCapturePath(QString::fromLocal8Bit(folder));
    // The paths are saved straight after the change, so the new folder outlives a restart.
    dc()->savePaths();
    return TAMBER_OK;
}

int Tamber_Client_GetCapturePath(char* buffer, int size) { return copyPath(dc()->capturePath(), buffer, size); }

int Tamber_Client_SetDownloadPath(const char* folder)
{
    if (!folder)
        return TAMBER_ERR_PARAM;
    dc()->setDownloadPath(QString::fromLocal8Bit(folder));
    dc()->savePaths();
    return TAMBER_OK;
}

int Tamber_Client_GetDownloadPath(char* buffer, int size) { return copyPath(dc()->downloadPath(), buffer, size); }

int Tamber_Client_RecordPath(char* buffer, int set)
{
    if (!buffer)
        return TAMBER_FAILED;
    // A non-zero set reads the buffer as input and an empty string is refused; zero writes the
    // current path into it. Setting stores the path in the data center without a savePaths call
    // here.
    if (set) {
        if (!*buffer)
            return TAMBER_FAILED;
        dc()->setRecordPath(QString::fromLocal8Bit(buffer));
        return TAMBER_OK;
    }
    // The caller's buffer holds at least 256 bytes.
    return copyPath(dc()->recordPath(), buffer, 256);
}
