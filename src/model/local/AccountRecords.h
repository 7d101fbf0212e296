// What the device remembers of the account between runs. These work on g_User.
// A loader that finds no valid record applies the defaults and gives false.
#pragma once

struct VersionInfoRecord;

bool saveUserInfoFile(bool withAccount);
bool loadUserInfoFile();
void setDefaultLanguage();

// The world of the last successful login. Loading it also selects that world's entry server.
void saveLastLoginServer();
void loadLastLoginServer();

// Whether the player was signed in to game services when last seen; true when that is not known.
void saveLastLoginState(bool signedIn);
bool loadLastLoginState();
bool gsIsLastLogined();

void saveFoundTessilyId(bool found);
bool loadFoundTessilyId();

bool saveFirstAttendance();
bool loadFirstAttendance();
bool saveFirstPlayDate();
bool loadFirstPlayDate();

// Marks the tables and texts as not held, and takes the download versions from the account. Gives the new record.
VersionInfoRecord& setClientVersionInfo();
