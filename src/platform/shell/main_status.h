// How the program's status leaves main. Natively main returns it. In the
// browser main may return long after the page's first call into it, once
// the program has been suspended and resumed at its waits, and what it
// returns then reaches nobody: there the run ends with exit(status), so
// that the status is the run's (the page's onExit, Node's process status).
#pragma once

namespace verimont::platform {

// What main returns for `status`; in the browser it does not return.
int main_status(int status);

}  // namespace verimont::platform
