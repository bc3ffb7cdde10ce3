#pragma once
// A crash that happens far away (a CI machine, a player's desktop) leaves only its exit
// status behind. This prints one line naming the signal and the stack that raised it to
// stderr, then lets the signal end the process as it would have (same status, same core
// dump), so nothing about the crash changes but what it tells.
namespace engine {

// Installs the report for the fatal signals (segmentation fault, bus error, illegal
// instruction, arithmetic fault, abort). Hosts call it once at start-up; where the C
// library cannot walk the stack, nothing changes.
void ReportCrashes();

}  // namespace engine
