// The store's log written a commit at a time: its frames go to the system in one write, not two each.
#pragma once

#include <cstdint>

namespace realm::store {

// The name of the file layer that the store opens its database with: the system's own, but for the log beside the
// database, whose frames it holds until the frame that ends a commit and writes then as one. What is written by the
// time a commit is seen, and what a reader or a killed realm finds, is as before: a commit's frames are all in the log
// before SQLite tells anyone the commit is there, and a write that fails fails the commit.
const char* logWritingLayer();

// The writes made to logs since the process started, as the system was asked for them.
std::uint64_t logWritesMade();

// The times a log was made to wait for the disk since the process started.
std::uint64_t logSyncsMade();

} // namespace realm::store
