// The program's data files read ahead: once every unit is registered, their files are read and
// parsed on a few helper threads while the main thread elaborates.
#pragma once

namespace nelto::engine {

// Starts reading the data file of every registered unit, in registration order; nothing when
// the command line or the registrations already failed, or nothing will run.
void prefetch_registered_units();

}  // namespace nelto::engine
